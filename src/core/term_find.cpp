#include "term_find.h"

#include "byte_vectors.h"
#include "text.h"

#include <bit>

namespace vox {
namespace {

// How each byte folds, and for each folded byte the one other byte folding to it (itself
// when none): made once per setting, as a finder is made for each term of every search.
struct Folding {
    std::array<unsigned char, 256> fold{};
    std::array<unsigned char, 256> other{};
};

Folding makeFolding(bool matchCase) {
    std::string bytes(256, '\0');
    for (std::size_t b = 0; b < bytes.size(); ++b)
        bytes[b] = static_cast<char>(b);
    if (!matchCase) bytes = UpperText(bytes);
    Folding f;
    for (std::size_t b = 0; b < 256; ++b) {
        f.fold[b] = static_cast<unsigned char>(bytes[b]);
        f.other[b] = static_cast<unsigned char>(b);
    }
    for (std::size_t b = 0; b < 256; ++b)
        if (f.fold[b] != b) f.other[f.fold[b]] = static_cast<unsigned char>(b);
    return f;
}

const Folding& folding(bool matchCase) {
    static const Folding exact = makeFolding(true);
    static const Folding upper = makeFolding(false);
    return matchCase ? exact : upper;
}

// The bytes that fold to `c`: itself, and the one other byte folding to it, if any.
void preimages(bool matchCase, unsigned char c, unsigned char out[2]) {
    out[0] = c;
    out[1] = folding(matchCase).other[c];
}

} // namespace

std::array<unsigned char, 256> foldTable(bool matchCase) {
    return folding(matchCase).fold;
}

TermFinder::TermFinder(std::string_view term, bool matchCase)
    : term_(matchCase ? std::string(term) : UpperText(term)), matchCase_(matchCase),
      fold_(foldTable(matchCase)) {
    if (!term_.empty()) {
        preimages(matchCase, static_cast<unsigned char>(term_.front()), first_);
        preimages(matchCase, static_cast<unsigned char>(term_.back()), last_);
    }
}

bool TermFinder::matchesAt(const char* at) const {
    for (std::size_t i = 0; i < term_.size(); ++i)
        if (fold_[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>(term_[i]))
            return false;
    return true;
}

bool TermFinder::occursIn(std::string_view text) const {
    if (term_.size() > text.size()) return false;
    for (std::size_t p = 0; p + term_.size() <= text.size(); ++p)
        if (matchesAt(text.data() + p)) return true;
    return false;
}

bool TermFinder::equals(std::string_view text) const {
    return text.size() == term_.size() && matchesAt(text.data());
}

// `Bytes::width` starting positions at a time, from `p` on as far as whole blocks reach:
// the first and the last character of the term must both fit before the whole term is
// compared (a term of one character fits when its first does). True with `p` where the
// term begins; false with `p` where the blocks ended.
template <class Bytes>
[[gnu::always_inline]] inline bool TermFinder::findInBlocks(std::string_view data,
                                                            std::size_t& p) const {
    const std::size_t m = term_.size(), starts = data.size() - m + 1;
    const char* d = data.data();
    const auto f0 = static_cast<char>(first_[0]), f1 = static_cast<char>(first_[1]);
    const auto l0 = static_cast<char>(last_[0]), l1 = static_cast<char>(last_[1]);
    if (m == 1) {
        for (; p + Bytes::width <= starts; p += Bytes::width) {
            const std::uint32_t mask = Bytes::equal(d + p, f0) | Bytes::equal(d + p, f1);
            if (mask != 0) {
                p += static_cast<std::size_t>(std::countr_zero(mask));
                return true;
            }
        }
        return false;
    }
    for (; p + Bytes::width <= starts; p += Bytes::width) {
        const char* a = d + p;
        const char* b = a + m - 1;
        for (std::uint32_t mask = (Bytes::equal(a, f0) | Bytes::equal(a, f1)) &
                                  (Bytes::equal(b, l0) | Bytes::equal(b, l1));
             mask != 0; mask &= mask - 1) {
            const std::size_t at = p + static_cast<std::size_t>(std::countr_zero(mask));
            if (matchesAt(d + at)) {
                p = at;
                return true;
            }
        }
    }
    return false;
}

#if defined(VOX_AVX2)
// Compiled for the wider instructions, so that they are inlined.
[[gnu::target("avx2"), gnu::flatten]] bool TermFinder::findInBlocksAvx2(std::string_view data,
                                                                        std::size_t& p) const {
    return findInBlocks<Avx2Bytes>(data, p);
}
#endif

std::size_t TermFinder::find(std::string_view data, std::size_t from, Vectors vectors) const {
    const std::size_t m = term_.size();
    if (m == 0 || m > data.size() || from > data.size() - m) return npos;
    std::size_t p = from;
    switch (vectors) {
#if defined(VOX_AVX2)
    case Vectors::Avx2:
        if (findInBlocksAvx2(data, p)) return p;
        [[fallthrough]]; // the rest sixteen at a time
#endif
#if defined(__SSE2__)
    case Vectors::Sse2:
        if (findInBlocks<Sse2Bytes>(data, p)) return p;
        break;
#endif
    default:
        break;
    }
    const char* d = data.data();
    const std::size_t starts = data.size() - m + 1;
    const auto firstFolded = static_cast<unsigned char>(term_.front());
    for (; p < starts; ++p)
        if (fold_[static_cast<unsigned char>(d[p])] == firstFolded && matchesAt(d + p)) return p;
    return npos;
}

} // namespace vox
