#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace runtime {
struct NumberSpan;
}

namespace core {

// An amount of money in whole pence: every figure the book, its windows, its reports and its
// documents hold, add or compare. Sums of pence are exact at any size a book reaches, where sums
// of binary fractions of a pound drift by pennies.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money FromPence(std::int64_t pence)
    {
        Money money;
        money.pence_ = pence;
        return money;
    }

    constexpr std::int64_t Pence() const { return pence_; }
    // In pounds, for the few texts written by the general number format (a filter's amount, the
    // edit box's VAT, the reconciliation's balance), which keep the form they have always had.
    double Pounds() const { return static_cast<double>(pence_) / 100; }

    constexpr Money operator-() const { return FromPence(-pence_); }
    constexpr Money& operator+=(Money other)
    {
        pence_ += other.pence_;
        return *this;
    }
    constexpr Money& operator-=(Money other)
    {
        pence_ -= other.pence_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr bool operator==(Money, Money) = default;
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    std::int64_t pence_ = 0;
};

constexpr Money Abs(Money money)
{
    return money.Pence() < 0 ? -money : money;
}

// A figure in pounds to the nearest penny, halves away from zero, exactly as the amount formats
// round it: text of at most 15 digits read into a double comes back as the pence it was written
// with. A figure of 10^15 pounds or more (or not a number) is held at 10^15 pounds.
Money MoneyOfPounds(double pounds);

// A figure written in text as the book stores it ("  1234.56", "00001234.56", "-12.5") or a file
// brings it, read by the leading-number rule and taken to the penny from its digits as written,
// halves away from zero: "39.69499999999999" is 39.69, where its double, taken to 15 digits, would
// make 39.70. A figure of 10^15 pounds or more is held there, as MoneyOfPounds holds it; one beyond
// a double raises Overflow, as val does.
Money MoneyOfText(std::string_view text);
// The same of the number scanNumber found in `text` (with an exponent right after it).
Money MoneyOfNumber(std::string_view text, const runtime::NumberSpan& number);

} // namespace core
