#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace runtime {

// The first CR or LF of `text` at or after `from`, or the text's size where there is none. Looks
// at 32 bytes a step where the processor can (16 where it cannot), so a reader finds each line's
// end in the same pass that reads the line, however long the line.
std::size_t NextLineEnd(std::string_view text, std::size_t from);

#if defined(__SSE2__)
namespace line_end_detail {
// The CRs and LFs among the 16 bytes at `at`: a bit each, the first lowest.
inline std::uint32_t LineEndsIn16(const char* at)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
}
} // namespace line_end_detail
#endif

// The same, looking at the first 32 bytes inline (in steps every x86-64 processor has) before
// calling the search: a run of short lines (a data file's index lines) then costs no call a line.
inline std::size_t NextLineEndNear(std::string_view text, std::size_t from)
{
#if defined(__SSE2__)
    if (from + 32 <= text.size()) {
        using line_end_detail::LineEndsIn16;
        const char* const at = text.data() + from;
        if (const std::uint32_t ends = LineEndsIn16(at) | LineEndsIn16(at + 16) << 16; ends != 0)
            return from + static_cast<std::size_t>(std::countr_zero(ends));
        return NextLineEnd(text, from + 32);
    }
#endif
    return NextLineEnd(text, from);
}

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
