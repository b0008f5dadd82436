#include "core/TransactionRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/AssembledLine.h"
#include "core/Book.h"
#include "core/DateText.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/RecordText.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/NumberScan.h"
#include "runtime/Text.h"

namespace core {

namespace {

void appendFlag(std::string& line, bool flag)
{
    line += flag ? 'Y' : ' ';
}

// A text cut or blank-padded to its column.
void appendFixed(std::string& line, std::string_view value, RecordColumn column)
{
    const auto width = static_cast<std::size_t>(column.width);
    const std::string_view kept = value.substr(0, std::min(value.size(), width));
    line.append(kept).append(width - kept.size(), ' ');
}

// A transaction number of seven digits is kept whole, so the line is refused instead of being
// stored under a cut, duplicate number.
void appendNumber(std::string& line, std::string_view number)
{
    const std::size_t last = number.find_last_not_of(' ');
    const std::size_t digits = last == std::string_view::npos ? 0 : last + 1;
    if (digits > static_cast<std::size_t>(RecordColumns::Number.width))
        line.append(number.substr(0, digits));
    else
        appendFixed(line, number, RecordColumns::Number);
}

void appendSplitCount(std::string& line, std::int16_t count)
{
    constexpr int LargestCount = 999;
    if (count < 0 || count > LargestCount) {
        line += runtime::format(count, "000");
        return;
    }
    line += static_cast<char>('0' + count / 100);
    line += static_cast<char>('0' + count / 10 % 10);
    line += static_cast<char>('0' + count % 10);
}

// Years of four digits: the date parser reads fewer digits as other years.
constexpr int EarliestFourDigitYear = 1000;

// The fixed part, appended to `line`.
template <class Text> void appendFixedPart(std::string& line, const TransactionFieldsOf<Text>& fields)
{
    namespace C = RecordColumns;
    const std::size_t start = line.size();
    appendNumber(line, fields.Number);
    line += FormatShownDateForStorage(fields.Date, "yyyymmdd");
    appendFixed(line, fields.Reference, C::Reference);
    appendFixed(line, fields.Bank, C::Bank);
    appendFixed(line, fields.Customer, C::Customer);
    appendFixed(line, fields.VAT, C::VAT);
    appendFixed(line, fields.Category, C::Category);
    appendFixed(line, fields.Type, C::Type);
    appendFixed(line, fields.Memo, C::Memo);
    AppendAmountZeroFilled(line, Abs(fields.Amount));
    appendFlag(line, fields.Reconciled);
    appendFlag(line, fields.Paid);
    appendFlag(line, fields.Deleted);
    AppendAmountZeroFilled(line, fields.AmountPaid);
    AppendAmountPlainUncut(line, fields.VATAmount);
    appendSplitCount(line, fields.SplitCount);
    appendFlag(line, fields.EEC);
    BlankTabs(line, start);
}

// The split tail after the fixed part; a TAB typed into a split's memo is stored as a blank too.
void appendTail(std::string& line, std::string_view tail)
{
    const std::size_t start = line.size();
    line += tail;
    BlankTabs(line, start);
}

// The record appended to `text`, or nothing where its fixed part does not fit.
template <class Text>
bool appendRecord(Book& book, const TransactionFieldsOf<Text>& fields, std::string_view splitTail, std::string& text)
{
    const std::size_t start = text.size();
    appendFixedPart(text, fields);
    if (!AssembledLineFits(book.messages, std::string_view(text).substr(start), RecordFixedLength)) {
        text.resize(start);
        return false;
    }
    appendTail(text, splitTail);
    return true;
}

void makeAmountPositive(TransactionFields& fields)
{
    fields.Amount = Abs(fields.Amount);
}

// The fixed part, written into a line with room for `tailLength` more characters.
std::string assembleFixedPart(TransactionFields& fields, std::size_t tailLength)
{
    makeAmountPositive(fields);
    std::string line;
    line.reserve(static_cast<std::size_t>(RecordFixedLength) + tailLength);
    appendFixedPart(line, fields);
    return line;
}

// Where the columns of a record lie: the older files have a six-character date and every later
// column two places earlier.
struct RecordLayout {
    int dateWidth;

    std::string column(std::string_view line, RecordColumn column) const
    {
        if (column.start == RecordColumns::Date.start)
            return runtime::mid(line, column.start, dateWidth);
        const int shift = column.start > RecordColumns::Date.start ? RecordColumns::Date.width - dateWidth : 0;
        return runtime::mid(line, column.start - shift, column.width);
    }
    std::string text(std::string_view line, RecordColumn at) const
    {
        return runtime::padRight(column(line, at), at.width);
    }
    // A damaged column never stops a parse: one past the range of a double is held at its limit.
    double number(std::string_view line, RecordColumn at) const { return runtime::valWithinRange(column(line, at)); }
    Money money(std::string_view line, RecordColumn at) const { return MoneyOfPounds(number(line, at)); }
    bool flag(std::string_view line, RecordColumn at) const { return column(line, at) == "Y"; }
};

// The count column holds three characters, so only a damaged line ("9E9") reads beyond 16 bits: such
// a count is held at the nearest 16-bit value, so that reading a line never fails and keeps its tail.
std::int16_t splitCountOf(double value)
{
    return runtime::toInt16(std::clamp(value, double{INT16_MIN}, double{INT16_MAX}));
}

constexpr RecordLayout CurrentLayout{8};
constexpr RecordLayout OlderLayout{6};

void readFixedPart(const RecordLayout& layout, std::string_view line, TransactionFields& fields)
{
    namespace C = RecordColumns;
    fields.Number = layout.text(line, C::Number);
    fields.Date = runtime::padRight(FormatYmdAsDisplayDate(layout.column(line, C::Date)), DisplayDateWidth);
    fields.Reference = layout.text(line, C::Reference);
    fields.Bank = layout.text(line, C::Bank);
    fields.Customer = layout.text(line, C::Customer);
    fields.VAT = layout.text(line, C::VAT);
    fields.Category = layout.text(line, C::Category);
    fields.Type = layout.text(line, C::Type);
    fields.Memo = layout.text(line, C::Memo);
    fields.Amount = layout.money(line, C::Amount);
    fields.Reconciled = layout.flag(line, C::Reconciled);
    fields.Paid = layout.flag(line, C::Paid);
    fields.Deleted = layout.flag(line, C::Deleted);
    fields.AmountPaid = layout.money(line, C::AmountPaid);
    fields.VATAmount = layout.money(line, C::VATAmount);
    fields.SplitCount = splitCountOf(layout.number(line, C::SplitCount));
    fields.EEC = layout.flag(line, C::EEC);
}

// "00000000.00", as assembly writes an amount.
bool isStoredAmount(std::string_view text)
{
    return text.size() == 11 && runtime::allDigits(text.substr(0, 8)) && text[8] == '.' && runtime::allDigits(text.substr(9));
}

// "#######0.00" right-aligned in its column, as assembly writes a VAT amount: no leading zero and
// no minus sign before a zero.
bool isStoredSignedAmount(std::string_view text)
{
    std::string_view number = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = !number.empty() && number.front() == '-';
    if (negative)
        number.remove_prefix(1);
    const std::size_t point = number.find('.');
    if (point == std::string_view::npos || number.size() != point + 3)
        return false;
    const std::string_view whole = number.substr(0, point);
    if (!runtime::allDigits(whole) || !runtime::allDigits(number.substr(point + 1)) || (whole.size() > 1 && whole.front() == '0'))
        return false;
    return !negative || number.find_first_of("123456789") != std::string_view::npos;
}

bool isStoredFlag(char flag)
{
    return flag == 'Y' || flag == ' ';
}

// The stored date of a record's date column, "yyyymmdd": as it stands, or "yymmdd" with its
// century. Nothing when the column holds no real date of a four-digit year.
std::optional<std::array<char, 8>> storedDate(std::string_view date)
{
    const std::optional<int> digits = runtime::digitsValue(date);
    if (!digits)
        return std::nullopt;
    const bool older = date.size() == 6;
    const int writtenYear = *digits / 10000;
    const int year = older ? writtenYear + (writtenYear < 80 ? 2000 : 1900) : writtenYear;
    if (year < EarliestFourDigitYear || !runtime::Date::fromYmd(year, *digits / 100 % 100, *digits % 100))
        return std::nullopt;
    std::array<char, 8> stored{};
    const std::string_view century = older ? (year < 2000 ? "19" : "20") : "";
    std::copy(date.begin(), date.end(), std::copy(century.begin(), century.end(), stored.begin()));
    return stored;
}

// Appends the fixed part of a line in `layout` as assembly would write it, when the line is in
// that form; false, with nothing appended, otherwise.
bool appendFixedPartInStoredForm(std::string& text, const RecordLayout& layout, std::string_view line)
{
    namespace C = RecordColumns;
    const int shift = C::Date.width - layout.dateWidth;
    const auto at = [&](RecordColumn column) {
        const int start = column.start - (column.start > C::Date.start ? shift : 0);
        return line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(column.width));
    };
    if (line.size() < static_cast<std::size_t>(RecordFixedLength - shift))
        return false;
    const std::optional<std::array<char, 8>> date = storedDate(line.substr(C::Date.start - 1, static_cast<std::size_t>(layout.dateWidth)));
    if (!date || !isStoredAmount(at(C::Amount)) || !isStoredAmount(at(C::AmountPaid))
        || !isStoredSignedAmount(at(C::VATAmount)) || !runtime::allDigits(at(C::SplitCount)))
        return false;
    for (const RecordColumn flag : {C::Reconciled, C::Paid, C::Deleted, C::EEC})
        if (!isStoredFlag(at(flag).front()))
            return false;
    text.append(line.substr(0, C::Number.width)).append(date->data(), date->size());
    text.append(line.substr(static_cast<std::size_t>(C::Reference.start - 1 - shift),
                            static_cast<std::size_t>(RecordFixedLength - C::Reference.start + 1)));
    return true;
}

// The split count of a fixed part appendFixedPartInStoredForm wrote, whose digits it checked.
int splitCountOfStored(std::string_view fixedPart)
{
    return *runtime::digitsValue(RecordField(fixedPart, RecordColumns::SplitCount));
}

} // namespace

std::optional<std::string> RecordInStoredForm(std::string_view line, std::string_view number)
{
    if (runtime::rtrim(number).size() > static_cast<std::size_t>(RecordColumns::Number.width))
        return std::nullopt;
    std::string record;
    record.reserve(line.size());
    if (!appendFixedPartInStoredForm(record, CurrentLayout, line))
        return std::nullopt;
    if (!number.empty())
        record.replace(0, RecordColumns::Number.width, runtime::padRight(number, RecordColumns::Number.width));
    if (splitCountOfStored(record) >= 1)
        record.append(line.substr(RecordFixedLength));
    BlankTabs(record);
    return record;
}

bool AppendOldRecordInStoredForm(std::string& text, std::string_view line)
{
    const std::size_t start = text.size();
    if (!appendFixedPartInStoredForm(text, OlderLayout, line))
        return false;
    if (splitCountOfStored(std::string_view(text).substr(start)) >= 1) {
        constexpr std::size_t ShortestLineWithSplits = OlderRecordFixedLength + 4;
        if (line.size() < ShortestLineWithSplits) {
            text.resize(start);
            return false;
        }
        text.append(line.substr(OlderRecordFixedLength, line.size() - ShortestLineWithSplits));
    }
    BlankTabs(text, start);
    return true;
}

TransactionFields FixedWidthFields(const TransactionFieldViews& views)
{
    namespace C = RecordColumns;
    TransactionFields fields;
    static_cast<TransactionAmountsAndFlags&>(fields) = views;
    fields.Number = runtime::padRight(views.Number, C::Number.width);
    fields.Date = runtime::padRight(views.Date, DisplayDateWidth);
    fields.Reference = runtime::padRight(views.Reference, C::Reference.width);
    fields.Bank = runtime::padRight(views.Bank, C::Bank.width);
    fields.Customer = runtime::padRight(views.Customer, C::Customer.width);
    fields.VAT = runtime::padRight(views.VAT, C::VAT.width);
    fields.Category = runtime::padRight(views.Category, C::Category.width);
    fields.Type = runtime::padRight(views.Type, C::Type.width);
    fields.Memo = runtime::padRight(views.Memo, C::Memo.width);
    return fields;
}

std::optional<std::string> AssembleTransactionRecord(Book& book, TransactionFields& fields, std::string_view splitTail)
{
    std::string line;
    line.reserve(static_cast<std::size_t>(RecordFixedLength) + splitTail.size());
    if (!AppendTransactionRecord(book, fields, splitTail, line))
        return std::nullopt;
    return line;
}

bool AppendTransactionRecord(Book& book, TransactionFields& fields, std::string_view splitTail, std::string& text)
{
    makeAmountPositive(fields);
    return appendRecord(book, fields, splitTail, text);
}

bool AppendTransactionRecord(Book& book, const TransactionFieldViews& fields, std::string_view splitTail,
                             std::string& text)
{
    return appendRecord(book, fields, splitTail, text);
}

std::string AssembleTransactionRecordMarked(Book& book, TransactionFields& fields, std::string_view splitTail)
{
    std::string line = assembleFixedPart(fields, splitTail.size());
    const bool fits = AssembledLineFits(book.messages, line, RecordFixedLength);
    appendTail(line, splitTail);
    return fits ? line : OverLongRecordMarker + line;
}

ParsedTransaction ParseTransactionRecord(std::string_view line)
{
    ParsedTransaction parsed;
    readFixedPart(CurrentLayout, line, parsed.Fields);
    if (parsed.Fields.SplitCount >= 1)
        parsed.SplitTail = runtime::mid(line, RecordFixedLength + 1);
    return parsed;
}

ParsedTransaction ParseOldTransactionRecord(std::string_view line)
{
    ParsedTransaction parsed;
    readFixedPart(OlderLayout, line, parsed.Fields);
    // An older line's tail runs from column 155 to four characters before the line's end; a line
    // too short for that has lost its splits.
    constexpr int ShortestLineWithSplits = OlderRecordFixedLength + 4;
    const int length = static_cast<int>(line.size());
    if (parsed.Fields.SplitCount >= 1 && length >= ShortestLineWithSplits)
        parsed.SplitTail = runtime::mid(line, OlderRecordFixedLength + 1, length - ShortestLineWithSplits);
    return parsed;
}

} // namespace core
