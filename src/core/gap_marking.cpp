/*
 * Decides what marking a selection as a gap does and changes neither text nor file; the caller
 * carries out the outcome. The refusals come in a fixed order, an unnamed text before used-up
 * numbers, and SelectedText then supplies the clamped and narrowed selection.
 */
#include "gap_marking.h"

#include "cloze_text.h"

namespace vox {

GapMarkingOutcome markGap(std::string_view text, int start, int end, bool textNamed,
                          int nextGapNumber, bool numbersUsedUp) {
    GapMarkingOutcome out;
    if (!textNamed) {
        out.marking = GapMarking::TextUnnamed;
        return out;
    }
    if (numbersUsedUp) {
        out.marking = GapMarking::NumbersUsedUp;
        return out;
    }
    if (start == end) return out;
    const SelectedTextResult selected = SelectedText(text, start, end);
    out.selection = selected.selection;
    if (!selected.text.empty() && selected.text.front() == '@') {
        out.marking = GapMarking::AlreadyGap;
        return out;
    }
    std::string_view solution = selected.text;
    while (!solution.empty() && solution.front() == ' ') {
        // These blanks stay inside out.selection, which was narrowed at its end only.
        ++out.leadingBlanks;
        solution.remove_prefix(1);
    }
    // SelectedText cuts the text to its maximum length after narrowing, so a long selection can
    // end in blanks again here.
    while (!solution.empty() && solution.back() == ' ')
        solution.remove_suffix(1);
    out.marking = GapMarking::Mark;
    out.gapNumber = nextGapNumber;
    out.solution = solution;
    out.lastNumber = nextGapNumber >= maxGapNumber;
    return out;
}

} // namespace vox
