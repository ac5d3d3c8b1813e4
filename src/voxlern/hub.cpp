#include "hub.h"

#include "chooser.h"
#include "core/files.h"
#include "core/text.h"
#include "editor.h"
#include "platform/messages.h"
#include "print.h"
#include "quiz_session.h"
#include "results.h"
#include "search.h"
#include "settings.h"
#include "shared/config_dialogs.h"
#include "shared/configuration_io.h"
#include "shared/password.h"
#include "shared/special_keys_io.h"

namespace vox::hub {
namespace {

constexpr ui::Color background{0, 128, 128};

} // namespace

Hub::Hub(ui::Ui& ui, const Clock& clock, std::string executableDirectory)
    : ctx_(ui, clock, std::move(executableDirectory)) {}

int Hub::run() {
    if (!startUp()) return 1;
    return ctx_.ui.runMainWindow({.windowClass = "voxlern",
                                  .title = ctx_.title,
                                  .menu = "HAUPTMENUE",
                                  .icon = "denker",
                                  .maximised = true},
                                 *this);
}

bool Hub::startUp() {
    ui::Ui& ui = ctx_.ui;
    // The bar control becomes available by loading its library; without it the
    // bars simply do not appear.
    ui.loadControlLibrary("balken");

    if (!ui.claimInstance("voxlern")) {
        ui::showError(ui, "Doppelter Programmaufruf",
                      "Der Vokari wurde bereits gestartet. Bitte wählen Sie im Systemmenü die "
                      "Funktion WECHSELN ZU und klicken dann den Vokari für Windows an.");
        return false;
    }

    ConfigStore& s = ctx_.settings;
    s.programDirectory = currentDirectory();
    s.configFilePath = s.programDirectory + "voxlern.cfg";
    ctx_.title = "Vokari für Windows  ";
    ctx_.title += versionText;
    SetDefaults(s.config);

    LoadSpecialKeys(ui, ctx_.keys, s.programDirectory);
    ui.setSpecialKeys(ctx_.keys.texts());

    if (!LoadConfiguration(ui, s)) {
        ui::showError(ui, "Konfiguration fehlt",
                      "Sorry, aber es scheint so, als sei die Konfigurationsdatei verloren "
                      "gegangen. Ohne diese Datei kann der Vokari nicht arbeiten. Überprüfen Sie "
                      "bitte, ob die Datei voxlern.cfg im Programmverzeichnis steht.");
        return false;
    }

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
    if (name.empty() || name == "Anwender") runGreeting(ctx_);
}

void Hub::paint(ui::MainWindow&, ui::Painter& painter) {
    painter.fillRect(painter.area(), background);
}

bool Hub::guard() {
    return passwordGuard(ctx_.ui, ctx_.settings.config);
}

namespace {

void startCompanion(HubContext& ctx, Companion program) {
    StartCompanion(ctx, program, companionArguments(ctx, program));
}

void saveConfiguration(HubContext& ctx) {
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

// The menu commands: a range of ids, whether the password comes first, and the action.
using Action = void (*)(HubContext&, ui::MainWindow&, int id);
struct MenuCommand {
    int first, last;
    bool needsPassword;
    Action action;
};

constexpr MenuCommand menuCommands[] = {
    {101, 104, true, [](HubContext& c, ui::MainWindow& w, int id) { lessonCommand(c, w, id); }},
    {105, 105, true,
     [](HubContext& c, ui::MainWindow&, int) { startCompanion(c, Companion::GapEdit); }},
    {106, 106, true,
     [](HubContext& c, ui::MainWindow&, int) { startCompanion(c, Companion::VoxFile); }},
    {201, 202, false,
     [](HubContext& c, ui::MainWindow&, int id) { QuizSingleLesson(c, id == 202); }},
    {203, 204, false,
     [](HubContext& c, ui::MainWindow&, int id) { QuizSeveralLessons(c, id == 204); }},
    {205, 205, false,
     [](HubContext& c, ui::MainWindow&, int) { startCompanion(c, Companion::GapQuiz); }},
    {206, 207, false, [](HubContext& c, ui::MainWindow&, int id) { ShowResults(c, id == 206); }},
    {301, 307, false, [](HubContext& c, ui::MainWindow&, int id) { printCommand(c, id); }},
    {401, 402, false,
     [](HubContext& c, ui::MainWindow&, int id) { OpenSearchDialog(c, id == 402); }},
    {403, 403, false, [](HubContext& c, ui::MainWindow&, int) { OpenDuplicateDialog(c); }},
    {501, 501, true, [](HubContext& c, ui::MainWindow&, int) { editSynonyms(c); }},
    {502, 502, false, [](HubContext& c, ui::MainWindow&, int) { EnterPassword(c.ui, c.settings); }},
    {503, 503, false,
     [](HubContext& c, ui::MainWindow&, int) { ChangePassword(c.ui, c.settings); }},
    {504, 504, false,
     [](HubContext& c, ui::MainWindow&, int) { DeletePassword(c.ui, c.settings); }},
    {505, 505, false,
     [](HubContext& c, ui::MainWindow&, int) { startCompanion(c, Companion::WordHunt); }},
    {601, 601, true, [](HubContext& c, ui::MainWindow&, int) { editQuizSettings(c); }},
    {602, 602, true, [](HubContext& c, ui::MainWindow&, int) { editLanguages(c); }},
    {603, 603, true,
     [](HubContext& c, ui::MainWindow&, int) { chooseConfiguredFont(c, ConfiguredFont::Cloze); }},
    {604, 604, true,
     [](HubContext& c, ui::MainWindow&, int) { chooseConfiguredFont(c, ConfiguredFont::Print); }},
    {605, 605, false,
     [](HubContext& c, ui::MainWindow&, int) { LoadConfigurationWithDialog(c.ui, c.settings); }},
    {606, 606, false, [](HubContext& c, ui::MainWindow&, int) { saveConfiguration(c); }},
    {607, 607, false,
     [](HubContext& c, ui::MainWindow&, int) { SaveConfigurationWithDialog(c.ui, c.settings); }},
    {608, 608, true, [](HubContext& c, ui::MainWindow&, int) { editPaths(c); }},
    {609, 609, false,
     [](HubContext& c, ui::MainWindow&, int) { resetConfiguredFont(c, ConfiguredFont::Cloze); }},
    {610, 610, false,
     [](HubContext& c, ui::MainWindow&, int) { resetConfiguredFont(c, ConfiguredFont::Print); }},
    {611, 611, true, [](HubContext& c, ui::MainWindow&, int) { editSpecialKeys(c); }},
    {701, 701, false, [](HubContext& c, ui::MainWindow&, int) { c.ui.showHelpIndex(); }},
    {703, 703, false, [](HubContext& c, ui::MainWindow&, int) { showInfoBox(c); }},
    {998, 998, false, [](HubContext& c, ui::MainWindow&, int) { c.ui.showHelpIndex(); }},
};

} // namespace

void Hub::command(ui::MainWindow& window, int id) {
    if (id == 107) {
        shutDown(window);
        return;
    }
    for (const MenuCommand& c : menuCommands) {
        if (id < c.first || id > c.last) continue;
        if (!c.needsPassword || guard()) c.action(ctx_, window, id);
        return;
    }
}

void Hub::closeRequested(ui::MainWindow& window) {
    shutDown(window);
}

void Hub::shutDown(ui::MainWindow& window) {
    ConfigStore& s = ctx_.settings;
    if (s.config.updateStartDirectoryAtExit) {
        std::string dir = currentDirectory();
        // Stored without the closing separator, as a directory is typed (but "/" stays).
        if (dir.size() > 1 && dir.back() == pathSeparator) dir.pop_back();
        // A directory longer than the setting holds is not stored cut: it would name
        // another directory at the next start.
        if (dir.size() <= s.pathLimit) s.config.startDirectory = dir;
        SaveConfiguration(ctx_.ui, s);
    }
    closeCompanions(ctx_);
    ctx_.ui.closeHelp();
    window.destroy();
}

} // namespace vox::hub
