#include <gtest/gtest.h>

#include <string>

#include "runtime/NumberScan.h"

namespace {

using runtime::NumberSpan;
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

} // namespace
