// The DOS generation's texts are in code page 850; ours in Windows-1252. Both
// hold all of Latin-1, so most characters move one to one; the rest become a
// plain character that reads the same (box lines to + - |, the others to "_").

#include "codepage.h"

#include <array>

namespace vox {
namespace {

// Unicode of the code page 850 bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> dosHigh = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Plain stand-ins for the Windows-1252 bytes 0x80..0x9F (typographic marks and a
// few letters code page 850 lacks). 0x83 (f-hook) exists in both and is mapped apart.
constexpr std::array<char, 32> windowsHighPlain = {
    'E', '_',  ',',  'f', '"', '.', '+', '+', '^', '%', 'S', '<', 'O', '_', 'Z', '_',
    '_', '\'', '\'', '"', '"', '*', '-', '-', '~', 'T', 's', '>', 'o', '_', 'z', 'Y'};

constexpr char plainForDos(char16_t u) {
    switch (u) {
    case 0x2500: // single and double horizontal lines
    case 0x2550:
        return '-';
    case 0x2502: // single and double vertical lines
    case 0x2551:
        return '|';
    case 0x0131: // dotless i
        return 'i';
    default:
        break;
    }
    if (u >= 0x2500 && u <= 0x257F) return '+'; // corners and junctions
    return '_';                                 // blocks, shades, double low line
}

using Table = std::array<unsigned char, 256>;

constexpr Table makeOemToAnsi() {
    Table t{};
    for (unsigned b = 0; b < 0x80; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (unsigned b = 0x80; b < 0x100; ++b) {
        char16_t u = dosHigh[b - 0x80];
        if (u >= 0xA0 && u <= 0xFF)
            t[b] = static_cast<unsigned char>(u);
        else if (u == 0x0192)
            t[b] = 0x83;
        else
            t[b] = static_cast<unsigned char>(plainForDos(u));
    }
    return t;
}

constexpr Table makeAnsiToOem() {
    Table t{};
    for (unsigned b = 0; b < 0x80; ++b)
        t[b] = static_cast<unsigned char>(b);
    for (unsigned b = 0x80; b < 0xA0; ++b)
        t[b] = static_cast<unsigned char>(windowsHighPlain[b - 0x80]);
    for (unsigned i = 0; i < dosHigh.size(); ++i) {
        char16_t u = dosHigh[i];
        if (u >= 0xA0 && u <= 0xFF) t[u] = static_cast<unsigned char>(0x80 + i);
        if (u == 0x0192) t[0x83] = static_cast<unsigned char>(0x80 + i);
    }
    return t;
}

constexpr Table oemTable = makeOemToAnsi();
constexpr Table ansiTable = makeAnsiToOem();

// Every character of Latin-1 is in code page 850, so Windows -> DOS -> Windows
// keeps all of 0xA0..0xFF.
constexpr bool latin1RoundTrips() {
    for (unsigned b = 0xA0; b < 0x100; ++b)
        if (oemTable[ansiTable[b]] != b || ansiTable[b] < 0x80) return false;
    return oemTable[ansiTable[0x83]] == 0x83;
}
static_assert(latin1RoundTrips());

} // namespace

char oemToAnsi(char c) {
    return static_cast<char>(oemTable[static_cast<unsigned char>(c)]);
}

char ansiToOem(char c) {
    return static_cast<char>(ansiTable[static_cast<unsigned char>(c)]);
}

std::string oemToAnsi(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = oemToAnsi(c);
    return out;
}

std::string ansiToOem(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = ansiToOem(c);
    return out;
}

} // namespace vox
