#include "core/TypedAmount.h"

#include <string>

#include "core/TextTests.h"
#include "runtime/Text.h"

namespace core {

namespace {

// No amount of the book has more digits, and pence of more could overflow.
constexpr int MostAmountDigits = 15;
constexpr int MostDecimals = 2;

// A typed amount in pence, when its commas stand where thousands commas do; nothing otherwise.
// `text` holds no blank at either end. Read digit by digit, so the figure is exactly the one typed.
std::optional<Money> pencePastCommas(std::string_view text)
{
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    std::int64_t pence = 0;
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
            if (++digits > MostAmountDigits)
                return std::nullopt;
            if (decimals <= MostDecimals)
                pence = pence * 10 + (c - '0');
        } else if (c == '.' && !point) {
            point = true;
            if (grouped && pos - groupStart != 3)
                return std::nullopt;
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
    if (digits == 0)
        return std::nullopt;
    for (; decimals < MostDecimals; ++decimals)
        pence *= 10;
    return Money::FromPence(negative ? -pence : pence);
}

} // namespace

std::optional<Money> ParseTypedAmount(std::string_view text)
{
    return pencePastCommas(runtime::trim(text));
}

std::optional<Money> ReadTypedAmount(std::string_view text)
{
    if (IsBlank(text))
        return Money();
    return ParseTypedAmount(text);
}

std::optional<Money> ReadTypedNetAmount(std::string_view text)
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
