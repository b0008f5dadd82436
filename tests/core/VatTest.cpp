#include <gtest/gtest.h>

#include <cstdint>

#include "core/Money.h"
#include "core/QueryTotals.h"
#include "core/Vat.h"
#include "runtime/Error.h"
#include "support/RaisedError.h"

namespace {

core::Money Pence(std::int64_t pence)
{
    return core::Money::FromPence(pence);
}

struct VatCase {
    double rate;
    std::int64_t gross;
    std::int64_t vat;
};

// Each VAT is the exact share rounded to the penny, halves away from zero; the net takes the rest.
TEST(Vat, VatOfGrossRoundsTheExactShareHalvesAwayFromZero)
{
    const VatCase cases[] = {
        {20, 3969, 662},                // 6.615
        {20, 543, 91},                  // 0.905
        {20, 5469, 912},                // 9.115
        {20, 5919, 987},                // 9.865
        {20, 3, 1},                     // 0.005
        {20, 4848875661, 808145944},    // 8,081,459.435
        {20, -3969, -662},              // a refund rounds the same way
        {4, 117, 5},                    // 0.045
        {17.5, 1000, 149},              // 1.4893...
        {17.5, 607, 90},                // 0.9040...
        {17.5, 11750, 1750},
        {0, 1000, 0},
        {8.2, 66, 5},                   // 0.0500...: the rate is taken to its hundredths exactly
    };
    for (const VatCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << "% of " << c.gross << "p");
        const core::Money vat = core::VatOfGross(c.rate, Pence(c.gross));
        EXPECT_EQ(vat, Pence(c.vat));
    }
}

// Every gross amount up to 100,000.00 at the standard rate: VAT is gross / 6 to the nearest penny,
// a sixth of them exactly half way and rounded up.
TEST(Vat, EveryGrossAtTwentyPercentFollowsTheIntegerRule)
{
    std::int64_t wrong = 0;
    for (std::int64_t gross = 1; gross <= 10'000'000; ++gross)
        wrong += core::VatOfGross(20, Pence(gross)) != Pence((gross + 3) / 6);
    EXPECT_EQ(wrong, 0);
}

TEST(Vat, NetAmountsGrossUpAndChargeVatOnTopRoundedTheSameWay)
{
    EXPECT_EQ(core::GrossOfNet(17.5, Pence(10000)), Pence(11750));
    EXPECT_EQ(core::GrossOfNet(20, Pence(3)), Pence(4));   // 0.006 of VAT
    EXPECT_EQ(core::VatOfNet(10, Pence(5)), Pence(1));     // 0.005
    EXPECT_EQ(core::VatOfNet(10, Pence(-5)), Pence(-1));
    EXPECT_EQ(core::VatOfNet(17.5, Pence(1000)), Pence(175));
}

TEST(Vat, RefusesWhatItCannotWork)
{
    EXPECT_EQ(raisedErrorNumber([] { core::VatOfGross(-100, Pence(1000)); }), 11);
    EXPECT_EQ(raisedErrorNumber([] { core::VatOfGross(20, Pence(INT64_MAX / 2)); }), runtime::Overflow);
}

// The largest amount a transaction stores, in every record of a full book: its sums keep every penny.
TEST(Money, SumsOfAFullBookOfTheLargestAmountAreExact)
{
    const core::Money largest = core::MoneyOfPounds(99999999.99);
    ASSERT_EQ(largest, Pence(9'999'999'999));
    core::QueryTotals totals;
    core::Money sum;
    for (int i = 0; i < 32766; ++i) {
        totals.Add(i % 2 ? largest : -largest);
        sum += largest;
    }
    EXPECT_EQ(sum, Pence(9'999'999'999 * 32766));
    EXPECT_EQ(totals.Receipts() + totals.Payments(), sum);
    EXPECT_EQ(totals.Receipts(), Pence(9'999'999'999 * 16383));
}

// An amount written in text comes back as the pence it was written with; one with more decimals
// is rounded once from its digits, halves away from zero. The leading-number rule decides where
// the number ends.
TEST(Money, AmountsReadFromTextAreExactPence)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"0.29", 29}, {"1234.56", 123456}, {"-0.07", -7}, {"99999999.99", 9999999999}, {"00000117.50", 11750},
        {"12.5", 1250}, {"", 0}, {"1,234.00", 100}, {"48488756.61", 4848875661},
        {"39.69499999999999", 3969}, {"2.675", 268}, {"-0.005", -1}, {"-0.0049999999999999999", 0},
        {" \t-12.50abc", -1250}, {"1.5E2", 15000}, {"25e-4", 0}, {"5Each", 500}, {"1E-2", 1},
        {"999999999999999.995", 100'000'000'000'000'000}, {"-1E20", -100'000'000'000'000'000},
    };
    for (const auto& [text, pence] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(core::MoneyOfText(text), Pence(pence));
    }
}

} // namespace
