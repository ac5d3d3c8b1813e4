#pragma once
// Code pages of the files: Windows-1252 for everything of the Windows generation,
// code page 850 (Western European DOS) for the DOS generation.

#include <string>
#include <string_view>

namespace vox {

// Windows-1252 bytes to UTF-8. The five bytes 1252 leaves undefined map to U+FFFD.
std::string cp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252. Returns false in `lossless` (when given) if a character
// has no Windows-1252 form or the input is not valid UTF-8; such characters become "?".
std::string utf8ToCp1252(std::string_view text, bool* lossless = nullptr);

// Appends the UTF-8 form of one Unicode code point (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Whether one Unicode code point has a Windows-1252 form.
bool cp1252CanHold(char32_t codePoint);

// DOS (code page 850) <-> Windows-1252, byte for byte. Characters without a
// counterpart become the nearest plain character or "_", as the old conversion did.
char oemToAnsi(char c);
char ansiToOem(char c);
std::string oemToAnsi(std::string_view text);
std::string ansiToOem(std::string_view text);

} // namespace vox
