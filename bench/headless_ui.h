/*
 * Takes the place of user and screen for benchmark code that needs a ui::Ui. message() counts and
 * replies at once, the void calls do nothing, and the rest return a fixed, empty or null value, so
 * no call waits for input. Two members hold state: the counter, which the caller reads after a
 * run, and the FileSystem behind files(), through which the timed code reaches real files.
 */
#pragma once
// A Ui for timing program logic without a display: questions are answered Yes, messages
// are counted, nothing is shown. Only what loading, saving and converting lessons ask
// for does anything.
#include "core/file_system.h"
#include "platform/ui.h"

namespace vox::bench {

class HeadlessUi final : public ui::Ui {
public:
    // Counts questions as well as notices and is not reset here, so it covers the whole life of
    // the object.
    int messages = 0;

    // The icon alone decides the reply: a message that asks something under another icon gets Ok,
    // not Yes.
    ui::Reply message(const ui::Message& m) override {
        ++messages;
        return m.icon == ui::Icon::Question ? ui::Reply::Yes : ui::Reply::Ok;
    }
    void beep() override {}
    // The dialog procedure is never called; the caller gets unknownLayout in place of a control
    // the user pressed.
    ui::ControlId runDialog(ui::LayoutName, ui::DialogProcedure&) override {
        return ui::unknownLayout;
    }
    std::unique_ptr<ui::ModelessDialog> openModeless(ui::LayoutName,
                                                     ui::DialogProcedure&) override {
        return nullptr;
    }
    ui::FileChoice chooseFile(const ui::FileRequest&) override { return {}; }
    std::optional<ui::FontChoice> chooseFont(const ui::FontChoice&, int, int) override {
        return std::nullopt;
    }
    void showHelp(std::string_view) override {}
    void showHelpIndex() override {}
    void closeHelp() override {}
    void playSound(const std::string&, bool) override {}
    ui::SpeechOutcome speak(const ui::SpeechRequest&) override {
        return ui::SpeechOutcome::NoSynthesizer;
    }
    void stopSpeaking() override {}
    void announce(std::string_view) override {}
    std::optional<std::vector<ui::SpeechVoice>> speechVoices(std::string_view) override {
        return std::nullopt;
    }
    bool startProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    // The one bool answer here that is true; the others refuse.
    bool claimInstance(std::string_view) override { return true; }
    bool requestClose(std::string_view) override { return false; }
    bool loadControlLibrary(std::string_view) override { return false; }
    void setSpecialKeys(const std::vector<std::string>&) override {}
    void setBusy(bool) override {}
    void processPendingInput() override {}
    ui::PrinterChoice choosePrinter(const ui::PrintDialogOptions&) override { return {}; }
    std::unique_ptr<ui::Printer> defaultPrinter() override { return nullptr; }
    bool clipboardHasText() const override { return false; }
    // A fixed size, so that anything computed from it comes out the same on every machine.
    ui::Rect screen() const override { return {0, 0, 1024, 768}; }
    ui::FrameMetrics frameMetrics() const override { return {}; }
    std::optional<ui::Picture> loadPicturePart(const std::string&, ui::Rect) override {
        return std::nullopt;
    }
    std::optional<ui::PictureExtent> pictureExtent(const std::string&) override {
        return std::nullopt;
    }
    std::optional<ui::Picture> loadResourcePicture(std::string_view) override {
        return std::nullopt;
    }
    void releasePicture(int) override {}
    int runMainWindow(const ui::MainWindowSpec&, ui::WindowProcedure&) override { return 0; }
    // The reference points into this object and must not outlive it.
    const FileSystem& files() const override { return files_; }

private:
    FileSystem files_; // the system's own calls
};

} // namespace vox::bench
