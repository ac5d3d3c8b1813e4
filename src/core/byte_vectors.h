#pragma once
// The one vector operation the byte scans need, 16 or 32 bytes at a time: loops are
// written once over `Bytes` and compiled for each width (the wider one inside a function
// marked for it, see vectors.h). Only pointers and bits cross the functions, so that
// nothing depends on how vectors are passed where the wider instructions are off.

#include "vectors.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(VOX_AVX2)
#include <immintrin.h>
#endif

namespace vox {

#if defined(__SSE2__)
struct Sse2Bytes {
    static constexpr std::size_t width = 16;
    // Bit i: whether p[i] is c.
    static std::uint32_t equal(const char* p, char c) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c))));
    }
};
#endif

#if defined(VOX_AVX2)
struct Avx2Bytes {
    static constexpr std::size_t width = 32;
    [[gnu::target("avx2")]] static std::uint32_t equal(const char* p, char c) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(c))));
    }
};
#endif

} // namespace vox
