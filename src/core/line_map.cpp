#include "line_map.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(VOX_AVX2)
#include <immintrin.h>
#endif

namespace vox {
namespace {

// The line feeds, NULs and carriage returns among 64 bytes, as bits.
struct Classes {
    std::uint64_t lf = 0, nul = 0, cr = 0;
};

Classes classify(const char* p, std::size_t size) {
    Classes c;
    for (std::size_t i = 0; i < size; ++i) {
        c.lf |= std::uint64_t{p[i] == '\n'} << i;
        c.nul |= std::uint64_t{p[i] == '\0'} << i;
        c.cr |= std::uint64_t{p[i] == '\r'} << i;
    }
    return c;
}

// Each level classifies 64 bytes at a time.
struct Plain {
    static Classes classify64(const char* p) { return classify(p, 64); }
    static std::size_t count(std::uint64_t bits) { return LineMap::bitCount(bits); }
};

#if defined(__SSE2__)
struct Sse2 {
    static Classes classify64(const char* p) {
        const __m128i lf = _mm_set1_epi8('\n'), nul = _mm_setzero_si128(), cr = _mm_set1_epi8('\r');
        auto bits = [](__m128i equal, int shift) {
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(equal))} << shift;
        };
        Classes c;
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            c.lf |= bits(_mm_cmpeq_epi8(v, lf), 16 * i);
            c.nul |= bits(_mm_cmpeq_epi8(v, nul), 16 * i);
            c.cr |= bits(_mm_cmpeq_epi8(v, cr), 16 * i);
        }
        return c;
    }
    static std::size_t count(std::uint64_t bits) { return LineMap::bitCount(bits); }
};
#endif

#if defined(VOX_AVX2)
struct Avx2 {
    [[gnu::target("avx2")]] static Classes classify64(const char* p) {
        const __m256i lf = _mm256_set1_epi8('\n'), nul = _mm256_setzero_si256(),
                      cr = _mm256_set1_epi8('\r');
        Classes c;
        for (int i = 0; i < 2; ++i) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
            const int shift = 32 * i;
            c.lf |=
                std::uint64_t{static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lf)))}
                << shift;
            c.nul |= std::uint64_t{static_cast<unsigned>(
                         _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, nul)))}
                     << shift;
            c.cr |=
                std::uint64_t{static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, cr)))}
                << shift;
        }
        return c;
    }
    [[gnu::target("popcnt")]] static std::size_t count(std::uint64_t bits) {
        return static_cast<std::size_t>(__builtin_popcountll(bits));
    }
};
#endif

} // namespace

template <class Level> void LineMap::classifyAll(std::string_view data) {
    // A carriage return is alone when no line feed follows it, which for the last byte
    // of a word the next word tells.
    std::uint64_t lone = 0, lastCr = 0, lastLf = 0;
    std::size_t counted = 0;
    auto store = [&](std::size_t w, const Classes& c) {
        lf_[w] = c.lf;
        nul_[w] = c.nul;
        counted_[w] = counted;
        counted += Level::count(c.lf);
        lone |= lastCr & ~((lastLf >> 1) | (c.lf << 63));
        lastCr = c.cr;
        lastLf = c.lf;
    };
    const std::size_t full = size_ / wordBits;
    for (std::size_t w = 0; w < full; ++w)
        store(w, Level::classify64(data.data() + w * wordBits));
    for (std::size_t w = full; w < lf_.size(); ++w) { // the rest, and the word of zeros
        const std::size_t begin = std::min(w * wordBits, size_);
        store(w, classify(data.data() + begin, size_ - begin));
    }
    lone |= lastCr & ~(lastLf >> 1);
    loneCr_ = lone != 0;
}

#if defined(VOX_AVX2)
// The whole loop compiled for the wider instructions, so that they are inlined.
[[gnu::target("avx2,popcnt"), gnu::flatten]] void LineMap::classifyAllAvx2(std::string_view data) {
    classifyAll<Avx2>(data);
}
#endif

void LineMap::build(std::string_view data, Vectors vectors) {
    size_ = data.size();
    const std::size_t words = (size_ + wordBits - 1) / wordBits + 1;
    lf_.resize(words);
    nul_.resize(words);
    counted_.resize(words);
    switch (vectors) {
#if defined(VOX_AVX2)
    case Vectors::Avx2:
        classifyAllAvx2(data);
        return;
#endif
#if defined(__SSE2__)
    case Vectors::Sse2:
        classifyAll<Sse2>(data);
        return;
#endif
    default:
        classifyAll<Plain>(data);
    }
}

} // namespace vox
