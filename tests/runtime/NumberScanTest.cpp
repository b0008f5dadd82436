#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "runtime/NumberScan.h"
#include "support/RaisedError.h"

namespace {

using runtime::NumberSpan;
using runtime::numberValue;
using runtime::scanNumber;

// The one scanner behind val and the text import: where a plain number ends. A comma ends it.
TEST(ScanNumber, ASignDigitsAndOnePointOnly)
{
    const struct {
        const char* text;
        std::size_t start;
        std::size_t end;
        bool digits;
        bool negative;
    } cases[] = {
        {"-12.50abc", 0, 6, true, true},
        {"1.2.3", 0, 3, true, false},
        {"+", 0, 1, false, false},
        {"x+5 ", 1, 3, true, false},
        {"1e3", 0, 1, true, false},
        {"1,234.50", 0, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberSpan number = scanNumber(c.text, c.start);
        EXPECT_EQ(number.end, c.end);
        EXPECT_EQ(number.hasDigits, c.digits);
        EXPECT_EQ(number.negative, c.negative);
    }
}

// A scanned number's value, read whole or with the text cut at the number's end, as the import
// reads an item: the exponent after it counts only in the whole text.
TEST(NumberValue, ReadsTheScannedNumberWithOrWithoutTheExponentAfterIt)
{
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const struct {
        std::string text;
        double whole;
        double cut;
    } cases[] = {
        {"00000117.50", 117.5, 117.5},
        {"  -12.5  ", -12.5, -12.5},
        {"+3", 3, 3},
        {"12.", 12, 12},
        {"-.5", -0.5, -0.5},
        {"1.2.3", 1.2, 1.2},
        {"12abc", 12, 12},
        {"1E5", 100000, 1},
        {"2.5e-2", 0.025, 2.5},
        {"5Each", 5, 5},
        {"1e+", 1, 1},
        {"1E-400", 0, 1},
        {"1234567890123456789", 1234567890123456789.0, 1234567890123456789.0},
        {"0000000000000000001.5", 1.5, 1.5},
        {"123456789012345.678", 123456789012345.678, 123456789012345.678},
        {tiny, 0, 0},
        {tiny + "e+1", 0, 0},
        {"-" + tiny + "E400", -0.1, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t start = std::min(c.text.find_first_not_of(' '), c.text.size());
        const NumberSpan number = scanNumber(c.text, start);
        EXPECT_EQ(numberValue(c.text, number), c.whole);
        EXPECT_EQ(numberValue(std::string_view(c.text).substr(0, number.end), number), c.cut);
    }
}

TEST(NumberValue, ANumberBeyondADoubleOverflowsOrIsHeldAtTheLargest)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        std::string text;
        double held;
    } cases[] = {{"1" + std::string(400, '0'), largest}, {"-1" + std::string(400, '0') + ".5", -largest},
                 {"1E400", largest}, {"-1e309", -largest}, {"1" + std::string(400, '0') + "e-1", largest},
                 {"-" + std::string(400, '1') + ".5e-90", -largest}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberSpan number = scanNumber(c.text, 0);
        EXPECT_EQ(raisedErrorNumber([&] { numberValue(c.text, number); }), runtime::Overflow);
        EXPECT_EQ(numberValue(c.text, number, true), c.held);
    }
    const std::string_view exponent = "1E400";
    const NumberSpan mantissa = scanNumber(exponent, 0);
    EXPECT_EQ(numberValue(exponent.substr(0, mantissa.end), mantissa), 1) << "an exponent cut off is not read";
}

// A typed number is one plain number, blanks around it aside; a tab is no blank.
TEST(ReadPlainNumber, TakesOnlyAWholePlainNumber)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12.5 ", 12.5}, {"+7", 7},           {"-.5", -0.5},         {"0012", 12},       {"12.", 12},
        {"", std::nullopt}, {"   ", std::nullopt}, {"12abc", std::nullopt}, {"1E5", std::nullopt},
        {"\t5", std::nullopt}, {"5\t", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1,234", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(runtime::readPlainNumber(c.text), c.value);
    }
}

// A stored column's digits: one or more digits and nothing else, no sign, blank or point; read as a
// value when there are at most nine.
TEST(DigitsValue, ReadsOnlyAShortRunOfDigits)
{
    const struct {
        const char* text;
        bool allDigits;
        std::optional<int> value;
    } cases[] = {
        {"0", true, 0},
        {"0042", true, 42},
        {"20240229", true, 20240229},
        {"999999999", true, 999999999},
        {"1234567890", true, std::nullopt},
        {"", false, std::nullopt},
        {" 1", false, std::nullopt},
        {"1 ", false, std::nullopt},
        {"-1", false, std::nullopt},
        {"+1", false, std::nullopt},
        {"1.5", false, std::nullopt},
        {"12a4", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(runtime::allDigits(c.text), c.allDigits);
        EXPECT_EQ(runtime::digitsValue(c.text), c.value);
    }
}

} // namespace
