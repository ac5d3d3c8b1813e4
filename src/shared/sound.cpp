#include "sound.h"

#include "core/files.h"

namespace vox {

namespace {

// The full name of a sound file, a relative one in the current directory.
std::string soundPath(std::string_view name) {
    if (toFsPath(name).is_relative()) return existingName(currentDirectory() + std::string(name));
    return existingName(name);
}

} // namespace

bool SoundFileExists(std::string_view name) {
    return !name.empty() && FileExists(soundPath(name));
}

void PlaySoundFile(ui::Ui& ui, std::string_view name, bool wait) {
    if (!name.empty()) ui.playSound(soundPath(name), wait);
}

void playEventSound(ui::Ui& ui, const Configuration& config, std::string_view name) {
    if (config.soundOn && !name.empty()) PlaySoundFile(ui, name, false);
}

} // namespace vox
