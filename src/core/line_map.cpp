#include "line_map.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vox {
namespace {

// The bytes' line feeds, NULs and carriage returns among 64 bytes, as bits.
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

#if defined(__SSE2__)
Classes classify64(const char* p) {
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
#endif

} // namespace

void LineMap::build(std::string_view data, bool portable) {
    size_ = data.size();
    const std::size_t words = (size_ + wordBits - 1) / wordBits + 1;
    lf_.resize(words);
    nul_.resize(words);
    counted_.resize(words);
    std::uint64_t lone = 0;
    std::size_t counted = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const std::size_t begin = w * wordBits;
        const char* p = data.data() + std::min(begin, size_);
        const std::size_t size = begin < size_ ? std::min(wordBits, size_ - begin) : 0;
        Classes c;
#if defined(__SSE2__)
        if (!portable && size == wordBits)
            c = classify64(p);
        else
#endif
            c = classify(p, size);
        lf_[w] = c.lf;
        nul_[w] = c.nul;
        counted_[w] = counted;
        counted += bitCount(c.lf);
        const bool nextIsLf = begin + size < size_ && data[begin + size] == '\n';
        lone |= c.cr & ~((c.lf >> 1) | (std::uint64_t{nextIsLf} << 63));
    }
#if !defined(__SSE2__)
    (void)portable;
#endif
    loneCr_ = lone != 0;
}

} // namespace vox
