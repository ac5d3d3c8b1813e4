#pragma once
// The cloze programs' view of a picture whose file name is written in the text: the
// viewer program beside the main window, one at a time.

#include "core/configuration.h"
#include "platform/ui.h"

#include <string>
#include <string_view>

namespace vox {

// How the viewer program is known to the others.
inline constexpr std::string_view pictureViewerTitle = "Vokari-Bitmap";
inline constexpr std::string_view pictureViewerClass = "picshow";

// The gap marker selected in an edit control (0: none), and the selected text (a
// picture's file name). Both narrow the control's selection by its trailing blanks;
// SelectedText tells the user when nothing is selected.
int GapNumberOfSelection(ui::Controls& controls, ui::ControlId editId);
std::string SelectedText(ui::Ui& ui, ui::Controls& controls, ui::ControlId editId);

// Starts the viewer named by the setting pictureViewer. The viewer started last is
// closed before the next one and when this object ends with the program.
class PictureViewers {
public:
    // `executableDirectory` ends with the separator; the viewer is looked up there.
    PictureViewers(ui::Ui& ui, const Configuration& config, std::string executableDirectory);
    ~PictureViewers();
    PictureViewers(const PictureViewers&) = delete;
    PictureViewers& operator=(const PictureViewers&) = delete;

    // The picture named by the selection of the edit control: the main window gives
    // way to the right of it, and the viewer opens beside the edit control's lower end.
    void ShowPicture(ui::MainWindow& window, ui::ControlId editId);
    void closeViewer();

private:
    ui::Ui& ui_;
    const Configuration& config_;
    std::string executableDirectory_;
    bool started_ = false;
};

} // namespace vox
