#pragma once
// The commands of the menu "Drucken": lessons, questionnaires and cloze texts on
// the printer, and the page set-up.

#include "core/configuration.h"
#include "platform/printer.h"

namespace vox::hub {

struct HubContext;

// The main menu's print commands; false for any other id.
bool printCommand(HubContext& ctx, ui::ControlId id);

// The lesson or cloze text named by lesson.currentFileName on the printer: the
// print dialog, then page after page with the abort dialog DRUCK_ABBRECHEN.
void PrintLesson(HubContext& ctx, bool sideBySide, bool questionnaire);
void PrintClozeText(HubContext& ctx, bool withGaps);

// The configured print font as the printer takes it: none is the printer's own.
ui::FontChoice printFontOf(const FontDescription& font);
// The line positions a page of the printer offers in its selected font.
int linesOnPage(const ui::Printer& printer, int lineSpacing);

// Page set-up dialog DRUCKERSETUPDIALOG.
void PageSetup(HubContext& ctx);

} // namespace vox::hub
