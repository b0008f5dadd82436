#include "core/MoneyFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace core {

namespace {

// Amounts of this size or more keep the general format's own text: they have no pence to count.
constexpr double LargestPounds = 1e15;

// Adds a figure of `pence` with two decimals to `text`: at least `integerDigits` digits before the
// point (leading zeros), grouped by threes when asked; a minus sign in front of a negative figure;
// blanks in front up to `width` characters.
void AppendPence(std::string& text, std::int64_t pence, int integerDigits, bool grouped, int width)
{
    const bool negative = pence < 0;
    // Counted unsigned: the most negative figure has no positive counterpart.
    std::uint64_t rest = negative ? 0 - static_cast<std::uint64_t>(pence) : static_cast<std::uint64_t>(pence);

    std::array<char, 32> buffer; // written from the end: only the characters put are read
    std::size_t start = buffer.size();
    const auto put = [&](char c) { buffer[--start] = c; };
    // Without group separators the digits are taken two at a time: each division waits for the one
    // before it, and a stored amount has eight digits before its point.
    const auto putPair = [&](std::uint64_t pair) {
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
}

// The same for a double amount, rounded as the general format rounds it; a negative amount that
// rounds to zero shows as zero. False, and nothing added, for an amount too large to count in pence.
bool AppendInPence(std::string& text, double amount, int integerDigits, bool grouped, int width)
{
    if (!(std::fabs(amount) < LargestPounds))
        return false;
    AppendPence(text, MoneyOfPounds(amount).Pence(), integerDigits, grouped, width);
    return true;
}

// The text an appending form adds to an empty text.
template <class Amount, void (*Append)(std::string&, Amount)> std::string Formatted(Amount amount)
{
    std::string text;
    Append(text, amount);
    return text;
}

} // namespace

std::string FormatAmountPlainUncut(double amount)
{
    return Formatted<double, AppendAmountPlainUncut>(amount);
}

void AppendAmountPlainUncut(std::string& text, double amount)
{
    if (!AppendInPence(text, amount, 1, false, AmountWidth))
        runtime::appendPaddedLeft(text, runtime::format(amount, "#######0.00"), AmountWidth);
}

std::string FormatAmountZeroFilled(double amount)
{
    return Formatted<double, AppendAmountZeroFilled>(amount);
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
    return Formatted<double, AppendAmountGrouped>(amount);
}

void AppendAmountGrouped(std::string& text, double amount)
{
    if (!AppendInPence(text, amount, 1, true, AmountWidth))
        runtime::appendPaddedLeft(text, runtime::format(amount, "##,###,##0.00;-#,###,##0.00"), AmountWidth);
}

std::string FormatAmountPlain(Money amount)
{
    return runtime::right(FormatAmountPlainUncut(amount), AmountWidth);
}

std::string FormatAmountGrouped(Money amount)
{
    return Formatted<Money, AppendAmountGrouped>(amount);
}

void AppendAmountGrouped(std::string& text, Money amount)
{
    AppendPence(text, amount.Pence(), 1, true, AmountWidth);
}

std::string FormatAmountPlainUncut(Money amount)
{
    return Formatted<Money, AppendAmountPlainUncut>(amount);
}

void AppendAmountPlainUncut(std::string& text, Money amount)
{
    AppendPence(text, amount.Pence(), 1, false, AmountWidth);
}

std::string FormatAmountBare(Money amount)
{
    std::string text;
    AppendPence(text, amount.Pence(), 1, false, 0);
    return text;
}

std::string FormatAmountZeroFilled(Money amount)
{
    return Formatted<Money, AppendAmountZeroFilled>(amount);
}

void AppendAmountZeroFilled(std::string& text, Money amount)
{
    AppendPence(text, amount.Pence(), AmountWidth - 3, false, 0);
}

bool FitsAmountColumn(Money amount)
{
    return FormatAmountPlainUncut(amount).size() <= static_cast<std::size_t>(AmountWidth);
}

bool FitsUnsignedAmountColumn(Money amount)
{
    return FormatAmountZeroFilled(Abs(amount)).size() <= static_cast<std::size_t>(AmountWidth);
}

std::string FormatAmountGeneral(Money amount)
{
    return runtime::signedText(amount.Pounds());
}

} // namespace core
