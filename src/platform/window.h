#pragma once
// Main windows: controls from a layout resource (addressed by id like a dialog's),
// a menu and an accelerator table from resources, a background the program paints,
// commands by id.

#include "controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vox::ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// A picture the platform holds (Ui::loadPicturePart); drawn by handle.
struct Picture {
    int handle = 0;
    int width = 0, height = 0;
};

// A picture file's width and height as its header tells them.
struct PictureExtent {
    int width = 0, height = 0;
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
    // A loaded picture at its own size with its top-left corner at (x, y).
    virtual void drawPicture(int x, int y, int handle) = 0;
};

struct MainWindowSpec {
    std::string windowClass{}; // also names the single-instance channel
    std::string title{};
    std::string layout{};       // "windows/<layout>.ui" with the controls; empty for none
    std::string menu{};         // menu resource name; empty for none
    std::string accelerators{}; // "accelerators/<name>.acc"; empty for none
    std::string icon{};         // icon resource name
    bool maximised = false;
    // The outer frame at screen coordinates; the platform's choice when not given.
    std::optional<Rect> placement{};
    // The placement's width and height are the client area's; the frame goes around it.
    bool clientSize = false;
    // The whole frame stays on the screen that holds the placement's corner: the window
    // moves up and left as far as needed, and shrinks where the screen is too small.
    bool keepOnScreen = false;
    // False: shown without taking the keyboard focus from the active program.
    bool activate = true;
};

// The open main window as its procedure sees it.
class MainWindow : public Controls {
public:
    virtual void setTitle(std::string_view title) = 0;
    // What the painted part of the window shows, in words, for screen readers.
    virtual void describePainting(std::string_view text) = 0;
    virtual void setMenuChecked(ControlId id, bool on) = 0;
    virtual void setMenuEnabled(ControlId id, bool on) = 0;
    virtual bool isMenuEnabled(ControlId id) const = 0;
    virtual void repaint() = 0;
    // The outer frame in screen coordinates, and moving or sizing it (no longer maximised).
    virtual Rect frame() const = 0;
    virtual void setFrame(const Rect& frame) = 0;
    // A control's rectangle in screen coordinates.
    virtual Rect controlRect(ControlId id) const = 0;
    // Destroys the window and ends runMainWindow.
    virtual void destroy() = 0;
};

// Keys a window procedure sees directly (a window without controls, PICSHOW).
enum class Input { KeyDown, LeftButtonDown };

class WindowProcedure {
public:
    virtual ~WindowProcedure() = default;
    virtual void created(MainWindow&) {}
    // A menu item, an accelerator or a button (toolbar or other) of the layout.
    virtual void command(MainWindow&, ControlId id) = 0;
    // Any other notification of a control of the layout.
    virtual void notify(MainWindow&, ControlId, Notify) {}
    // Just before the popup menu at `index` (0 for the first title) opens: the
    // moment to grey its items.
    virtual void menuOpening(MainWindow&, int /*index*/) {}
    // The clipboard's contents changed; Ui::clipboardHasText tells what it offers.
    virtual void clipboardChanged(MainWindow&) {}
    // A key or click on the window itself, outside every control.
    virtual void input(MainWindow&, Input) {}
    // The user or another program asked the window to close.
    virtual void closeRequested(MainWindow& w) { w.destroy(); }
    virtual void paint(MainWindow&, Painter&) {}
};

} // namespace vox::ui
