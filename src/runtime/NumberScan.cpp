#include "runtime/NumberScan.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "runtime/Error.h"
#include "runtime/Text.h"

namespace runtime {

namespace {

std::size_t skipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDigit(text[pos])) {
        ++pos;
    }
    return pos;
}

// Every power of ten a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Up to this many digits the digits form an exact whole number of a double.
constexpr std::size_t ExactDigits = 15;

// The rest of the leading-number rule: many digits or an exponent, converted in full from `start`.
double readLongNumber(std::string_view text, std::size_t start, bool negative, bool holdInRange)
{
    const std::size_t integerEnd = skipDigits(text, start);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') {
        end = skipDigits(text, end + 1);
    }
    const bool exponentFollows = end < text.size() && (text[end] == 'E' || text[end] == 'e');
    // An exponent counts only when digits follow the "E" (and its sign): "5Each" reads as 5.
    const std::size_t mantissaEnd = end;
    int exponentSign = 1;
    if (exponentFollows) {
        std::size_t exponentPos = end + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            exponentSign = text[exponentPos] == '-' ? -1 : 1;
            ++exponentPos;
        }
        const std::size_t exponentEnd = skipDigits(text, exponentPos);
        if (exponentEnd > exponentPos) {
            end = exponentEnd;
        }
    }
    const std::string_view number = text.substr(start, end - start);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a tiny number reads as 0, a huge one is Overflow. The two
        // are told apart by the digits before the point when there is no exponent.
        const std::string_view integerPart = text.substr(start, integerEnd - start);
        const bool hasExponent = end > mantissaEnd;
        const bool huge = hasExponent ? exponentSign > 0 : integerPart.find_first_not_of('0') != std::string_view::npos;
        if (huge && !holdInRange) {
            throw Error(Overflow);
        }
        value = huge ? std::numeric_limits<double>::max() : 0;
    }
    return negative ? -value : value;
}

} // namespace

NumberSpan scanNumber(std::string_view text, std::size_t start)
{
    NumberSpan number;
    std::size_t pos = start;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        number.negative = text[pos] == '-';
        ++pos;
    }
    number.digitsStart = pos;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (isDigit(c)) {
            number.hasDigits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    number.end = pos;
    return number;
}

double numberValue(std::string_view text, const NumberSpan& number, bool holdInRange)
{
    if (!number.hasDigits) {
        return 0;
    }
    // Digits around one point, read as a whole number and divided by the power of ten of the
    // decimals: both are exact up to 15 digits, so the one rounding of the division gives the
    // double nearest the text, as a full conversion would. Stored amounts and counts take this way.
    std::uint64_t whole = 0;
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    for (std::size_t at = number.digitsStart; at < number.end && digits <= ExactDigits; ++at) {
        const char c = text[at];
        if (c == '.') {
            point = true;
            continue;
        }
        whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        ++digits;
        decimals += point ? 1 : 0;
    }
    const bool exponentFollows = number.end < text.size() && (text[number.end] == 'E' || text[number.end] == 'e');
    if (!exponentFollows && digits <= ExactDigits) {
        const double value = static_cast<double>(whole) / ExactPowersOfTen[decimals];
        return number.negative ? -value : value;
    }
    return readLongNumber(text, number.digitsStart, number.negative, holdInRange);
}

std::optional<double> readPlainNumber(std::string_view text)
{
    const std::string_view trimmed = trimmedView(text);
    const NumberSpan number = scanNumber(trimmed, 0);
    if (!number.hasDigits || number.end != trimmed.size())
        return std::nullopt;
    return numberValue(trimmed, number);
}

} // namespace runtime
