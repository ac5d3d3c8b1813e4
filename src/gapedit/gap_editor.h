#pragma once
// The cloze editor: a text editor whose selected words become gaps, with the
// solutions of the gaps kept in the text's gap-contents file.

#include "platform/ui.h"
#include "shared/companion_startup.h"
#include "shared/show_picture.h"

#include <memory>
#include <string>
#include <vector>

namespace vox::gapedit {

// The window's title; the name of the open text stands behind it.
inline constexpr std::string_view editorTitle = "Vokari-Editor";

struct EditorState {
    std::string currentFileName; // empty for a new or imported text
    int nextGapNumber = 1;
    bool maximumReached = false; // gap 9999 was handed out
    bool selectionPresent = false;
    bool clipboardHasText = false;
    // The find and replace fields keep their texts between uses.
    std::string searchText, replaceText;
};

class GapEditor final : public ui::WindowProcedure {
public:
    GapEditor(ui::Ui& ui, const CompanionStart& start, std::string executableDirectory);
    ~GapEditor() override;
    GapEditor(const GapEditor&) = delete;
    GapEditor& operator=(const GapEditor&) = delete;

    static ui::MainWindowSpec windowSpec();

    void created(ui::MainWindow& w) override;
    void command(ui::MainWindow& w, ui::ControlId id) override;
    void notify(ui::MainWindow& w, ui::ControlId id, ui::Notify n) override;
    void menuOpening(ui::MainWindow& w, int index) override;
    void clipboardChanged(ui::MainWindow& w) override;
    void closeRequested(ui::MainWindow& w) override { exit(w); }
    void paint(ui::MainWindow& w, ui::Painter& painter) override;

    const EditorState& state() const { return state_; }

    // The find and replace dialogs' steps (editor_find.cpp).
    void findNext(std::string_view search);
    void replaceOnce(std::string_view search, std::string_view replacement);
    void replaceAll(std::string_view search, std::string_view replacement);

private:
    class FindDialog;

    // Files (editor_files.cpp).
    void askToSave(ui::MainWindow& w);
    void newText(ui::MainWindow& w);
    void open(ui::MainWindow& w);
    bool loadText(ui::MainWindow& w, const std::string& fileName);
    void save(ui::MainWindow& w);
    void saveAs(ui::MainWindow& w);
    bool writeText(ui::MainWindow& w, const std::string& fileName);
    void exit(ui::MainWindow& w);
    void showTitle(ui::MainWindow& w);

    // Gaps (editor_gaps.cpp). True when the text changed.
    bool setGap(ui::MainWindow& w);
    bool removeGap(ui::MainWindow& w);
    void editSolutions(ui::MainWindow& w);
    void setLinkNumber(ui::MainWindow& w);
    std::string gapFile() const;
    void caretToStart(ui::MainWindow& w);

    // Find and replace (editor_find.cpp).
    void openFindDialog(ui::MainWindow& w, bool replace);

    void setSelectionPresent(ui::MainWindow& w, bool present);
    void updateToolbar(ui::MainWindow& w);

    ui::Ui& ui_;
    Configuration config_;
    std::string fileToOpen_;
    PictureViewers viewers_;
    EditorState state_;
    ui::MainWindow* window_ = nullptr;
    std::unique_ptr<FindDialog> findProcedure_;
    std::unique_ptr<ui::ModelessDialog> findDialog_;
};

// Start-up checks, then the editor's window until it closes; the exit code.
int runGapEdit(ui::Ui& ui, const std::vector<std::string>& arguments,
               const std::string& executableDirectory);

} // namespace vox::gapedit
