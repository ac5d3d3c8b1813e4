/*
 * Opens a picture named by the selected text in an external viewer placed beside the main window.
 * ShowPicture takes the name from the selection, works out the viewer's size from the picture,
 * shrinks the main window by that width and then starts the program with the name and a position.
 * The flag started_ links one call to the next, so that an earlier viewer is asked to close first.
 */
#include "show_picture.h"

#include "core/bitmap_header.h"
#include "core/gap_selection.h"
#include "platform/messages.h"
#include "programs.h"

namespace vox {
namespace {

// Sets the selection only if it differs from the one read before, so an unchanged selection is not
// touched.
void narrow(ui::Controls& controls, ui::ControlId editId, const ui::TextRange& before,
            const TextSelection& after) {
    if (before.start != after.start || before.end != after.end)
        controls.selectText(editId, after.start, after.end);
}

// The viewer window's size: BMP files by their header as the viewer sizes itself;
// other pictures (PNG, JPEG) by their header too, never by decoding them.
PictureDimensions viewerSize(ui::Ui& ui, const std::string& fileName) {
    const ui::FrameMetrics m = ui.frameMetrics();
    const FrameMetrics frames{m.dialogFrameWidth, m.sizingFrameHeight, m.captionHeight};
    const ui::Rect s = ui.screen();
    const ScreenSize screen{s.width, s.height};
    // The bitmap header is tried first; a file without a readable one falls through to the general
    // extent, and a file that gives neither gets default dimensions.
    if (std::optional<BitmapHeader> header = ReadBitmapHeader(fileName))
        return PictureSize(header, frames, screen);
    if (std::optional<ui::PictureExtent> extent = ui.pictureExtent(fileName))
        return ViewerWindowSize(extent->width, extent->height, frames, screen);
    return {};
}

// Passes on at most four characters of the decimal number, so 805 becomes "805".
std::string coordinate(int value) {
    return std::to_string(value).substr(0, 4);
}

} // namespace

// The overload with text and offsets does the search; this one feeds it from the control and
// writes the narrowed selection back.
int GapNumberOfSelection(ui::Controls& controls, ui::ControlId editId) {
    const ui::TextRange range = controls.selection(editId);
    const GapSelection gap = GapNumberOfSelection(controls.text(editId), range.start, range.end);
    narrow(controls, editId, range, gap.selection);
    return gap.gapNumber;
}

std::string SelectedText(ui::Ui& ui, ui::Controls& controls, ui::ControlId editId) {
    const ui::TextRange range = controls.selection(editId);
    SelectedTextResult selected = SelectedText(controls.text(editId), range.start, range.end);
    narrow(controls, editId, range, selected.selection);
    if (selected.emptySelection)
        ui::showError(ui, "Grafik laden",
                      "Bitte markieren Sie erst eine zu ladende Grafikdatei im Text als Block. ");
    // A member of a local object is not moved implicitly on return, so the explicit move saves a
    // copy of the string.
    return std::move(selected.text);
}

PictureViewers::PictureViewers(ui::Ui& ui, const Configuration& config,
                               std::string executableDirectory)
    : ui_(ui), config_(config), executableDirectory_(std::move(executableDirectory)) {}

PictureViewers::~PictureViewers() {
    closeViewer();
}

// The viewer is addressed by its window class, not by a process handle. Without a successful start
// before it, the call does nothing, so the destructor may call it at any time.
void PictureViewers::closeViewer() {
    if (started_) ui_.requestClose(pictureViewerClass);
    started_ = false;
}

void PictureViewers::ShowPicture(ui::MainWindow& window, ui::ControlId editId) {
    const std::string name = SelectedText(ui_, window, editId);
    if (name.empty()) return;
    const PictureDimensions size = viewerSize(ui_, name);
    const ui::Rect screen = ui_.screen();
    // The main window gets the screen width left over by the viewer: 1280 less a viewer of 400
    // leaves 880. Its height ends at the edit control's lower edge.
    window.setFrame({screen.x, screen.y, screen.width - size.width,
                     window.controlRect(editId).bottom() - screen.y});
    window.repaint();
    // Read again after setFrame, since the viewer's position must follow the control's new place:
    // one pixel right of it, with the lower edges level.
    const ui::Rect edit = window.controlRect(editId);
    closeViewer();
    const std::string program = FindProgram(executableDirectory_, config_.pictureViewer);
    if (!ui_.startProgram(program, {name, coordinate(edit.right() + 1),
                                    coordinate(edit.bottom() - size.height)})) {
        ReportStartFailure(ui_, config_.userName, config_.pictureViewer);
        return;
    }
    // Set only after a successful start; a failed one leaves it false from closeViewer, so no
    // close request is sent later.
    started_ = true;
}

} // namespace vox
