#pragma once
// Where the line feeds and NULs of some bytes stand, found 64 bytes at a time, so that
// lines can be found and counted without looking at their bytes again.

#include "vectors.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vox {

class LineMap {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // Classifies every byte of `data`. Keeps its buffers from one call to the next.
    void build(std::string_view data, Vectors vectors = bestVectors());

    // Whether a carriage return stands anywhere but right before a line feed.
    bool loneCarriageReturn() const { return loneCr_; }

    // The first line feed (NUL) at or after `from`; npos when there is none.
    std::size_t nextLineFeed(std::size_t from) const { return next(lf_, from); }
    std::size_t nextNul(std::size_t from) const { return next(nul_, from); }
    // The last line feed before `before`; npos when there is none.
    std::size_t previousLineFeed(std::size_t before) const {
        before = before < size_ ? before : size_;
        if (before == 0) return npos;
        std::size_t w = (before - 1) / wordBits;
        std::uint64_t word = lf_[w] & below(before - w * wordBits);
        while (word == 0) {
            if (w == 0) return npos;
            word = lf_[--w];
        }
        return w * wordBits + wordBits - 1 - static_cast<std::size_t>(std::countl_zero(word));
    }
    // The line feeds in [from, to).
    std::size_t lineFeeds(std::size_t from, std::size_t to) const {
        return from < to ? lineFeedsBefore(to) - lineFeedsBefore(from) : 0;
    }

    // Set bits without a library call where the processor's own count is not assumed.
    static std::size_t bitCount(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<std::size_t>((x * 0x0101010101010101u) >> 56);
    }

    // The line feeds from `from` on, one after the other. Works on its own copy of the
    // word it is in, so that a loop keeps it in registers.
    class Cursor {
    public:
        Cursor(const LineMap& map, std::size_t from)
            : words_(map.lf_.data()), count_(from < map.size_ ? map.lf_.size() : 0),
              word_(from / wordBits),
              bits_(count_ != 0 ? words_[word_] & ~below(from % wordBits) : 0) {}
        // The next line feed; npos when there is none.
        std::size_t next() {
            while (bits_ == 0) {
                if (++word_ >= count_) return npos;
                bits_ = words_[word_];
            }
            const std::size_t at =
                word_ * wordBits + static_cast<std::size_t>(std::countr_zero(bits_));
            bits_ &= bits_ - 1;
            return at;
        }

    private:
        const std::uint64_t* words_;
        std::size_t count_, word_;
        std::uint64_t bits_;
    };

private:
    static constexpr std::size_t wordBits = 64;

    // The bits below `bit` (none for 0, all of them for 64).
    static std::uint64_t below(std::size_t bit) {
        return bit >= wordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << bit) - 1;
    }
    std::size_t lineFeedsBefore(std::size_t at) const {
        at = at < size_ ? at : size_;
        const std::size_t w = at / wordBits;
        return counted_[w] + bitCount(lf_[w] & below(at % wordBits));
    }
    std::size_t next(const std::vector<std::uint64_t>& bits, std::size_t from) const {
        if (from >= size_) return npos;
        std::size_t w = from / wordBits;
        std::uint64_t word = bits[w] & ~below(from % wordBits);
        while (word == 0) {
            if (++w == bits.size()) return npos; // the last word is 0
            word = bits[w];
        }
        return w * wordBits + static_cast<std::size_t>(std::countr_zero(word));
    }

    template <class Level> void classifyAll(std::string_view data);
    void classifyAllAvx2(std::string_view data);

    std::size_t size_ = 0;
    // Bit i of word w: byte 64 * w + i; one word of zeros more than the bytes need.
    std::vector<std::uint64_t> lf_, nul_;
    std::vector<std::size_t> counted_; // the line feeds before each word
    bool loneCr_ = false;
};

} // namespace vox
