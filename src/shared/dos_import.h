#pragma once
// Reading a lesson of the DOS generation with the messages the user sees.

#include "core/lesson.h"
#include "platform/ui.h"

namespace vox {

// The import as LoadLesson runs it, with its messages; sets recordCount. False when
// it showed a message.
bool ImportDosLesson(ui::Ui& ui, Lesson& lesson);

} // namespace vox
