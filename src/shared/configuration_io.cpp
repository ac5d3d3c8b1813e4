/*
 * Loads and saves the configuration of a store and tells the user when that fails. The path comes
 * from configurationFileName in both directions. AskSaveConfiguration only asks: the caller must
 * act on its answer and call SaveConfiguration itself.
 */
#include "configuration_io.h"

#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"

namespace vox {
namespace {

constexpr std::string_view loadCaption = "Konfiguration laden";
constexpr std::string_view saveCaption = "Konfiguration speichern";

} // namespace

bool LoadConfiguration(ui::Ui& ui, ConfigStore& store) {
    auto data = readFile(configurationFileName(store));
    if (!data) {
        ui::showError(ui, loadCaption,
                      "Es gibt leider Probleme beim Laden der Konfiguration. Bitte überprüfen Sie "
                      "den Datenträger und den gewählen Dateinamen. Alle Einstellungen wurden auf "
                      "ihre Standardstellung gesetzt.");
        // Replaces the settings in memory, so a failed load also discards changes that weren't
        // saved.
        SetDefaults(store.config);
        return false;
    }
    // Only a file that can't be read counts as a failure; whatever parsing makes of the content,
    // the result is true.
    parseConfiguration(*data, store.config, store.pathLimit);
    return true;
}

bool SaveConfiguration(ui::Ui& ui, const ConfigStore& store) {
    if (writeFileAtomic(configurationFileName(store), formatConfiguration(store.config),
                        ui.files()))
        return true;
    ui::showError(ui, saveCaption,
                  "Es gibt leider Probleme beim Speichern der Konfiguration. Bitte überprüfen Sie "
                  "den Datenträger und den gewählen Dateinamen. ");
    return false;
}

bool AskSaveConfiguration(ui::Ui& ui, const ConfigStore& store) {
    if (!store.config.withHints) return true;
    // Shows the path as it is stored, which may be a bare name without the directory it is
    // resolved against.
    std::string text = store.config.userName + ", möchten Sie, daß die momentanen Einstellungen " +
                       "in der Konfigurationsdatei " + store.configFilePath +
                       " gespeichert werden ?";
    return ui::askYesNo(ui, saveCaption, cut(text, countedMax));
}

} // namespace vox
