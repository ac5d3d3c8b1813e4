#pragma once
// Main windows: a menu from a menu resource, a background the program paints,
// commands by menu id.

#include <cstdint>
#include <string>
#include <string_view>

namespace vox::ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Drawing on a window's client area; coordinates in pixels.
class Painter {
public:
    virtual ~Painter() = default;
    virtual Rect area() const = 0;
    virtual void fillRect(const Rect& r, Color c) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, Color c) = 0;
    // Text of Windows-1252 bytes with its top-left corner at (x, y).
    virtual void drawText(int x, int y, std::string_view text, Color c) = 0;
};

struct MainWindowSpec {
    std::string windowClass; // also names the single-instance channel
    std::string title;
    std::string menu; // menu resource name; empty for none
    std::string icon; // icon resource name
    bool maximised = false;
};

// The open main window as its procedure sees it.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual void setTitle(std::string_view title) = 0;
    virtual void setMenuChecked(int id, bool on) = 0;
    virtual void setMenuEnabled(int id, bool on) = 0;
    virtual void repaint() = 0;
    // Destroys the window and ends runMainWindow.
    virtual void destroy() = 0;
};

class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual void created(MainWindow&) {}
    virtual void command(MainWindow&, int id) = 0;
    // The user or another program asked the window to close.
    virtual void closeRequested(MainWindow& w) { w.destroy(); }
    virtual void paint(MainWindow&, Painter&) {}
};

} // namespace vox::ui
