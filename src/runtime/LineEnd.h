#pragma once

#include <cstddef>
#include <string_view>

namespace runtime {

// The first CR or LF of `text` at or after `from` (at most the text's size), or the text's size
// where there is none. Each byte is looked at once, so a reader that asks for every line's end
// walks the text once whichever ends its lines use (memchr for LF alone would walk a file of lone
// CRs once per line).
std::size_t NextLineEnd(std::string_view text, std::size_t from);

// Hands each line of `text` to `take` in turn, as views of it: CR LF, LF and a lone CR each end
// one, and the last line is handed over even when empty. Nothing is kept, so texts measured by the
// thousand are walked in place.
template <typename Take> void ForEachLine(std::string_view text, Take&& take)
{
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        take(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    take(text.substr(start));
}

// How many lines ForEachLine finds in `text`: at least one.
inline std::size_t LineCount(std::string_view text)
{
    std::size_t lines = 0;
    ForEachLine(text, [&lines](std::string_view) { ++lines; });
    return lines;
}

} // namespace runtime
