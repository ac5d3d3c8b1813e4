#pragma once
// The services every program is written against. Two implementations: the Qt
// backend users run, and the scripted backend of the tests. All texts are
// Windows-1252 bytes; paths too (see shared/files.h for the file system form).

#include "dialog.h"
#include "printer.h"
#include "window.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {
class FileSystem; // core/file_system.h
} // namespace vox

namespace vox::ui {

enum class Icon { Error, Warning, Information, Question };
enum class Reply { Ok, Yes, No };

struct Message {
    Icon icon = Icon::Information;
    std::string caption;
    std::string text;
    bool beep = false; // the default beep sounds before the box appears
    friend bool operator==(const Message&, const Message&) = default;
};

struct FileFilter {
    std::string description;
    std::string patterns; // "*.vda;*.vgr"
};

struct FileRequest {
    bool open = true;
    std::vector<FileFilter> filters;
    std::string defaultExtension; // without dot, at most three characters
    bool mustExist = false;       // open: the file must exist
    bool overwritePrompt = false; // save: ask before replacing a file
};

struct FileChoice {
    enum class Status { Chosen, Cancelled, Failed };
    Status status = Status::Cancelled;
    std::string path;
};

// The sizes of window decoration a program needs to size a window around a picture.
struct FrameMetrics {
    int dialogFrameWidth = 0;  // the frame of a fixed dialog, left plus right
    int sizingFrameHeight = 0; // the frame of a sizable window, top plus bottom
    int captionHeight = 0;
};

// Spoken pronunciation by a speech synthesizer.
struct SpeechRequest {
    std::string text;     // Windows-1252
    std::string language; // a tag such as "de" or "en-us"
    std::string voice;    // a name speechVoices listed; empty or gone: the language's default
    bool slow = false;
    friend bool operator==(const SpeechRequest&, const SpeechRequest&) = default;
};

enum class SpeechOutcome { Started, NoSynthesizer, NoVoice };

struct SpeechVoice {
    std::string name; // what SpeechRequest::voice takes
    std::string description;
    friend bool operator==(const SpeechVoice&, const SpeechVoice&) = default;
};

// A dialog that stays open beside the main window while the user goes on working
// there (find and replace, the print abort dialog). It closes when its procedure
// calls end() or when this object is destroyed.
class ModelessDialog {
public:
    virtual ~ModelessDialog() = default;
    virtual Dialog& dialog() = 0;
    virtual bool isOpen() const = 0;
    // Brings the open dialog to the front with the keyboard.
    virtual void activate() = 0;
};

class Ui {
public:
    virtual ~Ui() = default;

    // Message box owned by the active window; Question shows Yes/No.
    virtual Reply message(const Message& m) = 0;
    virtual void beep() = 0;

    // Runs the dialog of the named layout modally over the active window.
    // Returns the value passed to Dialog::end, or ui::unknownLayout.
    virtual ControlId runDialog(LayoutName layout, DialogProcedure& procedure) = 0;

    // Opens the dialog of the named layout beside the main window; null when the
    // layout is unknown. Its commands reach the procedure while the program runs.
    virtual std::unique_ptr<ModelessDialog> openModeless(LayoutName layout,
                                                         DialogProcedure& procedure) = 0;

    virtual FileChoice chooseFile(const FileRequest& request) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice& current, int minPoints,
                                                 int maxPoints) = 0;

    virtual void showHelp(std::string_view keyword) = 0;
    virtual void showHelpIndex() = 0;
    virtual void closeHelp() = 0;

    // Plays a WAV file; missing or unplayable files are silent and never delay.
    virtual void playSound(const std::string& path, bool wait) = 0;

    // Starts speaking and returns at once; the speech runs beside the event loop until
    // it ends, the next speak or stopSpeaking. The synthesizer is loaded on the first
    // call. NoSynthesizer or NoVoice, and nothing is said, when it cannot speak that.
    virtual SpeechOutcome speak(const SpeechRequest& request) = 0;
    virtual void stopSpeaking() = 0;
    // The voices installed for a language tag; nullopt without a synthesizer.
    virtual std::optional<std::vector<SpeechVoice>> speechVoices(std::string_view language) = 0;

    // Says a text to a screen reader at once and shows nothing: what the program tells
    // otherwise only by a picture or a sound (a quiz's verdict).
    virtual void announce(std::string_view text) = 0;

    // Starts a program with an argument vector (no shell).
    virtual bool startProgram(const std::string& executable,
                              const std::vector<std::string>& arguments) = 0;
    // Claims the single instance of a program class for this user; false when
    // another running instance holds it.
    virtual bool claimInstance(std::string_view programClass) = 0;
    // Asks the running instance of a program class to close and waits until the
    // request was delivered. False when no instance answers.
    virtual bool requestClose(std::string_view programClass) = 0;

    // Loads a control library (the ProgMeter bar) by name; false when missing.
    virtual bool loadControlLibrary(std::string_view name) = 0;

    // Special-character keys: Shift+F2..F12 (entries 0..9) and Ctrl+F2..F12 (10..19),
    // F10 excluded, insert their text into the focused edit field.
    virtual void setSpecialKeys(const std::vector<std::string>& texts) = 0;

    // The hourglass while a long operation runs; calls nest.
    virtual void setBusy(bool busy) = 0;

    // While a long command runs: delivers what the user did meanwhile in the open
    // modeless dialogs (the print abort button). The main window takes no input then.
    virtual void processPendingInput() = 0;

    // The print dialog; Failed when the chosen printer cannot be used.
    virtual PrinterChoice choosePrinter(const PrintDialogOptions& options) = 0;
    // The printer the print dialog offers first, to measure its page without
    // printing; none when the desktop has no printer and no file to print to.
    virtual std::unique_ptr<Printer> defaultPrinter() = 0;

    // Whether the clipboard offers text.
    virtual bool clipboardHasText() const = 0;

    // The screen the programs run on: its size, and the window decoration.
    virtual Rect screen() const = 0;
    virtual FrameMetrics frameMetrics() const = 0;

    // A part of a picture file (BMP of any kind, PNG, JPEG), cut to the picture, so a
    // large photo costs memory in proportion to what is shown (decoded alone where the
    // format allows); nullopt when it cannot be read or is damaged. A picture resource
    // ("bitmaps/RATEFELD.png") whole. Released with releasePicture.
    virtual std::optional<Picture> loadPicturePart(const std::string& path, Rect part) = 0;
    // A picture file's size without decoding it; nullopt when it is no picture.
    virtual std::optional<PictureExtent> pictureExtent(const std::string& path) = 0;
    virtual std::optional<Picture> loadResourcePicture(std::string_view name) = 0;
    virtual void releasePicture(int handle) = 0;

    // The calls that replace files: the system's, or in tests ones that fail on request.
    virtual const FileSystem& files() const = 0;

    // Shows the main window and runs until it is destroyed; returns the exit code.
    virtual int runMainWindow(const MainWindowSpec& windowSpec, WindowProcedure& procedure) = 0;
};

// Shows the hourglass for the lifetime of the object.
class BusyCursor {
public:
    explicit BusyCursor(Ui& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyCursor() { ui_.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Ui& ui_;
};

} // namespace vox::ui
