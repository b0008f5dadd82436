#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"
#include "core/TransactionRecord.h"
#include "runtime/Text.h"

// Fields of a stored record read straight from their fixed columns, without unpacking the record:
// the reports and every pass over the book read them this way.
namespace core {

namespace record_detail {

// The value of eight decimal digits, or nothing when one of the characters is not a digit. The
// eight are read as one 64-bit word and combined in three multiplications rather than eight.
inline std::optional<std::uint32_t> EightDigits(const char* text)
{
    // The first character in the lowest byte.
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t word = 0;
    std::memcpy(&word, text, sizeof word);
    constexpr std::uint64_t Zeros = 0x3030303030303030;
    constexpr std::uint64_t HighNibbles = 0xF0F0F0F0F0F0F0F0;
    // Each byte is '0'-'9' when its high nibble is 3 and adding 6 leaves it so.
    if (((word & HighNibbles) | (((word + 0x0606060606060606) & HighNibbles) >> 4)) != 0x3333333333333333)
        return std::nullopt;
    word -= Zeros;
    word = word * 10 + (word >> 8); // pairs of digits in the even bytes
    constexpr std::uint64_t Pairs = 0x000000FF000000FF;
    word = (((word & Pairs) * 0x000F424000000064) + (((word >> 16) & Pairs) * 0x0000271000000001)) >> 32;
    return static_cast<std::uint32_t>(word);
}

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
    const std::optional<std::uint32_t> pounds = record_detail::EightDigits(amount.data());
    const unsigned tens = static_cast<unsigned char>(amount[Point + 1]) - unsigned{'0'};
    const unsigned units = static_cast<unsigned char>(amount[Point + 2]) - unsigned{'0'};
    if (!pounds || tens > 9 || units > 9)
        return NotWrittenForm;
    return std::int64_t{*pounds} * 100 + tens * 10 + units;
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
