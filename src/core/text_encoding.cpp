/*
 * Turns bytes of unknown encoding into UTF-8 and reports which encoding was found. decodeText
 * looks for a byte-order mark, then tests the whole input as UTF-8, and falls back to Windows-1252
 * only when that fails. Both UTF-8 paths rely on sequenceAt: validUtf8 gives up at the first
 * position it refuses, while repairedUtf8 writes U+FFFD there and goes on.
 */
#include "text_encoding.h"

#include "codepage.h"

#include <cstdint>

namespace vox {
namespace {

constexpr char32_t replacement = 0xFFFD;

// The length of the valid UTF-8 sequence at `i`, 0 when there is none.
std::size_t sequenceAt(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    // The top bits of the lead byte give the length: 110 means two, 1110 three, 11110 four. A
    // stray continuation byte such as 0x80 fits none and gives 0.
    std::size_t len = (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    // The mask keeps the payload bits of the lead byte. For C3 A4 it leaves 3, and the loop makes
    // (3 << 6) | 0x24 = 0xE4.
    char32_t cp = b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    constexpr char32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < shortest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return len;
}

std::string repairedUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = sequenceAt(s, i);
        if (len == 0) {
            appendUtf8(out, replacement);
            // Skips a single byte, so valid text right after a broken one is kept.
            ++i;
        } else {
            out.append(s.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string utf16ToUtf8(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size());
    auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        const char16_t u = unit(i);
        // A high surrogate counts only with a whole low one behind it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < s.size()) {
            const char16_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u >= 0xD800 && u < 0xE000 ? replacement : char32_t(u));
    }
    if (i < s.size()) appendUtf8(out, replacement);
    return out;
}

} // namespace

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        // Runs of ASCII eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t word = 0;
            for (std::size_t k = 0; k < 8; ++k)
                word |= std::uint64_t(static_cast<unsigned char>(s[i + k])) << (8 * k);
            // A set top bit marks a non-ASCII byte somewhere in the block; sequenceAt then
            // advances by one character and the block test is tried again.
            if (word & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= n) break;
        const std::size_t len = sequenceAt(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

DecodedText decodeText(std::string_view bytes) {
    // substr shortens to what is there, so input shorter than the mark simply compares unequal.
    auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xEF\xBB\xBF")) return {repairedUtf8(bytes.substr(3)), TextEncoding::Utf8WithMark};
    if (starts("\xFF\xFE")) return {utf16ToUtf8(bytes.substr(2), false), TextEncoding::Utf16LE};
    if (starts("\xFE\xFF")) return {utf16ToUtf8(bytes.substr(2), true), TextEncoding::Utf16BE};
    if (validUtf8(bytes)) return {std::string(bytes), TextEncoding::Utf8};
    return {cp1252ToUtf8(bytes), TextEncoding::Windows1252};
}

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Utf8WithMark:
        return "UTF-8 mit BOM";
    case TextEncoding::Utf16LE:
        return "UTF-16 LE";
    case TextEncoding::Utf16BE:
        return "UTF-16 BE";
    case TextEncoding::Windows1252:
        return "Windows-1252";
    }
    return {};
}

} // namespace vox
