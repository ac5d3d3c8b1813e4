#pragma once
// The solutions of one gap of a cloze text, for the cloze editor and the cloze
// quiz: the first solution and the dialog ZUSATZLOESUNGEN that adds and deletes
// solutions in the gap-contents file.

#include "core/configuration.h"
#include "platform/ui.h"

#include <string>
#include <string_view>

namespace vox {

// The message for a selection that is no gap. The caller puts the caret of its
// text at the start afterwards.
void ShowMarkGap(ui::Ui& ui);

// The message for a gap-contents file that cannot be read.
void ReportGapContentsLoadFailure(ui::Ui& ui);

// The first solution of a gap; empty when it has none. A gap-contents file that
// cannot be read is reported and gives the empty text.
std::string FirstSolution(ui::Ui& ui, int gapNumber, std::string_view clozeFileName);

enum class SolutionsOutcome {
    Edited, // the dialog ran
    NoGap,  // the number is no gap: ShowMarkGap was shown, the caret goes to the start
};

// ZUSATZLOESUNGEN for one gap of the cloze text. Adding and deleting need the
// password when one is set; deletions are written at once, additions on OK.
SolutionsOutcome EditSolutions(ui::Ui& ui, const Configuration& config,
                               std::string_view clozeFileName, int gapNumber);

} // namespace vox
