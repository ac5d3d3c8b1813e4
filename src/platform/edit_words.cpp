/*
 * Clamps the caret into the text, tries the whole piece around it first, and otherwise widens the
 * caret to a word with its trailing blanks.
 */
#include "edit_words.h"

#include <algorithm>

namespace vox::ui {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t';
}
bool lineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

TextRange doubleClickSelection(std::string_view text, int pos, WholePieces pieces) {
    const auto size = static_cast<int>(text.size());
    pos = std::clamp(pos, 0, size);
    if (!pieces.prefix.empty() && pieces.length > 0) {
        // The last piece beginning at or before the caret, if the caret touches it.
        const std::size_t at = text.rfind(pieces.prefix, static_cast<std::size_t>(pos));
        if (at != std::string_view::npos) {
            const int start = static_cast<int>(at);
            const int end = start + pieces.length;
            // A piece cut short by the end of the text does not count; its caret falls through to
            // the word rule.
            if (end <= size && pos <= end) return {start, end};
        }
    }
    auto inWord = [&](int i) { return !blank(text[i]) && !lineEnd(text[i]); };
    // For "ab  cd" and pos 1, start moves to 0, end to 2 and then over both blanks to 4. Line ends
    // stop all three loops.
    int start = pos, end = pos;
    while (start > 0 && inWord(start - 1))
        --start;
    while (end < size && inWord(end))
        ++end;
    while (end < size && blank(text[end]))
        ++end;
    return {start, end};
}

} // namespace vox::ui
