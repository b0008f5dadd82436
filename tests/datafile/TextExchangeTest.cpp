/*
 * Tests the export of a book's transactions, customers and categories to quoted delimited text,
 * the import of such text back into a book, the quoted-line parser, and the file reader that
 * splits lines and decodes UTF-8. TextExchangeTest builds on BookTest and subscribes a
 * FakeDataFileWindow to the book's changes. Most of its tests load the company fixture, export to
 * OUT.EXP and compare exact bytes, or import records and inspect the stored fixed-width
 * transaction lines. Each message box a call raises needs its answer queued on the scripted
 * services before the call. The import tests check that a bad date, number or code refuses the
 * whole file, leaving the lines and counters as they were. ExchangeFileTest writes raw bytes to
 * IN.EXP and reads them back through ReadExchangeLines or ReadDelimitedRecords.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDataFileWindow.h"
#include "core/BookTest.h"
#include "core/TransactionEdits.h"
#include "datafile/DataFile.h"
#include "datafile/ExchangeFileReading.h"
#include "datafile/TextExport.h"
#include "datafile/TextImport.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "runtime/Date.h"
#include "runtime/Text.h"

namespace {

using datafile::ExchangeKind;
using datafile::ExportOptions;
using datafile::TransactionSource;

// QB_TEST_DATA must be defined by the build; the same folder also holds the exchange files read
// further down.
const std::filesystem::path Fixture = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// Field numbers of the transaction layout. Passing all of them writes every item of a record, and
// 16 is the field count given to ReadDelimitedRecords when such a file is read back.
const std::vector<int> AllTransactionFields = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The memo of 000010 as stored: its line break held as the bytes 252 and 253.
const std::string StoredMemo = runtime::padRight("Consulting\xFC\xFD" "April work", 74);

// Every field of 000010 and 000011 of tests/data/company.QBD, as exported.
const std::vector<std::string> Record10 = {"000010", "05/Apr/2024", "INV001", "BANK01", "ACME01", "STD", "SALE",
                                           StoredMemo, "00000117.50", " ", "Y", "00000117.50", "      17.50", "000",
                                           " ", "INV"};
// 000011 has no customer, so its code is six spaces, and its split count is 002. Those two splits
// are why each full export raises the split note.
const std::vector<std::string> Record11 = {"000011", "10/Apr/2024", "CHQ100", "BANK01", "      ", "SPL", "STAT",
                                           runtime::padRight("Office supplies", 74), "00000070.00", "Y", " ",
                                           "00000000.00", "       7.50", "002", " ", "PAY"};

// A record that imports as it is: each test changes the items it is about.
const datafile::ImportRecord GoodRecord = {"", "01/Feb/2025", "R", "BANK01", "", "STD", "SALE", "m", "1", "", "",
                                           "0", "0", "0", "", "PAY"};

// GoodRecord with one item, by field number, changed.
datafile::ImportRecord withItem(std::size_t field, std::string value)
{
    // The field number is 1-based, as the refusal messages count fields, so withItem(5, ...)
    // changes index 4, the customer code.
    datafile::ImportRecord record = GoodRecord;
    record[field - 1] = std::move(value);
    return record;
}

// Each value is quoted as it stands, with no escaping, and the line ends in CR LF as an export
// writes it. For example {"a", "b"} with '\t' gives "a" TAB "b" CR LF, each value in double
// quotes.
std::string quotedLine(const std::vector<std::string>& values, char separator = ',')
{
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i)
        line += (i ? std::string(1, separator) : "") + "\"" + values[i] + "\"";
    return line + "\r\n";
}

class TextExchangeTest : public BookTest {
protected:
    // Subscribing before any load or import lets the book report its changes to the window; every
    // other Book built below is subscribed the same way.
    TextExchangeTest() { book.changes.Subscribe(window); }

    // A failed ASSERT here only leaves this helper, so the calling test goes on with whatever the
    // book holds.
    void loadFixture() { ASSERT_TRUE(datafile::LoadDataFile(Fixture, book, window)); }

    // An export of the fixture, whose 000011 has two splits: the file does not carry them, and one note says so.
    std::string exportTransactions(const ExportOptions& options, TransactionSource source = TransactionSource::All)
    {
        // The split note is a message box, so its OK answer has to be queued before the export
        // shows it.
        services.answerMessageBox(platform::Answer::OK);
        // Counting the texts already shown lets a second export in the same test compare only the
        // notes it raised itself, which must be exactly one.
        const std::size_t notesBefore = boxTexts().size();
        EXPECT_TRUE(datafile::ExportTransactions(book, file, options, source));
        const std::vector<std::string> texts = boxTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(notesBefore), texts.end()),
                  std::vector<std::string>{"Split lines are not carried by a delimited file : 1 transaction with "
                                           "splits was exported without them."});
        // Each call overwrites OUT.EXP, so the bytes returned belong to this export alone.
        return readBytes(file);
    }

    std::vector<std::string> boxTexts() const { return services.messageTexts(); }

    FakeDataFileWindow window;
    TempFolder folder;
    std::filesystem::path file = folder / "OUT.EXP";
};

TEST_F(TextExchangeTest, ExportsChosenFieldsInLayoutOrderAsQuotedWindowsLines)
{
    loadFixture();

    // The items come in the order the options list them, reference before number. From the grid
    // the rows follow the grid, which puts 000011 first.
    EXPECT_EQ(exportTransactions({{3, 1}}, TransactionSource::Grid), "\"CHQ100\",\"000011\"\r\n\"INV001\",\"000010\"\r\n");
    // Table order; the deleted 000012 is left out, so it cannot come back live.
    EXPECT_EQ(exportTransactions({{3, 1}}), "\"INV001\",\"000010\"\r\n\"CHQ100\",\"000011\"\r\n");
    // The second member of the options is the separator; with a tab, every one of the 16 items of
    // both records is still quoted.
    EXPECT_EQ(exportTransactions({AllTransactionFields, '\t'}), quotedLine(Record10, '\t') + quotedLine(Record11, '\t'));
}

TEST_F(TextExchangeTest, SignAndExpandCodesChangeTheValuesWritten)
{
    loadFixture();

    // The fields are 9 amount, 12 amount paid, 4 bank, 5 customer and 7 category. Signing writes
    // 000011, of type PAY, as negative, even its zero amount paid, while INV 000010 stays
    // positive. Expanding swaps each code for its 20-wide name, and the empty customer code of
    // 000011 gives an empty item.
    ExportOptions options{{9, 12, 4, 5, 7}};
    options.signTransactions = true;
    options.expandCodes = true;

    EXPECT_EQ(exportTransactions(options),
              "\"00000117.50\",\"00000117.50\",\"Barclays Current    \",\"Acme Widgets        \",\"Sales               \"\r\n"
              "\"-00000070.00\",\"-00000000.00\",\"Barclays Current    \",\"\",\"Stationery          \"\r\n");
}

TEST_F(TextExchangeTest, MemoKeepsItsLineBreakBytesAndADoubleQuoteIsWrittenAsASingleOne)
{
    loadFixture();
    std::string line(book.ledger.Transactions.Line(2));
    // The 17 bytes of the new text replace 17 bytes, so the line keeps its fixed length.
    line.replace(42, 17, "Paper \"A4\", reams");
    book.ledger.Transactions.Replace(2, line);

    // The double quotes of the memo come out as apostrophes, so no item needs escaping, while the
    // 252 253 pair of 000010 passes through unchanged.
    EXPECT_EQ(exportTransactions({{8}}), "\"" + StoredMemo + "\"\r\n\"" +
                                             runtime::padRight("Paper 'A4', reams", 74) + "\"\r\n");
}

TEST_F(TextExchangeTest, ExportsCustomersWithFlattenedAddressesAndCategories)
{
    loadFixture();

    // The address lines are joined into one 80-wide item. For bolt02, which has no address or
    // phones, these items are written as spaces, not empty.
    ASSERT_TRUE(datafile::ExportCustomers(book, file, {{1, 2, 3, 4, 5}}));
    EXPECT_EQ(readBytes(file),
              quotedLine({"ACME01", "Acme Widgets        ", runtime::padRight("2 Mill Lane  York", 80), "01904 111222   ",
                          "01904 111333   "}) +
                  quotedLine({"bolt02", "Bolt & Co           ", runtime::space(80), runtime::space(15), runtime::space(15)}));

    // Fields can be chosen in any order: here the name comes before the code.
    ASSERT_TRUE(datafile::ExportCategories(book, file, {{2, 1}, '\t'}));
    EXPECT_EQ(readBytes(file), "\"Sales               \"\t\"SALE\"\r\n\"Stationery          \"\t\"STAT\"\r\n");
}

TEST_F(TextExchangeTest, NothingToExportIsShownAndTheOldFileKept)
{
    // The book is empty, as no fixture is loaded, and OUT.EXP already holds "old". One OK is
    // queued for each of the four refusal messages.
    writeBytes(file, "old");
    const ExportOptions options{{1}};
    for (int i = 0; i < 4; ++i)
        services.answerMessageBox(platform::Answer::OK);

    EXPECT_FALSE(datafile::ExportTransactions(book, file, options, TransactionSource::Grid));
    EXPECT_FALSE(datafile::ExportTransactions(book, file, options, TransactionSource::All));
    EXPECT_FALSE(datafile::ExportCustomers(book, file, options));
    EXPECT_FALSE(datafile::ExportCategories(book, file, options));

    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"There are no transactions in the grid.",
                                                    "There are no transactions in this file.",
                                                    "Current file has no customers.", "Current file has no categories."}));
    // A refused export writes nothing, so the earlier file survives.
    EXPECT_EQ(readBytes(file), "old");
}

TEST_F(TextExchangeTest, AllFieldsExportImportsBackWithNewNumbersAndNoSplits)
{
    loadFixture();
    // Only the transaction export raises a message, the split note, so one answer is enough for
    // all three exports.
    services.answerMessageBox(platform::Answer::OK);
    ASSERT_TRUE(datafile::ExportTransactions(book, file, {AllTransactionFields}, TransactionSource::All));
    ASSERT_TRUE(datafile::ExportCustomers(book, folder / "CUST.EXP", {{1, 2, 3, 4, 5}}));
    ASSERT_TRUE(datafile::ExportCategories(book, folder / "CATS.EXP", {{1, 2}}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Split lines are not carried by a delimited file : 1 transaction "
                                                   "with splits was exported without them."});

    // A second book with its own services and window keeps its messages apart from those of the
    // fixture book. Its one OK answers the import's split note.
    platform::ScriptedServices otherServices;
    otherServices.answerMessageBox(platform::Answer::OK);
    core::Book empty{otherServices};
    FakeDataFileWindow otherWindow;
    empty.changes.Subscribe(otherWindow);
    // The field counts 16, 5 and 2 match how many fields each export wrote.
    ASSERT_TRUE(datafile::ImportTransactions(empty, datafile::ReadDelimitedRecords(file, 16)));
    ASSERT_TRUE(datafile::ImportCustomers(empty, datafile::ReadDelimitedRecords(folder / "CUST.EXP", 5)));
    ASSERT_TRUE(datafile::ImportCategories(empty, datafile::ReadDelimitedRecords(folder / "CATS.EXP", 2)));
    EXPECT_EQ(otherServices.messageTexts(), std::vector<std::string>{"Split lines are not carried by a delimited file : "
                                                                     "1 transaction with splits was imported without them."});

    // The deleted 000012 was not exported, so two transactions come back, numbered 000001 and
    // 000002 from the empty book's counter.
    ASSERT_EQ(empty.ledger.Transactions.UpperBound(), 2);
    for (int r = 1; r <= 2; ++r) {
        const std::string_view imported = empty.ledger.Transactions.Line(r);
        EXPECT_EQ(imported.substr(0, 6), r == 1 ? "000001" : "000002");
        // Every field but the number comes back; a split count comes back 0, with no split lines.
        std::string fields(book.ledger.Transactions.Line(r).substr(6, 150));
        fields.replace(146, 3, "000");
        EXPECT_EQ(imported.substr(6), fields);
    }
    // The stored customer entry is the code, the 20-wide name, the 80-wide address and two 15-wide
    // phones, padded to 140.
    EXPECT_EQ(empty.codes.ListCustCodes.List(0),
              runtime::padRight("ACME01 Acme Widgets         " + runtime::padRight("2 Mill Lane  York", 80) +
                                    " 01904 111222    01904 111333   ", 140));
    EXPECT_EQ(empty.codes.ListCustCodes.List(1), book.codes.ListCustCodes.List(1));
    // The combo entries hold the code and the trimmed name only.
    EXPECT_EQ(empty.codes.ComboCustomer.List(0), "ACME01 Acme Widgets");
    EXPECT_EQ(empty.codes.ListAnalCodes.List(1), book.codes.ListAnalCodes.List(1));
    EXPECT_EQ(empty.codes.ComboAnal.List(1), "STAT Stationery");
    // Importing marks the book changed and adds one date-index entry for each transaction.
    EXPECT_TRUE(empty.Changed());
    EXPECT_EQ(empty.ledger.DateIndex.UpperBound(), 2);
}

TEST_F(TextExchangeTest, CodeImportsMarkTheBookChangedAndSkipDuplicates)
{
    loadFixture();
    // Clearing the flag first means Changed() afterwards can only come from the import. The OK
    // answers the duplicate message.
    book.MarkUnchanged();
    services.answerMessageBox(platform::Answer::OK);

    // SALE is already in the fixture, so only RENT is added, and the call still reports success.
    EXPECT_TRUE(datafile::ImportCategories(book, {{"SALE", "Other sales"}, {"RENT", "Rent"}}));

    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Code 'SALE' already exists"});
    // RENT goes in first place, before the fixture's SALE and STAT, padded to 25.
    ASSERT_EQ(book.codes.ListAnalCodes.ListCount(), 3);
    EXPECT_EQ(book.codes.ListAnalCodes.List(0), runtime::padRight("RENT Rent", 25));
    EXPECT_TRUE(book.Changed());
}

TEST_F(TextExchangeTest, RecordItemsMapOntoTheTransaction)
{
    // FieldsToTransaction maps the items without checking them, so trailing text such as "-3x" is
    // still read, from its leading number.
    const core::TransactionFields fields = datafile::FieldsToTransaction(
        {"999999", "01/Feb/2025", "REFERENCE", "BANK01", "", "STD", "SALE", "memo", "-12.5", "y", "Y", "-3x",
         " -1.25", "2", "N", "PAY"},
        2025);

    // The number is blanked, so an import numbers records from the book's counter rather than the
    // file.
    EXPECT_EQ(fields.Number, "      ");
    EXPECT_EQ(fields.Date, "01/Feb/2025");
    // The reference is cut to its six-character column.
    EXPECT_EQ(fields.Reference, "REFERE");
    EXPECT_EQ(fields.Customer, "      ");
    EXPECT_EQ(fields.Memo, runtime::padRight("memo", 74));
    // The amount and amount paid are kept without their sign, so -12.5 becomes 1250 pence and
    // "-3x" becomes 300. The VAT amount keeps its sign.
    EXPECT_EQ(fields.Amount, core::Money::FromPence(1250));
    EXPECT_FALSE(fields.Reconciled); // only an upper-case Y sets a flag
    EXPECT_TRUE(fields.Paid);
    EXPECT_EQ(fields.AmountPaid, core::Money::FromPence(300));
    EXPECT_EQ(fields.VATAmount, core::Money::FromPence(-125));
    EXPECT_EQ(fields.SplitCount, 0); // the file carries no split lines
    EXPECT_FALSE(fields.EEC);
    EXPECT_EQ(fields.Type, "PAY");
    EXPECT_FALSE(fields.Deleted);
}

TEST_F(TextExchangeTest, ADateWrittenOutIsStoredInItsOwnYear)
{
    // Each case pairs a date item with the YYYYMMDD it is stored as. Month names are read in any
    // case and in full, surrounding spaces are trimmed, and a year of 0999 stays four digits. The
    // two-digit year in "1-2-79" becomes 2079.
    const struct {
        const char* item;
        const char* stored;
    } cases[] = {
        {"15 March 2025", "20250315"}, {"1 December 2024", "20241201"}, {"15 / 03 / 2025", "20250315"},
        {"01/Feb/2025", "20250201"}, {"1 December", "20231201"}, {"15/3", "20230315"},
        {"01/fEB/2025", "20250201"}, {"  29/Feb/2024 ", "20240229"}, {"15/Mar/0999", "09990315"},
        {"2025-03-15", "20250315"}, {"1-2-79", "20790201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        platform::ScriptedServices otherServices;
        // Only the dates without a year, "1 December" and "15/3", depend on this: both are stored
        // in 2023.
        otherServices.setNow(*runtime::Date::fromYmd(2023, 6, 15)); // a date without its year takes this one
        core::Book other{otherServices};
        FakeDataFileWindow otherWindow;
        other.changes.Subscribe(otherWindow);
        const datafile::ImportRecord record = {"", c.item, "R", "BANK01", "", "STD", "SALE", "m", "1.00", "", "",
                                               "0", "0", "0", "", "PAY"};
        ASSERT_TRUE(datafile::ImportTransactions(other, {record}));
        ASSERT_EQ(other.ledger.Transactions.UpperBound(), 1);
        // The date is stored right after the six-digit number, in 8 bytes.
        EXPECT_EQ(other.ledger.Transactions.Line(1).substr(6, 8), c.stored);
    }
}

TEST_F(TextExchangeTest, ADateNotReadWholeRefusesTheFileNamingItsLine)
{
    const datafile::ImportRecord good = GoodRecord;
    // Trailing text, a day the month does not have, day 00 and a leading tab are each refused,
    // while leading and trailing spaces are accepted.
    for (const char* date : {"15 March 2025x", "1 December 2024 (paid)", "not a date", "31/Feb/2025", "00/Jan/2000",
                             "\t01/Feb/2025", "01/Feb/2025x"}) {
        SCOPED_TRACE(date);
        datafile::ImportRecord bad = good;
        bad[1] = date;
        try {
            datafile::ImportTransactions(book, {good, bad});
            ADD_FAILURE() << "the file was imported";
        } catch (const datafile::ExchangeFileError& error) {
            EXPECT_EQ(error.description(), "line 2 holds '" + std::string(date) + "' in field 2, which is not a date");
        }
        EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
        EXPECT_EQ(book.counters.TransactionNumberCounter, 0);
    }
}

TEST_F(TextExchangeTest, RecordsThatDoNotFitTheTableAreRefusedBeforeAnyIsAdded)
{
    // The table is filled to one short of its limit, so the two records together do not fit.
    const std::string line = "000001" + std::string(150, ' ');
    for (int i = 0; i < core::TransactionTable::MaxTransactions - 1; ++i)
        book.ledger.Transactions.Append(line);
    services.answerMessageBox(platform::Answer::OK);
    const datafile::ImportRecord record = GoodRecord;

    // This refusal returns false with a message instead of throwing, and it comes before either
    // record is added or the book is marked changed.
    EXPECT_FALSE(datafile::ImportTransactions(book, {record, record}));

    ASSERT_EQ(boxTexts().size(), 1u);
    // The message reports the count the table holds now.
    EXPECT_TRUE(boxTexts().front().starts_with("You have  32766 transactions in this file."));
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), core::TransactionTable::MaxTransactions - 1);
    EXPECT_FALSE(book.Changed());
}

TEST_F(TextExchangeTest, ARecordThatDoesNotAssembleIsSkippedAndItsNumberGivenBack)
{
    services.answerMessageBox(platform::Answer::OK);
    // An empty date does not refuse the file the way an unreadable date does. The record fails to
    // assemble, so it is skipped with one message.
    const datafile::ImportRecord bad = {"", "", "R", "BANK01", "", "STD", "SALE", "m", "1", "", "",
                                        "0", "0", "0", "", "PAY"};
    datafile::ImportRecord good = bad;
    good[1] = "01/Feb/2025";

    EXPECT_TRUE(datafile::ImportTransactions(book, {bad, good}));

    ASSERT_EQ(book.ledger.Transactions.UpperBound(), 1);
    // The skipped record's number is handed back, so the good record gets 000001 rather than
    // 000002, followed by its date 20250201.
    EXPECT_EQ(book.ledger.Transactions.Line(1).substr(0, 14), "00000120250201");
    EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(TextExchangeTest, ACountTooLargeForItsFieldRefusesTheWholeFileBeforeAnythingIsShown)
{
    const datafile::ImportRecord good = GoodRecord;
    datafile::ImportRecord tooMany = good;
    // The split count, field 14, is stored in three digits, so 99999 cannot fit.
    tooMany[13] = "99999";
    datafile::ImportRecord undated = good;
    undated[1] = "";

    try {
        // The overflow surfaces as runtime::Error, not ExchangeFileError. Since no message is
        // shown for the undated first record, every record is checked before any is assembled.
        datafile::ImportTransactions(book, {undated, good, tooMany});
        ADD_FAILURE() << "no error raised";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), runtime::Overflow);
    }

    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
    EXPECT_EQ(book.counters.TransactionNumberCounter, 0);
    EXPECT_FALSE(book.Changed());
    EXPECT_TRUE(boxTexts().empty()) << "the record that does not assemble is not shown first";
}

TEST_F(TextExchangeTest, AValueThatIsNoNumberRefusesTheFileNamingItsLineAndLeavesTheCountersAlone)
{
    loadFixture();
    // The counters are double, so they are compared as read before the import.
    const double numberBefore = book.counters.TransactionNumberCounter;
    const double invoiceBefore = book.counters.InvoiceNumberCounter;
    const datafile::ImportRecords records =
        datafile::ReadDelimitedRecords(std::filesystem::path(QB_TEST_DATA) / "exchange" / "amount-1E999.EXP", 16);

    try {
        datafile::ImportTransactions(book, records);
        ADD_FAILURE() << "the file was imported";
    } catch (const datafile::ExchangeFileError& error) {
        EXPECT_EQ(error.description(), "line 2 holds '1E999' in field 9, which is not a number");
    }

    EXPECT_EQ(book.counters.TransactionNumberCounter, numberBefore);
    EXPECT_EQ(book.counters.InvoiceNumberCounter, invoiceBefore);
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 3);
    EXPECT_FALSE(book.Changed());
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(TextExchangeTest, NumericItemsAreSignDigitsAndOnePointOnly)
{
    const struct {
        const char* text;
        // In the field mapping, "1E5" reads 1 and "1,234.50" reads 1 from their leading numbers.
        // Only items made of a sign, digits and at most one point, or blank ones, pass the import
        // itself.
        double read; // by the field mapping, which takes the number at the start
        bool imported;
    } cases[] = {
        {"00000117.50", 117.5, true}, {"  -12.5  ", 12.5, true}, {"+3", 3, true},   {"12.", 12, true},
        {".5", 0.5, true},            {"", 0, true},             {"   ", 0, true},   {"1E5", 1, false},
        {"1E999", 1, false},          {"1.2.3", 1.2, false},     {"12abc", 12, false}, {"1,234.50", 1, false},
        {"-", 0, false},              {".", 0, false},           {"abc", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        datafile::ImportRecord record = {"", "01/Feb/2025", "R", "BANK01", "", "STD", "SALE", "m", c.text, "", "",
                                         "0", "0", "0", "", "PAY"};
        // ImportItems wraps views over the record's strings, which must outlive it, for the
        // mapping call.
        const std::vector<std::string_view> items(record.begin(), record.end());
        EXPECT_EQ(datafile::FieldsToTransaction(datafile::ImportItems(items), 2025).Amount, core::MoneyOfPounds(c.read));

        platform::ScriptedServices otherServices;
        core::Book other{otherServices};
        FakeDataFileWindow otherWindow;
        other.changes.Subscribe(otherWindow);
        try {
            EXPECT_TRUE(datafile::ImportTransactions(other, {record}));
            EXPECT_TRUE(c.imported);
            ASSERT_EQ(other.ledger.Transactions.UpperBound(), 1);
            // The stored line is parsed back, so the check covers what was written, not just what
            // was mapped.
            const core::TransactionFields stored = core::ParseTransactionRecord(other.ledger.Transactions.Line(1)).Fields;
            EXPECT_EQ(stored.Amount, core::MoneyOfPounds(c.read));
        } catch (const datafile::ExchangeFileError& error) {
            EXPECT_FALSE(c.imported);
            EXPECT_EQ(error.description(), "line 1 holds '" + std::string(c.text) + "' in field 9, which is not a number");
            // A refusal leaves the fresh book with no lines and its counter at 0.
            EXPECT_EQ(other.ledger.Transactions.UpperBound(), 0);
            EXPECT_EQ(other.counters.TransactionNumberCounter, 0);
        }
    }
}

// Each amount is read once, when its record is checked, and stored as its column holds it: the
// amount and amount paid without their sign, the VAT amount with it.
TEST_F(TextExchangeTest, NumericItemsAreStoredAsTheirColumnsHoldThem)
{
    const struct {
        const char* amount;
        const char* amountPaid;
        const char* vatAmount;
        const char* stored; // the three columns together
    } cases[] = {
        {"  -12.5  ", "-3", " -1.25", "00000012.50" "00000003.00" "      -1.25"},
        {"+3", "12.", ".5", "00000003.00" "00000012.00" "       0.50"},
        {"0.005", "0.015", "-0.004", "00000000.01" "00000000.02" "       0.00"},
        {"99999999.99", "", "   ", "99999999.99" "00000000.00" "       0.00"},
        {"0000000000000000001.5", "-0", "-0.00", "00000001.50" "00000000.00" "       0.00"},
        {"9999999.994", "4.35", "-9999999.99", "09999999.99" "00000004.35" "-9999999.99"},
    };
    // The collection is built with the field count and then fed every item in order; each 16 items
    // make one record, giving one record for each case.
    datafile::ImportRecords records(GoodRecord.size());
    for (const auto& c : cases) {
        datafile::ImportRecord record = GoodRecord;
        record[datafile::AmountItem - 1] = c.amount;
        record[datafile::AmountPaidItem - 1] = c.amountPaid;
        record[datafile::VatAmountItem - 1] = c.vatAmount;
        for (std::string& value : record)
            records.AddOwnItem(std::move(value));
    }
    ASSERT_TRUE(datafile::ImportTransactions(book, records));
    ASSERT_EQ(book.ledger.Transactions.UpperBound(), static_cast<int>(std::size(cases)));
    for (std::size_t r = 0; r < std::size(cases); ++r) {
        SCOPED_TRACE(cases[r].amount);
        const std::string_view line = book.ledger.Transactions.Line(static_cast<int>(r + 1));
        // The amount column starts at offset 116. Amount paid and VAT follow at 130, 11 bytes
        // each. For example "0.005" and "0.015" round to 0.01 and 0.02, "-0.004" becomes 0.00 with
        // no minus, and 9999999.994 fills the column as 09999999.99.
        EXPECT_EQ(std::string(line.substr(116, 11)) + std::string(line.substr(130, 22)), cases[r].stored);
    }
}

TEST_F(TextExchangeTest, EveryNumericItemIsChecked)
{
    for (std::size_t item : datafile::NumericTransactionItems) {
        SCOPED_TRACE(item);
        datafile::ImportRecord record = GoodRecord;
        record[item - 1] = "2E1";
        try {
            datafile::ImportTransactions(book, {record, record});
            ADD_FAILURE() << "the record was imported";
        } catch (const datafile::ExchangeFileError& error) {
            EXPECT_EQ(error.description(), "line 1 holds '2E1' in field " + std::to_string(item) + ", which is not a number");
        }
    }
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
}

TEST_F(TextExchangeTest, ImportedSplitCountsAgreeWithTheirNoSplitLinesAndAreNotedOnce)
{
    datafile::ImportRecord split = {"", "01/Feb/2025", "R", "BANK01", "", "SPL", "SALE", "m", "10", "", "",
                                    "0", "1.75", "2", "", "PAY"};
    datafile::ImportRecord halfCount = split;
    // The amounts round half up, but the count rounds half to even, so 0.5 becomes 0.
    halfCount[13] = "0.5"; // rounds to the even neighbour: no splits
    datafile::ImportRecord oneSplit = split;
    oneSplit[13] = "1";
    services.answerMessageBox(platform::Answer::OK);

    ASSERT_TRUE(datafile::ImportTransactions(book, {split, halfCount, oneSplit}));

    // Only the two records that still have a split count are noted, in a single message.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Split lines are not carried by a delimited file : 2 transactions "
                                                   "with splits were imported without them."});
    ASSERT_EQ(book.ledger.Transactions.UpperBound(), 3);
    for (int r = 1; r <= 3; ++r) {
        const std::string_view line = book.ledger.Transactions.Line(r);
        EXPECT_EQ(line.size(), static_cast<std::size_t>(core::RecordFixedLength));
        // Each line keeps the full record length and a split count of 000, while the SPL VAT code
        // at offset 32 is kept.
        EXPECT_EQ(line.substr(152, 3), "000");
        EXPECT_EQ(line.substr(32, 3), "SPL");
    }
}

TEST_F(TextExchangeTest, ACodeTheDataFileCannotKeepRefusesTheWholeImport)
{
    // The pair is refused in a code, but the memo and the address hold it in every case without
    // refusal.
    const std::string pair = "\xFC\xFD";
    const datafile::ImportRecord transaction = {"", "01/Feb/2025", "R", "BANK01", "ACME01", "STD", "SALE", "m" + pair,
                                                "10", "", "", "0", "0", "0", "", "PAY"};
    const datafile::ImportRecord customer = {"ACME02", "Acme", "Mill Lane" + pair + "York", "", ""};
    const datafile::ImportRecord category = {"RENT", "Rent"};
    const struct {
        const char* name;
        datafile::ExchangeKind kind;
        std::size_t field;
        std::string code;
        bool refused;
    } cases[] = {
        {"bank code", datafile::ExchangeKind::Transactions, 4, "B" + pair + "K", true},
        {"customer code", datafile::ExchangeKind::Transactions, 5, "ACME" + pair, true},
        {"VAT code", datafile::ExchangeKind::Transactions, 6, "S" + pair, true},
        {"category code", datafile::ExchangeKind::Transactions, 7, pair + "LE", true},
        {"customer", datafile::ExchangeKind::Customers, 1, "AC" + pair + "E", true},
        {"category", datafile::ExchangeKind::Categories, 1, "R" + pair, true},
        {"a pair cut off with the code's end", datafile::ExchangeKind::Transactions, 4, "BANK0" + pair, false},
        {"a lone 252", datafile::ExchangeKind::Customers, 1, "M\xFCLLER", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedServices otherServices;
        core::Book other{otherServices};
        FakeDataFileWindow otherWindow;
        other.changes.Subscribe(otherWindow);
        datafile::ImportRecord record = c.kind == datafile::ExchangeKind::Transactions ? transaction
                                        : c.kind == datafile::ExchangeKind::Customers  ? customer
                                                                                       : category;
        record[c.field - 1] = c.code;
        // Each import is given the record twice. Customers and categories then meet a duplicate,
        // while transactions get two lines.
        const auto import = [&] {
            const datafile::ImportRecords records{record, record};
            switch (c.kind) {
            case datafile::ExchangeKind::Transactions: return datafile::ImportTransactions(other, records);
            case datafile::ExchangeKind::Customers: return datafile::ImportCustomers(other, records);
            case datafile::ExchangeKind::Categories: return datafile::ImportCategories(other, records);
            }
            // Every ExchangeKind case returns inside the switch; this line gives the lambda a
            // return for any other value.
            return false;
        };
        if (!c.refused && c.kind != datafile::ExchangeKind::Transactions)
            otherServices.answerMessageBox(platform::Answer::OK); // the second is a duplicate
        try {
            EXPECT_TRUE(import());
            EXPECT_FALSE(c.refused);
        } catch (const datafile::ExchangeFileError& error) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(error.description(), "line 1 holds '" + c.code + "' in field " + std::to_string(c.field)
                                               + ", a code holding the characters 252 253, which a data file reads "
                                                 "as a line break");
        }
        const int added = other.ledger.Transactions.UpperBound() + other.codes.ListCustCodes.ListCount()
                          + other.codes.ListAnalCodes.ListCount();
        EXPECT_EQ(added, c.refused ? 0 : c.kind == datafile::ExchangeKind::Transactions ? 2 : 1);
        // A refused import takes no numbers from the counter, and an accepted one takes one for
        // each line added.
        EXPECT_EQ(other.counters.TransactionNumberCounter, other.ledger.Transactions.UpperBound());
        EXPECT_FALSE(c.refused && other.Changed());
    }
}

// Every record's values are read before any code is refused: a bad value on a later line is the one
// named, and a code is named only in a file whose values all read.
TEST_F(TextExchangeTest, AValueThatDoesNotReadIsNamedBeforeACodeOnAnEarlierLine)
{
    const datafile::ImportRecord& good = GoodRecord;
    // The code sits in field 5, the customer code.
    const datafile::ImportRecord unkeptCode = withItem(5, "AC\xFC\xFD");
    const datafile::ImportRecord noNumber = withItem(13, "1.2.3");
    const datafile::ImportRecord noDate = withItem(2, "31/Feb/2025");
    const struct {
        const char* name;
        std::vector<datafile::ImportRecord> records;
        std::string refusal;
    } cases[] = {
        {"a number after", {good, unkeptCode, noNumber}, "line 3 holds '1.2.3' in field 13, which is not a number"},
        {"a date after", {unkeptCode, noDate}, "line 2 holds '31/Feb/2025' in field 2, which is not a date"},
        {"codes alone", {good, unkeptCode, unkeptCode},
         "line 2 holds 'AC\xFC\xFD' in field 5, a code holding the characters 252 253, which a data file reads as a "
         "line break"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // AddOwnItem gets a reference to each value, which is still held by c.records.
        datafile::ImportRecords records(16);
        for (const datafile::ImportRecord& record : c.records)
            for (const std::string& value : record)
                records.AddOwnItem(value);
        try {
            datafile::ImportTransactions(book, records);
            ADD_FAILURE() << "the file was imported";
        } catch (const datafile::ExchangeFileError& error) {
            EXPECT_EQ(error.description(), c.refusal);
        }
        EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
    }
}

// A raw line, the values expected from it, and whether it should parse as well formed.
struct LineCase {
    const char* line;
    std::vector<std::string> values;
    bool wellFormed;
};

TEST(ParseQuotedImportLine, ReadsQuotedAndPlainItems)
{
    // Doubled quotes inside an item become one quote. Spaces before an item are dropped, but those
    // after a plain item are kept. A trailing comma adds an empty item, and an empty line gives no
    // items. A tab separator, a space after a closing quote, or a quote never closed each make the
    // line malformed, keeping only the items read before the fault.
    const LineCase cases[] = {
        {R"("a","b")", {"a", "b"}, true},
        {R"("","x")", {"", "x"}, true},
        {R"("memo, with ""quotes""",2)", {R"(memo, with "quotes")", "2"}, true},
        {R"(  "a", b ,c)", {"a", "b ", "c"}, true},
        {R"("a",)", {"a", ""}, true},
        {"", {}, true},
        {"\"a\"\t\"b\"", {}, false},
        {R"("a","b" ,"c")", {"a"}, false},
        {R"("a","unclosed)", {"a"}, false},
    };
    for (const LineCase& c : cases) {
        const datafile::DelimitedLine parsed = datafile::ParseQuotedImportLine(c.line);
        EXPECT_EQ(parsed.values, c.values) << c.line;
        EXPECT_EQ(parsed.wellFormed, c.wellFormed) << c.line;
    }
}

// The closing quote is found wherever it falls in the item, bytes that differ from a quote by one
// bit around it: a doubled quote at each place of items up to 24 bytes long.
TEST(ParseQuotedImportLine, FindsTheClosingQuoteAtAnyPlace)
{
    // The separate literals stop the \x00 escape from taking the next letter as a hex digit.
    // sizeof - 1 drops only the terminating zero, so filler keeps its embedded zero byte.
    constexpr char Bytes[] = "ab\xA2\x02#\x80\xFF\x00" "cdefghijklmnopqrstuv";
    const std::string filler(Bytes, sizeof Bytes - 1);
    for (std::size_t length = 0; length <= 24; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            // value is what the item should read as: the doubled quote inside quoted becomes a
            // single one.
            const std::string value = filler.substr(0, at) + "\"" + filler.substr(at, length - at);
            const std::string quoted = filler.substr(0, at) + "\"\"" + filler.substr(at, length - at);
            SCOPED_TRACE(testing::Message() << length << " " << at);
            const datafile::DelimitedLine parsed =
                datafile::ParseQuotedImportLine("\"" + quoted + "\",\"" + filler.substr(0, length) + "\"");
            EXPECT_EQ(parsed.values, (std::vector<std::string>{value, filler.substr(0, length)}));
            EXPECT_TRUE(parsed.wellFormed);
            // An opening quote with no closing one is never well formed, whatever the item's
            // length.
            EXPECT_FALSE(datafile::ParseQuotedImportLine("\"" + filler.substr(0, length)).wellFormed);
        }
    }
}

class ExchangeFileTest : public testing::Test {
protected:
    // linesOf writes the bytes to IN.EXP and returns the decoded lines, leaving any field
    // splitting aside.
    std::vector<std::string> linesOf(const std::string& bytes)
    {
        writeBytes(file, bytes);
        return datafile::ReadExchangeLines(file);
    }

    // The description of the error reading `bytes` raises; "" when none.
    std::string faultOf(const std::string& bytes, int fieldCount)
    {
        writeBytes(file, bytes);
        try {
            datafile::ReadDelimitedRecords(file, fieldCount);
        } catch (const datafile::ExchangeFileError& error) {
            return error.description();
        }
        return "";
    }

    TempFolder folder;
    std::filesystem::path file = folder / "IN.EXP";
};

TEST_F(ExchangeFileTest, AnyLineEndSeparatesLinesAndUtf8IsDecoded)
{
    const std::vector<std::string> expected = {"\"a\"", "\"b\""};
    // CR LF, LF and CR each end a line, and a line end at the end of the file adds no empty line.
    EXPECT_EQ(linesOf("\"a\"\r\n\"b\"\r\n"), expected);
    EXPECT_EQ(linesOf("\"a\"\n\"b\""), expected);
    EXPECT_EQ(linesOf("\"a\"\r\"b\"\r"), expected);
    EXPECT_EQ(linesOf(""), std::vector<std::string>{});

    // Valid UTF-8 is turned into Windows-1252 bytes and a leading byte-order mark is dropped, so
    // the euro sign becomes 0x80.
    EXPECT_EQ(linesOf("\"\xC2\xA3" "5\",\"caf\xC3\xA9\""), std::vector<std::string>{"\"\xA3" "5\",\"caf\xE9\""});
    EXPECT_EQ(linesOf("\xEF\xBB\xBF\"x\""), std::vector<std::string>{"\"x\""});
    EXPECT_EQ(linesOf("\xEF\xBB\xBF\"\xE2\x82\xAC\""), std::vector<std::string>{"\"\x80\""});
    // Not valid UTF-8: the bytes are Windows-1252 already.
    EXPECT_EQ(linesOf("\"\xA3\xE9\""), std::vector<std::string>{"\"\xA3\xE9\""});
}

// A character outside ASCII is found wherever it stands in a long line, first or last included.
TEST_F(ExchangeFileTest, UtfEightIsFoundAtAnyPlaceOfALongLine)
{
    const std::string plain(70, 'x');
    // The é is placed at every position from 0 to 70, both ends included. The first line "a" is
    // pure ASCII, so decoding must treat each line on its own.
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string utf8 = plain.substr(0, at) + "\xC3\xA9" + plain.substr(at);
        const std::string cp1252 = plain.substr(0, at) + "\xE9" + plain.substr(at);
        EXPECT_EQ(linesOf("\"a\"\n" + utf8), (std::vector<std::string>{"\"a\"", cp1252}));
        EXPECT_EQ(linesOf(cp1252), std::vector<std::string>{cp1252}) << "not valid UTF-8: kept as it is";
    }
}

TEST_F(ExchangeFileTest, AFileThatCannotBeImportedSaysWhichLine)
{
    // A character with no Windows-1252 byte refuses the file, naming its line and code point.
    EXPECT_EQ(faultOf("\"a\",\"b\"\r\n\"\xC5\x82\",\"b\"\r\n", 2),
              "line 2 holds a character that Windows-1252 cannot hold (U+0142)");
    EXPECT_EQ(faultOf("\"a\",\"b\"\r\n\"a\",\"b\"\r\n\"a\",\"b\",\"c\"\r\n", 2),
              "line 3 does not hold the 2 fields of the layout");
    EXPECT_EQ(faultOf("\"a\",\"b\"\r\n\"a\"\r\n", 2), "line 2 does not hold the 2 fields of the layout");
    // Text after a closing quote makes the line malformed, which is reported as not matching the
    // layout's field count.
    EXPECT_EQ(faultOf("\"a\",\"b\"x\r\n", 2), "line 1 does not hold the 2 fields of the layout");
    // A last line without a line end is read whole.
    EXPECT_EQ(faultOf("\"a\",\"b\"\n\"c\",\"d\"", 2), "");
    // An export cut just after a separator still holds as many items, its last one empty.
    EXPECT_EQ(faultOf("\"a\",\"b\"\r\n\"c\",", 2), "line 2 is cut: the file ends right after a comma");
    // With a line end after the comma, the empty last item is accepted; only a file ending right
    // at the comma is refused.
    EXPECT_EQ(faultOf("\"a\",\"\"\r\n\"c\",\r\n", 2), "");
}

} // namespace
