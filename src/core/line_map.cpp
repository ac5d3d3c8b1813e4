#include "line_map.h"

#include "byte_vectors.h"

#include <algorithm>
#include <type_traits>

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

// 64 bytes, `Bytes::width` at a time (one at a time for void).
template <class Bytes> [[gnu::always_inline]] inline Classes classify64(const char* p) {
    if constexpr (std::is_void_v<Bytes>) {
        return classify(p, 64);
    } else {
        Classes c;
        for (std::size_t i = 0; i < 64; i += Bytes::width) {
            c.lf |= std::uint64_t{Bytes::equal(p + i, '\n')} << i;
            c.nul |= std::uint64_t{Bytes::equal(p + i, '\0')} << i;
            c.cr |= std::uint64_t{Bytes::equal(p + i, '\r')} << i;
        }
        return c;
    }
}

} // namespace

template <class Bytes> void LineMap::classifyAll(std::string_view data) {
    // A carriage return is alone when no line feed follows it, which for the last byte
    // of a word the next word tells.
    std::uint64_t lone = 0, lastCr = 0, lastLf = 0;
    std::size_t counted = 0;
    const std::size_t full = size_ / wordBits;
    for (std::size_t w = 0; w < lf_.size(); ++w) {
        // The last words: the rest of the bytes, and the word of zeros.
        const std::size_t begin = std::min(w * wordBits, size_);
        const Classes c = w < full ? classify64<Bytes>(data.data() + begin)
                                   : classify(data.data() + begin, size_ - begin);
        lf_[w] = c.lf;
        nul_[w] = c.nul;
        counted_[w] = counted;
        counted += bitCount(c.lf);
        lone |= lastCr & ~((lastLf >> 1) | (c.lf << 63));
        lastCr = c.cr;
        lastLf = c.lf;
    }
    lone |= lastCr & ~(lastLf >> 1);
    loneCr_ = lone != 0;
}

#if defined(VOX_AVX2)
// The whole loop compiled for the wider instructions, so that they are inlined (and the
// bit count becomes one instruction).
[[gnu::target("avx2,popcnt"), gnu::flatten]] void LineMap::classifyAllAvx2(std::string_view data) {
    classifyAll<Avx2Bytes>(data);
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
        classifyAll<Sse2Bytes>(data);
        return;
#endif
    default:
        classifyAll<void>(data);
    }
}

} // namespace vox
