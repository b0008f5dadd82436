#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/TypedAmount.h"

namespace {

constexpr core::Money P(std::int64_t pence)
{
    return core::Money::FromPence(pence);
}

// What a user types into an amount box, and what it is read as: commas separate thousands only in
// groups of three after a first group of one to three digits that does not start with 0, and any
// text that is not an amount, however long, reads as nothing.
TEST(TypedAmount, ATypedAmountIsReadWholeOrNotAtAll)
{
    const struct {
        const char* typed;
        std::optional<core::Money> whole; // ParseTypedAmount
        std::optional<core::Money> read;  // ReadTypedAmount
    } cases[] = {
        {"1,250.00", P(125000), P(125000)},
        {"-1,250.00", P(-125000), P(-125000)},
        {" 1250 ", P(125000), P(125000)},
        {"+99,999,999.99", P(9999999999), P(9999999999)},
        {"12,345,678.00", P(1234567800), P(1234567800)},
        {"1,234", P(123400), P(123400)},
        {"1,234,567.5", P(123456750), P(123456750)},
        {"", std::nullopt, P(0)},
        {"   ", std::nullopt, P(0)},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"100N", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"12,34", std::nullopt, std::nullopt},
        {"1,2,3", std::nullopt, std::nullopt},
        {"12,5.00", std::nullopt, std::nullopt},
        {"1,234,5", std::nullopt, std::nullopt},
        {"1,2345", std::nullopt, std::nullopt},
        {",5", std::nullopt, std::nullopt},
        {"1.000,5", std::nullopt, std::nullopt},
        {"1 250", std::nullopt, std::nullopt},
        {"999,999.99", P(99999999), P(99999999)},
        {"0.500", P(50), P(50)},
        {"12.3400", P(1234), P(1234)},
        {"12.345", std::nullopt, std::nullopt},
        {"0.005", std::nullopt, std::nullopt},
        {"+4,500.005", std::nullopt, std::nullopt},
        {"-1,234.001", std::nullopt, std::nullopt},
        {"500", P(50000), P(50000)},
        {"0,500", std::nullopt, std::nullopt},
        {"0,123", std::nullopt, std::nullopt},
        {"12345,678", std::nullopt, std::nullopt},
        {"1234,567.00", std::nullopt, std::nullopt},
        {"1,234,", std::nullopt, std::nullopt},
        {"1,234,.5", std::nullopt, std::nullopt},
        // Read digit by digit: no binary fraction of a pound between the text and its pence.
        {"0.29", P(29), P(29)},
        {"1.15", P(115), P(115)},
        {"-12.5", P(-1250), P(-1250)},
        {"99999999.99", P(9999999999), P(9999999999)},
        {"123456789012345", P(12345678901234500), P(12345678901234500)},
        {"1234567890123456", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(core::ParseTypedAmount(c.typed), c.whole);
        EXPECT_EQ(core::ReadTypedAmount(c.typed), c.read);
    }
}

// Digits enough to overflow a double are no amount, and raise nothing.
TEST(TypedAmount, ANumberOfAnyLengthIsReadWithoutRaising)
{
    for (const std::size_t digits : {16u, 320u, 401u}) {
        SCOPED_TRACE(digits);
        const std::string typed(digits, '9');
        EXPECT_EQ(core::ReadTypedAmount(typed), std::nullopt);
        EXPECT_EQ(core::ReadTypedNetAmount(typed + "N"), std::nullopt);
    }
}

// Each amount box holds the widest amount a money column stores, written with commas and sign.
TEST(TypedAmount, TheWidestAmountIsReadAndFitsItsBox)
{
    for (const char* typed : {"+99,999,999.99", "99,999,999.99", "-9,999,999.99"}) {
        SCOPED_TRACE(typed);
        EXPECT_TRUE(core::ReadTypedAmount(typed));
        EXPECT_LE(std::string_view(typed).size(), static_cast<std::size_t>(core::TypedAmountWidth));
        EXPECT_TRUE(core::ReadTypedNetAmount(std::string(typed) + "N"));
    }
}

TEST(TypedAmount, ANetAmountEndsInNAndIsReadWholeBeforeIt)
{
    const struct {
        const char* typed;
        std::optional<core::Money> net;
    } cases[] = {
        {"1,175.00N", P(117500)}, {"100n", P(10000)}, {"-1,250N", P(-125000)}, {"1,000.00N", P(100000)},
        {"100N ", P(10000)}, {" 100N  ", P(10000)},
        {"N", std::nullopt}, {"N ", std::nullopt}, {" N", std::nullopt},
        {"abcN", std::nullopt}, {"12aN", std::nullopt}, {"12,34N", std::nullopt}, {"0,500N", std::nullopt},
        {"1,175.00", std::nullopt}, {"", std::nullopt}, {"100NN", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(core::ReadTypedNetAmount(c.typed), c.net);
    }
}

} // namespace
