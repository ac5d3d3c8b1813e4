#pragma once
// The lesson editor: new vocabulary, short-text and multiple-choice lessons, and
// existing lessons, edited record by record in VOKABELDIALOG or TEXTDIALOG.

#include "voxlern/hub.h"

namespace vox::hub {

// The main menu's new lesson of each kind and its editing of an existing lesson: the
// file dialog, the refusal of an existing name for a new lesson, then the editor. The caller has
// passed the password guard.
void lessonCommand(HubContext& ctx, ui::MainWindow& window, ui::ControlId command);

// Edits the lesson named by ctx.lesson.currentFileName; `openExisting` loads it
// first, and the kind then follows from the file.
void EditLesson(HubContext& ctx, ui::MainWindow& window, bool openExisting, LessonKind kind);

} // namespace vox::hub
