#pragma once
// Drawing for the programs: the painter of a client area, and the pictures the
// programs load and draw by handle.

#include "dark_palette.h"
#include "platform/window.h"

#include <QImage>
#include <QPainter>
#include <map>
#include <optional>

namespace vox::qt {

class PictureStore {
public:
    std::optional<vox::ui::Picture> add(QImage image);
    const QImage* find(int handle) const;
    void release(int handle) { images_.erase(handle); }

private:
    std::map<int, QImage> images_;
    int next_ = 1;
};

// The program's drawing on a client area, with Windows-1252 texts.
class QtPainter final : public vox::ui::Painter {
public:
    // The page follows `palette` where it is dark (dark_palette.h).
    QtPainter(QPainter& painter, QRect area, const PictureStore& pictures, const QPalette& palette)
        : painter_(painter), area_(area), pictures_(pictures), colors_(palette),
          dark_(isDarkPalette(palette)) {}

    vox::ui::Rect area() const override;
    void fillRect(const vox::ui::Rect& r, vox::ui::Color c) override;
    void drawLine(int x1, int y1, int x2, int y2, vox::ui::Color c) override;
    void drawText(int x, int y, std::string_view text, vox::ui::Color c) override;
    void drawPicture(int x, int y, int handle) override;

private:
    QPainter& painter_;
    QRect area_;
    const PictureStore& pictures_;
    PageColors colors_;
    bool dark_;
};

} // namespace vox::qt
