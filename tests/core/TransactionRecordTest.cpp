/*
 * Checks how transaction fields become a fixed-column stored line and how that line is read back.
 * AssembleTransactionRecord writes a 156-character fixed part followed by any split tail,
 * ParseTransactionRecord reads that layout, and ParseOldTransactionRecord reads an older one with
 * a six-character date. RecordInStoredForm and AppendOldRecordInStoredForm copy a line only when
 * it already reads as parsing and assembling would store it. PaymentRecord spells out payment()'s
 * expected columns. A refused record raises one Critical box while messages are on; the Marked
 * variant instead returns the line behind a leading marker byte.
 */
#include "BookTest.h"

#include <functional>
#include <limits>
#include <string>

#include "core/Money.h"
#include "core/Balances.h"
#include "core/TransactionRecord.h"

namespace {

// An older line alone in stored form, as the converter appends it; nothing where it appends nothing.
std::optional<std::string> oldRecordInStoredForm(std::string_view line)
{
    std::string text;
    // Appends to an empty text, so the result holds only the converted line.
    if (!core::AppendOldRecordInStoredForm(text, line))
        return std::nullopt;
    return text;
}

using core::TransactionFields;

std::string padded(const std::string& text, std::size_t width)
{
    // Pads on the right with blanks to `width`; callers pass text no longer than `width`.
    return text + std::string(width - text.size(), ' ');
}

// One 51-character split entry.
std::string splitEntry(const char* number, const std::string& memo, const std::string& gross, const char* code)
{
    // A three-character number, a 30-character memo, an 11-character right-aligned gross, a
    // 3-character code and four blanks make 51 characters.
    return number + padded(memo, 30) + std::string(11 - gross.size(), ' ') + gross + padded(code, 3) + "    ";
}

TransactionFields payment()
{
    // A payment entered with a negative amount and VAT amount, reconciled and EEC; PaymentRecord
    // is the record it assembles to.
    TransactionFields fields;
    fields.Number = "000042";
    fields.Date = "05/Mar/2024";
    fields.Reference = "CHQ12";
    fields.Bank = "BANK1";
    fields.Customer = "SMITH";
    fields.VAT = "S";
    fields.Category = "FUEL";
    fields.Type = "PAY";
    fields.Memo = "Diesel";
    fields.Amount = core::MoneyOfPounds(-117.5);
    fields.Reconciled = true;
    fields.VATAmount = core::MoneyOfPounds(-17.5);
    fields.EEC = true;
    return fields;
}

// The record of payment(), written out column by column.
const std::string PaymentRecord = "000042" "20240305" "CHQ12 " "BANK1 " "SMITH " "S  " "FUEL" "PAY"
                                  + padded("Diesel", 74) + "00000117.50" "Y" " " " " "00000000.00"
                                  + "     -17.50" "000" "Y";

void expectSameFields(const TransactionFields& a, const TransactionFields& b)
{
    // Comparing field by field makes a failure name the field that differs.
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.Reference, b.Reference);
    EXPECT_EQ(a.Bank, b.Bank);
    EXPECT_EQ(a.Customer, b.Customer);
    EXPECT_EQ(a.VAT, b.VAT);
    EXPECT_EQ(a.Category, b.Category);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.Memo, b.Memo);
    EXPECT_EQ(a.Amount, b.Amount);
    EXPECT_EQ(a.Reconciled, b.Reconciled);
    EXPECT_EQ(a.Paid, b.Paid);
    EXPECT_EQ(a.Deleted, b.Deleted);
    EXPECT_EQ(a.AmountPaid, b.AmountPaid);
    EXPECT_EQ(a.VATAmount, b.VATAmount);
    EXPECT_EQ(a.SplitCount, b.SplitCount);
    EXPECT_EQ(a.EEC, b.EEC);
}

class TransactionRecord : public BookTest {};

TEST_F(TransactionRecord, AssemblesTheFixedColumnsAndMakesTheAmountPositive)
{
    // 6 + 8 + 6 + 6 + 6 + 3 + 4 + 3 + 74 + 11 + three flags + 11 + 11 + 3 + 1 = 156.
    ASSERT_EQ(PaymentRecord.size(), 156u);
    TransactionFields fields = payment();
    // The amount column holds no sign, so -117.50 is stored as 00000117.50, while the VAT amount
    // keeps its minus.
    const auto record = core::AssembleTransactionRecord(book, fields, "");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, PaymentRecord);
    EXPECT_EQ(fields.Amount, core::Money::FromPence(11750)) << "the caller's amount is made positive";
    EXPECT_TRUE(services.messageBoxes().empty());
}

// Views of any length are cut or padded as the record is written: the record is the one their
// fixed-width fields make, and one that does not fit is refused alike, with the text left as it was.
TEST_F(TransactionRecord, FieldViewsAssembleAsTheirFixedWidthFieldsDo)
{
    // 18 characters plus 80 dots is 98, so the memo is cut to 74 and its TAB turned into a blank.
    const std::string longMemo = "Diesel\tfor the van" + std::string(80, '.');
    core::TransactionFieldViews views;
    views.Number = "000042";
    views.Date = "05/Mar/2024";
    views.Reference = "CHQ123456";
    views.Bank = "BANK1";
    views.Customer = "SMITH\tJONES";
    views.VAT = "";
    views.Category = "FUEL";
    views.Type = "PAYMENT";
    views.Memo = longMemo;
    views.Amount = core::MoneyOfPounds(-117.5);
    views.Reconciled = true;
    views.VATAmount = core::MoneyOfPounds(-17.5);
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    // -117.5 assembles; 100,000,000 is too large, and both calls refuse it with one box each,
    // hence the two queued answers.
    for (const double amount : {-117.5, 100000000.0}) {
        SCOPED_TRACE(amount);
        views.Amount = core::MoneyOfPounds(amount);
        TransactionFields fields = core::FixedWidthFields(views);
        EXPECT_EQ(fields.Reference, "CHQ123");
        EXPECT_EQ(fields.VAT, "   ");
        EXPECT_EQ(fields.Memo, longMemo.substr(0, 74));
        const std::optional<std::string> assembled = core::AssembleTransactionRecord(book, fields, "");
        std::string text = "PREV";
        EXPECT_EQ(core::AppendTransactionRecord(book, views, "", text), assembled.has_value());
        // A refused record leaves the text as PREV.
        EXPECT_EQ(text, "PREV" + assembled.value_or(""));
    }
    EXPECT_EQ(views.Amount, core::Money::FromPence(10000000000));
    EXPECT_EQ(services.messageTexts().size(), 2u) << "the amount too large is refused from both";
    views.Amount = core::MoneyOfPounds(-117.5);
    std::string text;
    ASSERT_TRUE(core::AppendTransactionRecord(book, views, "", text));
    // 74 characters: the 18-character start plus 56 dots.
    const std::string storedMemo = "Diesel for the van" + std::string(56, '.'); // the TABs stored as blanks
    EXPECT_EQ(text, "000042" "20240305" "CHQ123" "BANK1 " "SMITH " "   " "FUEL" "PAY" + storedMemo + "00000117.50" "Y"
                        " " " " "00000000.00" "     -17.50" "000" " ");
}

TEST_F(TransactionRecord, ParseAndAssembleRoundTrip)
{
    // Two 51-character entries: a 102-character tail.
    const std::string twoSplits = splitEntry("001", "Fuel", "100.00", "S") + splitEntry("002", "Oil", "17.50", "Z");
    TransactionFields invoice = payment();
    invoice.Type = "INV";
    invoice.Number = "999999";
    invoice.Date = "31/Dec/2079";
    invoice.Memo = std::string(74, 'M');
    // 99,999,999.99 fills the eleven-wide amount and VAT columns, and 999999 fills the number.
    invoice.Amount = core::MoneyOfPounds(99999999.99);
    invoice.Paid = true;
    invoice.Deleted = true;
    invoice.Reconciled = false;
    invoice.AmountPaid = core::MoneyOfPounds(12.34);
    invoice.VATAmount = core::MoneyOfPounds(99999999.99);
    invoice.VAT = "SPL";
    invoice.SplitCount = 2;
    invoice.EEC = false;

    TransactionFields lowest = payment();
    lowest.Date = "01/Jan/1950";
    lowest.VATAmount = core::MoneyOfPounds(-9999999.99);
    lowest.Customer = "";

    struct Case {
        const char* name;
        TransactionFields fields;
        std::string tail;
    };
    const Case cases[] = {
        {"payment", payment(), ""},
        {"invoice with splits at the widest values", invoice, twoSplits},
        {"lowest VAT amount, blank customer", lowest, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TransactionFields fields = c.fields;
        const auto record = core::AssembleTransactionRecord(book, fields, c.tail);
        ASSERT_TRUE(record.has_value());
        // 156 fixed characters plus the tail as given.
        EXPECT_EQ(record->size(), 156u + c.tail.size());

        core::ParsedTransaction parsedRecord = core::ParseTransactionRecord(*record);
        TransactionFields& parsed = parsedRecord.Fields;
        EXPECT_EQ(parsedRecord.SplitTail, c.tail);
        // Parsing returns text fields padded to their column widths, so the expectation pads the
        // originals.
        TransactionFields expected = fields;
        expected.Customer = padded(fields.Customer, 6);
        expected.Memo = padded(fields.Memo, 74);
        expected.Reference = padded(fields.Reference, 6);
        expected.Bank = padded(fields.Bank, 6);
        expected.VAT = padded(fields.VAT, 3);
        expectSameFields(parsed, expected);

        const auto again = core::AssembleTransactionRecord(book, parsed, parsedRecord.SplitTail);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *record) << "assembling right after a parse reproduces the line";
    }
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(TransactionRecord, ParsingReadsColumnsLeniently)
{
    // A split count of 0 drops whatever follows the fixed part.
    core::ParsedTransaction parsed = core::ParseTransactionRecord(PaymentRecord + "trailing");
    // `fields` refers into `parsed`, so it reads each later parse assigned to `parsed`.
    const TransactionFields& fields = parsed.Fields;
    EXPECT_EQ(parsed.SplitTail, "");
    EXPECT_EQ(fields.Date, "05/Mar/2024");
    EXPECT_EQ(fields.VATAmount, core::Money::FromPence(-1750));

    // A short line reads its missing columns as blanks and zero.
    parsed = core::ParseTransactionRecord("000007" "20240101" "REF");
    EXPECT_EQ(fields.Number, "000007");
    EXPECT_EQ(fields.Date, "01/Jan/2024");
    EXPECT_EQ(fields.Reference, "REF   ");
    EXPECT_EQ(fields.Memo, std::string(74, ' '));
    EXPECT_EQ(fields.Amount, core::Money::FromPence(0));
    EXPECT_EQ(fields.SplitCount, 0);
    EXPECT_FALSE(fields.Reconciled);
    EXPECT_EQ(parsed.SplitTail, "");

    // A damaged split count beyond 16 bits still reads, and the line keeps its tail.
    std::string damaged = PaymentRecord + "tail";
    // Columns 153 to 155 (from 1) hold the split count; 9E9 reads as nine thousand million and is
    // held at 32767.
    damaged.replace(152, 3, "9E9");
    parsed = core::ParseTransactionRecord(damaged);
    EXPECT_EQ(fields.SplitCount, 32767);
    EXPECT_EQ(parsed.SplitTail, "tail");
}

TEST_F(TransactionRecord, ANewTransactionTakesWhateverTailIsSet)
{
    // payment() has a split count of 0, yet assembly writes whatever tail it is given after the
    // fixed part.
    const std::string tail = splitEntry("001", "Left over", "1.00", "S");
    TransactionFields fields = payment();
    EXPECT_EQ(core::AssembleTransactionRecord(book, fields, tail), PaymentRecord + tail);
    EXPECT_EQ(core::AssembleTransactionRecord(book, fields, ""), PaymentRecord);
}

// `length` is the length of the fixed part the box reports: 157 where a column grows by one
// character, 159 where the date column grows by three.
struct OverLongCase {
    const char* name;
    std::function<void(TransactionFields&)> change;
    std::size_t length;
};

// -99,999,999.999 is made positive and rounds to 100000000.00, twelve characters; a negative
// amount paid gains a minus sign; a split count of 1000 needs four characters in a three-wide
// column.
const OverLongCase OverLongCases[] = {
    {"amount of 100,000,000", [](TransactionFields& f) { f.Amount = core::MoneyOfPounds(100000000); }, 157},
    {"amount that rounds up to 100,000,000", [](TransactionFields& f) { f.Amount = core::MoneyOfPounds(-99999999.999); }, 157},
    {"negative amount paid", [](TransactionFields& f) { f.AmountPaid = core::MoneyOfPounds(-10); }, 157},
    {"VAT amount of 100,000,000", [](TransactionFields& f) { f.VATAmount = core::MoneyOfPounds(100000000); }, 157},
    {"VAT amount of -10,000,000", [](TransactionFields& f) { f.VATAmount = core::MoneyOfPounds(-10000000); }, 157},
    {"split count of 1000", [](TransactionFields& f) { f.SplitCount = 1000; }, 157},
    {"negative split count", [](TransactionFields& f) { f.SplitCount = -1; }, 157},
    {"seven-digit number", [](TransactionFields& f) { f.Number = "1000000"; }, 157},
    {"date that does not read", [](TransactionFields& f) { f.Date = "31/Feb/2024"; }, 159},
    {"blank date", [](TransactionFields& f) { f.Date = ""; }, 159},
};

TEST_F(TransactionRecord, AnOverLongRecordIsReportedAndNotHandedBack)
{
    const std::string tail = splitEntry("001", "Kept", "5.00", "S");
    for (const auto& c : OverLongCases) {
        SCOPED_TRACE(c.name);
        // A fresh book and services per case, so each case's box count starts at zero.
        platform::ScriptedServices scripted;
        core::Book fresh(scripted);
        fresh.messages.MessagesEnabled = true;
        scripted.answerMessageBox(platform::Answer::OK);
        TransactionFields fields = payment();
        c.change(fields);

        EXPECT_FALSE(core::AssembleTransactionRecord(fresh, fields, tail).has_value());
        ASSERT_EQ(scripted.messageBoxes().size(), 1u);
        const std::string& text = scripted.messageBoxes()[0].box.text;
        const std::string prefix = "Assembled field is  " + std::to_string(c.length) + " bytes long:- [";
        ASSERT_EQ(text.substr(0, prefix.size()), prefix);
        // After the prefix the box holds the fixed part without the tail, then a closing bracket.
        const std::string fixedPart = text.substr(prefix.size(), text.size() - prefix.size() - 1);
        EXPECT_EQ(fixedPart.size(), c.length);
        EXPECT_EQ(text.back(), ']');
        EXPECT_EQ(scripted.messageBoxes()[0].box.icon, platform::Icon::Critical);

        // The converters' variant hands the line back marked, so it can be dropped and logged.
        scripted.answerMessageBox(platform::Answer::OK);
        fields = payment();
        c.change(fields);
        // The Marked variant also shows a box, then returns the marker byte, the over-long fixed
        // part and the tail.
        EXPECT_EQ(core::AssembleTransactionRecordMarked(fresh, fields, tail), "\xBB" + fixedPart + tail);
        EXPECT_EQ(scripted.messageBoxes().size(), 2u);
    }
}

TEST_F(TransactionRecord, AnOverLongRecordIsRefusedEvenWhileMessagesAreOff)
{
    // With messages off no box appears, but both variants still refuse the record.
    book.messages.MessagesEnabled = false;
    TransactionFields fields = payment();
    fields.Amount = core::MoneyOfPounds(100000000);
    EXPECT_FALSE(core::AssembleTransactionRecord(book, fields, "").has_value());
    EXPECT_EQ(core::AssembleTransactionRecordMarked(book, fields, "").substr(0, 7), "\xBB" "000042");
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(TransactionRecord, TheMarkedVariantLeavesAGoodRecordAlone)
{
    const std::string tail = splitEntry("001", "Fuel", "117.50", "S");
    TransactionFields fields = payment();
    EXPECT_EQ(core::AssembleTransactionRecordMarked(book, fields, tail), PaymentRecord + tail);
}

// The older layout: a six-character date, every later column two places earlier.
std::string olderRecord(const std::string& splitCount, const std::string& tail)
{
    // Older layout: a six-character YYMMDD date makes a 154-character fixed part, with the split
    // count and tail supplied by the caller.
    return "000042" "240305" "CHQ12 " "BANK1 " "SMITH " "SPL" "FUEL" "PAY" + padded("Diesel", 74) + "00000117.50"
           + "Y" " " " " "00000000.00" "     -17.50" + splitCount + "Y" + tail;
}

TEST_F(TransactionRecord, OlderRecordsReadAtTheirOwnColumns)
{
    const std::string twoSplits = splitEntry("001", "Fuel", "100.00", "S") + splitEntry("002", "Oil", "17.50", "S");
    const std::string line = olderRecord("002", twoSplits);
    // 154 fixed characters plus two 51-character split entries.
    ASSERT_EQ(line.size(), 154u + 102u);
    core::ParsedTransaction parsed = core::ParseOldTransactionRecord(line);
    const TransactionFields& fields = parsed.Fields;
    TransactionFields expected = payment();
    expected.Amount = core::MoneyOfPounds(117.5);
    expected.Reference = "CHQ12 ";
    expected.Bank = "BANK1 ";
    expected.Customer = "SMITH ";
    expected.VAT = "SPL";
    expected.Memo = padded("Diesel", 74);
    expected.SplitCount = 2;
    expectSameFields(fields, expected);
    // The tail stops four characters before the end of the line.
    EXPECT_EQ(parsed.SplitTail, twoSplits.substr(0, twoSplits.size() - 4));

    // 79 reads as 2079 and 80 as 1980.
    parsed = core::ParseOldTransactionRecord("000001" "791231");
    EXPECT_EQ(fields.Date, "31/Dec/2079");
    parsed = core::ParseOldTransactionRecord("000001" "801231");
    EXPECT_EQ(fields.Date, "31/Dec/1980");
    EXPECT_TRUE(services.messageBoxes().empty());
}

// Whatever its tail lacks, a parse shows nothing: the converter repairs the record it assembles.
TEST_F(TransactionRecord, OlderRecordsParseWithoutABox)
{
    const std::pair<std::string, std::string> cases[] = {
        {olderRecord("002", "abc"), ""},       // 157 characters: too short for a tail
        {olderRecord("002", "abcd"), ""},      // 158 characters: an empty tail
        {olderRecord("000", "abc"), ""},       // no splits promised
        {olderRecord("001", std::string(51, 'x')), std::string(47, 'x')},
    };
    for (const auto& [line, tail] : cases) {
        SCOPED_TRACE(line.size());
        EXPECT_EQ(core::ParseOldTransactionRecord(line).SplitTail, tail);
    }
    EXPECT_TRUE(services.messageBoxes().empty());
}

} // namespace

// Columns an edited file spoiled with numbers past the range of a double are held at its limit:
// a parse never stops with an overflow.
TEST_F(TransactionRecord, NumbersPastTheRangeOfADoubleAreHeldAtItsLimit)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    std::string damaged = PaymentRecord;
    // Offsets 116, 130 and 141 are the amount, amount-paid and VAT-amount columns, each eleven
    // wide.
    damaged.replace(116, 11, "1E999      ");
    damaged.replace(130, 11, "-1E999     ");
    damaged.replace(141, 11, "9E999      ");
    const TransactionFields fields = core::ParseTransactionRecord(damaged).Fields;
    EXPECT_EQ(fields.Amount, core::MoneyOfPounds(Largest));
    EXPECT_EQ(fields.AmountPaid, -core::MoneyOfPounds(Largest));
    EXPECT_EQ(fields.VATAmount, core::MoneyOfPounds(Largest));
    // GetSignedAmount negates a payment's amount, so the held maximum comes back negative.
    EXPECT_EQ(core::GetSignedAmount(damaged), -core::MoneyOfPounds(Largest)) << "a payment";
}

namespace {

// A line with the text at 1-based column `start` put in place of what stood there.
std::string withColumn(std::string line, int start, const std::string& text)
{
    // Overwrites text.size() characters in place, so the line keeps its length unless the text
    // runs past its end.
    return line.replace(static_cast<std::size_t>(start - 1), text.size(), text);
}

class StoredForm : public BookTest {
protected:
    // Messages are off, so refused assemblies in these comparisons show no box and need no queued
    // answers.
    StoredForm() { book.messages.MessagesEnabled = false; }

    // What a parse and an assembly make of the line, under `number` when one is given.
    std::optional<std::string> parsedAndAssembled(const std::string& line, const std::string& number = "")
    {
        core::ParsedTransaction parsed = core::ParseTransactionRecord(line);
        if (!number.empty())
            parsed.Fields.Number = number;
        // Replacing the number before assembly matches how RecordInStoredForm applies a given
        // number.
        return core::AssembleTransactionRecord(book, parsed.Fields, parsed.SplitTail);
    }
};

TEST_F(StoredForm, AShownDateIsStoredAsTheDateParserReadsIt)
{
    const struct {
        const char* shown;
        // Other spellings and letter cases of a date store the same YYYYMMDD; 31/Feb and an
        // unknown month name make the record refused.
        const char* stored; // "" when the record is refused
    } cases[] = {{"05/Mar/2024", "20240305"}, {"05/MAR/2024", "20240305"}, {"5 March 2024", "20240305"},
                 {"29/Feb/2024", "20240229"}, {"05/Mar/0999", "09990305"}, {"31/Feb/2024", ""},
                 {"05/Mrz/2024", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        TransactionFields fields = payment();
        fields.Date = c.shown;
        const std::optional<std::string> record = core::AssembleTransactionRecord(book, fields, "");
        EXPECT_EQ(record ? record->substr(6, 8) : "", c.stored);
    }
}

TEST_F(StoredForm, ALineInStoredFormIsCopiedAsParsingAndAssemblingWouldStoreIt)
{
    const std::string tail = splitEntry("001", "Fuel", "100.00", "S") + splitEntry("002", "Oil", "17.50", "S");
    const struct {
        std::string line;
        bool stored;
    } cases[] = {
        {PaymentRecord, true},
        {withColumn(PaymentRecord, 153, "002") + tail, true},
        {PaymentRecord + "left over", true}, // no splits: the parse drops what follows
        {withColumn(PaymentRecord, 142, "       0.00"), true},
        {withColumn(PaymentRecord, 142, "-1234567.89"), true},
        {withColumn(withColumn(PaymentRecord, 128, "   "), 156, " "), true},
        {withColumn(PaymentRecord, 7, "20240230"), false}, // no such day
        {withColumn(PaymentRecord, 7, "09991231"), false},
        {withColumn(PaymentRecord, 7, "2024 305"), false},
        {withColumn(PaymentRecord, 117, "0000117.500"), false},
        {withColumn(PaymentRecord, 117, "-0000117.50"), false},
        {withColumn(PaymentRecord, 131, "        .50"), false},
        {withColumn(PaymentRecord, 142, "      -0.00"), false},
        {withColumn(PaymentRecord, 142, "     017.50"), false},
        {withColumn(PaymentRecord, 142, "    17.5   "), false},
        {withColumn(PaymentRecord, 128, "y"), false},
        {withColumn(PaymentRecord, 156, "N"), false},
        {withColumn(PaymentRecord, 153, " 2 "), false},
        {PaymentRecord.substr(0, 150), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<std::string> stored = core::RecordInStoredForm(c.line);
        EXPECT_EQ(stored.has_value(), c.stored);
        if (stored) {
            // A copied line must equal the parse-then-assemble result, so the two paths cannot
            // drift apart.
            EXPECT_EQ(stored, parsedAndAssembled(c.line));
        }
    }
    // A given number is applied as it would be in a parse and assembly; seven digits make the
    // record refused.
    EXPECT_EQ(core::RecordInStoredForm(PaymentRecord, "777"), parsedAndAssembled(PaymentRecord, "777"));
    EXPECT_EQ(core::RecordInStoredForm(PaymentRecord, "000777")->substr(0, 14), "00077720240305");
    EXPECT_EQ(core::RecordInStoredForm(PaymentRecord, "1000000"), std::nullopt) << "assembly refuses seven digits";
}

TEST_F(StoredForm, AnOlderLineInStoredFormTakesItsCenturyAsConvertingWouldGiveIt)
{
    const std::string tail = splitEntry("001", "Fuel", "100.00", "S") + splitEntry("002", "Oil", "17.50", "S");
    // Converting means an old parse followed by the Marked assembly.
    const auto converted = [this](const std::string& line) {
        core::ParsedTransaction parsed = core::ParseOldTransactionRecord(line);
        return core::AssembleTransactionRecordMarked(book, parsed.Fields, parsed.SplitTail);
    };
    for (const std::string& line : {olderRecord("002", tail + "    "), olderRecord("000", ""), olderRecord("000", "xx"),
                                    withColumn(olderRecord("000", ""), 7, "791231"),
                                    withColumn(olderRecord("000", ""), 7, "800101")}) {
        SCOPED_TRACE(line);
        const std::optional<std::string> stored = oldRecordInStoredForm(line);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, converted(line));
    }
    // 240305 becomes 20240305, and 800101 becomes 19800101.
    EXPECT_EQ(oldRecordInStoredForm(olderRecord("002", tail + "    "))->substr(6, 8), "20240305");
    EXPECT_EQ(oldRecordInStoredForm(withColumn(olderRecord("000", ""), 7, "800101"))->substr(6, 8), "19800101");
    // A split count whose tail is lost needs the repair box; a bad date is left to the assembly's report.
    EXPECT_EQ(oldRecordInStoredForm(olderRecord("002", "")), std::nullopt);
    EXPECT_EQ(oldRecordInStoredForm(withColumn(olderRecord("000", ""), 7, "99AB31")), std::nullopt);
    EXPECT_TRUE(services.messageBoxes().empty());
}

// The grid and the reports build rows from TAB-separated cells: no TAB reaches a stored record.
TEST_F(StoredForm, ATabInAnyTextOfARecordIsStoredAsABlank)
{
    TransactionFields fields = payment();
    fields.Reference = "CH\tQ";
    // The memo ends in two escape bytes that must pass through unchanged while its TAB becomes a
    // blank.
    fields.Memo = "Diesel\tand oil\xFC\xFD";
    const std::string typedTail = splitEntry("001", "Fuel\tcan", "1.00", "S");
    const std::optional<std::string> assembled = core::AssembleTransactionRecord(book, fields, typedTail);
    ASSERT_TRUE(assembled.has_value());
    // CH\tQ is stored as CH Q, padded to six.
    EXPECT_EQ(assembled->substr(14, 6), "CH Q  ");
    EXPECT_EQ(assembled->substr(42, 16), "Diesel and oil\xFC\xFD") << "line breaks keep their escape";
    // TABs inside the split tail are replaced as well.
    EXPECT_EQ(assembled->substr(156), splitEntry("001", "Fuel can", "1.00", "S"));
    EXPECT_EQ(core::AssembleTransactionRecordMarked(book, fields, typedTail), *assembled);

    const std::string tail = splitEntry("001", "Fuel\tcan", "100.00", "S");
    // A stored line with TABs in its memo and split tail, and a split count of 1.
    const std::string withTabs = withColumn(withColumn(PaymentRecord, 43, "Diesel\tand oil"), 153, "001") + tail;
    const std::optional<std::string> copied = core::RecordInStoredForm(withTabs);
    ASSERT_TRUE(copied.has_value());
    EXPECT_EQ(copied->find('\t'), std::string::npos) << *copied;
    EXPECT_EQ(copied, parsedAndAssembled(withTabs));

    // The older layout's memo starts at column 41, two before the current 43.
    const std::string older = withColumn(olderRecord("001", tail + "    "), 41, "Diesel\tand oil");
    const std::optional<std::string> converted = oldRecordInStoredForm(older);
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->find('\t'), std::string::npos) << *converted;
}

// Records gathered in one text: each stored line follows the text before it, and a line that needs
// parsing (a lost split tail is found only after the fixed part is checked) adds nothing.
TEST_F(StoredForm, OlderLinesAppendedToOneTextFollowEachOtherAndARefusedOneAddsNothing)
{
    const std::string tail = splitEntry("001", "Fuel", "100.00", "S");
    const std::string first = olderRecord("001", tail + "    ");
    const std::string second = withColumn(olderRecord("000", ""), 7, "800101");
    // A refused line leaves the text as it was, so the end result is the prefix followed by the
    // two accepted lines converted separately.
    std::string text = "kept";
    ASSERT_TRUE(core::AppendOldRecordInStoredForm(text, first));
    for (const std::string& refused : {olderRecord("002", ""), withColumn(olderRecord("000", ""), 7, "99AB31")}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(core::AppendOldRecordInStoredForm(text, refused));
    }
    ASSERT_TRUE(core::AppendOldRecordInStoredForm(text, second));
    EXPECT_EQ(text, "kept" + *oldRecordInStoredForm(first) + *oldRecordInStoredForm(second));
}

} // namespace
