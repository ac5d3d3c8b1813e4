#include "hub.h"

#include "chooser.h"
#include "editor.h"
#include "platform/messages.h"
#include "quiz_session.h"
#include "results.h"
#include "search.h"
#include "settings.h"
#include "shared/config_dialogs.h"
#include "core/files.h"
#include "shared/password.h"
#include "core/text.h"
#include "shared/special_keys_io.h"
#include "shared/configuration_io.h"

namespace vox::hub {
namespace {

constexpr ui::Color background{0, 128, 128};

} // namespace

Hub::Hub(ui::Ui& ui, const Clock& clock, std::string executableDirectory)
    : ctx_(ui, clock, std::move(executableDirectory)) {}

int Hub::run() {
    if (!startUp()) return 1;
    ui::MainWindowSpec windowSpec;
    windowSpec.windowClass = "voxlern";
    windowSpec.title = ctx_.title;
    windowSpec.menu = "HAUPTMENUE";
    windowSpec.icon = "denker";
    windowSpec.maximised = true;
    return ctx_.ui.runMainWindow(windowSpec, *this);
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

void Hub::command(ui::MainWindow& window, int id) {
    switch (id) {
    case 105:
        if (guard())
            StartSibling(ctx_, Companion::GapEdit, siblingArguments(ctx_, Companion::GapEdit));
        break;
    case 106:
        if (guard())
            StartSibling(ctx_, Companion::VoxFile, siblingArguments(ctx_, Companion::VoxFile));
        break;
    case 107:
        shutDown(window);
        break;
    case 201:
    case 202:
        QuizSingleLesson(ctx_, id == 202);
        break;
    case 203:
    case 204:
        QuizSeveralLessons(ctx_, id == 204);
        break;
    case 206:
    case 207:
        ShowResults(ctx_, id == 206);
        break;
    case 205:
        StartSibling(ctx_, Companion::GapQuiz, siblingArguments(ctx_, Companion::GapQuiz));
        break;
    case 505:
        StartSibling(ctx_, Companion::WordHunt, siblingArguments(ctx_, Companion::WordHunt));
        break;
    case 501:
        if (guard()) editSynonyms(ctx_);
        break;
    case 502:
        EnterPassword(ctx_.ui, ctx_.settings);
        break;
    case 503:
        ChangePassword(ctx_.ui, ctx_.settings);
        break;
    case 504:
        DeletePassword(ctx_.ui, ctx_.settings);
        break;
    case 605:
        LoadConfigurationWithDialog(ctx_.ui, ctx_.settings);
        break;
    case 606:
        if (AskSaveConfiguration(ctx_.ui, ctx_.settings)) SaveConfiguration(ctx_.ui, ctx_.settings);
        break;
    case 607:
        SaveConfigurationWithDialog(ctx_.ui, ctx_.settings);
        break;
    case 611:
        if (guard()) editSpecialKeys(ctx_);
        break;
    case 601:
        if (guard()) editQuizSettings(ctx_);
        break;
    case 602:
        if (guard()) editLanguages(ctx_);
        break;
    case 603:
        if (guard()) chooseConfiguredFont(ctx_, ConfiguredFont::Cloze);
        break;
    case 604:
        if (guard()) chooseConfiguredFont(ctx_, ConfiguredFont::Print);
        break;
    case 608:
        if (guard()) editPaths(ctx_);
        break;
    case 609:
        resetConfiguredFont(ctx_, ConfiguredFont::Cloze);
        break;
    case 610:
        resetConfiguredFont(ctx_, ConfiguredFont::Print);
        break;
    case 101:
    case 102:
    case 103:
    case 104:
        if (guard()) lessonCommand(ctx_, window, id);
        break;
    case 401:
    case 402:
        OpenSearchDialog(ctx_, id == 402);
        break;
    case 403:
        OpenDuplicateDialog(ctx_);
        break;
    case 701:
    case 998:
        ctx_.ui.showHelpIndex();
        break;
    case 703:
        showInfoBox(ctx_);
        break;
    default:
        // Commands of functions not built yet do nothing.
        break;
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
    closeSiblings(ctx_);
    ctx_.ui.closeHelp();
    window.destroy();
}

} // namespace vox::hub
