#include "picture_viewer.h"

#include "core/bitmap_header.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"

#include <algorithm>
#include <filesystem>

namespace vox::picshow {
namespace {

int coordinate(const std::vector<std::string>& arguments, std::size_t index) {
    if (index >= arguments.size()) return 100;
    std::optional<long> n = parseNumber(arguments[index]);
    if (!n || *n < -32768 || *n > 32767) return 100;
    return static_cast<int>(*n);
}

// A BMP whose rows the file does not hold is refused before any decoder sees it.
bool truncatedBitmap(const std::string& fileName) {
    std::optional<BitmapHeader> header = ReadBitmapHeader(fileName);
    if (!header) return false; // no BMP: the decoder judges it
    std::error_code ec;
    const auto size = std::filesystem::file_size(toFsPath(fileName), ec);
    return ec || !PixelRowsPresent(*header, size);
}

} // namespace

ViewerArguments parseViewerArguments(const std::vector<std::string>& arguments) {
    ViewerArguments a;
    if (!arguments.empty()) a.fileName = arguments[0];
    a.x = coordinate(arguments, 1);
    a.y = coordinate(arguments, 2);
    return a;
}

PictureViewer::PictureViewer(ui::Ui& ui, ViewerArguments arguments)
    : ui_(ui), arguments_(std::move(arguments)) {}

PictureViewer::~PictureViewer() {
    if (picture_) ui_.releasePicture(picture_->handle);
}

bool PictureViewer::load() {
    if (!arguments_.fileName.empty() && !truncatedBitmap(arguments_.fileName))
        extent_ = ui_.pictureExtent(arguments_.fileName);
    // The window never grows beyond the screen, so no more of the picture is decoded:
    // a large photo costs memory in proportion to the screen, not to the file.
    const ui::Rect screen = ui_.screen();
    if (extent_)
        picture_ =
            ui_.loadPicturePart(arguments_.fileName, {0, 0, std::min(extent_->width, screen.width),
                                                      std::min(extent_->height, screen.height)});
    if (picture_) return true;
    ui::showError(ui_, "Grafik laden",
                  "Die Grafik " + arguments_.fileName + " konnte nicht geladen werden.");
    return false;
}

int PictureViewer::run() {
    if (!load()) return 1;
    // The caller closes the viewer it started before it shows the next picture; a
    // viewer still open from elsewhere gives way.
    if (!ui_.claimInstance(viewerClass)) {
        ui_.requestClose(viewerClass);
        ui_.claimInstance(viewerClass);
    }
    const ui::Rect screen = ui_.screen();
    const ui::FrameMetrics m = ui_.frameMetrics();
    const PictureDimensions size = ViewerWindowSize(
        extent_->width, extent_->height, {m.dialogFrameWidth, m.sizingFrameHeight, m.captionHeight},
        {screen.width, screen.height});
    // The window's client area is the picture, as far as the window may be large; the
    // frame is what the platform puts around it, and all of it stays on the screen.
    const int width = std::max(1, size.width - m.dialogFrameWidth);
    const int height = std::max(1, size.height - m.sizingFrameHeight - m.captionHeight);
    return ui_.runMainWindow({.windowClass = std::string(viewerClass),
                              .title = std::string(viewerTitle),
                              .icon = "picshow",
                              .placement = ui::Rect{arguments_.x, arguments_.y, width, height},
                              .clientSize = true,
                              .keepOnScreen = true,
                              .activate = false}, // the caller keeps the keyboard
                             *this);
}

void PictureViewer::paint(ui::MainWindow&, ui::Painter& painter) {
    if (picture_) painter.drawPicture(0, 0, picture_->handle);
}

} // namespace vox::picshow
