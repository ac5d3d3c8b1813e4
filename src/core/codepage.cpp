/*
 * Converts text between Windows-1252 and UTF-8 by way of Unicode code points. Both directions
 * share one table for the bytes 0x80 to 0x9F: decoding indexes it, encoding searches it, and
 * outside that block byte and code point are equal. Input that cannot be converted does not stop
 * the run; it becomes U+FFFD towards UTF-8 and a question mark towards Windows-1252.
 */
#include "codepage.h"

#include <array>

namespace vox {
namespace {

// Unicode of the bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves open.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t decode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        char16_t u = high[byte - 0x80];
        return u ? u : 0xFFFD;
    }
    return byte;
}

// Windows-1252 byte of a code point, or -1.
int encode(char32_t cp) {
    // Code points 0x80 to 0x9F are left out here: they are control characters, so U+0081 finds no
    // table entry and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < high.size(); ++i)
        if (high[i] != 0 && high[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

} // namespace

// The lead byte tells the length and each further byte carries six bits: U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        appendUtf8(out, decode(static_cast<unsigned char>(c)));
    return out;
}

bool cp1252CanHold(char32_t codePoint) {
    return encode(codePoint) >= 0;
}

std::string utf8ToCp1252(std::string_view text, bool* lossless) {
    std::string out;
    out.reserve(text.size());
    bool ok = true;
    std::size_t i = 0;
    while (i < text.size()) {
        // Without the cast a signed char above 0x7F would be negative and pass for ASCII below.
        auto b = static_cast<unsigned char>(text[i]);
        int len = b < 0x80           ? 1
                  : (b >> 5) == 0x6  ? 2
                  : (b >> 4) == 0xE  ? 3
                  : (b >> 3) == 0x1E ? 4
                                     : 0;
        char32_t cp = 0;
        bool valid = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
        if (valid) {
            // The mask strips the length bits from the lead byte. For C3 BC it is 0x1F, leaving 3;
            // shifted by six and joined with 0x3C this gives U+00FC.
            cp = len == 1 ? b : static_cast<char32_t>(b & (0x7F >> len));
            for (int k = 1; k < len; ++k) {
                auto cb = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if ((cb & 0xC0) != 0x80) {
                    valid = false;
                    break;
                }
                cp = (cp << 6) | (cb & 0x3F);
            }
            // Overlong forms and surrogates are not valid UTF-8.
            constexpr char32_t shortest[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (valid && (cp < shortest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
                valid = false;
        }
        int byte = valid ? encode(cp) : -1;
        if (byte < 0) {
            ok = false;
            out += '?';
        } else {
            out += static_cast<char>(byte);
        }
        // A malformed sequence advances one byte only, so decoding can pick up again at the next
        // lead byte; a cut-off E2 82 gives two question marks. A valid character without a
        // Windows-1252 byte is skipped whole and gives one.
        i += valid ? static_cast<std::size_t>(len) : 1;
    }
    if (lossless) *lossless = ok;
    return out;
}

} // namespace vox
