/*
 * Checks BlankTabs: each tab at or after the given position becomes one blank, while tabs before
 * it and all other bytes stay, and a position past the end changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RecordText.h"

namespace {

TEST(RecordText, EveryTabFromThePositionOnBecomesABlank)
{
    const struct {
        std::string text;
        std::size_t from;
        std::string blanked;
    } cases[] = {
        {"", 0, ""},
        {"no tab", 0, "no tab"},
        {"\t", 0, " "},
        {"a\tb\t\tc\t", 0, "a b  c "},
        {"\t\tx\t", 1, "\t x "},
        {"\t", 1, "\t"},
        {"ab\t", 5, "ab\t"},
        {"Memo\xFC\xFD\tend\x09\xBB", 0, "Memo\xFC\xFD end \xBB"}, // the line-break escapes and other bytes stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        core::BlankTabs(text, c.from);
        EXPECT_EQ(text, c.blanked);
    }
}

} // namespace
