#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"
#include "core/TransactionRecord.h"
#include "runtime/NumberScan.h"
#include "runtime/Text.h"

// Fields of a stored record read straight from their fixed columns, without unpacking the record:
// the reports and every pass over the book read them this way.
namespace core {

namespace record_detail {

// True when the column holds an E of either case.
inline bool HoldsExponent(std::string_view amount)
{
    return amount.find_first_of("Ee") != std::string_view::npos;
}

} // namespace record_detail

// The characters of one column of a stored record, without copying. A short or malformed line
// gives the part of the column it holds (possibly nothing): reading never leaves the line.
inline std::string_view RecordField(std::string_view line, RecordColumn column)
{
    const auto start = static_cast<std::size_t>(column.start - 1);
    if (start >= line.size())
        return {};
    return line.substr(start, static_cast<std::size_t>(column.width));
}

// A column at its full width: the characters a short line lacks are blanks, so fixed-width codes
// and texts compare as stored.
inline std::string PaddedRecordField(std::string_view line, RecordColumn column)
{
    return runtime::padRight(RecordField(line, column), column.width);
}
// The same column added to `text`.
inline void AppendPaddedRecordField(std::string& text, std::string_view line, RecordColumn column)
{
    runtime::appendPaddedRight(text, RecordField(line, column), column.width);
}

// True when a one-character flag column holds "Y"; only "Y" counts as set.
inline bool RecordFlag(std::string_view line, RecordColumn column)
{
    return RecordField(line, column) == "Y";
}

// True when the column, at its full width, holds `code` (the code as stored, blank-padded to the
// width): the same as comparing PaddedRecordField, without the copy.
bool RecordCodeIs(std::string_view line, RecordColumn column, std::string_view code);

// The numeric value of a column by the leading-number rule. A damaged column that reads past the
// range of a double ("1E999") is held at the largest double, so reading a record never fails.
inline double RecordNumber(std::string_view line, RecordColumn column)
{
    return runtime::valWithinRange(RecordField(line, column));
}

// The amount in whole pence when it is in the form the program writes ("00000000.00"), else
// NotWrittenForm: any other form is read by the leading-number rule.
inline constexpr std::int64_t NotWrittenForm = -1;
inline std::int64_t WrittenAmountPence(std::string_view line)
{
    const std::string_view amount = RecordField(line, RecordColumns::Amount);
    constexpr std::size_t Point = 8;
    if (amount.size() != static_cast<std::size_t>(RecordColumns::Amount.width) || amount[Point] != '.')
        return NotWrittenForm;
    const std::optional<int> pounds = runtime::digitsValue(amount.substr(0, Point));
    const std::optional<int> pence = runtime::digitsValue(amount.substr(Point + 1));
    if (!pounds || !pence)
        return NotWrittenForm;
    return std::int64_t{*pounds} * 100 + *pence;
}

// The amount as stored, exactly (never negative in a record the program wrote; the type gives the
// sign): the written form's pence, else the leading-number rule's figure
// taken to the penny.
inline Money RecordMoney(std::string_view line)
{
    if (const std::int64_t pence = WrittenAmountPence(line); pence != NotWrittenForm)
        return Money::FromPence(pence);
    return MoneyOfPounds(RecordNumber(line, RecordColumns::Amount));
}
// Another money column as stored ("#######0.00": a split transaction's VAT), to the penny.
inline Money RecordMoneyColumn(std::string_view line, RecordColumn column)
{
    return MoneyOfPounds(RecordNumber(line, column));
}

// The largest amount eleven plain digits write. Only an edited file holds more, in exponent
// notation ("1E20"), and sums in pence over a full book of such amounts would overflow.
inline constexpr double RecordAmountLimit = 1e11;

// True when the amount column reads below RecordAmountLimit (in size).
inline bool RecordAmountInRange(std::string_view line)
{
    // Without an exponent eleven characters cannot reach the limit, so most columns need no reading.
    if (!record_detail::HoldsExponent(RecordField(line, RecordColumns::Amount)))
        return true;
    return std::fabs(RecordNumber(line, RecordColumns::Amount)) < RecordAmountLimit;
}

} // namespace core
