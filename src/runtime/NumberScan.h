#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/Text.h"

namespace runtime {

// Where a plain number written at `start` ends: an optional sign, digits and at most one decimal
// point, nothing else (no blank, no comma, no exponent).
struct NumberSpan {
    std::size_t digitsStart = 0; // just after the sign
    std::size_t end = 0;         // just after the number's last character
    bool negative = false;
    bool hasDigits = false;
};
NumberSpan scanNumber(std::string_view text, std::size_t start);
// The number at the start of `text` as val reads it: blanks and tabs before it skipped.
NumberSpan scanLeadingNumber(std::string_view text);

// The value of the number scanNumber found in `text`, with an exponent right after it ("E" or "e",
// an optional sign and digits), as val reads it; 0 without digits. A caller that has scanned a
// number gives its span, so the number is not scanned again; one that must leave an exponent unread
// gives the text up to the number's end. A number too large for a double raises Overflow or, with
// `holdInRange`, becomes the largest double of its sign; one too small reads as 0.
double numberValue(std::string_view text, const NumberSpan& number, bool holdInRange = false);

// The number numberValue reads as a whole count of 10^-places, taken from its decimal digits as
// written and rounded once, halves away from zero: "39.69499999999999" is 3969 hundredths, where
// the double nearest it, taken to 15 digits, would round to 3970. Nothing when the count would have
// more than `mostDigits` digits; 0 without digits.
std::optional<std::int64_t> scaledNumberValue(std::string_view text, const NumberSpan& number, int places,
                                              int mostDigits);

// The value of a typed number when the whole text, blanks around it aside, is one plain number as
// scanNumber reads it; nothing otherwise, so "12abc" is never taken as 12.
std::optional<double> readPlainNumber(std::string_view text);

// The value of a text of one to nine decimal digits and nothing else, as a stored date's or
// column's digits are read; nothing for any other text. Inline: the reports read a stored amount's
// digits this way for every record.
inline std::optional<int> digitsValue(std::string_view digits)
{
    constexpr std::size_t MostDigits = 9;
    if (digits.empty() || digits.size() > MostDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace runtime
