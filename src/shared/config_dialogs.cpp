/*
 * Puts the password check and the file dialog in front of loading and saving; if either says no,
 * the store stays untouched.
 */
#include "config_dialogs.h"

#include "configuration_io.h"
#include "file_dialog.h"
#include "password.h"

namespace vox {

void LoadConfigurationWithDialog(ui::Ui& ui, ConfigStore& store) {
    if (!passwordGuard(ui, store.config)) return;
    std::string name;
    if (!ChooseFile(ui, {.open = true, .mustExist = true, .kind = FileKind::Configuration}, name))
        return;
    // Set before the read and kept even if that fails, so later saves go to this name as well.
    store.configFilePath = name;
    LoadConfiguration(ui, store);
}

void SaveConfigurationWithDialog(ui::Ui& ui, ConfigStore& store) {
    if (!passwordGuard(ui, store.config)) return;
    std::string name;
    if (!ChooseFile(ui, {.open = false, .overwritePrompt = true, .kind = FileKind::Configuration},
                    name))
        return;
    store.configFilePath = name;
    SaveConfiguration(ui, store);
}

} // namespace vox
