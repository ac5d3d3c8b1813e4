// The password is stored with its letters replaced by bytes that never occur in
// a typed password: control bytes (not CR, LF or 26, so the line stays one line),
// DEL, the five bytes Windows-1252 leaves undefined and typographic marks a
// password field does not accept. Everything else is stored as it is.

#include "configuration.h"

#include <array>

namespace vox {
namespace {

// Substitutes of A..Z, then a..z.
constexpr std::array<unsigned char, 52> substitute = {
    0x0E, 0x0F, 0x04, 0x9D, 0x82, 0x08, 0x1D, 0x97, 0x85, 0x0B, 0x92, 0x09, 0x10,
    0x07, 0x05, 0x11, 0x17, 0x8F, 0x86, 0x12, 0x96, 0x95, 0x84, 0x14, 0x90, 0x99,
    0x19, 0x1E, 0x81, 0x9B, 0x88, 0x1C, 0x06, 0x91, 0x01, 0x93, 0x03, 0x89, 0x98,
    0x13, 0x16, 0x18, 0x02, 0x0C, 0x87, 0x1B, 0x1F, 0x94, 0x15, 0x8B, 0x7F, 0x8D};

constexpr int letterIndex(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    return -1;
}

constexpr char letterAt(int index) {
    return static_cast<char>(index < 26 ? 'A' + index : 'a' + (index - 26));
}

// For every byte: the letter index it stands for, or -1.
constexpr std::array<int, 256> makeInverse() {
    std::array<int, 256> inverse{};
    for (int& i : inverse)
        i = -1;
    for (int i = 0; i < 52; ++i)
        inverse[substitute[static_cast<std::size_t>(i)]] = i;
    return inverse;
}
constexpr std::array<int, 256> inverse = makeInverse();

constexpr bool tableSound() {
    for (int i = 0; i < 52; ++i) {
        unsigned char s = substitute[static_cast<std::size_t>(i)];
        if (inverse[s] != i || letterIndex(s) >= 0 || s == 0 || s == 10 || s == 13 || s == 26)
            return false;
    }
    return true;
}
static_assert(tableSound(), "substitutes must be distinct non-letters and keep the line intact");

} // namespace

bool passwordCharAllowed(char c) {
    auto b = static_cast<unsigned char>(c);
    return b != 0 && inverse[b] < 0;
}

std::string EncipherPassword(std::string_view password) {
    std::string out(password.empty() ? passwordPlaceholder : password);
    for (char& c : out) {
        int i = letterIndex(static_cast<unsigned char>(c));
        if (i >= 0) c = static_cast<char>(substitute[static_cast<std::size_t>(i)]);
    }
    return out;
}

// No rule here tells another writer's enciphered placeholder from a password: the
// cipher leaves every non-letter as it is, so any line without letters is what some
// password that can be typed enciphers to. Only our own placeholder means "none".
std::string DecipherPassword(std::string_view stored) {
    std::string out(stored);
    for (char& c : out) {
        int i = inverse[static_cast<unsigned char>(c)];
        if (i >= 0) c = letterAt(i);
    }
    if (out == passwordPlaceholder) return {};
    return out;
}

} // namespace vox
