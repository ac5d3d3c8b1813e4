#pragma once
// What the selection of a cloze text's edit control means: the gap marker it
// covers, or the text it holds (a picture's file name). Both narrow the selection
// by its trailing blanks, which the caller hands back to the control.

#include <string>
#include <string_view>

namespace vox {

struct TextSelection {
    int start = 0, end = 0; // characters [start, end) of the text
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

struct GapSelection {
    int gapNumber = 0; // 0: the selection is no gap marker
    TextSelection selection;
};

struct SelectedTextResult {
    std::string text;            // at most 255 characters
    TextSelection selection;     // narrowed
    bool emptySelection = false; // nothing was selected: the caller tells the user
};

// The positions are clamped to the text; an end before the start is swapped.
// The number is read from the selection plus the one character behind it (NUL
// behind the text's end), at most 255 characters: "@" first, "#" sixth from the
// end and the four characters behind it a whole number.
GapSelection GapNumberOfSelection(std::string_view text, int start, int end);
SelectedTextResult SelectedText(std::string_view text, int start, int end);

} // namespace vox
