#pragma once
// Loading and saving the special-character keys with the messages the user sees.

#include "core/special_keys.h"
#include "platform/ui.h"

namespace vox {

// Loads VOXLERN.SDZ of the program directory; a missing or short file is reported
// and the table keeps its contents. Returns whether the file was read.
bool LoadSpecialKeys(ui::Ui& ui, SpecialKeys& keys, const std::string& programDirectory);
// Writes the table; a failure is reported.
bool SaveSpecialKeys(ui::Ui& ui, const SpecialKeys& keys, const std::string& programDirectory);

} // namespace vox
