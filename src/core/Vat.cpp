#include "core/Vat.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/Error.h"

namespace core {

namespace {

constexpr std::int64_t HundredPercent = 10000; // in hundredths of a percent
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

std::int64_t RateHundredths(double rate)
{
    const double scaled = std::round(rate * 100);
    if (!(std::fabs(scaled) < 1e15))
        throw runtime::Error(runtime::Overflow);
    return static_cast<std::int64_t>(scaled);
}

std::int64_t Magnitude(std::int64_t value)
{
    return value < 0 ? -value : value;
}

// pence x numerator / denominator, rounded to the penny with halves away from zero.
Money Share(Money amount, std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        throw runtime::Error(11, "Division by zero");
    const std::int64_t pence = Magnitude(amount.Pence());
    const std::int64_t times = Magnitude(numerator);
    const std::int64_t over = Magnitude(denominator);
    // Twice the product and the divisor must fit: the half added below is worked at that scale.
    if (times != 0 && pence > Largest / 4 / times)
        throw runtime::Error(runtime::Overflow);
    const std::int64_t rounded = (2 * pence * times + over) / (2 * over);
    const bool negative = ((amount.Pence() < 0) != (numerator < 0)) != (denominator < 0);
    return Money::FromPence(negative ? -rounded : rounded);
}

} // namespace

Money VatOfGross(double rate, Money gross)
{
    const std::int64_t hundredths = RateHundredths(rate);
    return Share(gross, hundredths, HundredPercent + hundredths);
}

Money VatOfNet(double rate, Money net)
{
    return Share(net, RateHundredths(rate), HundredPercent);
}

Money GrossOfNet(double rate, Money net)
{
    return net + VatOfNet(rate, net);
}

} // namespace core
