// The main window of the scripted platform: its controls, menu, accelerators and
// painting, and the replay of what the user does there.
#include "core/files.h"
#include "scripted_ui.h"

#include <algorithm>

namespace vox::test {

// Each drawing method appends one record, so the log keeps the order of the calls. Fields that a
// kind does not use stay at their defaults.
void RecordingPainter::fillRect(const ui::Rect& r, ui::Color c) {
    PaintCall call;
    call.kind = PaintCall::Kind::Fill;
    call.rect = r;
    call.color = c;
    log_.push_back(call);
}

void RecordingPainter::drawLine(int x1, int y1, int x2, int y2, ui::Color c) {
    PaintCall call;
    call.kind = PaintCall::Kind::Line;
    call.x1 = x1;
    call.y1 = y1;
    call.x2 = x2;
    call.y2 = y2;
    call.color = c;
    log_.push_back(call);
}

// A picture has no fields of its own: the position goes into x1 and y1 and the handle into x2.
void RecordingPainter::drawPicture(int x, int y, int handle) {
    PaintCall call;
    call.kind = PaintCall::Kind::Picture;
    call.x1 = x;
    call.y1 = y;
    call.x2 = handle;
    log_.push_back(call);
}

void RecordingPainter::drawText(int x, int y, std::string_view text, ui::Color c) {
    PaintCall call;
    call.kind = PaintCall::Kind::Text;
    call.x1 = x;
    call.y1 = y;
    // The record holds its own copy of the text, so it can be read after the caller's buffer is
    // gone.
    call.text = text;
    call.color = c;
    log_.push_back(call);
}

namespace {

// The command item `id` and whether a popup above it is grayed.
const ui::MenuItem* findItem(const std::vector<ui::MenuItem>& items, ui::ControlId id,
                             bool& grayedAbove) {
    // Depth first, in menu order, so the first match wins. The flag is set while the recursion
    // unwinds, by each popup on the way to the match. Popups searched in vain leave it alone, and
    // the item's own gray state is not included.
    for (const ui::MenuItem& item : items) {
        if (item.kind == ui::MenuItem::Kind::Command && item.id == id) return &item;
        if (item.kind != ui::MenuItem::Kind::Popup) continue;
        if (const ui::MenuItem* found = findItem(item.items, id, grayedAbove)) {
            grayedAbove = grayedAbove || item.grayed;
            return found;
        }
    }
    return nullptr;
}

} // namespace

const ui::MenuItem* ScriptedUi::menuItem(ui::ControlId id) const {
    bool grayedAbove = false;
    return findItem(menu_.items, id, grayedAbove);
}

// Two sources are joined here: graying of the popups above comes from the parsed menu, while the
// item's own state comes from menuEnabled_, which setMenuEnabled changes at run time. An enabled
// item below a grayed popup is therefore not usable.
bool ScriptedUi::menuItemUsable(ui::ControlId id) const {
    bool grayedAbove = false;
    if (!findItem(menu_.items, id, grayedAbove) || grayedAbove) return false;
    auto it = menuEnabled_.find(id);
    return it != menuEnabled_.end() && it->second;
}

// runMainWindow fills menuChecked_ with an entry for the commands of the menu, so a missing entry
// means an unknown command. It throws rather than answering false, which would hide a wrong id in
// a test.
bool ScriptedUi::menuChecked(ui::ControlId id) const {
    auto it = menuChecked_.find(id);
    if (it == menuChecked_.end())
        throw ScriptError("menuChecked(" + std::to_string(ui::number(id)) +
                          "): the menu has no command " + std::to_string(ui::number(id)));
    return it->second;
}

bool ScriptedUi::menuEnabled(ui::ControlId id) const {
    // menuItemUsable answers false for an unknown id as well, so the id is checked first to keep
    // "grayed" and "not there" apart.
    if (!menuItem(id))
        throw ScriptError("menuEnabled(" + std::to_string(ui::number(id)) +
                          "): the menu has no command " + std::to_string(ui::number(id)));
    return menuItemUsable(id);
}

void ScriptedUi::paint(ui::WindowProcedure& procedure, ui::MainWindow& window) {
    // The log is emptied first, so it describes the latest painting only, while paintCount_ goes
    // on counting across paintings.
    paintLog_.clear();
    RecordingPainter painter(windowArea_, paintLog_);
    procedure.paint(window, painter);
    ++paintCount_;
}

namespace {

// The window's controls report to the window procedure.
class WindowControlsProcedure final : public ui::DialogProcedure {
public:
    WindowControlsProcedure(ui::WindowProcedure& procedure, ui::MainWindow& window)
        : procedure_(procedure), window_(window) {}
    // A click takes the same path as a menu command or an accelerator, so the window procedure
    // handles one id in one place. Other notifications go to notify. The answer is true in both
    // cases.
    bool command(ui::Dialog&, ui::ControlId id, ui::Notify n) override {
        if (n == ui::Notify::Clicked)
            procedure_.command(window_, id);
        else
            procedure_.notify(window_, id, n);
        return true;
    }

private:
    ui::WindowProcedure& procedure_;
    ui::MainWindow& window_;
};

// The bytes go through unsigned char first; where char is signed, a byte such as 0xFF would
// otherwise spread ones over the upper bits. The caller must make sure that at + 4 bytes are
// there.
std::uint32_t le32(std::string_view d, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3])) << 24;
}

std::uint32_t be32(std::string_view d, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
}

// The size a real decoder would give: complete uncompressed BMPs and PNGs only.
std::optional<std::pair<int, int>> pictureSize(std::string_view d) {
    // 54 bytes are the 14 of the file header and the 40 of the info header, so the fixed offsets
    // read below lie inside the data.
    if (d.size() >= 54 && d.substr(0, 2) == "BM") {
        const auto width = static_cast<std::int32_t>(le32(d, 18));
        const auto height = static_cast<std::int32_t>(le32(d, 22));
        const unsigned bits = static_cast<unsigned char>(d[28]) | static_cast<unsigned char>(d[29])
                                                                      << 8;
        // A negative height is valid and means that rows are stored from the top down; only zero
        // is refused. The limits also keep the negation below and the product of row size and rows
        // from overflowing.
        if (width <= 0 || height == 0 || width > 30000 || height > 30000 || height < -30000)
            return std::nullopt;
        const std::uint64_t rows =
            height < 0 ? static_cast<std::uint64_t>(-height) : static_cast<std::uint64_t>(height);
        // Rows are padded to whole groups of 4 bytes. A row of 3 pixels at 24 bits has 72 bits:
        // (72 + 31) / 32 is 3, times 4 gives 12 bytes.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        // With compression 0 the pixel data must fit behind its offset. Two rows of 12 bytes at
        // offset 54 need 78 bytes, and a shorter file counts as cut off. The sum is done in 64
        // bits, so a huge offset cannot wrap around.
        if (le32(d, 30) == 0 && le32(d, 10) + rowBytes * rows > d.size()) return std::nullopt;
        return std::pair{width, static_cast<int>(rows)};
    }
    // Width and height stand at bytes 16 to 23 of a PNG, highest byte first, hence the minimum of
    // 24 bytes.
    if (d.size() >= 24 && d.substr(1, 3) == "PNG")
        return std::pair{static_cast<int>(be32(d, 16)), static_cast<int>(be32(d, 20))};
    return std::nullopt;
}

} // namespace

// The window a program sees during runMainWindow. It keeps little itself: title, frame and menu
// states are written to ScriptedUi, where a test can still read them after the window is gone.
// Controls are played by a DialogRun, whose notifications reach the window procedure through the
// adapter.
class ScriptedWindow final : public ui::ControlsOf<ui::MainWindow> {
public:
    ScriptedWindow(ScriptedUi& ui, ui::WindowProcedure& procedure, const LayoutInfo& layout)
        : ui_(ui), procedure_(procedure), adapter_(procedure, *this),
          controls_(ui, layout, adapter_) {
        controls_.setSelectAllOnFocus(false);
    }

    void setTitle(std::string_view title) override { ui_.windowTitle_ = title; }
    void describePainting(std::string_view text) override { ui_.paintingDescription_ = text; }
    // The check comes before the write because operator[] would quietly add an entry for a command
    // the menu lacks.
    void setMenuChecked(ui::ControlId id, bool on) override {
        requireItem(id, "setMenuChecked");
        ui_.menuChecked_[id] = on;
    }
    void setMenuEnabled(ui::ControlId id, bool on) override {
        requireItem(id, "setMenuEnabled");
        ui_.menuEnabled_[id] = on;
    }
    // This asks for the effective state, so an item switched on with setMenuEnabled still reads as
    // disabled below a grayed popup.
    bool isMenuEnabled(ui::ControlId id) const override { return ui_.menuEnabled(id); }
    // Painting happens at once, inside the call, and replaces the recorded log. After destroy()
    // the request is ignored.
    void repaint() override {
        if (!destroyed) ui_.paint(procedure_, *this);
    }
    ui::Rect frame() const override { return ui_.windowFrame_; }
    void setFrame(const ui::Rect& frame) override { ui_.windowFrame_ = frame; }
    ui::Rect controlRect(ui::ControlId id) const override {
        controls_.isEnabled(id); // fails for an id the layout lacks
        auto it = ui_.controlRects_.find(id);
        // A control without a scripted rectangle reports the frame of the whole window.
        return it != ui_.controlRects_.end() ? it->second : ui_.windowFrame_;
    }
    // Only a flag is set, because destroy() is called from within the window procedure while the
    // object is still in use. runMainWindow looks at the flag between steps and the object lives
    // until that function ends.
    void destroy() override { destroyed = true; }

    ui::WindowProcedure& procedure() { return procedure_; }
    DialogRun& run() { return controls_; }
    bool destroyed = false;

protected:
    ui::Controls& controls() override { return controls_; }
    const ui::Controls& controls() const override { return controls_; }

private:
    void requireItem(ui::ControlId id, std::string_view operation) {
        if (!ui_.menuItem(id))
            ui_.fail(std::string(operation) + "(" + std::to_string(ui::number(id)) +
                     "): the menu has no command " + std::to_string(ui::number(id)));
    }

    ScriptedUi& ui_;
    ui::WindowProcedure& procedure_;
    // Must stay declared before controls_, which is given this adapter when it is constructed;
    // members are initialized in the order of declaration.
    WindowControlsProcedure adapter_;
    DialogRun controls_;
};

// A modeless dialog owned by the program. While it exists it is listed in openModeless_, where
// playModeless finds it by layout name; on destruction it leaves its outcome in modeless_ for the
// test to check.
class ScriptedModeless final : public ui::ModelessDialog {
public:
    ScriptedModeless(ScriptedUi& ui, std::string layout, LayoutInfo info,
                     ui::DialogProcedure& procedure)
        : ui_(ui), name_(std::move(layout)), info_(std::move(info)), run_(ui, info_, procedure) {
        // Listed before init runs, so the dialog can already be found while its procedure handles
        // the initialization.
        ui_.openModeless_.push_back(this);
        run_.init();
    }
    ~ScriptedModeless() override {
        run_.hide();
        auto& open = ui_.openModeless_;
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
        // The results are copied out here because run_ dies with this object. Records therefore
        // stand in the order in which dialogs were destroyed, not opened.
        ui_.modeless_.push_back({name_, run_.result(), run_.opened(), run_.snapshot(),
                                 run_.helpKeyword(), run_.focusAfterInit(), run_.checks()});
    }
    ui::Dialog& dialog() override { return run_; }
    // An ended dialog stays listed until its owner destroys it, so being in openModeless_ does not
    // mean being open.
    bool isOpen() const override { return !run_.ended(); }
    void activate() override {
        if (isOpen()) ++ui_.modelessActivations_;
    }
    const std::string& name() const { return name_; }
    DialogRun& run() { return run_; }

private:
    ScriptedUi& ui_;
    std::string name_;
    // Declared before run_, whose constructor is given this member; the constructor parameter of
    // the same content has been moved from by then.
    LayoutInfo info_;
    DialogRun run_;
};

std::unique_ptr<ui::ModelessDialog> ScriptedUi::openModeless(ui::LayoutName layout,
                                                             ui::DialogProcedure& procedure) {
    std::string name(layout);
    LayoutInfo info = loadLayout("dialogs/" + name + ".ui");
    return std::make_unique<ScriptedModeless>(*this, name, std::move(info), procedure);
}

// Loads the part of a picture that lies inside it. Nothing is decoded: only the size is worked
// out, and the handle leads back to the path through pictures_. An unreadable or unrecognized file
// gives no picture and uses up no handle.
std::optional<ui::Picture> ScriptedUi::loadPicturePart(const std::string& path, ui::Rect part) {
    Result<std::string> data = readFile(path);
    if (!data) return std::nullopt;
    auto size = pictureSize(*data);
    if (!size) return std::nullopt;
    // The part is cut at the picture's edges. In a picture 100 wide, x 80 with width 50 ends at
    // 100 and leaves 20; x -10 with width 30 ends at 20, starts at 0 and also leaves 20. A part
    // wholly outside gives size 0 but still a handle.
    const int right = std::min(part.x + part.width, size->first);
    const int bottom = std::min(part.y + part.height, size->second);
    int handle = nextPicture_++;
    pictures_[handle] = path;
    return ui::Picture{handle, std::max(0, right - std::max(part.x, 0)),
                       std::max(0, bottom - std::max(part.y, 0))};
}

std::optional<ui::PictureExtent> ScriptedUi::pictureExtent(const std::string& path) {
    // Sized as loadPicturePart sizes the picture.
    Result<std::string> data = readFile(path);
    if (!data) return std::nullopt;
    auto size = pictureSize(*data);
    if (!size) return std::nullopt;
    return ui::PictureExtent{size->first, size->second};
}

// Only a missing resource fails. One whose size cannot be read still gets a handle, with size 0 by
// 0.
std::optional<ui::Picture> ScriptedUi::loadResourcePicture(std::string_view name) {
    std::optional<std::string> data = resource(std::string(name));
    if (!data) return std::nullopt;
    auto size = pictureSize(*data);
    int handle = nextPicture_++;
    pictures_[handle] = std::string(name);
    // Drawn pictures (SVG) have no size of their own here.
    return ui::Picture{handle, size ? size->first : 0, size ? size->second : 0};
}

// ---- the user's steps in the main window

namespace {

// The index of the popup (menu title) holding the command `id`, -1 when none.
int popupOf(const ui::Menu& menu, ui::ControlId id) {
    // The index counts titles and top-level commands but not separators. With a popup, a
    // separator, a command and a second popup, the second popup has index 2. A command directly in
    // the menu bar gives -1, since no popup opens for it.
    int index = 0;
    for (const ui::MenuItem& title : menu.items) {
        if (title.kind == ui::MenuItem::Kind::Separator) continue;
        if (title.kind == ui::MenuItem::Kind::Command && title.id == id) return -1;
        if (title.kind == ui::MenuItem::Kind::Popup) {
            // A named copy, because the item pointers gathered below must stay valid for the whole
            // loop.
            ui::Menu inner{title.items};
            for (const ui::MenuItem* item : ui::commandItems(inner))
                if (item->id == id) return index;
        }
        ++index;
    }
    return -1;
}

} // namespace

// Like the other step methods, this only queues the step; it is checked and carried out when
// runMainWindow reaches it. Returning *this lets a test chain steps.
ScriptedUi& ScriptedUi::menu(ui::ControlId id) {
    windowSteps_.push_back(
        {"menu command " + std::to_string(ui::number(id)), [this, id](ScriptedWindow& w) {
             std::string command = "menu command " + std::to_string(ui::number(id));
             if (!menuItem(id)) fail(command + " is not in the menu " + windowSpec_->menu);
             // The popup is opened before the item is tested for graying, because programs may
             // update their items in menuOpening. Testing first would judge the state from before
             // the menu opened.
             if (int popup = popupOf(menu_, id); popup >= 0) {
                 openedMenus_.push_back(popup);
                 w.procedure().menuOpening(w, popup);
             }
             if (!menuItemUsable(id)) fail(command + " is grayed");
             w.procedure().command(w, id);
         }});
    return *this;
}

ScriptedUi& ScriptedUi::openMenu(int index) {
    windowSteps_.push_back({"open menu " + std::to_string(index), [this, index](ScriptedWindow& w) {
                                openedMenus_.push_back(index);
                                w.procedure().menuOpening(w, index);
                            }});
    return *this;
}

ScriptedUi& ScriptedUi::key(std::string_view name) {
    windowSteps_.push_back(
        {"key " + std::string(name), [this, k = std::string(name)](ScriptedWindow& w) {
             const ui::Accelerator* a = ui::findAccelerator(accelerators_, k);
             // The entry is dereferenced on the next line, so this relies on fail not returning.
             if (!a) fail("key " + k + " is not in the accelerator table");
             // A key can be in the table without a command, and then does nothing. Unlike menu(),
             // this path does not look at the menu or its gray states.
             if (a->id != ui::noControl) w.procedure().command(w, a->id);
         }});
    return *this;
}

// The returned script is filled by the test after the step has been queued. Scripts are held by
// unique_ptr, so the reference and the pointer in the step stay valid as windowScripts_ grows.
DialogScript& ScriptedUi::inWindow() {
    windowScripts_.push_back(std::make_unique<DialogScript>("main window"));
    DialogScript* script = windowScripts_.back().get();
    windowSteps_.push_back(
        {"steps in the main window", [script](ScriptedWindow& w) { w.run().playSteps(*script); }});
    return *script;
}

// The step can run in two ways: in its turn in the main loop, or earlier, when the program asks
// for pending input. The Modeless mark and the script pointer are there for processPendingInput.
DialogScript& ScriptedUi::inModeless(std::string_view layout) {
    windowScripts_.push_back(std::make_unique<DialogScript>(std::string(layout)));
    DialogScript* script = windowScripts_.back().get();
    windowSteps_.push_back({"steps in " + std::string(layout),
                            [this, script](ScriptedWindow&) { playModeless(*script); },
                            WindowStep::Pending::Modeless, script});
    return *script;
}

void ScriptedUi::playModeless(const DialogScript& script) {
    for (ScriptedModeless* m : openModeless_)
        if (m->name() == script.layout() && m->isOpen()) {
            m->run().playSteps(script);
            // Returning at once matters: the played steps may open or destroy dialogs, which
            // changes the list this loop walks over.
            return;
        }
    fail("no open modeless dialog " + script.layout());
}

// Queues a marker for one call of processPendingInput that finds no input. If the main loop
// reaches the marker instead, the program did not ask at that point and the test fails.
ScriptedUi& ScriptedUi::nothingPending() {
    windowSteps_.push_back(
        {"a check for pending input",
         [this](ScriptedWindow&) { fail("no check for pending input took its turn"); },
         WindowStep::Pending::Nothing, nullptr});
    return *this;
}

// Called while the program is busy. One call uses up either a single "nothing" marker or the whole
// run of modeless steps at the front. With two modeless steps, a marker and a menu step queued,
// the first call plays both dialogs, the second removes the marker, and a third leaves the menu
// step for the main loop.
void ScriptedUi::processPendingInput() {
    ++pendingChecks_;
    if (!windowSteps_.empty() && windowSteps_.front().pending == WindowStep::Pending::Nothing) {
        windowSteps_.pop_front();
        return;
    }
    while (!windowSteps_.empty() && windowSteps_.front().pending == WindowStep::Pending::Modeless) {
        const DialogScript* script = windowSteps_.front().script;
        // Removed before playing, so that a nested call made by the dialog's own handlers does not
        // play the same step again.
        windowSteps_.pop_front();
        playModeless(*script);
    }
}

ScriptedUi& ScriptedUi::clipboardChanges(std::string_view text) {
    windowSteps_.push_back({"clipboard change", [this, t = std::string(text)](ScriptedWindow& w) {
                                // The text is stored before the notification so that the handler
                                // finds the new content.
                                clipboard_ = t;
                                w.procedure().clipboardChanged(w);
                            }});
    return *this;
}

ScriptedUi& ScriptedUi::input(ui::Input input) {
    windowSteps_.push_back(
        {"input", [input](ScriptedWindow& w) { w.procedure().input(w, input); }});
    return *this;
}

ScriptedUi& ScriptedUi::closeFromOutside() {
    windowSteps_.push_back(
        {"close request", [](ScriptedWindow& w) { w.procedure().closeRequested(w); }});
    return *this;
}

ScriptedUi& ScriptedUi::inMainWindow(std::function<void(ui::MainWindow&)> step) {
    windowSteps_.push_back(
        {"step of the test", [s = std::move(step)](ScriptedWindow& w) { s(w); }});
    return *this;
}

namespace {

// A placed window's frame: a client-sized placement gets the scripted frames around it,
// and a window kept on the screen moves up and left into it (shrinking when larger).
ui::Rect placedFrame(const ui::MainWindowSpec& windowSpec, const ui::FrameMetrics& m,
                     const ui::Rect& screen) {
    // The caller must have checked that a placement is given.
    ui::Rect r = *windowSpec.placement;
    if (windowSpec.clientSize) {
        r.width += m.dialogFrameWidth;
        r.height += m.sizingFrameHeight + m.captionHeight;
    }
    if (windowSpec.keepOnScreen) {
        // Size first, then position: the limits for x and y depend on the reduced size. On a
        // screen from 0 to 800, a frame 200 wide at 700 moves to 600, and one at -50 moves to 0.
        r.width = std::min(r.width, screen.width);
        r.height = std::min(r.height, screen.height);
        r.x = std::max(screen.x, std::min(r.x, screen.right() - r.width));
        r.y = std::max(screen.y, std::min(r.y, screen.bottom() - r.height));
    }
    return r;
}

} // namespace

// Runs one main window from creation to closing and returns 0 once it has closed. Steps must be
// queued beforehand. Menu, accelerators and their states are reset, so nothing of them carries
// over from an earlier run.
int ScriptedUi::runMainWindow(const ui::MainWindowSpec& windowSpec,
                              ui::WindowProcedure& procedure) {
    windowSpec_ = windowSpec;
    windowTitle_ = windowSpec.title;
    windowFrame_ =
        windowSpec.placement ? placedFrame(windowSpec, frameMetrics(), screen_) : screen_;
    closedByProgram_ = false;
    menu_ = {};
    menuChecked_.clear();
    menuEnabled_.clear();
    accelerators_.clear();
    if (!windowSpec.menu.empty()) {
        std::string path = "menus/" + windowSpec.menu + ".menu";
        std::optional<std::string> source = resource(path);
        if (!source) fail("no menu " + path);
        ui::MenuParse parsed = ui::parseMenu(*source);
        if (!parsed.ok()) fail(path + ": " + parsed.error);
        menu_ = std::move(parsed.menu);
        // The states are copied into maps by id, so changes at run time leave the parsed menu as
        // it was read.
        for (const ui::MenuItem* item : ui::commandItems(menu_)) {
            menuChecked_[item->id] = item->checked;
            menuEnabled_[item->id] = !item->grayed;
        }
    }
    if (!windowSpec.accelerators.empty()) {
        std::string path = "accelerators/" + windowSpec.accelerators + ".acc";
        std::optional<std::string> source = resource(path);
        if (!source) fail("no accelerator table " + path);
        ui::AcceleratorParse parsed = ui::parseAccelerators(*source);
        if (!parsed.ok()) fail(path + ": " + parsed.error);
        accelerators_ = std::move(parsed.table);
    }
    LayoutInfo layout;
    layout.name = "main window";
    if (!windowSpec.layout.empty()) layout = loadLayout("windows/" + windowSpec.layout + ".ui");

    ScriptedWindow window(*this, procedure, layout);
    // The procedure sets up its window before the first painting. It may also destroy the window
    // right here, in which case nothing is painted and no step is run.
    procedure.created(window);
    if (!window.destroyed) paint(procedure, window);
    while (!window.destroyed && !windowSteps_.empty()) {
        // The step leaves the queue before it acts, because its action may reach
        // processPendingInput, which must see the following step at the front.
        WindowStep step = std::move(windowSteps_.front());
        windowSteps_.pop_front();
        step.act(window);
    }
    // Steps left over mean that the window went away too early; the message names the first one
    // that could not run.
    if (!windowSteps_.empty())
        fail("the main window was destroyed before " + windowSteps_.front().what);
    // Noted before the closing request below, so that only a window destroyed during the program's
    // own run or the steps counts as closed by the program.
    closedByProgram_ = window.destroyed;
    // At the end the user closes the window.
    if (!window.destroyed) procedure.closeRequested(window);
    if (!window.destroyed) fail("the main window is still open after the user closed it");
    // Taken while the window still exists; its controls go when the function ends.
    windowControls_ = window.run().snapshot();
    return 0;
}

} // namespace vox::test
