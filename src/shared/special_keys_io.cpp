/*
 * Moves the special key table between memory and its file in the program directory, and tells the
 * user when that fails. The table itself checks and supplies the bytes.
 */
#include "special_keys_io.h"

#include "core/files.h"
#include "platform/messages.h"

namespace vox {

bool LoadSpecialKeys(ui::Ui& ui, SpecialKeys& keys, const std::string& programDirectory) {
    Result<std::string> data = readFile(specialKeyFilePath(programDirectory));
    // A failed read skips assign, and assign refuses short data before copying, so keys is
    // unchanged in both cases.
    if (data && keys.assign(*data)) return true;
    ui::showError(ui, "Belegung der Funktionstasten",
                  "Die Belegungen der Funktionstasten konnten nicht geladen werden, daher werden "
                  "die Standardeinstellungen angezeigt.");
    return false;
}

bool SaveSpecialKeys(ui::Ui& ui, const SpecialKeys& keys, const std::string& programDirectory) {
    // The whole table is written in one go, with no merging into an existing file.
    if (writeFileAtomic(specialKeyFilePath(programDirectory), keys.bytes(), ui.files()))
        return true;
    ui::showError(ui, "Belegung der Funktionstasten",
                  "Die Belegungen der Funktionstasten konnten nicht geschrieben werden, daher "
                  "werden die Standardeinstellungen gespeichert.");
    return false;
}

} // namespace vox
