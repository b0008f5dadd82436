#include "core/MoneyFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "runtime/Format.h"
#include "runtime/Text.h"

namespace core {

namespace {

// Amounts below a billion pounds take a short way into the grouped and plain forms, worked in whole
// pence: reports write one or more per transaction, every stored transaction three, and the general
// format would take most of their time.
constexpr double ShortWayLimit = 1e9;
// The general format first takes an amount to 15 significant digits and then rounds halves away
// from zero. Below the limit that first step moves an amount by less than this many pence, so
// only an amount this close to a half penny needs it.
constexpr double HalfPennyMargin = 1e-4;

// The size of an amount in whole pence as the general format rounds it; nothing where only the
// general format can tell (a billion pounds or more, or an amount within a hair of a half penny).
std::optional<std::int64_t> RoundedPence(double amount)
{
    const double magnitude = std::fabs(amount);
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

// Adds the amount with two decimals to `text`: at least `integerDigits` digits before the point
// (leading zeros), grouped by threes when asked; a minus sign in front of a negative amount that
// does not round to zero; blanks in front up to `width` characters. False, and nothing added,
// where RoundedPence cannot tell.
bool AppendInPence(std::string& text, double amount, int integerDigits, bool grouped, int width)
{
    const std::optional<std::int64_t> pence = RoundedPence(amount);
    if (!pence)
        return false;
    std::int64_t rest = *pence;
    const bool negative = amount < 0 && rest != 0; // a negative amount that rounds to zero shows as zero

    std::array<char, 32> buffer; // written from the end: only the characters put are read
    std::size_t start = buffer.size();
    const auto put = [&](char c) { buffer[--start] = c; };
    // Without group separators the digits are taken two at a time: each division waits for the one
    // before it, and a stored amount has eight digits before its point.
    const auto putPair = [&](std::int64_t pair) {
        put(static_cast<char>('0' + pair % 10));
        put(static_cast<char>('0' + pair / 10));
    };
    putPair(rest % 100);
    rest /= 100;
    put('.');
    int digits = 0;
    if (!grouped) {
        for (; rest >= 10; rest /= 100, digits += 2)
            putPair(rest % 100);
    }
    // The rest of the digits, then leading zeros up to `integerDigits`: at least one digit.
    for (; rest > 0 || digits < std::max(integerDigits, 1); rest /= 10, ++digits) {
        if (grouped && digits > 0 && digits % 3 == 0)
            put(',');
        put(static_cast<char>('0' + rest % 10));
    }
    if (negative)
        put('-');
    // The blanks go in front in the buffer too: the text grows once.
    while (static_cast<int>(buffer.size() - start) < width)
        put(' ');
    text.append(buffer.data() + start, buffer.size() - start);
    return true;
}

// The text an appending form adds to an empty text.
template <void (*Append)(std::string&, double)> std::string Formatted(double amount)
{
    std::string text;
    Append(text, amount);
    return text;
}

} // namespace

std::string FormatAmountPlainUncut(double amount)
{
    return Formatted<AppendAmountPlainUncut>(amount);
}

void AppendAmountPlainUncut(std::string& text, double amount)
{
    if (!AppendInPence(text, amount, 1, false, AmountWidth))
        runtime::appendPaddedLeft(text, runtime::format(amount, "#######0.00"), AmountWidth);
}

std::string FormatAmountZeroFilled(double amount)
{
    return Formatted<AppendAmountZeroFilled>(amount);
}

void AppendAmountZeroFilled(std::string& text, double amount)
{
    if (!AppendInPence(text, amount, AmountWidth - 3, false, 0))
        text += runtime::format(amount, "00000000.00");
}

bool FitsAmountColumn(double amount)
{
    return FormatAmountPlainUncut(amount).size() <= static_cast<std::size_t>(AmountWidth);
}

bool FitsUnsignedAmountColumn(double amount)
{
    return FormatAmountZeroFilled(std::fabs(amount)).size() <= static_cast<std::size_t>(AmountWidth);
}

std::string FormatAmountPlain(double amount)
{
    return runtime::right(FormatAmountPlainUncut(amount), AmountWidth);
}

std::string FormatAmountGrouped(double amount)
{
    return Formatted<AppendAmountGrouped>(amount);
}

void AppendAmountGrouped(std::string& text, double amount)
{
    if (!AppendInPence(text, amount, 1, true, AmountWidth))
        runtime::appendPaddedLeft(text, runtime::format(amount, "##,###,##0.00;-#,###,##0.00"), AmountWidth);
}

} // namespace core
