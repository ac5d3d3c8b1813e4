#include "sound.h"

#include "files.h"

namespace vox {

void PlaySoundFile(ui::Ui& ui, std::string_view name, bool wait) {
    if (name.empty()) return;
    std::filesystem::path p = toFsPath(name);
    if (p.is_relative()) {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::current_path(ec);
        if (!ec) p = findCaseInsensitive(dir / p.parent_path(), fromFsPath(p.filename()).value_or(""));
    }
    if (auto resolved = fromFsPath(p)) ui.playSound(*resolved, wait);
}

void playEventSound(ui::Ui& ui, const Configuration& config, std::string_view name) {
    if (config.soundOn && !name.empty()) PlaySoundFile(ui, name, false);
}

} // namespace vox
