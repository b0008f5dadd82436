/*
 * Tests the functions that keep line breaks inside one-line fields. Escaping turns each CR into
 * byte 252 and each LF into byte 253. Unescaping, flattening and HoldsEscapedLineBreak act only on
 * a 252 followed directly by a 253. Flattening turns such a pair into two blanks, so a fixed-width
 * field keeps its length.
 */
#include <gtest/gtest.h>

#include "datafile/LineBreakEscape.h"

using namespace datafile;

namespace {

struct EscapeCase {
    const char* name;
    std::string plain;
    std::string escaped;
};

} // namespace

TEST(LineBreakEscape, EscapeTurnsEveryCrAndLfIntoItsByte)
{
    // A lone CR and a lone LF are escaped just like a pair, since each byte is mapped on its own.
    const EscapeCase cases[] = {
        {"pair", "12 High St\r\nLeeds", "12 High St\xFC\xFDLeeds"},
        {"lone CR and lone LF", "a\rb\nc", "a\xFC" "b\xFD" "c"},
        {"no break", "plain text", "plain text"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Works on a copy of the case text, since the functions change the string in place.
        std::string text = c.plain;
        EscapeLineBreaks(text);
        EXPECT_EQ(text, c.escaped);
    }
}

TEST(LineBreakEscape, UnescapeTurnsOnlyWholePairsBack)
{
    // Only a 252 directly followed by a 253 becomes CRLF. Lone bytes and a reversed pair stay as
    // they are. In 252 252 253, the first 252 is left and the following pair is turned back.
    const EscapeCase cases[] = {
        {"two breaks", "a\r\nb\r\nc", "a\xFC\xFD" "b\xFC\xFD" "c"},
        {"lone bytes stay", "\xFC" "a\xFD", "\xFC" "a\xFD"},
        {"reversed pair stays", "\xFD\xFC", "\xFD\xFC"},
        {"extra 252 before a pair", "\xFC\r\n", "\xFC\xFC\xFD"},
        {"pair at the end", "end\r\n", "end\xFC\xFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.escaped;
        UnescapeLineBreaks(text);
        EXPECT_EQ(text, c.plain);
    }
}

// A user who types u-umlaut followed by y-acute gets the same bytes as an escaped line break:
// the stored form cannot tell them apart, so they come back as a line break.
TEST(LineBreakEscape, TypedBytes252And253ComeBackAsALineBreak)
{
    std::string typed = "M\xFC\xFDller";
    std::string stored = typed;
    EscapeLineBreaks(stored);
    // Escaping leaves the typed bytes alone, since neither is a CR or an LF.
    EXPECT_EQ(stored, typed);
    UnescapeLineBreaks(stored);
    EXPECT_EQ(stored, "M\r\nller");
}

TEST(LineBreakEscape, FlattenJoinsLinesWithTwoBlanksKeepingTheLength)
{
    std::string text = "Line one\xFC\xFDLine two";
    const auto length = text.size();
    FlattenLineBreaks(text);
    EXPECT_EQ(text, "Line one  Line two");
    EXPECT_EQ(text.size(), length);

    std::string lone = "a\xFC" "b";
    FlattenLineBreaks(lone);
    // A 252 without its 253 is not a line break, so flattening leaves it in place.
    EXPECT_EQ(lone, "a\xFC" "b");
}

TEST(LineBreakEscape, OnlyAWholePairHoldsALineBreak)
{
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"", false},        {"\xFC", false},          {"\xFD\xFC", false},    {"\xFC" "x\xFD", false},
        {"M\xFC" "LLER", false}, {"\xFC\xFD", true}, {"a\xFC\xFD" "b", true}, {"\xFC\xFC\xFD", true},
        {"BANK0\xFC\xFD", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HoldsEscapedLineBreak(c.text), c.holds);
    }
}
