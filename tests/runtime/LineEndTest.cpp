#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/LineEnd.h"

using runtime::NextLineEnd;

namespace {

std::size_t nextLineEndByWalking(const std::string& text, std::size_t from)
{
    const std::size_t at = text.find_first_of("\r\n", from);
    return at == std::string::npos ? text.size() : at;
}

} // namespace

// Line ends are found wherever they stand in texts short and long, and not at all where the text
// has none; bytes that differ from CR or LF in one bit only are never taken for them.
TEST(NextLineEnd, FindsTheSameLineEndsAsAWalkOverTheText)
{
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200};
    const std::size_t places[] = {0, 1, 15, 16, 31, 32, 47, 63, 64, 65, 100, 127, 128, 150, 199};
    for (const std::size_t size : sizes) {
        std::string text(size, 'x');
        for (std::size_t i = 0; i < size; ++i)
            text[i] = "\x0B\x0C\x0E\x8A\x8D\x1A\x1D" "ab"[i % 9];
        {
            SCOPED_TRACE("no line end in " + std::to_string(size) + " bytes");
            for (std::size_t from = 0; from <= size; ++from) {
                EXPECT_EQ(NextLineEnd(text, from), size);
            }
        }
        for (const std::size_t place : places) {
            if (place >= size)
                continue;
            for (const char end : {'\r', '\n'}) {
                std::string withEnds = text;
                withEnds[place] = end;
                withEnds[size - 1] = end == '\r' ? '\n' : '\r';
                SCOPED_TRACE(std::to_string(size) + " bytes, a line end at " + std::to_string(place));
                for (std::size_t from = 0; from <= size; ++from) {
                    const std::size_t expected = nextLineEndByWalking(withEnds, from);
                    ASSERT_EQ(NextLineEnd(withEnds, from), expected) << "from " << from;
                }
            }
        }
    }
}

// A line ends at CR LF, LF or a lone CR, as a text file's reader ends it; an empty text and a text
// that ends with a line end still hand over a last, empty line.
TEST(ForEachLine, HandsOverTheLinesAReaderFinds)
{
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
        {"one\r\n", {"one", ""}},
        {"\r\r\n\n", {"", "", "", ""}},
        {"one\n\rtwo", {"one", "", "two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> lines;
        runtime::ForEachLine(c.text, [&lines](std::string_view line) { lines.emplace_back(line); });
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(runtime::LineCount(c.text), c.lines.size());
    }
}
