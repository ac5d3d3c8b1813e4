#pragma once
// The Qt 6 Widgets implementation of the platform interface. The QApplication
// is created by the program's main(), which calls prepareApplication first.

#include "core/file_system.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "qt_painter.h"

#include <memory>

class QApplication;
class QLibrary;
class QWidget;

namespace vox::qt {

class Announcer;
class AudioLibrary;
class HelpWindow;
class PrintSupport;
class InstanceChannels;
class QtMainWindow;
class SoundPlayer;
class Speaker;
class SpecialKeyFilter;

// The ProgMeter factory exported by the bar library.
using ProgMeterFactory = QWidget* (*)(QWidget* parent);
// Reads layout XML added to a catalog (tests): the root, or null with the reason in `error`.
using LayoutReader = QWidget* (*)(const QByteArray& ui, QWidget* owner, QString& error);

// Loads the German Qt translations (standard buttons, common dialogs); false
// when they are not installed.
bool installGermanTranslations(QApplication& app);

// German translations, application name, style: every main() calls this once.
void prepareApplication(QApplication& app);

class QtUi final : public vox::ui::Ui {
public:
    // `program` names the resource folder the program sees before the common one.
    explicit QtUi(std::string program);
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;

    vox::ui::Reply message(const vox::ui::Message& m) override;
    void beep() override;

    ui::ControlId runDialog(ui::LayoutName layout, vox::ui::DialogProcedure& procedure) override;

    std::unique_ptr<vox::ui::ModelessDialog>
    openModeless(ui::LayoutName layout, vox::ui::DialogProcedure& procedure) override;

    vox::ui::FileChoice chooseFile(const vox::ui::FileRequest& request) override;
    std::optional<vox::ui::FontChoice> chooseFont(const vox::ui::FontChoice& current, int minPoints,
                                                  int maxPoints) override;

    void showHelp(std::string_view keyword) override;
    void showHelpIndex() override;
    void closeHelp() override;

    void playSound(const std::string& path, bool wait) override;
    vox::ui::SpeechOutcome speak(const vox::ui::SpeechRequest& request) override;
    void stopSpeaking() override;
    std::optional<std::vector<vox::ui::SpeechVoice>>
    speechVoices(std::string_view language) override;
    void announce(std::string_view text) override;
    // Created on the first speech request: the synthesizer is not loaded before.
    Speaker& speaker();

    bool startProgram(const std::string& executable,
                      const std::vector<std::string>& arguments) override;
    bool claimInstance(std::string_view programClass) override;
    bool requestClose(std::string_view programClass) override;

    bool loadControlLibrary(std::string_view name) override;
    void setSpecialKeys(const std::vector<std::string>& texts) override;
    void setBusy(bool busy) override;
    void processPendingInput() override;
    vox::ui::PrinterChoice choosePrinter(const vox::ui::PrintDialogOptions& options) override;
    std::unique_ptr<vox::ui::Printer> defaultPrinter() override;

    bool clipboardHasText() const override;
    vox::ui::Rect screen() const override;
    vox::ui::FrameMetrics frameMetrics() const override;
    std::optional<vox::ui::Picture> loadPicturePart(const std::string& path,
                                                    vox::ui::Rect part) override;
    std::optional<vox::ui::PictureExtent> pictureExtent(const std::string& path) override;
    std::optional<vox::ui::Picture> loadResourcePicture(std::string_view name) override;
    void releasePicture(int handle) override;
    const vox::FileSystem& files() const override { return files_; }

    int runMainWindow(const vox::ui::MainWindowSpec& windowSpec,
                      vox::ui::WindowProcedure& procedure) override;

    // The factory of the loaded bar library, null without it.
    ProgMeterFactory progMeterFactory() const { return progMeterFactory_; }
    const vox::resources::Catalog& catalog() const { return catalog_; }
    // A resource only this instance sees, in front of the compiled-in ones (tests); an
    // added layout is read by `reader` (the programs have none and read no XML).
    void addResource(std::string path, std::string content) {
        catalog_.add(std::move(path), std::move(content));
    }
    void setLayoutReader(LayoutReader reader) { layoutReader_ = reader; }

private:
    // The window that owns a new dialog or message box, null when none.
    QWidget* activeOwner() const;
    HelpWindow& help();
    // The sound output module's loader, made with the first sound or speech.
    AudioLibrary& audio();
    // The print module, loaded with the first print; null without it.
    PrintSupport* printSupport();
    void onCloseRequest();

    vox::resources::Catalog catalog_;
    vox::FileSystem files_;
    PictureStore pictures_;
    ProgMeterFactory progMeterFactory_ = nullptr;
    LayoutReader layoutReader_ = nullptr;
    std::unique_ptr<QLibrary> controlLibrary_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<Announcer> announcer_;
    std::unique_ptr<AudioLibrary> audio_; // outlives the players that use it
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<Speaker> speaker_;
    std::unique_ptr<PrintSupport> print_;
    bool printTried_ = false;
    std::unique_ptr<InstanceChannels> instances_;
    std::unique_ptr<SpecialKeyFilter> specialKeys_;
    QtMainWindow* mainWindow_ = nullptr; // set while runMainWindow runs
    bool closePending_ = false;          // a close request came before the main window
};

} // namespace vox::qt
