/*
 * Starts the program, runs its main window and turns menu ids into actions. Hub::run calls startUp
 * and, if that succeeds, hands the hub to the window as its handler. Commands then go through a
 * table of id ranges, with a password check where the row asks for one. Settings, keys and title
 * live in the shared ctx_, which every action receives. Quitting by menu and closing the window
 * both end in shutDown.
 */
#include "voxlern/hub.h"

#include "core/files.h"
#include "core/text.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "platform/messages.h"
#include "shared/config_dialogs.h"
#include "shared/configuration_io.h"
#include "shared/password.h"
#include "shared/special_keys_io.h"
#include "voxlern/chooser/chooser.h"
#include "voxlern/editor/editor.h"
#include "voxlern/print/print.h"
#include "voxlern/quiz/quiz_session.h"
#include "voxlern/results/results.h"
#include "voxlern/search/search.h"
#include "voxlern/settings/settings.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

constexpr ui::Color background{0, 128, 128};

} // namespace

// Only the context is built here; files are read and the instance is claimed in startUp.
Hub::Hub(ui::Ui& ui, const Clock& clock, std::string executableDirectory)
    : ctx_(ui, clock, std::move(executableDirectory)) {}

// Returns 1 without opening a window when startUp fails, otherwise the main window's own result.
int Hub::run() {
    if (!startUp()) return 1;
    return ctx_.ui.runMainWindow({.windowClass = "voxlern",
                                  .title = ctx_.title,
                                  .menu = std::string{HAUPTMENUE::name},
                                  .icon = "denker",
                                  .maximised = true},
                                 *this);
}

// The order matters: the instance is claimed before any file is read, the program directory is
// noted before the directory changes, and the defaults are set before the configuration is loaded.
// False stops the program, after a message.
bool Hub::startUp() {
    ui::Ui& ui = ctx_.ui;
    // The bar control becomes available by loading its library; without it the
    // bars simply do not appear.
    ui.loadControlLibrary("balken");

    // A second start ends here, before it has loaded any settings.
    if (!ui.claimInstance("voxlern")) {
        ui::showError(ui, "Doppelter Programmaufruf",
                      "Der Vokari wurde bereits gestartet. Bitte wählen Sie im Systemmenü die "
                      "Funktion WECHSELN ZU und klicken dann den Vokari für Windows an.");
        return false;
    }

    ConfigStore& s = ctx_.settings;
    // This is the directory current at the start. It must be taken before changeDirectory below,
    // or the configuration would be looked for in the user's start directory.
    s.programDirectory = currentDirectory();
    // No separator is added, so currentDirectory has to end with one: "/vox/" gives
    // "/vox/voxlern.cfg".
    s.configFilePath = s.programDirectory + "voxlern.cfg";
    ctx_.title = "Vokari für Windows  ";
    ctx_.title += versionText;
    // Has to come before LoadConfiguration, since afterwards it would overwrite the loaded values.
    SetDefaults(s.config);

    LoadSpecialKeys(ui, ctx_.keys, s.programDirectory);
    ui.setSpecialKeys(ctx_.keys.texts());

    // Without a configuration the start is given up, unlike an invalid start directory, which is
    // only reported.
    if (!LoadConfiguration(ui, s)) {
        ui::showError(ui, "Konfiguration fehlt",
                      "Sorry, aber es scheint so, als sei die Konfigurationsdatei verloren "
                      "gegangen. Ohne diese Datei kann der Vokari nicht arbeiten. Überprüfen Sie "
                      "bitte, ob die Datei voxlern.cfg im Programmverzeichnis steht.");
        return false;
    }

    // An empty setting means no change of directory. After a failed change the program carries on
    // in the program directory.
    if (!s.config.startDirectory.empty() && !changeDirectory(s.config.startDirectory)) {
        ui::showError(ui, "Startverzeichnis ungültig",
                      "Sie haben ein ungültiges Startverzeichnis in der Konfiguration "
                      "eingetragen. Bitte überprüfen Sie, ob das dort angegebene Verzeichnis "
                      "existiert. Sie befinden sich zur Zeit also noch im Programmverzeichnis !");
    }
    return true;
}

void Hub::created(ui::MainWindow&) {
    const std::string& name = ctx_.settings.config.userName;
    // "Anwender" is what runGreeting stores for an empty name, so the user is asked at every start
    // until a real name is given.
    if (name.empty() || name == "Anwender") runGreeting(ctx_);
}

void Hub::paint(ui::MainWindow&, ui::Painter& painter) {
    painter.fillRect(painter.area(), background);
}

// False makes command drop the chosen action.
bool Hub::guard() {
    return passwordGuard(ctx_.ui, ctx_.settings.config);
}

namespace {

void startCompanion(HubContext& ctx, Companion program) {
    StartCompanion(ctx, program, companionArguments(ctx, program));
}

// Asks before saving, for the menu command; shutDown and the greeting save without this question.
void saveConfiguration(HubContext& ctx) {
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

// The menu commands: a range of ids, whether the password comes first, and the action.
using Action = void (*)(HubContext&, ui::MainWindow&, ui::ControlId id);
// One row of the table. Both ends of the range belong to it, and a single command has the same id
// twice.
struct MenuCommand {
    ui::ControlId first, last;
    bool needsPassword;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // comes in through the parameters.
    Action action;
};

// The first matching row wins, so ranges must not overlap. A row with two different ids also takes
// every id between them: renumbering HAUPTMENUE can send a command to the wrong action. Rows for
// several commands pass the id on or compare it to tell them apart.
constexpr MenuCommand menuCommands[] = {
    {HAUPTMENUE::newVocabularyLesson, HAUPTMENUE::editLesson, true,
     [](HubContext& c, ui::MainWindow& w, ui::ControlId id) { lessonCommand(c, w, id); }},
    {HAUPTMENUE::editClozeText, HAUPTMENUE::editClozeText, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { startCompanion(c, Companion::GapEdit); }},
    {HAUPTMENUE::fileManager, HAUPTMENUE::fileManager, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { startCompanion(c, Companion::VoxFile); }},
    {HAUPTMENUE::quizLesson, HAUPTMENUE::quizLessonWithSuggestions, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId id) {
         // The comparison yields the flag: true for the entry with suggestions, false for the
         // plain one.
         QuizSingleLesson(c, id == HAUPTMENUE::quizLessonWithSuggestions);
     }},
    {HAUPTMENUE::quizSeveralLessons, HAUPTMENUE::quizSeveralLessonsWithSuggestions, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId id) {
         QuizSeveralLessons(c, id == HAUPTMENUE::quizSeveralLessonsWithSuggestions);
     }},
    {HAUPTMENUE::clozeQuiz, HAUPTMENUE::clozeQuiz, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { startCompanion(c, Companion::GapQuiz); }},
    {HAUPTMENUE::resultsByPoints, HAUPTMENUE::resultsByDate, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId id) {
         // True sorts out the entry by points; any other id in the range gives false.
         ShowResults(c, id == HAUPTMENUE::resultsByPoints);
     }},
    {HAUPTMENUE::printLessonStacked, HAUPTMENUE::pageSetup, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId id) { printCommand(c, id); }},
    {HAUPTMENUE::searchLessons, HAUPTMENUE::searchClozeTexts, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId id) {
         OpenSearchDialog(c, id == HAUPTMENUE::searchClozeTexts);
     }},
    {HAUPTMENUE::findDuplicates, HAUPTMENUE::findDuplicates, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { OpenDuplicateDialog(c); }},
    {HAUPTMENUE::editSynonyms, HAUPTMENUE::editSynonyms, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { editSynonyms(c); }},
    {HAUPTMENUE::enterPassword, HAUPTMENUE::enterPassword, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { EnterPassword(c.ui, c.settings); }},
    {HAUPTMENUE::changePassword, HAUPTMENUE::changePassword, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { ChangePassword(c.ui, c.settings); }},
    {HAUPTMENUE::deletePassword, HAUPTMENUE::deletePassword, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { DeletePassword(c.ui, c.settings); }},
    {HAUPTMENUE::wordGame, HAUPTMENUE::wordGame, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { startCompanion(c, Companion::WordHunt); }},
    {HAUPTMENUE::editQuizSettings, HAUPTMENUE::editQuizSettings, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { editQuizSettings(c); }},
    {HAUPTMENUE::editLanguages, HAUPTMENUE::editLanguages, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { editLanguages(c); }},
    {HAUPTMENUE::chooseClozeFont, HAUPTMENUE::chooseClozeFont, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         chooseConfiguredFont(c, ConfiguredFont::Cloze);
     }},
    {HAUPTMENUE::choosePrintFont, HAUPTMENUE::choosePrintFont, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         chooseConfiguredFont(c, ConfiguredFont::Print);
     }},
    {HAUPTMENUE::loadConfiguration, HAUPTMENUE::loadConfiguration, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         LoadConfigurationWithDialog(c.ui, c.settings);
     }},
    {HAUPTMENUE::saveConfiguration, HAUPTMENUE::saveConfiguration, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { saveConfiguration(c); }},
    {HAUPTMENUE::saveConfigurationAs, HAUPTMENUE::saveConfigurationAs, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         SaveConfigurationWithDialog(c.ui, c.settings);
     }},
    {HAUPTMENUE::editPaths, HAUPTMENUE::editPaths, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { editPaths(c); }},
    {HAUPTMENUE::resetClozeFont, HAUPTMENUE::resetClozeFont, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         resetConfiguredFont(c, ConfiguredFont::Cloze);
     }},
    {HAUPTMENUE::resetPrintFont, HAUPTMENUE::resetPrintFont, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) {
         resetConfiguredFont(c, ConfiguredFont::Print);
     }},
    {HAUPTMENUE::editSpecialKeys, HAUPTMENUE::editSpecialKeys, true,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { editSpecialKeys(c); }},
    {HAUPTMENUE::helpIndex, HAUPTMENUE::helpIndex, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { c.ui.showHelpIndex(); }},
    {HAUPTMENUE::programInfo, HAUPTMENUE::programInfo, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { showInfoBox(c); }},
    {ui::helpButton, ui::helpButton, false,
     [](HubContext& c, ui::MainWindow&, ui::ControlId) { c.ui.showHelpIndex(); }},
};

} // namespace

// Quitting is handled before the table because its actions receive only the context, the window
// and the id, and so cannot call the member shutDown. An id that fits no row is ignored.
void Hub::command(ui::MainWindow& window, ui::ControlId id) {
    if (id == HAUPTMENUE::quit) {
        shutDown(window);
        return;
    }
    for (const MenuCommand& c : menuCommands) {
        if (id < c.first || id > c.last) continue;
        // The guard runs only for rows that need the password, since || stops at the first true.
        // If it refuses, the action is skipped and the search still ends.
        if (!c.needsPassword || guard()) c.action(ctx_, window, id);
        return;
    }
}

// Takes the same way as the quit command, so the directory is saved and the companions are closed
// here too.
void Hub::closeRequested(ui::MainWindow& window) {
    shutDown(window);
}

// Saves what has to be kept, closes the companions and the help, and destroys the window last.
void Hub::shutDown(ui::MainWindow& window) {
    ConfigStore& s = ctx_.settings;
    // With the setting off, nothing is written here, so other unsaved changes to the configuration
    // are not saved at exit either.
    if (s.config.updateStartDirectoryAtExit) {
        // The directory the session ended in becomes the next start directory: "/lessons/" is
        // stored as "/lessons".
        std::string dir = currentDirectory();
        // Stored without the closing separator, as a directory is typed (but "/" stays).
        if (dir.size() > 1 && dir.back() == pathSeparator) dir.pop_back();
        // A directory longer than the setting holds is not stored cut: it would name
        // another directory at the next start.
        if (dir.size() <= s.pathLimit) s.config.startDirectory = dir;
        // Runs even when the directory was too long; the previous start directory is then written
        // again.
        SaveConfiguration(ctx_.ui, s);
    }
    closeCompanions(ctx_);
    ctx_.ui.closeHelp();
    window.destroy();
}

} // namespace vox::hub
