#include "qt_painter.h"

#include "core/files.h"
#include "pictures.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>

namespace vox::qt {
namespace {

QColor qColor(vox::ui::Color c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

std::optional<vox::ui::Picture> PictureStore::add(QImage image) {
    if (image.isNull()) return std::nullopt;
    const int handle = next_++;
    // Sizes are logical: a picture for a screen at 200 % has twice the pixels. A part
    // pixel still takes a whole logical one.
    const QSizeF size = image.deviceIndependentSize();
    const vox::ui::Picture picture{handle, static_cast<int>(std::ceil(size.width())),
                                   static_cast<int>(std::ceil(size.height()))};
    images_.emplace(handle, std::move(image));
    return picture;
}

const QImage* PictureStore::find(int handle) const {
    const auto it = images_.find(handle);
    return it == images_.end() ? nullptr : &it->second;
}

vox::ui::Rect QtPainter::area() const {
    return {area_.x(), area_.y(), area_.width(), area_.height()};
}

void QtPainter::fillRect(const vox::ui::Rect& r, vox::ui::Color c) {
    painter_.fillRect(QRect(r.x, r.y, r.width, r.height), colors_.fill(qColor(c)));
}

void QtPainter::drawLine(int x1, int y1, int x2, int y2, vox::ui::Color c) {
    painter_.setPen(colors_.ink(qColor(c)));
    painter_.drawLine(x1, y1, x2, y2);
}

void QtPainter::drawText(int x, int y, std::string_view text, vox::ui::Color c) {
    painter_.setPen(colors_.ink(qColor(c)));
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), fromWin(text));
}

void QtPainter::drawPicture(int x, int y, int handle) {
    const QImage* image = pictures_.find(handle);
    if (!image) return;
    // A picture made for a white page (a drawing with transparent surroundings in the
    // viewer) gets one behind it.
    if (dark_ && image->hasAlphaChannel())
        painter_.fillRect(QRectF(QPointF(x, y), image->deviceIndependentSize()), lightPlateColor());
    painter_.drawImage(QPoint(x, y), *image);
}

namespace {

// A damaged file must not become a huge allocation.
constexpr int pictureMemoryLimitMb = 256;

// The size the picture has on screen: turned as its orientation tag says.
QSize shownSize(const QImageReader& reader) {
    const QSize size = reader.size();
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? size.transposed()
               : size;
}

// A photo shows its own pixels, one to a screen pixel, so it stays sharp on a scaled
// screen: its logical size is its pixels divided by the screen's ratio.
double screenRatio() {
    return qGuiApp->devicePixelRatio();
}

} // namespace

std::optional<vox::ui::Picture> QtUi::loadPicturePart(const std::string& path, vox::ui::Rect part) {
    QImageReader reader(QString::fromStdString(toFsPath(path).string()));
    reader.setAutoTransform(true);
    reader.setAllocationLimit(pictureMemoryLimitMb);
    const double ratio = screenRatio();
    const QRect wanted =
        QRectF(part.x * ratio, part.y * ratio, part.width * ratio, part.height * ratio)
            .toAlignedRect();
    // A decoder that can cut (JPEG) reads only the part; an untransformed picture keeps
    // the reader's coordinates, so the cut is the one shown.
    const bool cutByDecoder = reader.supportsOption(QImageIOHandler::ClipRect) &&
                              reader.transformation() == QImageIOHandler::TransformationNone;
    const QRect whole(QPoint(0, 0), shownSize(reader));
    if (cutByDecoder && whole.isValid()) reader.setClipRect(wanted.intersected(whole));
    QImage image = reader.read();
    if (!cutByDecoder && !image.isNull()) image = image.copy(wanted.intersected(image.rect()));
    image.setDevicePixelRatio(ratio);
    return pictures_.add(std::move(image));
}

std::optional<vox::ui::PictureExtent> QtUi::pictureExtent(const std::string& path) {
    QImageReader reader(QString::fromStdString(toFsPath(path).string()));
    reader.setAutoTransform(true);
    const QSize size = shownSize(reader);
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    const double ratio = screenRatio();
    return vox::ui::PictureExtent{static_cast<int>(std::ceil(size.width() / ratio)),
                                  static_cast<int>(std::ceil(size.height() / ratio))};
}

std::optional<vox::ui::Picture> QtUi::loadResourcePicture(std::string_view name) {
    return pictures_.add(
        resourcePixmap(catalog_, fromWin(name), qGuiApp->devicePixelRatio()).toImage());
}

void QtUi::releasePicture(int handle) {
    pictures_.release(handle);
}

} // namespace vox::qt
