#pragma once
// Playing WAV files: the record sounds and the event sounds of the settings.

#include "core/configuration.h"
#include "platform/ui.h"

#include <string_view>

namespace vox {

// Plays a WAV file named relative to the current directory (the name matches
// case-insensitively). Nothing is reported when it is missing or unplayable.
void PlaySoundFile(ui::Ui& ui, std::string_view name, bool wait);
// Whether a sound file of that name (relative to the current directory) exists.
bool SoundFileExists(std::string_view name);

// An event sound of the settings: only with soundOn and a name set, never waiting.
void playEventSound(ui::Ui& ui, const Configuration& config, std::string_view name);

} // namespace vox
