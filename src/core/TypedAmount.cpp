#include "core/TypedAmount.h"

#include <string>

#include "core/TextTests.h"
#include "runtime/Text.h"

namespace core {

namespace {

// More digits than a double keeps exactly: no amount of the book has them, and reading them could
// overflow.
constexpr int MostAmountDigits = 15;
constexpr int MostDecimals = 2;

// The digits of a typed amount without its commas, when its commas stand where thousands commas
// do; nothing otherwise. `text` holds no blank at either end.
std::optional<std::string> digitsWithoutCommas(std::string_view text)
{
    std::size_t pos = 0;
    std::string plain;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        plain += text[pos++];
    const std::size_t firstDigit = pos;
    std::size_t groupStart = pos;
    bool grouped = false;
    bool point = false;
    int digits = 0;
    int decimals = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (runtime::isDigit(c)) {
            // An amount is in pence: a third decimal other than 0 would be stored as another figure.
            if (point && ++decimals > MostDecimals && c != '0')
                return std::nullopt;
            ++digits;
            plain += c;
        } else if (c == '.' && !point) {
            point = true;
            if (grouped && pos - groupStart != 3)
                return std::nullopt;
            plain += c;
        } else if (c == ',' && !point) {
            const std::size_t groupLength = pos - groupStart;
            const bool firstGroup = !grouped;
            if (firstGroup ? groupLength < 1 || groupLength > 3 || text[firstDigit] == '0' : groupLength != 3)
                return std::nullopt;
            grouped = true;
            groupStart = pos + 1;
        } else {
            return std::nullopt;
        }
    }
    if (grouped && !point && pos - groupStart != 3)
        return std::nullopt;
    if (digits == 0 || digits > MostAmountDigits)
        return std::nullopt;
    return plain;
}

} // namespace

std::optional<double> ParseTypedAmount(std::string_view text)
{
    const std::optional<std::string> plain = digitsWithoutCommas(runtime::trim(text));
    if (!plain)
        return std::nullopt;
    return runtime::val(*plain);
}

std::optional<double> ReadTypedAmount(std::string_view text)
{
    if (IsBlank(text))
        return 0.0;
    return ParseTypedAmount(text);
}

std::optional<double> ReadTypedNetAmount(std::string_view text)
{
    const std::string typed = runtime::rtrim(text);
    if (typed.empty() || (typed.back() != 'N' && typed.back() != 'n'))
        return std::nullopt;
    return ParseTypedAmount(std::string_view(typed).substr(0, typed.size() - 1));
}

std::string NotAnAmountMessage(std::string_view typed, std::string_view boxName)
{
    return "'" + std::string(typed) + "' is not a valid " + std::string(boxName);
}

} // namespace core
