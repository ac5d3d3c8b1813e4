#pragma once
// Reading a lesson of the DOS generation with the messages the user sees.

#include "core/lesson.h"
#include "platform/ui.h"

namespace vox {

// The import as LoadLesson runs it, with its messages; sets recordCount.
void ImportDosLesson(ui::Ui& ui, Lesson& lesson);

} // namespace vox
