#include "core/Money.h"

#include <cmath>
#include <optional>

#include "runtime/Format.h"
#include "runtime/NumberScan.h"

namespace core {

namespace {

// Below this size the pence are worked straight from the double: a book's amounts are far below it.
constexpr double ShortWayLimit = 1e9;
// The general format first takes an amount to 15 significant digits and then rounds halves away
// from zero. Below the limit that first step moves an amount by less than this many pence, so only
// an amount this close to a half penny needs it.
constexpr double HalfPennyMargin = 1e-4;
// A larger figure (only a damaged column reads so) is held at this size, so that reading never fails.
constexpr double LargestPounds = 1e15;
constexpr std::int64_t LargestPence = 100'000'000'000'000'000;
// The digits of the pence below it.
constexpr int LargestDigits = 17;

std::optional<std::int64_t> ShortWayPence(double magnitude)
{
    if (!(magnitude < ShortWayLimit))
        return std::nullopt;
    const double pence = magnitude * 100;
    double whole = std::floor(pence);
    const double fraction = pence - whole;
    if (std::fabs(fraction - 0.5) <= HalfPennyMargin)
        return std::nullopt;
    if (fraction > 0.5)
        whole += 1;
    return static_cast<std::int64_t>(whole);
}

// The pence of the general format's two-decimal text: digits and one point, nothing else.
std::int64_t PenceOfFormatted(double magnitude)
{
    std::int64_t pence = 0;
    for (const char c : runtime::format(magnitude, "0.00"))
        if (c >= '0' && c <= '9')
            pence = pence * 10 + (c - '0');
    return pence;
}

} // namespace

Money MoneyOfPounds(double pounds)
{
    const double magnitude = std::fabs(pounds);
    if (!(magnitude < LargestPounds))
        return Money::FromPence(pounds < 0 ? -LargestPence : LargestPence);
    const std::optional<std::int64_t> shortWay = ShortWayPence(magnitude);
    const std::int64_t pence = shortWay ? *shortWay : PenceOfFormatted(magnitude);
    return Money::FromPence(pounds < 0 ? -pence : pence);
}

Money MoneyOfText(std::string_view text)
{
    return MoneyOfNumber(text, runtime::scanLeadingNumber(text));
}

Money MoneyOfNumber(std::string_view text, const runtime::NumberSpan& number)
{
    constexpr int PenceDigits = 2;
    if (const std::optional<std::int64_t> pence = runtime::scaledNumberValue(text, number, PenceDigits, LargestDigits))
        return Money::FromPence(*pence);
    return MoneyOfPounds(runtime::numberValue(text, number));
}

} // namespace core
