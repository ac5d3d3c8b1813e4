/*
 * Holds the defaults of the settings and moves them between memory and the configuration file,
 * with messages for the user. Loading and saving both get their path from configurationFileName,
 * so they agree on the file. The text format itself is left to parseConfiguration and
 * formatConfiguration.
 */
#include "configuration.h"

#include "files.h"
#include "platform/messages.h"
#include "text.h"

namespace vox {
namespace {

constexpr std::string_view loadCaption = "Konfiguration laden";
constexpr std::string_view saveCaption = "Konfiguration speichern";

bool holdsDirectory(std::string_view path) {
#ifdef _WIN32
    // Windows accepts both separators, so a path typed with either one counts.
    return path.find_first_of("\\/") != std::string_view::npos;
#else
    return path.find(pathSeparator) != std::string_view::npos;
#endif
}

} // namespace

// A description equal to a newly constructed one means that no font was chosen.
bool FontDescription::isNone() const {
    return *this == FontDescription{};
}

Configuration::Configuration()
    : userName("Anwender"), pictureViewer("PICSHOW.EXE"), soundFirstPlace("applaus.wav"),
      ownLanguageName1("1.Sprache"), ownLanguageName2("2.Sprache") {}

// Four settings survive the reset. They are copied into the new object first, because the
// assignment at the end overwrites c as a whole.
void SetDefaults(Configuration& c) {
    Configuration defaults;
    defaults.pauseForPaperChange = c.pauseForPaperChange;
    defaults.alwaysPrintQuestion = c.alwaysPrintQuestion;
    defaults.numberQuestionnaire = c.numberQuestionnaire;
    defaults.swapSourceAndSolution = c.swapSourceAndSolution;
    c = std::move(defaults);
}

// A path with a directory is used as it is; a bare name such as "voxlern.cfg" is looked up in the
// program directory.
std::string configurationFileName(const ConfigStore& store) {
    if (holdsDirectory(store.configFilePath)) return store.configFilePath;
    // A file of that name in another case is the same configuration.
    return fileInDirectory(store.programDirectory, store.configFilePath);
}

bool LoadConfiguration(ui::Ui& ui, ConfigStore& store) {
    auto data = readFile(configurationFileName(store));
    if (!data) {
        ui::showError(ui, loadCaption,
                      "Es gibt leider Probleme beim Laden der Konfiguration. Bitte überprüfen Sie "
                      "den Datenträger und den gewählen Dateinamen. Alle Einstellungen wurden auf "
                      "ihre Standardstellung gesetzt.");
        // The caller can go on working after a false result, since the settings are usable.
        SetDefaults(store.config);
        return false;
    }
    parseConfiguration(*data, store.config, store.pathLimit);
    return true;
}

bool SaveConfiguration(ui::Ui& ui, const ConfigStore& store) {
    if (writeFileAtomic(configurationFileName(store), formatConfiguration(store.config)))
        return true;
    ui::showError(ui, saveCaption,
                  "Es gibt leider Probleme beim Speichern der Konfiguration. Bitte überprüfen Sie "
                  "den Datenträger und den gewählen Dateinamen. ");
    return false;
}

bool AskSaveConfiguration(ui::Ui& ui, const ConfigStore& store) {
    // True means that saving may go ahead, so with hints switched off it is the answer without a
    // question.
    if (!store.config.withHints) return true;
    std::string text = store.config.userName + ", möchten Sie, daß die momentanen Einstellungen " +
                       "in der Konfigurationsdatei " + store.configFilePath +
                       " gespeichert werden ?";
    // User name and path vary in length, so the finished text is limited before it is shown.
    return ui::askYesNo(ui, saveCaption, cut(text, countedMax));
}

} // namespace vox
