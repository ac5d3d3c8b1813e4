#pragma once
// The encoding of a text file from elsewhere (a spreadsheet's export, a word list):
// UTF-8 with or without byte-order mark, UTF-16 with mark, anything else taken as
// Windows-1252. The text comes back as UTF-8.

#include <string>
#include <string_view>

namespace vox {

enum class TextEncoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

struct DecodedText {
    std::string text; // UTF-8, without the mark
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes the bytes. Broken UTF-16 (an odd last byte, a lone surrogate) and invalid
// UTF-8 after a UTF-8 mark become U+FFFD.
DecodedText decodeText(std::string_view bytes);

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool validUtf8(std::string_view bytes);

// The German name of an encoding, for the preview ("UTF-8", "Windows-1252").
std::string_view encodingName(TextEncoding encoding);

} // namespace vox
