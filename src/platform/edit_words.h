#pragma once
// What a double click selects in a multi-line edit, the same in every backend.

#include "controls.h"

#include <string_view>

namespace vox::ui {

// Pieces of an edit's text that a double click takes whole: each begins with
// `prefix` and runs `length` characters (none while the prefix is empty).
struct WholePieces {
    std::string_view prefix;
    int length = 0;
};

// The characters a double click at caret position `pos` of `text` selects. On a
// piece, from its first character to the caret behind its last, exactly the piece.
// Elsewhere a word as the Windows edit control takes it: what stands between
// blanks (or line ends), with the blanks behind it.
TextRange doubleClickSelection(std::string_view text, int pos, WholePieces pieces);

} // namespace vox::ui
