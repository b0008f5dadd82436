/*
 * Tests the fixed-column lines of the bank account, customer, VAT code and category tables, and
 * the edits made to those tables. Each table is a list of full lines paired with a mirror list of
 * display text. AddCodeLine, ReplaceCodeLine and RemoveCodeLine keep the two lists in step, keep
 * them sorted by code, and match codes over a given width while ignoring letter case. When a code
 * changes, ReplaceCodeLine asks through a message box whether to carry the new code into stored
 * transactions, and for VAT codes into the split entries as well. The fixture's services script
 * each answer and record every box. Helper functions build transaction records with known code
 * columns, so the expected lines are built the same way as the stored ones.
 */
#include <gtest/gtest.h>

#include "BookTest.h"
#include "BookChangeCounter.h"
#include "core/Money.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/SplitEntry.h"
#include "runtime/Error.h"
#include "runtime/Text.h"

using namespace core;
using platform::Answer;

namespace {

// A stored transaction with the given codes; columns the tests do not look at are filler.
std::string record(const std::string& bank, const std::string& vat, const std::string& category, int splits = 0,
                   const std::string& tail = "", bool deleted = false)
{
    // The split count is zero-padded to three digits, so 2 becomes 002.
    std::string count = std::to_string(splits);
    count.insert(0, 3 - count.size(), '0');
    // Codes are padded to their column widths (bank six, VAT three, category four), so CAR and
    // CARS records differ only in the category column's fourth character.
    const std::string line = "000001" "20240405" "REF001" + runtime::padRight(bank, 6) + "CUST01"
        + runtime::padRight(vat, 3) + runtime::padRight(category, 4) + "PAY" + runtime::padRight("memo", 74)
        + "00000010.00" + "  " + (deleted ? "Y" : " ") + "00000000.00" + "       0.00" + count + " ";
    // Split entries follow the fixed part of the record as a tail.
    return line + tail;
}

std::string split(const std::string& vat)
{
    // Each split entry is a three-digit field, 30 characters of text, an 11-character amount, the
    // VAT code padded to three and four blanks.
    return "001" + runtime::padRight("split", 30) + "      10.00" + runtime::padRight(vat, 3) + "    ";
}

// Expected category lines are built with the same formatter the tables use.
std::string categoryLine(const std::string& code, const std::string& name)
{
    CategoryRecord r;
    r.Code = code;
    r.Name = name;
    return FormatCategoryLine(r);
}

class CodeTablesTest : public BookTest {
protected:
    // The counter is subscribed in the constructor, so it hears every announcement the book makes
    // during each test.
    CodeTablesTest() { book.changes.Subscribe(window); }

    bool addCategory(const std::string& code, const std::string& name)
    {
        const std::string line = categoryLine(code, name);
        // Passing the whole line as the mirror text gives a mirror item equal to the line without
        // trailing blanks, as the first table test shows; the code width is four.
        return AddCodeLine(book.messages, book.codes.ListAnalCodes, book.codes.ComboAnal, line, line, 4);
    }
    std::vector<std::string> items(const platform::ListModel& list)
    {
        std::vector<std::string> result;
        for (int i = 0; i < list.ListCount(); ++i)
            result.push_back(list.List(i));
        return result;
    }

    BookChangeCounter window;
};

} // namespace

TEST(CodeLines, LinesHaveTheirFixedColumns)
{
    BankAccountRecord bank;
    bank.Code = "BANK01";
    bank.Name = "Barclays";
    bank.Balance = core::MoneyOfPounds(1500);
    bank.Address = "1 Bank St\r\nLeeds";
    bank.Tel = "0113";
    bank.DateOpened = "01/Apr/2024";
    bank.StartBalance = core::MoneyOfPounds(-25.5);
    const std::string line = FormatBankAccountLine(bank);
    // A bank line is 157 characters long.
    ASSERT_EQ(line.size(), 157u);
    EXPECT_EQ(line.substr(0, 28), "BANK01 Barclays             ");
    // runtime::mid counts positions from 1 here: the 11-character balance fills 29 to 39, the
    // address starts at 41, and the start balance at 147 ends exactly at 157.
    EXPECT_EQ(runtime::mid(line, 29, 11), "    1500.00");
    // The address keeps its CR LF line break inside its fixed column.
    EXPECT_EQ(runtime::mid(line, 41, 16), "1 Bank St\r\nLeeds");
    EXPECT_EQ(runtime::mid(line, 136, 11), "01/Apr/2024");
    EXPECT_EQ(runtime::mid(line, 147, 11), "     -25.50");
    // Formatting the parsed line reproduces it exactly; -25.5 pounds reads back as -2550 pence.
    const BankAccountRecord back = ParseBankAccountLine(line);
    EXPECT_EQ(FormatBankAccountLine(back), line);
    EXPECT_EQ(back.StartBalance, core::Money::FromPence(-2550));

    CustomerRecord customer;
    customer.Code = "ACME01";
    customer.Name = "Acme";
    customer.Tel = "tel";
    customer.Fax = "fax";
    const std::string customerLine = FormatCustomerLine(customer);
    ASSERT_EQ(customerLine.size(), 140u);
    EXPECT_EQ(runtime::mid(customerLine, 109, 5), " tel ");
    EXPECT_EQ(runtime::mid(customerLine, 125, 4), " fax");
    EXPECT_EQ(FormatCustomerLine(ParseCustomerLine(customerLine)), customerLine);

    VatCodeRecord vat;
    vat.Code = "STD";
    vat.Rate = 17.5;
    vat.Name = "Standard";
    const std::string vatLine = FormatVatCodeLine(vat);
    // The rate is right-aligned in the 11 characters after the code's five-character field, with
    // the name after one blank.
    EXPECT_EQ(vatLine, "STD       17.50 Standard            ");
    EXPECT_EQ(ParseVatCodeLine(vatLine).Rate, 17.5);

    // The code is padded to four, then a blank, then the name padded to 20, giving 25 characters.
    EXPECT_EQ(categoryLine("SALE", "Sales"), "SALE Sales               ");
    // Parsing a short line still pads the name to its 20-character width.
    EXPECT_EQ(ParseCategoryLine("SALE Sales").Name.str(), "Sales               ");
}

TEST(CodeLines, AnAmountWiderThanItsColumnIsRefusedNotCut)
{
    const struct {
        double amount;
        const char* column; // "" when refused
    } cases[] = {
        {-9999999.99, "-9999999.99"}, {99999999.99, "99999999.99"}, {-9999999.994, "-9999999.99"},
        {-10000000, ""},              {-10000004.55, ""},           {99999999.995, ""},
        {100000000, ""},              {1e20, ""},
    };
    // The error number a formatting raises, 0 when it raises none.
    const auto raised = [](const auto& format) {
        // Returns the runtime::Error number that the formatting throws, so each refusal can be
        // checked to be an Overflow.
        try {
            format();
        } catch (const runtime::Error& error) {
            return error.number();
        }
        return 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        BankAccountRecord balance;
        balance.Balance = core::MoneyOfPounds(c.amount);
        BankAccountRecord start;
        start.StartBalance = core::MoneyOfPounds(c.amount);
        VatCodeRecord rate;
        rate.Rate = c.amount;
        if (*c.column == 0) {
            // A refused amount throws from all three formatters rather than being written cut
            // short.
            EXPECT_EQ(raised([&] { FormatBankAccountLine(balance); }), runtime::Overflow);
            EXPECT_EQ(raised([&] { FormatBankAccountLine(start); }), runtime::Overflow);
            EXPECT_EQ(raised([&] { FormatVatCodeLine(rate); }), runtime::Overflow);
            continue;
        }
        const std::string balanceLine = FormatBankAccountLine(balance);
        const std::string startLine = FormatBankAccountLine(start);
        const std::string rateLine = FormatVatCodeLine(rate);
        ASSERT_EQ(balanceLine.size(), 157u);
        EXPECT_EQ(runtime::mid(balanceLine, 29, 11), c.column);
        // The balance and start balance columns are independent: the one not set stays 0.00.
        EXPECT_EQ(runtime::mid(balanceLine, 147, 11), "       0.00");
        ASSERT_EQ(startLine.size(), 157u);
        EXPECT_EQ(runtime::mid(startLine, 147, 11), c.column);
        // The rate occupies the same 11 characters, followed by the blank before the name.
        EXPECT_EQ(runtime::mid(rateLine, 5, 12), std::string(c.column) + " ");
    }
}

TEST(CodeLines, ATabInANameOrAddressIsStoredAsABlank)
{
    BankAccountRecord bank;
    bank.Code = "B1";
    bank.Name = "Main\tbank";
    bank.Address = "1 High St\r\nLeeds\t";
    CustomerRecord customer;
    customer.Code = "ACME";
    customer.Name = "Acme\tLtd";
    customer.Address = "2\tLow St";
    customer.Tel = "0113\t";
    VatCodeRecord vat;
    vat.Code = "S";
    vat.Name = "Stan\tdard";
    CategoryRecord category;
    category.Code = "SALE";
    category.Name = "Sa\tles";
    for (const std::string& line : {FormatBankAccountLine(bank), FormatCustomerLine(customer), FormatVatCodeLine(vat),
                                     FormatCategoryLine(category)}) {
        SCOPED_TRACE(line);
        // Each tab in a name, address or telephone field has become a blank in every kind of line.
        EXPECT_EQ(line.find('\t'), std::string::npos);
    }
    // The address keeps its CR LF and turns the trailing tab into a blank; only the first 17
    // characters are compared because the column is padded.
    EXPECT_EQ(ParseBankAccountLine(FormatBankAccountLine(bank)).Address.str().substr(0, 17), "1 High St\r\nLeeds ");
    EXPECT_EQ(ParseCustomerLine(FormatCustomerLine(customer)).Name.str(), "Acme Ltd            ");
    EXPECT_EQ(FormatCategoryLine(category), "SALE Sa les              ");
}

TEST_F(CodeTablesTest, TablesKeepCodeOrderAndRefuseDuplicatesIgnoringCase)
{
    EXPECT_TRUE(addCategory("CAR", "Motor"));
    EXPECT_TRUE(addCategory("BANK", "Charges"));
    EXPECT_TRUE(addCategory("ACC", "Accountancy"));
    // Items come back sorted by code, not in the order they were added: CAR, BANK, ACC become ACC,
    // BANK, CAR.
    EXPECT_EQ(items(book.codes.ListAnalCodes),
              (std::vector<std::string>{categoryLine("ACC", "Accountancy"), categoryLine("BANK", "Charges"),
                                        categoryLine("CAR", "Motor")}));
    EXPECT_EQ(book.codes.ComboAnal.List(0), "ACC  Accountancy") << "mirror text without trailing blanks";

    // The clash message needs an answer, so OK is scripted before the add that is refused.
    services.answerMessageBox(Answer::OK);
    EXPECT_FALSE(addCategory("car", "Cars"));
    // The code in the message is taken over the four-character width, so car shows with its
    // padding blank.
    EXPECT_EQ(onlyBox().text, "Code 'car ' already exists");
    // The refused line reaches neither the table nor its mirror.
    EXPECT_EQ(book.codes.ListAnalCodes.ListCount(), 3);
    EXPECT_EQ(book.codes.ComboAnal.ListCount(), 3);
}

// The old line matches its own code in any letter case: a code stored in lower case (an older file,
// an import) can be written in capitals, and the transactions asked to follow.
TEST_F(CodeTablesTest, ACodeChangedOnlyInItsLetterCaseIsNoClashWithItself)
{
    addCategory("car", "Motor");
    addCategory("GAS", "Heating");
    book.ledger.Transactions.Append(record("BANK01", "STD", "car"));
    services.answerMessageBox(Answer::Yes);
    const std::string changed = categoryLine("CAR", "Motor");
    // Passing "car " as the old code lets the new CAR line match its own entry despite the case
    // change, so it is replaced rather than refused; the Yes answer then rewrites the one
    // transaction.
    EXPECT_TRUE(ReplaceCodeLine(book, book.codes.ListAnalCodes, book.codes.ComboAnal, changed, changed, "car ", 4,
                                CodeKind::Category));
    EXPECT_EQ(onlyBox().text, "This Code's key value has changed. Do you wish to update transactions featuring this "
                              "code to show the new value?");
    EXPECT_EQ(items(book.codes.ListAnalCodes), (std::vector<std::string>{changed, categoryLine("GAS", "Heating")}));
    EXPECT_EQ(book.ledger.Transactions.Line(1), record("BANK01", "STD", "CAR"));

    // Another code's line still clashes, in any case.
    services.answerMessageBox(Answer::OK);
    const std::string clash = categoryLine("gas", "Heating");
    // Renaming CAR's line to gas clashes with GAS, whose code differs only in letter case.
    EXPECT_FALSE(ReplaceCodeLine(book, book.codes.ListAnalCodes, book.codes.ComboAnal, clash, clash, "CAR ", 4,
                                 CodeKind::Category));
    EXPECT_EQ(services.messageTexts().back(), "Code 'gas ' already exists");
}

TEST_F(CodeTablesTest, ANewCodeIsCarriedIntoTheTransactionsOnYes)
{
    addCategory("CAR", "Motor");
    addCategory("OFF", "Office");
    auto& table = book.ledger.Transactions;
    table.Append(record("BANK01", "STD", "CAR"));
    table.Append(record("BANK01", "STD", "CARS"));
    table.Append(record("BANK01", "STD", "OFF"));

    // Yes carries the new code into every transaction whose category matches CAR over the full
    // four characters.
    services.answerMessageBox(Answer::Yes);
    const std::string changed = categoryLine("VAN", "Motor");
    ASSERT_TRUE(ReplaceCodeLine(book, book.codes.ListAnalCodes, book.codes.ComboAnal, changed, changed, "CAR ", 4,
                                CodeKind::Category));
    EXPECT_EQ(onlyBox().text, "This Code's key value has changed. Do you wish to update transactions featuring this "
                              "code to show the new value?");
    EXPECT_EQ(table.Line(1), record("BANK01", "STD", "VAN"));
    EXPECT_EQ(table.Line(2), record("BANK01", "STD", "CARS")) << "codes compare exactly over the code width";
    EXPECT_EQ(table.Line(3), record("BANK01", "STD", "OFF"));
    // The replaced line moves to its sorted place, after OFF.
    EXPECT_EQ(items(book.codes.ListAnalCodes), (std::vector<std::string>{categoryLine("OFF", "Office"), changed}));
    EXPECT_EQ(book.codes.ComboAnal.List(1), runtime::rtrim(changed));
    // Carrying the code into the transactions marks the book changed and announces one Code
    // change.
    EXPECT_TRUE(book.Changed());
    EXPECT_EQ(window.codeChanges, 1);
}

TEST_F(CodeTablesTest, AChangedVatCodeIsCarriedIntoSplitsToo)
{
    VatCodeRecord vat;
    vat.Code = "STD";
    vat.Rate = 17.5;
    const std::string oldLine = FormatVatCodeLine(vat);
    AddCodeLine(book.messages, book.codes.ListVATCodes, book.codes.ComboVAT, oldLine, "STD", 3);
    auto& table = book.ledger.Transactions;
    // Record 1 has STD and ZER splits; record 3 has an STD split in its tail but a split count of
    // zero.
    table.Append(record("BANK01", "SPL", "CAR", 2, split("STD") + split("ZER")));
    table.Append(record("BANK01", "STD", "CAR"));
    table.Append(record("BANK01", "ZER", "CAR", 0, split("STD")));

    vat.Code = "S20";
    const std::string newLine = FormatVatCodeLine(vat);
    services.answerMessageBox(Answer::Yes);
    // VAT codes use a three-character width, and the mirror text is the bare code.
    ASSERT_TRUE(ReplaceCodeLine(book, book.codes.ListVATCodes, book.codes.ComboVAT, newLine, "S20", "STD", 3,
                                CodeKind::Vat));
    // Only the STD split entry is rewritten; ZER beside it is untouched.
    EXPECT_EQ(table.Line(1), record("BANK01", "SPL", "CAR", 2, split("S20") + split("ZER")));
    EXPECT_EQ(table.Line(2), record("BANK01", "S20", "CAR"));
    EXPECT_EQ(table.Line(3), record("BANK01", "ZER", "CAR", 0, split("STD"))) << "a record without splits has no tail";
}

TEST_F(CodeTablesTest, OnNoTheTableChangesButNotTheTransactions)
{
    addCategory("CAR", "Motor");
    book.ledger.Transactions.Append(record("BANK01", "STD", "CAR"));
    services.answerMessageBox(Answer::No);
    const std::string changed = categoryLine("VAN", "Motor");
    ASSERT_TRUE(ReplaceCodeLine(book, book.codes.ListAnalCodes, book.codes.ComboAnal, changed, changed, "CAR", 4,
                                CodeKind::Category));
    // With No the table line is still replaced, but the transaction keeps CAR and the book stays
    // unchanged, unlike the Yes case.
    EXPECT_EQ(book.ledger.Transactions.Line(1), record("BANK01", "STD", "CAR"));
    EXPECT_EQ(book.codes.ListAnalCodes.List(0), changed);
    EXPECT_FALSE(book.Changed());
}

TEST_F(CodeTablesTest, ALineWithoutItsMirrorIsNeitherRemovedNorReplaced)
{
    addCategory("CAR", "Motor");
    book.codes.ComboAnal.Clear();
    // The table still holds the line but its mirror item is gone, so both removing and replacing
    // it return false.
    EXPECT_FALSE(RemoveCodeLine(book.codes.ListAnalCodes, book.codes.ComboAnal, "CAR", 4));
    const std::string changed = categoryLine("CAR", "Cars");
    EXPECT_FALSE(ReplaceCodeLine(book, book.codes.ListAnalCodes, book.codes.ComboAnal, changed, changed, "CAR", 4,
                                 CodeKind::Category));
    // The table keeps its original line.
    EXPECT_EQ(items(book.codes.ListAnalCodes), std::vector<std::string>{categoryLine("CAR", "Motor")});

    book.codes.ComboAnal.AddItem("CAR  Motor");
    // With the mirror item back, removal matches car against CAR regardless of case and empties
    // both lists.
    EXPECT_TRUE(RemoveCodeLine(book.codes.ListAnalCodes, book.codes.ComboAnal, "car", 4));
    EXPECT_EQ(book.codes.ListAnalCodes.ListCount(), 0);
    EXPECT_EQ(book.codes.ComboAnal.ListCount(), 0);
}

TEST_F(CodeTablesTest, AShortCodeWithoutANameIsFoundInItsMirror)
{
    addCategory("ABCD", "Longer");
    addCategory("AB", "");
    // An unnamed short code has the bare code as its mirror item, and it must be told apart from
    // ABCD's item, which starts with the same letters.
    ASSERT_EQ(items(book.codes.ComboAnal), (std::vector<std::string>{"AB", "ABCD Longer"}));
    EXPECT_TRUE(RemoveCodeLine(book.codes.ListAnalCodes, book.codes.ComboAnal, "ab", 4));
    EXPECT_EQ(items(book.codes.ListAnalCodes), std::vector<std::string>{categoryLine("ABCD", "Longer")});
    EXPECT_EQ(items(book.codes.ComboAnal), std::vector<std::string>{"ABCD Longer"});
}

// Every stored transaction uses its codes, a deleted one too, whatever the letter case it holds them in.
TEST_F(CodeTablesTest, DeletingACodeWarnsWhenAnyTransactionUsesIt)
{
    // The first record is deleted but still counts as using its codes; the second holds its bank
    // code in lower case.
    book.ledger.Transactions.Append(record("BANK01", "STD", "CAR", 0, "", true));
    book.ledger.Transactions.Append(record("bank01", "STD", "OFF"));
    struct Case {
        const char* code;
        CodeKind kind;
        Answer answer;
        std::string question;
        bool confirmed;
    } cases[] = {
        {"BANK01", CodeKind::Bank, Answer::Yes,
         "Code 'BANK01' is used in a number of transactions. Are you sure you wish to delete it?", true},
        {"OFF", CodeKind::Category, Answer::No,
         "Code 'OFF' is used in a number of transactions. Are you sure you wish to delete it?", false},
        {"CAR", CodeKind::Category, Answer::Yes,
         "Code 'CAR' is used in a number of transactions. Are you sure you wish to delete it?", true},
        {"ZER", CodeKind::Vat, Answer::Yes, "Delete code 'ZER' ?", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        services.answerMessageBox(c.answer);
        // The function returns the answer given: Yes confirms the deletion, No refuses it.
        EXPECT_EQ(ConfirmDeleteCode(book, c.code, c.kind), c.confirmed);
        EXPECT_EQ(services.messageBoxes().back().box.text, c.question);
        // Every question sets its default button to 2.
        EXPECT_EQ(services.messageBoxes().back().box.defaultButton, 2);
    }
    const auto asked = services.messageBoxes().size();
    // A code of blanks returns false before any box is shown.
    EXPECT_FALSE(ConfirmDeleteCode(book, "   ", CodeKind::Bank));
    EXPECT_EQ(services.messageBoxes().size(), asked) << "a blank code asks nothing";
}

TEST(CodeTables, ReplaceCodeInSplitsVisitsWholeEntriesOnly)
{
    // An empty tail stays empty, and the new code is cut to the three-character column, so "S20
    // line" writes S20.
    EXPECT_EQ(ReplaceCodeInSplits("", "STD", "S20 line"), "");
    EXPECT_EQ(ReplaceCodeInSplits(split("STD"), "STD", "S20 line"), split("S20"));
    // Each whole entry is rewritten, so two STD splits both become S20.
    EXPECT_EQ(ReplaceCodeInSplits(split("STD") + split("STD"), "STD", "S20"), split("S20") + split("S20"));
    const std::string shortTail = split("ZER") + "001 part";
    // A fragment shorter than an entry at the end of the tail is left as it is.
    EXPECT_EQ(ReplaceCodeInSplits(shortTail, "STD", "S20"), shortTail);
}

TEST_F(CodeTablesTest, LookUpsByCode)
{
    VatCodeRecord vat;
    vat.Code = "STD";
    vat.Rate = 17.5;
    vat.Name = "Standard rate";
    AddCodeLine(book.messages, book.codes.ListVATCodes, book.codes.ComboVAT, FormatVatCodeLine(vat), "STD", 3);
    CustomerRecord customer;
    customer.Code = "ACME01";
    customer.Name = "Acme";
    customer.Address = "2 Mill Lane";
    AddCodeLine(book.messages, book.codes.ListCustCodes, book.codes.ComboCustomer, FormatCustomerLine(customer), "ACME01", 6);

    // Lookups ignore case. For a VAT code the name is the rate column and the name with trailing
    // blanks cut; a customer's name keeps its 20-character padding.
    EXPECT_EQ(GetCodeName(book, "std", CodeKind::Vat), "      17.50 Standard");
    EXPECT_EQ(GetCodeName(book, "ACME01", CodeKind::Customer), "Acme                ");
    // An unknown code gives empty text.
    EXPECT_EQ(GetCodeName(book, "NONE", CodeKind::Category), "");
    EXPECT_EQ(GetCodeName(book, "STD", static_cast<CodeKind>(7)), "");
    // The address comes back padded to 80 characters.
    EXPECT_EQ(GetCustomerAddress(book, "acme01"), runtime::padRight("2 Mill Lane", 80));
    // A bank with no line gives a zero Money.
    EXPECT_EQ(GetBankAccount(book, "BANK01"), core::Money());
}

TEST_F(CodeTablesTest, ApplyToBankBalanceMovesTheStartBalanceWithoutAQuestion)
{
    BankAccountRecord bank;
    bank.Code = "BANK01";
    bank.Name = "Barclays";
    bank.StartBalance = core::MoneyOfPounds(100);
    const std::string line = FormatBankAccountLine(bank);
    // The mirror text is the first 27 characters, code and name, which the table trims to "BANK01
    // Barclays".
    AddCodeLine(book.messages, book.codes.ListBankAccounts, book.codes.ComboBank, line, line.substr(0, 27), 6);

    // A short code without a name has the bare code as its mirror item.
    BankAccountRecord unnamed;
    unnamed.Code = "B2";
    const std::string unnamedLine = FormatBankAccountLine(unnamed);
    AddCodeLine(book.messages, book.codes.ListBankAccounts, book.codes.ComboBank, unnamedLine, unnamedLine.substr(0, 27),
                6);
    ASSERT_EQ(book.codes.ComboBank.List(0), "B2");

    // 100 plus -30.25 gives 69.75; NOBANK matches no line and is ignored; B2 goes from nothing to
    // 12.5.
    ApplyToBankBalance(book, "bank01", core::MoneyOfPounds(-30.25));
    ApplyToBankBalance(book, "NOBANK", core::MoneyOfPounds(5));
    ApplyToBankBalance(book, "B2", core::MoneyOfPounds(12.5));
    EXPECT_EQ(GetBankAccount(book, "BANK01"), core::MoneyOfPounds(69.75));
    EXPECT_EQ(GetBankAccount(book, "B2"), core::MoneyOfPounds(12.5));
    // Applying to a balance rewrites existing lines but adds none, so both lists still hold two
    // items.
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 2);
    EXPECT_EQ(book.codes.ComboBank.ListCount(), 2);
    // BANK01's rewritten line keeps its mirror item as the trimmed code and name, still sorted
    // after B2.
    EXPECT_EQ(book.codes.ComboBank.List(1), "BANK01 Barclays");
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(CodeTablesTest, ClearAllCodeListsEmptiesEveryList)
{
    addCategory("CAR", "Motor");
    book.codes.ListSTOs.AddItem("15 standing order");
    book.ledger.Filters.Names.AddItem("Mine");
    book.codes.LastUsed.Customer = "KIOSK";
    book.codes.LastUsed.Category = "CAR";
    ClearAllCodeLists(book);
    // The last-used codes are reset to blanks of their code widths: six for customer, four for
    // category.
    EXPECT_EQ(book.codes.LastUsed.Customer.str(), "      ") << "the last-used codes go with the tables";
    EXPECT_EQ(book.codes.LastUsed.Category.str(), "    ");
    EXPECT_EQ(book.codes.ListAnalCodes.ListCount(), 0);
    EXPECT_EQ(book.codes.ComboAnal.ListCount(), 0);
    EXPECT_EQ(book.codes.ListSTOs.ListCount(), 0);
    // The filter names list is not left empty; it keeps only the (PREVIOUS) entry.
    EXPECT_EQ(items(book.ledger.Filters.Names), std::vector<std::string>{"(PREVIOUS)"});
    // Each of the four code tables is announced as changed, in this order.
    EXPECT_EQ(window.tablesChanged,
              (std::vector{CodeKind::Bank, CodeKind::Vat, CodeKind::Customer, CodeKind::Category}));
}
