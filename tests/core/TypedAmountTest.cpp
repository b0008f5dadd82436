#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/TypedAmount.h"

namespace {

// What a user types into an amount box, and what it is read as: commas separate thousands only in
// groups of three after a first group of one to three digits that does not start with 0, and any
// text that is not an amount, however long, reads as nothing.
TEST(TypedAmount, ATypedAmountIsReadWholeOrNotAtAll)
{
    const struct {
        const char* typed;
        std::optional<double> whole; // ParseTypedAmount
        std::optional<double> read;  // ReadTypedAmount
    } cases[] = {
        {"1,250.00", 1250, 1250},
        {"-1,250.00", -1250, -1250},
        {" 1250 ", 1250, 1250},
        {"+99,999,999.99", 99999999.99, 99999999.99},
        {"12,345,678.00", 12345678, 12345678},
        {"1,234", 1234, 1234},
        {"1,234,567.5", 1234567.5, 1234567.5},
        {"", std::nullopt, 0},
        {"   ", std::nullopt, 0},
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
        {"999,999.99", 999999.99, 999999.99},
        {"0.500", 0.5, 0.5},
        {"12.3400", 12.34, 12.34},
        {"12.345", std::nullopt, std::nullopt},
        {"0.005", std::nullopt, std::nullopt},
        {"+4,500.005", std::nullopt, std::nullopt},
        {"-1,234.001", std::nullopt, std::nullopt},
        {"500", 500, 500},
        {"0,500", std::nullopt, std::nullopt},
        {"0,123", std::nullopt, std::nullopt},
        {"12345,678", std::nullopt, std::nullopt},
        {"1234,567.00", std::nullopt, std::nullopt},
        {"1,234,", std::nullopt, std::nullopt},
        {"1,234,.5", std::nullopt, std::nullopt},
        {"123456789012345", 123456789012345, 123456789012345},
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
        std::optional<double> net;
    } cases[] = {
        {"1,175.00N", 1175}, {"100n", 100}, {"-1,250N", -1250}, {"1,000.00N", 1000},
        {"100N ", 100}, {" 100N  ", 100},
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
