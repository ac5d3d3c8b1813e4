#pragma once
// Loading and saving voxlern.cfg with the messages the user sees.

#include "core/configuration.h"
#include "platform/ui.h"

namespace vox {

// Automatic forms (no dialog, no password question). Load reports a file that
// cannot be opened with "Konfiguration laden", puts all settings to their
// defaults and returns false.
bool LoadConfiguration(ui::Ui& ui, ConfigStore& store);
// Save reports a file that cannot be written with "Konfiguration speichern"; true
// when the file was written.
bool SaveConfiguration(ui::Ui& ui, const ConfigStore& store);
// Yes/No question before saving; true without asking when withHints is off.
bool AskSaveConfiguration(ui::Ui& ui, const ConfigStore& store);

} // namespace vox
