#pragma once
// What marking the selected text of a cloze text as a gap does: whether it may, the
// selection the marker replaces and the solution the new gap is given.

#include "gap_selection.h"

#include <string>
#include <string_view>

namespace vox {

enum class GapMarking {
    TextUnnamed,     // a text without a file name has no gap contents yet
    NumbersUsedUp,   // the last gap number was handed out
    NothingSelected, // nothing to do
    AlreadyGap,      // the selection begins with '@': a marker is there
    Mark,            // the marker replaces the selection, the solution is stored
};

struct GapMarkingOutcome {
    GapMarking marking = GapMarking::NothingSelected;
    TextSelection selection; // AlreadyGap and Mark: without its trailing blanks
    int gapNumber = 0;       // Mark: the new gap's number
    std::string solution;    // Mark: the selected text without blanks at either end
    int leadingBlanks = 0;   // Mark: the blanks dropped at the front, a beep each
    bool lastNumber = false; // Mark: the gap takes the highest number there is
};

// The selection [start, end) of `text` made a gap with the number `nextGapNumber`
// when the text has a file name and the numbers are not used up.
GapMarkingOutcome markGap(std::string_view text, int start, int end, bool textNamed,
                          int nextGapNumber, bool numbersUsedUp);

} // namespace vox
