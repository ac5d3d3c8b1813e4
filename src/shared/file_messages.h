#pragma once
// The messages about files that several programs show in the same words.

#include "platform/ui.h"

namespace vox {

// "Dateiwahl": the chosen name has no extension the task takes.
void ShowInvalidFileName(ui::Ui& ui);
// "Datei laden": a file could not be read or is damaged.
void ShowLoadFailed(ui::Ui& ui);
// "Problem": writing a file failed; true when the user wants another try.
bool AskWriteAgain(ui::Ui& ui);
// "Neue Lektion anlegen": the name chosen for a new file is taken.
void ShowNameTaken(ui::Ui& ui);

} // namespace vox
