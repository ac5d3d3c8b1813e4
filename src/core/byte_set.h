#pragma once
// A set of bytes to look for in a text. find_first_of asks memchr of the set for every
// byte of the text; a table answers each byte at once, which is what long texts need.

#include <array>
#include <cstddef>
#include <string_view>

namespace vox {

class ByteSet {
public:
    constexpr ByteSet() = default;
    constexpr explicit ByteSet(std::string_view bytes) {
        for (char c : bytes)
            add(c);
    }

    constexpr void add(char c) { in_[static_cast<unsigned char>(c)] = true; }
    constexpr bool contains(char c) const { return in_[static_cast<unsigned char>(c)]; }

    // The first position at or after `from` whose byte is in the set; npos when none.
    constexpr std::size_t findIn(std::string_view text, std::size_t from = 0) const {
        for (std::size_t i = from; i < text.size(); ++i)
            if (contains(text[i])) return i;
        return std::string_view::npos;
    }

private:
    std::array<bool, 256> in_{};
};

} // namespace vox
