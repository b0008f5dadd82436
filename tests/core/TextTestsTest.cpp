/*
 * Checks small text helpers and row sums: blank tests, matching on the first four characters,
 * upper-casing a key code or a prefix of a text, and summing columns 1 to N of a Money table row,
 * where a row or column out of range raises a subscript error.
 */
#include <gtest/gtest.h>

#include "core/RowSums.h"
#include "core/TextTests.h"
#include "runtime/Error.h"
#include "support/RaisedError.h"

namespace {

TEST(TextTests, BlankSameFirstFourAndUpperCasing)
{
    EXPECT_TRUE(core::IsBlank(""));
    EXPECT_TRUE(core::IsBlank("    "));
    EXPECT_FALSE(core::IsBlank("  a "));

    EXPECT_TRUE(core::IsSameFirstFour("[Com", "[COMPANY NAME]"));
    EXPECT_FALSE(core::IsSameFirstFour("[Sta", "[Com"));
    // A text shorter than four characters never matches.
    EXPECT_FALSE(core::IsSameFirstFour("[Co", "[Com"));

    EXPECT_EQ(core::UpperCaseKey('a'), 'A');
    EXPECT_EQ(core::UpperCaseKey('Z'), 'Z');
    EXPECT_EQ(core::UpperCaseKey('7'), '7');
    EXPECT_EQ(core::UpperCaseKey(8), 8); // backspace passes through
    EXPECT_EQ(core::UpperCaseKey(0xE9), 0xC9); // e acute

    std::string code = "abcdef";
    core::UpperCasePrefix(code, 3);
    EXPECT_EQ(code, "ABCdef");
    std::string shortCode = "ab";
    core::UpperCasePrefix(shortCode, 6);
    // A prefix longer than the text upper-cases all of it without error.
    EXPECT_EQ(shortCode, "AB");
}

TEST(RowSums, SumColumnsOneToNOfARow)
{
    const auto p = [](std::int64_t pence) { return core::Money::FromPence(pence); };
    const core::NumberTable table = {
        {p(0), p(1), p(1), p(1)},
        {p(99), p(5), p(-3), p(2)}, // column 0 is not a column of the table
    };
    // Row 1, columns 1 to 3: 5 - 3 + 2 = 4; the positive sum adds only 5 + 2 = 7, and the 99 in
    // column 0 is never added.
    EXPECT_EQ(core::SumArrayRow(table, 1, 3), p(4));
    EXPECT_EQ(core::SumArrayRowPositive(table, 1, 3), p(7));
    EXPECT_EQ(core::SumArrayRow(table, 1, 2), p(2));
    // A column count of zero or less sums nothing and raises no error.
    EXPECT_EQ(core::SumArrayRow(table, 1, 0), p(0));
    EXPECT_EQ(core::SumArrayRowPositive(table, 0, -1), p(0));
    // Column 4 is past the row's last column, while rows 2 and -1 lie outside the table; each
    // raises SubscriptOutOfRange.
    for (const auto& [row, columns] : {std::pair{1, 4}, std::pair{2, 1}, std::pair{-1, 1}}) {
        SCOPED_TRACE(testing::Message() << row << "," << columns);
        EXPECT_EQ(raisedErrorNumber([&] { core::SumArrayRow(table, row, columns); }), runtime::SubscriptOutOfRange);
    }
}

} // namespace
