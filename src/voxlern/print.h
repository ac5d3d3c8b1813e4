#pragma once
// The commands of the menu "Drucken": lessons, questionnaires and cloze texts on
// the printer, and the page set-up.

namespace vox::hub {

struct HubContext;

// Menu commands 301..307; false for any other id.
bool printCommand(HubContext& ctx, int id);

// The lesson or cloze text named by lesson.currentFileName on the printer: the
// print dialog, then page after page with the abort dialog DRUCK_ABBRECHEN.
void PrintLesson(HubContext& ctx, bool sideBySide, bool questionnaire);
void PrintClozeText(HubContext& ctx, bool withGaps);

// Page set-up dialog DRUCKERSETUPDIALOG (307).
void PageSetup(HubContext& ctx);

} // namespace vox::hub
