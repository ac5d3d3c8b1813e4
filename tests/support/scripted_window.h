#pragma once
// Painting of the scripted main window: every call is recorded.

#include "platform/window.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

struct PaintCall {
    enum class Kind { Fill, Line, Text, Picture };
    Kind kind = Kind::Fill;
    ui::Rect rect;      // Fill
    int x1 = 0, y1 = 0; // Line start, Text position
    int x2 = 0, y2 = 0; // Line end; x2 the handle of a Picture
    std::string text;   // Text, Windows-1252
    ui::Color color;
};

class RecordingPainter final : public ui::Painter {
public:
    RecordingPainter(ui::Rect area, std::vector<PaintCall>& log) : area_(area), log_(log) {}
    ui::Rect area() const override { return area_; }
    void fillRect(const ui::Rect& r, ui::Color c) override;
    void drawLine(int x1, int y1, int x2, int y2, ui::Color c) override;
    void drawText(int x, int y, std::string_view text, ui::Color c) override;
    void drawPicture(int x, int y, int handle) override;

private:
    ui::Rect area_;
    std::vector<PaintCall>& log_;
};

} // namespace vox::test
