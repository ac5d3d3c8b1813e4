#pragma once
// Loading and saving the configuration under a name the user chooses.

#include "core/configuration.h"
#include "platform/ui.h"

namespace vox {

// "Konfiguration laden": password, file dialog, then the file is read.
void LoadConfigurationWithDialog(ui::Ui& ui, ConfigStore& store);
// "Konfiguration speichern unter": password, file dialog, then the file is written.
void SaveConfigurationWithDialog(ui::Ui& ui, ConfigStore& store);

} // namespace vox
