#pragma once
// The file manager: a window with the files, directories and drives of the current
// directory; copies, deletes and renames lessons and cloze texts with their
// companion files, changes the languages of a lesson, clears ranking lists and
// converts between the DOS and the Windows files.

#include "places.h"
#include "platform/ui.h"
#include "shared/companion_startup.h"

#include <string>
#include <vector>

namespace vox::voxfile {

inline constexpr std::string_view helpKeyword = "Datei-Bearbeitung";

// The window description: class, title, layout, menu, keys, place and size.
ui::MainWindowSpec fileManagerWindow();

class FileManager final : public ui::WindowProcedure {
public:
    FileManager(ui::Ui& ui, CompanionStart start, PlaceSources places);

    void created(ui::MainWindow& w) override { RefreshLists(w); }
    void command(ui::MainWindow& w, ui::ControlId id) override;
    void notify(ui::MainWindow& w, ui::ControlId id, ui::Notify n) override;
    void menuOpening(ui::MainWindow& w, int index) override;
    void paint(ui::MainWindow& w, ui::Painter& painter) override;

    void RefreshLists(ui::MainWindow& w);

private:
    // The name selected in the file list; nullopt (after the message) when none is.
    std::optional<std::string> selectedFile(ui::MainWindow& w);
    void ToggleDosFiles(ui::MainWindow& w);
    void setMenuStates(ui::MainWindow& w);

    ui::Ui& ui_;
    CompanionStart start_;
    PlaceSources placeSources_;
    std::vector<Place> places_;
    bool showDosFiles_ = false;
};

// Start-up checks, then the window until it closes; the exit code.
int runVoxFile(ui::Ui& ui, const std::vector<std::string>& arguments, PlaceSources places);

} // namespace vox::voxfile
