#pragma once
// The scripted platform: runs the real program logic headless. A test queues what
// the user does (dialog steps, answers to messages, chosen files, menu commands),
// runs the logic, then inspects every message, dialog, started program and sound.
// Whatever the script did not foresee raises a ScriptError.
//
//   ScriptedUi ui;
//   ui.dialog(GRUSSDIALOG::name).type(GRUSSDIALOG::userName, "Anna").press(ui::okButton);
//   ui.answer("Konfiguration speichern", Reply::Yes);
//   runTheLogic(ui);
//   EXPECT_EQ(ui.messages().at(0).caption, "Hinweis");
//
// Whatever is still queued when the ScriptedUi is destroyed fails the test, unless
// allowUnused() was called or a ScriptError already ended it.

#include "faulty_files.h"
#include "platform/accelerators.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "script_error.h"
#include "scripted_dialog.h"
#include "scripted_printer.h"
#include "scripted_window.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

struct MessageRecord {
    ui::Icon icon = ui::Icon::Information;
    std::string caption;
    std::string text;
    bool beep = false;
    ui::Reply reply = ui::Reply::Ok;
};

struct FontRequest {
    ui::FontChoice current;
    int minPoints = 0, maxPoints = 0;
};

struct SoundRecord {
    std::string path;
    bool wait = false;
    std::string dialogOnScreen; // the dialog shown last and still open, if any
};

struct SpeechRecord {
    ui::SpeechRequest request;
    ui::SpeechOutcome outcome = ui::SpeechOutcome::Started;
    std::string dialogOnScreen;
    int stopsBefore = 0; // speechStops() when it was asked for
};

struct AnnouncementRecord {
    std::string text;
    std::string dialogOnScreen;
};

struct ProgramStart {
    std::string executable;
    std::vector<std::string> arguments;
    bool started = true; // false while failProgramStarts is on
};

class ScriptedWindow;
class ScriptedModeless;

class ScriptedUi final : public ui::Ui, private DialogHost {
public:
    // `program` names the resource folder the logic sees before the common one.
    explicit ScriptedUi(std::string program = "voxlern");
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // ---- the script

    // The next dialog to open must use this layout; dialogs are taken in order.
    DialogScript& dialog(std::string_view layout);
    // Answer to the next message box with this caption. A question must find its
    // answer first in the queue; other messages take it only when the caption matches.
    ScriptedUi& answer(std::string_view caption, ui::Reply reply);
    // The next file dialog: a chosen path (Windows-1252), cancelled or failed.
    ScriptedUi& chooseFile(std::string_view path);
    ScriptedUi& cancelFile();
    ScriptedUi& failFile();
    // The next font dialog.
    ScriptedUi& chooseFont(const ui::FontChoice& font);
    ScriptedUi& cancelFont();
    // The next print dialog: a printer chosen, cancelled or failed.
    ScriptedUi& choosePrinter(const PrinterSpec& printer = {});
    ScriptedUi& cancelPrinter();
    ScriptedUi& failPrinter();
    // The desktop's default printer, measured by the page set-up (none: no printer).
    ScriptedUi& defaultPrinterIs(std::optional<PrinterSpec> printer);
    // Main window: what the user does there, in the order queued. A menu command
    // opens its popup first (the program greys items then) and must be enabled.
    ScriptedUi& menu(ui::ControlId id);
    // Opens the popup at `index` (0 = the first title) and closes it again.
    ScriptedUi& openMenu(int index);
    // An accelerator key as the table writes it ("F5", "Alt+N", "\"a\"").
    ScriptedUi& key(std::string_view name);
    // Work with the window's controls: the steps of a dialog script.
    DialogScript& inWindow();
    // Work with the open modeless dialog of that layout. While a long command runs,
    // these steps reach the dialog at its next check for pending input.
    DialogScript& inModeless(std::string_view layout);
    // The next check for pending input during a long command finds nothing.
    ScriptedUi& nothingPending();
    // Another program puts text on the clipboard (empty: something else).
    ScriptedUi& clipboardChanges(std::string_view text);
    // A key or click on a window without controls.
    ScriptedUi& input(ui::Input input);
    // The close request from outside (the user closing the window, another program
    // asking it to close).
    ScriptedUi& closeFromOutside();
    // A step of the test's own, in the order queued.
    ScriptedUi& inMainWindow(std::function<void(ui::MainWindow&)> step);

    // ---- the world around the program

    ScriptedUi& failProgramStarts(bool fail = true);
    // Another instance of the program class runs (claimInstance fails, requestClose
    // reaches it).
    ScriptedUi& setRunning(std::string_view programClass, bool running = true);
    ScriptedUi& missingLibrary(std::string_view name);
    // Resources only this test sees, in front of the compiled-in ones
    // ("dialogs/X.ui", "menus/X.menu"); the text is UTF-8 as in the files.
    ScriptedUi& addResource(std::string_view path, std::string_view content);
    // Size of the main window's client area for painting.
    ScriptedUi& setWindowSize(int width, int height);
    // The screen, and where a control of the main window lies on it.
    ScriptedUi& setScreen(ui::Rect screen);
    ScriptedUi& setControlRect(ui::ControlId id, ui::Rect rect);
    // The n-th file call of a kind in the programs' file replacements fails with `error`.
    ScriptedUi& failFileCall(FileCall call, int error, int nth = 1) {
        fileCalls_.fail(call, error, nth);
        return *this;
    }
    // How many of those failures have happened.
    int fileFailures() const { return fileCalls_.failuresMade(); }
    // Leftovers in the queues no longer fail the test at destruction.
    ScriptedUi& allowUnused();

    // ---- what happened

    const std::vector<MessageRecord>& messages() const { return messages_; }
    int beeps() const { return beeps_; }
    const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
    // The messages' captions and the dialogs' layouts, in order.
    std::vector<std::string> captions() const;
    std::vector<std::string> layouts() const;
    const std::vector<ui::FileRequest>& fileRequests() const { return fileRequests_; }
    const std::vector<ui::PrintDialogOptions>& printRequests() const { return printRequests_; }
    // Every print job in the order started.
    const std::vector<PrintJob>& printJobs() const { return printJobs_; }
    // How often the program looked for pending input.
    int pendingInputChecks() const { return pendingChecks_; }
    const std::vector<FontRequest>& fontRequests() const { return fontRequests_; }
    // Keywords in order, "" for the index; dialogs' help buttons included.
    const std::vector<std::string>& helpRequests() const { return helpRequests_; }
    int helpCloses() const { return helpCloses_; }
    const std::vector<SoundRecord>& sounds() const { return sounds_; }
    // Every speak call with what it returned; how often speech was stopped.
    const std::vector<SpeechRecord>& speech() const { return speech_; }
    int speechStops() const { return speechStops_; }
    // What was said to a screen reader, in order.
    const std::vector<AnnouncementRecord>& announcements() const { return announcements_; }
    std::vector<std::string> announcedTexts() const;
    // By default every language tag has one voice named after it. A language given
    // here has exactly these voices (none: the language cannot be spoken); without
    // a synthesizer nothing can.
    void installVoices(const std::string& language, std::vector<ui::SpeechVoice> voices) {
        voices_[language] = std::move(voices);
    }
    void removeSynthesizer() { synthesizer_ = false; }
    const std::vector<ProgramStart>& startedPrograms() const { return programs_; }
    const std::vector<std::string>& closeRequests() const { return closeRequests_; }
    bool claimed(std::string_view programClass) const;
    const std::vector<std::string>& loadedLibraries() const { return libraries_; }
    const std::vector<std::string>& specialKeys() const { return specialKeys_; }
    // How often the hourglass was shown, and whether it is shown now.
    int busyPeriods() const { return busyPeriods_; }
    bool busy() const { return busyDepth_ > 0; }
    // Main window.
    const std::optional<ui::MainWindowSpec>& mainWindowSpec() const { return windowSpec_; }
    // The main window's outer frame now (its placement with the frames around a client
    // size, kept on the screen when asked; or the screen when maximised).
    const ui::Rect& windowFrame() const { return windowFrame_; }
    // Whether the program destroyed the window before the script's end closed it.
    bool windowClosedByProgram() const { return closedByProgram_; }
    // Its controls when the run ended.
    const DialogSnapshot& windowControls() const { return windowControls_; }
    // The popups opened, by index, in order.
    const std::vector<int>& openedMenus() const { return openedMenus_; }
    const std::string& clipboardText() const { return clipboard_; }
    // Modeless dialogs in the order opened, each as it was when it closed.
    const std::vector<DialogRecord>& modelessDialogs() const { return modeless_; }
    // How often the program brought an open modeless dialog to the front.
    int modelessActivations() const { return modelessActivations_; }
    const std::string& windowTitle() const { return windowTitle_; }
    // The main window's painting as a screen reader hears it.
    const std::string& paintingDescription() const { return paintingDescription_; }
    bool menuChecked(ui::ControlId id) const;
    bool menuEnabled(ui::ControlId id) const;
    // The calls of the last paint, and how often the window was painted.
    const std::vector<PaintCall>& paintLog() const { return paintLog_; }
    int paintCount() const { return paintCount_; }
    // What is still queued: one line per unused dialog, answer, file, font or command.
    std::vector<std::string> unused() const;

    // ---- ui::Ui
    ui::Reply message(const ui::Message& m) override;
    void beep() override { ++beeps_; }
    ui::ControlId runDialog(ui::LayoutName layout, ui::DialogProcedure& procedure) override;
    std::unique_ptr<ui::ModelessDialog> openModeless(ui::LayoutName layout,
                                                     ui::DialogProcedure& procedure) override;
    ui::FileChoice chooseFile(const ui::FileRequest& request) override;
    std::optional<ui::FontChoice> chooseFont(const ui::FontChoice& current, int minPoints,
                                             int maxPoints) override;
    void showHelp(std::string_view keyword) override { helpRequests_.emplace_back(keyword); }
    void showHelpIndex() override { helpRequests_.emplace_back(); }
    void closeHelp() override { ++helpCloses_; }
    void playSound(const std::string& path, bool wait) override;
    ui::SpeechOutcome speak(const ui::SpeechRequest& request) override;
    void stopSpeaking() override { ++speechStops_; }
    void announce(std::string_view text) override;
    std::optional<std::vector<ui::SpeechVoice>> speechVoices(std::string_view language) override;
    bool startProgram(const std::string& executable,
                      const std::vector<std::string>& arguments) override;
    bool claimInstance(std::string_view programClass) override;
    bool requestClose(std::string_view programClass) override;
    bool loadControlLibrary(std::string_view name) override;
    void setSpecialKeys(const std::vector<std::string>& texts) override { specialKeys_ = texts; }
    void setBusy(bool busy) override;
    void processPendingInput() override;
    ui::PrinterChoice choosePrinter(const ui::PrintDialogOptions& options) override;
    std::unique_ptr<ui::Printer> defaultPrinter() override;
    bool clipboardHasText() const override { return !clipboard_.empty(); }
    ui::Rect screen() const override { return screen_; }
    ui::FrameMetrics frameMetrics() const override { return {8, 8, 20}; }
    std::optional<ui::Picture> loadPicturePart(const std::string& path, ui::Rect part) override;
    std::optional<ui::PictureExtent> pictureExtent(const std::string& path) override;
    std::optional<ui::Picture> loadResourcePicture(std::string_view name) override;
    void releasePicture(int handle) override { pictures_.erase(handle); }
    // Pictures loaded and not released: handle to the file's path.
    const std::map<int, std::string>& pictures() const { return pictures_; }
    int runMainWindow(const ui::MainWindowSpec& windowSpec,
                      ui::WindowProcedure& procedure) override;
    const FileSystem& files() const override { return fileCalls_; }

private:
    friend class ScriptedWindow;
    friend class ScriptedModeless;
    friend class ScriptedPrinter;

    void helpRequested(const std::string& keyword) override { helpRequests_.push_back(keyword); }
    void scriptFailed() override { failed_ = true; }
    void dialogShown(const std::string& layout, bool on) override;
    std::string& clipboard() override { return clipboard_; }
    // A dialog's layout with its menu, as a run needs it.
    LayoutInfo loadLayout(const std::string& path);
    [[noreturn]] void fail(const std::string& message);
    std::optional<std::string> resource(const std::string& path) const;
    const ui::MenuItem* menuItem(ui::ControlId id) const;
    bool menuItemUsable(ui::ControlId id) const;
    void paint(ui::WindowProcedure& procedure, ui::MainWindow& window);

    struct Answer {
        std::string caption;
        ui::Reply reply;
    };
    struct WindowStep {
        std::string what; // for messages: "menu command <id>"
        std::function<void(ScriptedWindow&)> act;
        // Steps a check for pending input takes: a modeless dialog's script, or nothing.
        enum class Pending { No, Modeless, Nothing } pending = Pending::No;
        const DialogScript* script = nullptr;
    };
    struct PrinterAnswer {
        ui::PrinterChoice::Status status;
        PrinterSpec setup;
    };
    void playModeless(const DialogScript& script);

    FaultyFiles fileCalls_;
    std::deque<std::unique_ptr<DialogScript>> dialogScripts_;
    std::deque<Answer> answers_;
    std::deque<ui::FileChoice> files_;
    std::deque<std::optional<ui::FontChoice>> fonts_;
    std::deque<WindowStep> windowSteps_;
    std::deque<PrinterAnswer> printers_;
    std::optional<PrinterSpec> defaultPrinter_ = PrinterSpec{};

    bool failStarts_ = false;
    std::set<std::string> running_, ours_, missingLibraries_;
    resources::Catalog catalog_;
    bool allowUnused_ = false;
    bool failed_ = false;

    std::vector<MessageRecord> messages_;
    int beeps_ = 0;
    std::vector<DialogRecord> dialogs_;
    std::vector<ui::FileRequest> fileRequests_;
    std::vector<ui::PrintDialogOptions> printRequests_;
    std::vector<PrintJob> printJobs_;
    int pendingChecks_ = 0;
    std::vector<FontRequest> fontRequests_;
    std::vector<std::string> helpRequests_;
    int helpCloses_ = 0;
    std::vector<SoundRecord> sounds_;
    std::vector<SpeechRecord> speech_;
    std::vector<AnnouncementRecord> announcements_;
    int speechStops_ = 0;
    bool synthesizer_ = true;
    std::map<std::string, std::vector<ui::SpeechVoice>> voices_;
    std::vector<std::string> dialogsOnScreen_;
    std::vector<ProgramStart> programs_;
    std::vector<std::string> closeRequests_;
    std::vector<std::string> libraries_;
    std::vector<std::string> specialKeys_;
    int busyDepth_ = 0;
    int busyPeriods_ = 0;

    std::optional<ui::MainWindowSpec> windowSpec_;
    std::string windowTitle_;
    std::string paintingDescription_;
    ui::Menu menu_;
    std::map<ui::ControlId, bool> menuChecked_, menuEnabled_;
    ui::Rect windowArea_{0, 0, 640, 480};
    std::vector<PaintCall> paintLog_;
    int paintCount_ = 0;
    ui::Rect screen_{0, 0, 640, 480};
    ui::Rect windowFrame_;
    std::map<ui::ControlId, ui::Rect> controlRects_;
    DialogSnapshot windowControls_;
    std::vector<int> openedMenus_;
    bool closedByProgram_ = false;
    std::string clipboard_;
    std::vector<ui::Accelerator> accelerators_;
    std::map<int, std::string> pictures_;
    int nextPicture_ = 1;
    std::deque<std::unique_ptr<DialogScript>> windowScripts_; // owned for the steps
    std::vector<DialogRecord> modeless_;
    std::vector<ScriptedModeless*> openModeless_;
    int modelessActivations_ = 0;
};

} // namespace vox::test
