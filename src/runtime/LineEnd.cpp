#include "runtime/LineEnd.h"

#include <atomic>
#include <bit>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace runtime {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

std::size_t nextLineEndByWalking(std::string_view text, std::size_t from)
{
    while (from < text.size() && !isLineEnd(text[from]))
        ++from;
    return from;
}

#if defined(__x86_64__)
// The CRs and LFs among the 16 bytes at `at`: a bit each, the first lowest.
std::uint32_t lineEndsIn16(const char* at)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
}

// Each search moves in whole steps while a step lies inside the text, then walks the rest.
std::size_t nextLineEndSse2(std::string_view text, std::size_t from)
{
    for (; from + 16 <= text.size(); from += 16) {
        if (const std::uint32_t ends = lineEndsIn16(text.data() + from); ends != 0)
            return from + static_cast<std::size_t>(std::countr_zero(ends));
    }
    return nextLineEndByWalking(text, from);
}

__attribute__((target("avx2"))) std::size_t nextLineEndAvx2(std::string_view text, std::size_t from)
{
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i lf = _mm256_set1_epi8('\n');
    for (; from + 32 <= text.size(); from += 32) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text.data() + from));
        const auto ends = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(bytes, cr), _mm256_cmpeq_epi8(bytes, lf))));
        if (ends != 0)
            return from + static_cast<std::size_t>(std::countr_zero(ends));
    }
    return nextLineEndSse2(text, from);
}
#endif

using LineEndSearch = std::size_t(std::string_view, std::size_t);

std::size_t chooseLineEndSearch(std::string_view text, std::size_t from);

// The search this processor runs, chosen at the first call: a reader asks for every line's end,
// and a test on each call costs more than the search of a short line. Set before any start-up code
// runs, so a search made while the program starts is answered too.
std::atomic<LineEndSearch*> lineEndSearch{chooseLineEndSearch};

std::size_t chooseLineEndSearch(std::string_view text, std::size_t from)
{
#if defined(__x86_64__)
    __builtin_cpu_init(); // the processor's features may not be known yet while the program starts
    LineEndSearch* const search = __builtin_cpu_supports("avx2") ? nextLineEndAvx2 : nextLineEndSse2;
#else
    LineEndSearch* const search = nextLineEndByWalking;
#endif
    lineEndSearch.store(search, std::memory_order_relaxed);
    return search(text, from);
}

} // namespace

std::size_t NextLineEnd(std::string_view text, std::size_t from)
{
    return lineEndSearch.load(std::memory_order_relaxed)(text, from);
}

} // namespace runtime
