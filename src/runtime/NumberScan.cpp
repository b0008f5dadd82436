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

// An exponent right after a number: "E" or "e", an optional sign and digits. It counts only when
// digits follow, so "5Each" reads as 5.
struct ExponentSpan {
    std::size_t end = 0; // just after the exponent, or where the number ended when there is none
    bool present = false;
    int sign = 1;
    long long value = 0; // held at MostExponent, far past the digits of any text
};
constexpr long long MostExponent = 1'000'000'000'000'000;

ExponentSpan exponentAt(std::string_view text, std::size_t numberEnd)
{
    ExponentSpan exponent;
    exponent.end = numberEnd;
    if (numberEnd >= text.size() || (text[numberEnd] != 'E' && text[numberEnd] != 'e'))
        return exponent;
    std::size_t pos = numberEnd + 1;
    int sign = 1;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        sign = text[pos] == '-' ? -1 : 1;
        ++pos;
    }
    const std::size_t digitsEnd = skipDigits(text, pos);
    if (digitsEnd == pos)
        return exponent;
    exponent.end = digitsEnd;
    exponent.present = true;
    exponent.sign = sign;
    for (; pos < digitsEnd && exponent.value < MostExponent; ++pos)
        exponent.value = exponent.value * 10 + (text[pos] - '0');
    return exponent;
}

// Every power of ten a double holds exactly.
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Up to this many digits the digits form an exact whole number of a double.
constexpr std::size_t ExactDigits = 15;

// The power of ten of the first digit that is not 0 in `mantissa` (digits around at most one point,
// `integerDigits` of them before it), as if there were no exponent: 2 for "123.4", -3 for "0.0012".
// Called only for a mantissa with such a digit.
long long leadingPowerOfTen(std::string_view mantissa, std::size_t integerDigits)
{
    const std::size_t first = mantissa.find_first_not_of("0.");
    const auto at = static_cast<long long>(first);
    const auto whole = static_cast<long long>(integerDigits);
    return first < integerDigits ? whole - 1 - at : whole - at;
}

// The rest of the leading-number rule: many digits or an exponent, converted in full from `start`.
double readLongNumber(std::string_view text, std::size_t start, bool negative, bool holdInRange)
{
    const std::size_t integerEnd = skipDigits(text, start);
    std::size_t mantissaEnd = integerEnd;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        mantissaEnd = skipDigits(text, mantissaEnd + 1);
    }
    const ExponentSpan exponent = exponentAt(text, mantissaEnd);
    const std::string_view number = text.substr(start, exponent.end - start);
    double value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a tiny number reads as 0, a huge one is Overflow. Which of
        // the two is told by the power of ten of the first digit that is not 0, the digits and the
        // exponent taken together: "1000e-1" is 100 and "0.001e+1" is 0.01, whatever the sign.
        const bool huge = leadingPowerOfTen(text.substr(start, mantissaEnd - start), integerEnd - start)
                              + exponent.sign * exponent.value
                          >= 0;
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

NumberSpan scanLeadingNumber(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) {
        ++pos;
    }
    return scanNumber(text, pos);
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

std::optional<std::int64_t> scaledNumberValue(std::string_view text, const NumberSpan& number, int places,
                                              int mostDigits)
{
    std::uint64_t limit = 1;
    for (int digit = 0; digit < mostDigits; ++digit)
        limit *= 10;
    const ExponentSpan exponent = exponentAt(text, number.end);
    const std::size_t point = text.substr(0, number.end).find('.', number.digitsStart);
    const long long wholeDigits = static_cast<long long>((point == std::string_view::npos ? number.end : point) - number.digitsStart);
    // The digits before this one (the point aside) lie at or above the last place kept.
    const long long kept = wholeDigits + exponent.sign * exponent.value + places;
    std::uint64_t units = 0;
    bool roundUp = false;
    long long digit = 0;
    for (std::size_t at = number.digitsStart; at < number.end; ++at) {
        if (text[at] == '.')
            continue;
        const auto value = static_cast<std::uint64_t>(text[at] - '0');
        if (digit < kept) {
            units = units * 10 + value;
            if (units >= limit)
                return std::nullopt;
        } else if (digit == kept) {
            roundUp = value >= 5;
        }
        ++digit;
    }
    // The places the digits written stop short of.
    for (; units != 0 && digit < kept; ++digit) {
        units *= 10;
        if (units >= limit)
            return std::nullopt;
    }
    if (roundUp && ++units >= limit)
        return std::nullopt;
    const auto scaled = static_cast<std::int64_t>(units);
    return number.negative ? -scaled : scaled;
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
