/*
 * Exercises the two Coinjar importers, ImportCoinjar43File for the CJ4/3 layout and
 * ImportCoinjar4File for the CJ4 layout, against fixture files and against files each test writes
 * into a temporary folder. Each test first queues its answers to input and message boxes on the
 * scripted services, because the import consumes them in order. It then runs an import and checks
 * the book's code lists, transaction records and counters, along with the prompts and messages the
 * services recorded. Many cases check that a refused import leaves every list, record and counter
 * as it was before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeDataFileWindow.h"
#include "core/BookTest.h"
#include "core/CodeTableEdits.h"
#include "core/TransactionRecord.h"
#include "datafile/CoinjarImport.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// Folder of fixture files, built from the QB_TEST_DATA macro.
const std::filesystem::path Coinjar = std::filesystem::path(QB_TEST_DATA) / "coinjar";
// Every section ticked.
constexpr datafile::CoinjarChoices Everything{true, true, true, true, true};

// What a test checks of an imported transaction.
struct Expected {
    // Text fields are given unpadded; expectTransactions pads each one to its record width before
    // comparing.
    std::string number, date, reference, bank, customer, category, type, memo, vat;
    // Pounds, compared after conversion through MoneyOfPounds.
    double amount;
    bool reconciled;
};

// Routes the book's change notifications to a fake window and gives each test a temporary folder
// for the files it writes.
class CoinjarImportTest : public BookTest {
protected:
    // Subscribing in the constructor ensures the window receives the changes made by every import
    // a test runs.
    CoinjarImportTest() { book.changes.Subscribe(window); }

    // The count is asserted first, so indexing expected by record - 1 stays in range. Records are
    // numbered from 1 and expected from 0. Every imported record must also be paid and not
    // deleted.
    void expectTransactions(const std::vector<Expected>& expected)
    {
        ASSERT_EQ(book.ledger.Transactions.UpperBound(), static_cast<int>(expected.size()));
        for (int record = 1; record <= book.ledger.Transactions.UpperBound(); ++record) {
            const Expected& e = expected[static_cast<std::size_t>(record - 1)];
            const core::TransactionFields f = core::ParseTransactionRecord(book.ledger.Transactions.Line(record)).Fields;
            SCOPED_TRACE(e.number);
            EXPECT_EQ(f.Number, e.number);
            EXPECT_EQ(f.Date, e.date);
            // Widths are those of the record fields: 6 for reference, bank and customer, 4 for
            // category, 74 for memo and 3 for VAT.
            EXPECT_EQ(f.Reference, runtime::padRight(e.reference, 6));
            EXPECT_EQ(f.Bank, runtime::padRight(e.bank, 6));
            EXPECT_EQ(f.Customer, runtime::padRight(e.customer, 6));
            EXPECT_EQ(f.Category, runtime::padRight(e.category, 4));
            EXPECT_EQ(f.Type, e.type);
            EXPECT_EQ(f.Memo, runtime::padRight(e.memo, 74));
            EXPECT_EQ(f.VAT, runtime::padRight(e.vat, 3));
            EXPECT_EQ(f.Amount, core::MoneyOfPounds(e.amount));
            EXPECT_EQ(f.Reconciled, e.reconciled);
            EXPECT_TRUE(f.Paid);
            EXPECT_FALSE(f.Deleted);
        }
    }

    // Copies the list's texts in display order, from item 0 up to ListCount() - 1.
    std::vector<std::string> items(const platform::ListModel& list) const
    {
        std::vector<std::string> texts;
        for (int item = 0; item < list.ListCount(); ++item)
            texts.push_back(list.List(item));
        return texts;
    }

    FakeDataFileWindow window;
    // Files written here live only for the test.
    TempFolder folder;
};

TEST_F(CoinjarImportTest, Coinjar43FileBringsCodesStandingOrdersAndMonths)
{
    // Answers the single date prompt. Its reply, 28/02/1991, becomes the LATE entry's date, stored
    // as 28/Feb/1991.
    services.answerInputBox("28/02/1991");
    // Acknowledges the message about the entry that has no amount.
    services.answerMessageBox(platform::Answer::OK);

    ASSERT_TRUE(datafile::ImportCoinjar43File(book, Coinjar / "home.CJ3", Everything));

    // The bank line is padded to 135 characters and followed by the balance date and the balance,
    // right-aligned in 11 characters.
    EXPECT_EQ(items(book.codes.ListBankAccounts),
              std::vector<std::string>{runtime::padRight("B      Barclays                    0.00", 135) +
                                       "15/Jun/2025    1000.00"});
    EXPECT_EQ(items(book.codes.ListCustCodes), std::vector<std::string>{runtime::padRight("JONE   Jones", 140)});
    EXPECT_EQ(items(book.codes.ListAnalCodes),
              (std::vector<std::string>{"FD   Food                ", "SA   Sales dup           "}));
    EXPECT_EQ(items(book.codes.ListVATCodes), std::vector<std::string>{"S         17.50 Standard            "});
    EXPECT_EQ(items(book.codes.ComboVAT), std::vector<std::string>{"S   Standard"});
    EXPECT_EQ(items(book.codes.ListSTOs),
              std::vector<std::string>{"15 RENT               PAY      500.00 " + runtime::padRight("Monthly rent", 74) +
                                       " B      JONE   -   FD                0.00 "});
    // The reference of entry 000003 equals its own number, and the same holds in the CJ4 test
    // below.
    expectTransactions({
        {"000002", "05/Jan/1990", "REF1", "B", "JONE", "FD", "PAY", "Groceries", "S", 12.50, true},
        {"000003", "06/Jan/1990", "000003", "B", "", "FD", "RCP", "Food", "???", 20, false},
        {"000004", "07/Jan/1990", "R3", "B", "", "FD", "RCP", "Refund", "", 3.25, false},
        {"000005", "28/Feb/1991", "LATE", "B", "", "FD", "RCP", "Leap", "0", 1, false},
    });
    ASSERT_EQ(services.inputBoxes().size(), 1u);
    // The prompt offers the unusable date exactly as the file wrote it.
    EXPECT_EQ(services.inputBoxes()[0].defaultText, "31/Feb/1991");
    // The message quotes the raw entry line. The literal is split after the hex escape so the
    // following digit is not absorbed into it.
    EXPECT_EQ(services.messageTexts(),
              std::vector<std::string>{"Coinjar Transaction [Feb-91 08b    FD  NOAMT\xFBNo amount\xFC"
                                       "7] has no amount"});
}

TEST_F(CoinjarImportTest, Coinjar4FileKeepsPresentCodesAndEndsAtALineWithoutMarkers)
{
    // A category FD already present before the import.
    core::AddCodeLine(book.messages, book.codes.ListAnalCodes, book.codes.ComboAnal, "FD   Old food            ",
                      "FD   Old food", 4);
    services.answerInputBox("15/01/1979");
    services.answerMessageBox(platform::Answer::OK);

    // The CJ4 layout is read by its own importer, with the same choices.
    ASSERT_TRUE(datafile::ImportCoinjar4File(book, Coinjar / "shop.CJ4", Everything));

    EXPECT_EQ(items(book.codes.ListAnalCodes),
              (std::vector<std::string>{"FD   Old food            ", "SALE Sales               "}));
    EXPECT_EQ(items(book.codes.ListVATCodes), std::vector<std::string>{"V         20.00 Vat twenty          "});
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 1);
    EXPECT_EQ(book.codes.ListCustCodes.ListCount(), 0);
    ASSERT_EQ(book.codes.ListSTOs.ListCount(), 1);
    // Only the first 38 characters of the standing order, up to its amount, are checked.
    EXPECT_EQ(runtime::left(book.codes.ListSTOs.List(0), 38), "01 STO1               RCP       40.00 ");
    expectTransactions({
        {"000002", "12/Jan/1980", "C1", "B", "", "FD", "PAY", "Takings", "V", 2, true},
        {"000003", "13/Jan/1980", "000003", "B", "", "FD", "RCP", "Old food", "Z", 3, false},
        {"000004", "15/Jan/1979", "X", "B", "", "FD", "RCP", "Wrong heading", "V", 4, false},
    });
    ASSERT_EQ(services.inputBoxes().size(), 1u);
    // As in the CJ4/3 test, the default text is the date as it stood in the file.
    EXPECT_EQ(services.inputBoxes()[0].defaultText, "15/Sta/20e-");
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Coinjar Transaction [Jan-80 FDb14  NA\xFBNo amount\xFC"
                                                                "9] has no amount"});
}

// An answer the book cannot show as typed, a date before 1950 or one with words after it, is asked
// for again instead of being stored as today's date.
TEST_F(CoinjarImportTest, AnAnsweredDateIsAskedAgainUntilTheBookShowsItAsTyped)
{
    core::AddCodeLine(book.messages, book.codes.ListAnalCodes, book.codes.ComboAnal, "FD   Old food            ",
                      "FD   Old food", 4);
    // Queued answers are consumed in order. The first two are refused, so the prompt appears three
    // times.
    services.answerInputBox("15/01/1949");
    services.answerInputBox("15/01/1979 or so");
    services.answerInputBox("15/01/1979");
    services.answerMessageBox(platform::Answer::OK);

    ASSERT_TRUE(datafile::ImportCoinjar4File(book, Coinjar / "shop.CJ4", Everything));

    ASSERT_EQ(services.inputBoxes().size(), 3u);
    // Each repeated prompt offers the previous refused answer as its default.
    EXPECT_EQ(services.inputBoxes()[1].defaultText, "15/01/1949");
    EXPECT_EQ(services.inputBoxes()[2].defaultText, "15/01/1979 or so");
    // Record 3 is the entry whose date was asked for.
    const core::TransactionFields third = core::ParseTransactionRecord(book.ledger.Transactions.Line(3)).Fields;
    EXPECT_EQ(third.Date, "15/Jan/1979");
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Coinjar Transaction [Jan-80 FDb14  NA\xFBNo amount\xFC"
                                                                "9] has no amount"});
}

TEST_F(CoinjarImportTest, AMissingTickedSectionOrAFullTableLeavesTheBookAsItWas)
{
    const std::filesystem::path noCustomers = folder / "bank.CJ3";
    // A CJ4/3 file holding only an account section. Like every section, it has four skipped lines
    // after its heading and ends with a blank line.
    writeBytes(noCustomers, "CJ4/3\r\nBank only\r\nAccount codes:\r\n1\r\n2\r\n3\r\n4\r\nb    Barclays\r\n\r\n");

    services.answerMessageBox(platform::Answer::OK);
    datafile::CoinjarChoices choices{true, true, false, false, false};
    // Customers are ticked but the file has no such section, so the whole import is refused, and
    // the bank account read before the check is not kept.
    EXPECT_FALSE(datafile::ImportCoinjar43File(book, noCustomers, choices));
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Importing CJ4 File - No Sub-Account codes section"});
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 0);
    EXPECT_EQ(book.codes.ComboBank.ListCount(), 0);

    // With customers unticked, the same file imports its one bank account.
    choices.Customers = false;
    EXPECT_TRUE(datafile::ImportCoinjar43File(book, noCustomers, choices));
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 1);

    // Room for one of the file's four transactions only.
    const std::string filler = runtime::padRight("00000120240101", core::RecordFixedLength);
    // Filling up to MaxTransactions - 1 leaves room for one more record, against the four the
    // fixture brings.
    while (book.ledger.Transactions.UpperBound() < core::TransactionTable::MaxTransactions - 1)
        book.ledger.Transactions.Append(filler);
    services.answerInputBox("28/02/1991");
    // One OK acknowledges the no-amount message and the other acknowledges the refusal for lack of
    // room.
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(datafile::ImportCoinjar43File(book, Coinjar / "home.CJ3", Everything));
    // Nothing from the refused file is added, whether records, standing orders or categories, and
    // the transaction counter is untouched.
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), core::TransactionTable::MaxTransactions - 1);
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 1);
    EXPECT_EQ(book.codes.ListSTOs.ListCount(), 0);
    EXPECT_EQ(book.codes.ListAnalCodes.ListCount(), 0);
    EXPECT_EQ(book.counters.TransactionNumberCounter, 0);
    // Only the first 22 characters of the refusal are compared.
    EXPECT_EQ(runtime::left(services.messageTexts().back(), 22), "You have  32766 transa");
}

// A Coinjar file of one category, one bank account and one VAT code, in either layout.
std::string codesFile(bool cj43, const std::string& balance, const std::string& rate)
{
    // The CJ4/3 layout: a title, then each section heading, four skipped lines, one code line and
    // a blank line. A code line holds the code in 5 columns, the name in 41 and then the amount.
    if (cj43) {
        const std::string skipped = "-\r\n-\r\n-\r\n-\r\n";
        const auto codeLine = [](const std::string& code, const std::string& name, const std::string& amount) {
            return runtime::padRight(code, 5) + runtime::padRight(name, 41) + amount + "\r\n\r\n";
        };
        return "CJ4/3\r\nCodes\r\nAccount codes:\r\n" + skipped + codeLine("B", "Bank", balance)
               + "Class codes:\r\n" + skipped + codeLine("FD", "Food", "") + "VAT codes:\r\n" + skipped
               + codeLine("V", "Vat twenty", rate);
    }
    // The CJ4 layout puts the category, the bank with its balance and the VAT code on separate
    // lines, with bare number lines between them.
    return "CJ4\r\nCodes\r\n1\r\nFD\r\nFood\r\n1\r\nB\r\nBank\r\n" + balance + "\r\n0\r\n1\r\nV\r\nVat twenty\r\n"
           + rate + "\r\n";
}

TEST_F(CoinjarImportTest, ABalanceOrRateWiderThanItsFieldRefusesTheWholeImport)
{
    // Banks, categories and VAT are ticked. Customers and transactions are not.
    const datafile::CoinjarChoices codes{true, false, true, true, false};
    const struct {
        std::string balance, rate;
        // The boundary pairs fit: -9999999.99 and 99999999.99 are both 11 characters, the width of
        // the field. A 12-character balance such as -12345678.99 is refused. A rate is refused for
        // its value even when its text is short, as with 1E20 or 100000000.
        const char* refusal; // empty when the entries fit
    } cases[] = {
        {"-9999999.99", "99999999.99", ""},
        {"99999999.99", "-9999999.99", ""},
        {"-12345678.99", "20", "Coinjar bank account 'B' : balance '-12345678.99' does not fit its field"},
        {"123456789012", "20", "Coinjar bank account 'B' : balance '123456789012' does not fit its field"},
        {"-9999999.995", "20", "Coinjar bank account 'B' : balance '-9999999.995' does not fit its field"},
        {"250.5", "1E20", "Coinjar VAT code 'V' : rate '1E20' does not fit its field"},
        {"250.5", "100000000", "Coinjar VAT code 'V' : rate '100000000' does not fit its field"},
    };
    for (const bool cj43 : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE((cj43 ? "CJ4/3 " : "CJ4 ") + c.balance + " " + c.rate);
            // A fresh book and services for each case, so one case's refusal or codes cannot leak
            // into the next.
            platform::ScriptedServices caseServices;
            caseServices.setNow(*runtime::Date::fromYmd(2025, 6, 15));
            core::Book fresh{caseServices};
            fresh.messages.MessagesEnabled = true;
            FakeDataFileWindow freshWindow;
            fresh.changes.Subscribe(freshWindow);
            const std::filesystem::path file = folder / (cj43 ? "codes.CJ3" : "codes.CJ4");
            writeBytes(file, codesFile(cj43, c.balance, c.rate));
            const bool refused = *c.refusal != '\0';
            // An OK is queued only when a refusal message is expected.
            if (refused)
                caseServices.answerMessageBox(platform::Answer::OK);

            const bool imported = cj43 ? datafile::ImportCoinjar43File(fresh, file, codes)
                                       : datafile::ImportCoinjar4File(fresh, file, codes);

            if (refused) {
                EXPECT_FALSE(imported);
                EXPECT_EQ(caseServices.messageTexts(), std::vector<std::string>{c.refusal});
                // The category is read before the balance that fails, and the refusal removes it
                // again.
                EXPECT_EQ(fresh.codes.ListAnalCodes.ListCount(), 0) << "the category before it is taken back";
                EXPECT_EQ(fresh.codes.ListBankAccounts.ListCount(), 0);
                EXPECT_EQ(fresh.codes.ListVATCodes.ListCount(), 0);
                EXPECT_EQ(fresh.codes.ComboBank.ListCount(), 0);
                continue;
            }
            ASSERT_TRUE(imported);
            ASSERT_EQ(fresh.codes.ListBankAccounts.ListCount(), 1);
            ASSERT_EQ(fresh.codes.ListVATCodes.ListCount(), 1);
            const std::string bank = fresh.codes.ListBankAccounts.List(0);
            // Position 136 is the first character after the 135-wide part of the bank line. It
            // holds the 11-character date and then the balance exactly as the file wrote it,
            // right-aligned in 11.
            EXPECT_EQ(runtime::mid(bank, 136, 22), "15/Jun/2025" + runtime::padLeft(c.balance, 11));
            // A VAT line holds the code padded to 4, the rate right-aligned in 11, one space and
            // the name padded to 20.
            EXPECT_EQ(fresh.codes.ListVATCodes.List(0),
                      "V   " + runtime::padLeft(c.rate, 11) + " " + runtime::padRight("Vat twenty", 20));
        }
    }
}

// A number with an exponent is read by its value, digits and exponent together: it fares as the
// same number written without one, refused with the same message or stored as the same line.
TEST_F(CoinjarImportTest, AnAmountWrittenWithAnExponentFaresAsItsValueWrittenPlainly)
{
    // Two imports fare alike when their results, messages and resulting bank and VAT lines are all
    // equal.
    struct Outcome {
        bool imported;
        std::vector<std::string> messages, banks, vatCodes;
        bool operator==(const Outcome&) const = default;
    };
    // Each call imports a CJ4 codes file into a new book. An OK is always queued, and it goes
    // unused when no message appears.
    const auto importCodes = [&](const std::string& balance, const std::string& rate) {
        platform::ScriptedServices caseServices;
        caseServices.setNow(*runtime::Date::fromYmd(2025, 6, 15));
        core::Book fresh{caseServices};
        fresh.messages.MessagesEnabled = true;
        caseServices.answerMessageBox(platform::Answer::OK);
        const std::filesystem::path file = folder / "exponent.CJ4";
        writeBytes(file, codesFile(false, balance, rate));
        const bool imported = datafile::ImportCoinjar4File(fresh, file, {true, false, true, true, false});
        return Outcome{imported, caseServices.messageTexts(), items(fresh.codes.ListBankAccounts),
                       items(fresh.codes.ListVATCodes)};
    };
    const std::string zeros(400, '0');
    const struct {
        std::string balance, rate;
        std::string plainBalance, plainRate;
    } cases[] = {
        {"1" + zeros + "e-1", "20", "1" + zeros.substr(1), "20"},
        {"-1" + zeros + "E-1", "20", "-1" + zeros.substr(1), "20"},
        {"250.5", "0." + zeros + "1e+1", "250.5", "0"},
        {"0." + zeros + "25E+401", "1" + zeros + "e-399", "2.5", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plainBalance.substr(0, 12) + " " + c.plainRate.substr(0, 12));
        const Outcome plain = importCodes(c.plainBalance, c.plainRate);
        EXPECT_EQ(importCodes(c.balance, c.rate), plain);
        // A case imports exactly when it produced no message.
        EXPECT_EQ(plain.imported, plain.messages.empty());
    }
    // A balance of 1 followed by 399 zeros is refused as an overflow.
    EXPECT_EQ(importCodes(cases[0].balance, "20").messages, std::vector<std::string>{"Import error : Overflow"});
}

TEST_F(CoinjarImportTest, OddEntryLinesAreRefusedOrReadAsTheyStand)
{
    const std::filesystem::path odd = folder / "odd.CJ3";
    // The CJ4/3 layout with no code sections. Hex escapes are split from the digit or letter that
    // follows them so the escape is not extended.
    writeBytes(odd, "CJ4/3\r\nOdd lines\r\nStandard Entries\r\n\r\n"
                    "Jan-79\r\n"
                    "01b    FD  R1No reference marker\xFC" "5\xFDX\r\n"
                    "02b    FD  R2\xFBNo memo marker 5\xFDX\r\n"
                    "03b    FD yR3\xFBYear 79\xFC" "0\xFDX\r\n"
                    "\r\n"
                    "Jan-80\r\n"
                    "04bJONEFD  R4\xFBYear 80\xFC-0.5\xFD" "0\r\n"
                    " 5b    fd  R5\xFBOne-digit day\xFC" "1\xFDx\r\n");
    // One OK for each of the two refused entry lines.
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);

    // Only transactions are ticked.
    ASSERT_TRUE(datafile::ImportCoinjar43File(book, odd, {false, false, false, false, true}));

    // An entry missing one of its marker bytes is refused, and the message names what the line
    // lacks.
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{
                  "Coinjar Transaction [Jan-79 01b    FD  R1No reference marker\xFC" "5\xFDX] has no reference number",
                  "Coinjar Transaction [Jan-79 02b    FD  R2\xFBNo memo marker 5\xFDX] has no comment"}));
    // Refused entries take no number; years up to 79 are 20xx, from 80 19xx; a lower-case "y" reconciles;
    // a day of one digit after a blank reads as that day.
    expectTransactions({
        {"000001", "03/Jan/2079", "R3", "B", "", "FD", "RCP", "Year 79", "X", 0, true},
        {"000002", "04/Jan/1980", "R4", "B", "JONE", "FD", "PAY", "Year 80", "0", 0.5, false},
        {"000003", "05/Jan/1980", "R5", "B", "", "FD", "RCP", "One-digit day", "X", 1, false},
    });
}

// A file that ends inside a line was cut inside a record (a balance "20" cut to "2", an entry
// without its amount): it is refused whole, and the book stays as it was. A cut just after a line
// end cannot be told from a whole file.
TEST_F(CoinjarImportTest, AFileCutInsideALineIsRefusedAndChangesNothing)
{
    core::AddCodeLine(book.messages, book.codes.ListAnalCodes, book.codes.ComboAnal, "FD   Old food            ",
                      "FD   Old food", 4);
    const struct {
        const char* fixture;
        bool (*import)(core::Book&, const std::filesystem::path&, const datafile::CoinjarChoices&);
        const char* refusal;
    } layouts[] = {
        {"shop.CJ4", datafile::ImportCoinjar4File, "Import error : "},
        {"home.CJ3", datafile::ImportCoinjar43File, "Import CJ4 File : "},
    };
    for (const auto& layout : layouts) {
        const std::string whole = readBytes(Coinjar / layout.fixture);
        // A cut right after a CR or LF is skipped, since it cannot be told apart from a whole
        // file.
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            if (whole[cut - 1] == '\n' || whole[cut - 1] == '\r')
                continue;
            const std::string kept = whole.substr(0, cut);
            const auto line = 1 + std::count(kept.begin(), kept.end(), '\n');
            SCOPED_TRACE(std::string(layout.fixture) + " cut after " + std::to_string(cut) + " bytes");
            const std::filesystem::path file = folder / layout.fixture;
            writeBytes(file, kept);
            // The services are shared across every cut, so only the messages added by this import
            // are compared.
            const std::size_t messagesBefore = services.messageTexts().size();
            services.answerMessageBox(platform::Answer::OK);

            EXPECT_FALSE(layout.import(book, file, Everything));

            const std::vector<std::string> texts = services.messageTexts();
            EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<long>(messagesBefore), texts.end()),
                      std::vector<std::string>{std::string(layout.refusal) + "the file ends inside line "
                                               + std::to_string(line) + ": it is cut short"});
            // Only the category present before the loop remains, and no other list, record or
            // counter changes.
            EXPECT_EQ(items(book.codes.ListAnalCodes), std::vector<std::string>{"FD   Old food            "});
            EXPECT_EQ(book.codes.ListVATCodes.ListCount() + book.codes.ListBankAccounts.ListCount()
                          + book.codes.ListCustCodes.ListCount() + book.codes.ListSTOs.ListCount(),
                      0);
            EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
            EXPECT_EQ(book.counters.TransactionNumberCounter, 0);
        }
    }
}

TEST_F(CoinjarImportTest, AUtf8FileIsReadAsItsWindows1252Characters)
{
    // The markers and the accented letters as UTF-8, with and without the byte-order mark.
    const std::string body = "CJ4/3\r\nCaf\xC3\xA9 accounts\r\nClass codes:\r\n1\r\n2\r\n3\r\n4\r\n"
                             "CA   Caf\xC3\xA9 & cr\xC3\xA8me\r\n\r\nStandard Entries\r\n\r\n"
                             "Mar-24\r\n"
                             "09b    CA  \xE2\x82\xAC" "1\xC3\xBB" "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e\xC3\xBC" "-4.20\xC3\xBD-\r\n";
    const datafile::CoinjarChoices categoriesAndTransactions{false, false, true, false, true};
    // The same body is tried with and without the UTF-8 byte-order mark.
    for (const std::string& bytes : {"\xEF\xBB\xBF" + body, body}) {
        // A fresh book per pass, sharing the fixture's services and window.
        core::Book fresh(services);
        fresh.changes.Subscribe(window);
        const std::filesystem::path file = folder / "utf8.CJ3";
        writeBytes(file, bytes);

        ASSERT_TRUE(datafile::ImportCoinjar43File(fresh, file, categoriesAndTransactions));

        EXPECT_EQ(items(fresh.codes.ListAnalCodes), std::vector<std::string>{runtime::padRight("CA   Caf\xE9 & cr\xE8me", 25)});
        ASSERT_EQ(fresh.ledger.Transactions.UpperBound(), 1);
        const core::TransactionFields f = core::ParseTransactionRecord(fresh.ledger.Transactions.Line(1)).Fields;
        // The multi-byte characters come out as single Windows-1252 bytes, so the reference is
        // padded to 6 by byte count.
        EXPECT_EQ(f.Reference, "\x80" "1    ");
        EXPECT_EQ(f.Memo, runtime::padRight("Cr\xE8me br\xFBl\xE9" "e", 74));
        EXPECT_EQ(f.Type, "PAY");
        // -4.20 is stored as a payment of 420 pence.
        EXPECT_EQ(f.Amount, core::Money::FromPence(420));
    }

    // A character Windows-1252 has no place for stops the import, which changes nothing.
    const std::filesystem::path file = folder / "utf8.CJ3";
    writeBytes(file, "CJ4/3\r\nTitle\r\nClass codes:\r\n1\r\n2\r\n3\r\n4\r\nCA   \xC4\x80 accents\r\n\r\n");
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_FALSE(datafile::ImportCoinjar43File(book, file, categoriesAndTransactions));
    EXPECT_EQ(services.messageTexts().back(),
              "Import CJ4 File : line 8 holds a character that Windows-1252 cannot hold (U+0100)");
    // The refusal happens before any category is added.
    EXPECT_EQ(book.codes.ListAnalCodes.ListCount(), 0);
}

} // namespace
