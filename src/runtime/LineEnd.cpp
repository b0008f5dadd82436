#include "runtime/LineEnd.h"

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
// Each search moves in whole steps while a step lies inside the text, then walks the rest.
std::size_t nextLineEndSse2(std::string_view text, std::size_t from)
{
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; from + 16 <= text.size(); from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf))));
        if (ends != 0)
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

} // namespace

std::size_t NextLineEnd(std::string_view text, std::size_t from)
{
#if defined(__x86_64__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    return hasAvx2 ? nextLineEndAvx2(text, from) : nextLineEndSse2(text, from);
#else
    return nextLineEndByWalking(text, from);
#endif
}

} // namespace runtime
