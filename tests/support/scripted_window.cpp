// The main window of the scripted platform: its menu, painting and the replay of
// the queued menu commands and close requests.
#include "scripted_ui.h"

namespace vox::test {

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

void RecordingPainter::drawText(int x, int y, std::string_view text, ui::Color c) {
    PaintCall call;
    call.kind = PaintCall::Kind::Text;
    call.x1 = x;
    call.y1 = y;
    call.text = text;
    call.color = c;
    log_.push_back(call);
}

class ScriptedWindow final : public ui::MainWindow {
public:
    ScriptedWindow(ScriptedUi& ui, ui::WindowProcedure& procedure)
        : ui_(ui), procedure_(procedure) {}

    void setTitle(std::string_view title) override { ui_.windowTitle_ = title; }
    void setMenuChecked(int id, bool on) override {
        requireItem(id, "setMenuChecked");
        ui_.menuChecked_[id] = on;
    }
    void setMenuEnabled(int id, bool on) override {
        requireItem(id, "setMenuEnabled");
        ui_.menuEnabled_[id] = on;
    }
    void repaint() override {
        if (!destroyed) ui_.paint(procedure_, *this);
    }
    void destroy() override { destroyed = true; }

    bool destroyed = false;

private:
    void requireItem(int id, std::string_view operation) {
        if (!ui_.menuItem(id))
            ui_.fail(std::string(operation) + "(" + std::to_string(id) +
                     "): the menu has no command " + std::to_string(id));
    }

    ScriptedUi& ui_;
    ui::WindowProcedure& procedure_;
};

namespace {

// The command item `id` and whether a popup above it is grayed.
const ui::MenuItem* findItem(const std::vector<ui::MenuItem>& items, int id, bool& grayedAbove) {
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

const ui::MenuItem* ScriptedUi::menuItem(int id) const {
    bool grayedAbove = false;
    return findItem(menu_.items, id, grayedAbove);
}

bool ScriptedUi::menuItemUsable(int id) const {
    bool grayedAbove = false;
    if (!findItem(menu_.items, id, grayedAbove) || grayedAbove) return false;
    auto it = menuEnabled_.find(id);
    return it != menuEnabled_.end() && it->second;
}

bool ScriptedUi::menuChecked(int id) const {
    auto it = menuChecked_.find(id);
    if (it == menuChecked_.end())
        throw ScriptError("menuChecked(" + std::to_string(id) + "): the menu has no command " +
                          std::to_string(id));
    return it->second;
}

bool ScriptedUi::menuEnabled(int id) const {
    if (!menuItem(id))
        throw ScriptError("menuEnabled(" + std::to_string(id) + "): the menu has no command " +
                          std::to_string(id));
    return menuItemUsable(id);
}

void ScriptedUi::paint(ui::WindowProcedure& procedure, ui::MainWindow& window) {
    paintLog_.clear();
    RecordingPainter painter(windowArea_, paintLog_);
    procedure.paint(window, painter);
    ++paintCount_;
}

int ScriptedUi::runMainWindow(const ui::MainWindowSpec& windowSpec,
                              ui::WindowProcedure& procedure) {
    windowSpec_ = windowSpec;
    windowTitle_ = windowSpec.title;
    menu_ = {};
    menuChecked_.clear();
    menuEnabled_.clear();
    if (!windowSpec.menu.empty()) {
        std::string path = "menus/" + windowSpec.menu + ".menu";
        std::optional<std::string> source = resource(path);
        if (!source) fail("no menu " + path);
        ui::MenuParse parsed = ui::parseMenu(*source);
        if (!parsed.ok()) fail(path + ": " + parsed.error);
        menu_ = std::move(parsed.menu);
        for (const ui::MenuItem* item : ui::commandItems(menu_)) {
            menuChecked_[item->id] = item->checked;
            menuEnabled_[item->id] = !item->grayed;
        }
    }

    ScriptedWindow window(*this, procedure);
    procedure.created(window);
    if (!window.destroyed) paint(procedure, window);
    while (!window.destroyed && !windowSteps_.empty()) {
        WindowStep step = windowSteps_.front();
        windowSteps_.pop_front();
        if (step.close) {
            procedure.closeRequested(window);
            continue;
        }
        std::string command = "menu command " + std::to_string(step.id);
        if (!menuItem(step.id)) fail(command + " is not in the menu " + windowSpec.menu);
        if (!menuItemUsable(step.id)) fail(command + " is grayed");
        procedure.command(window, step.id);
    }
    if (!windowSteps_.empty())
        fail("the main window was destroyed before " +
             (windowSteps_.front().close
                  ? std::string("a close request")
                  : "menu command " + std::to_string(windowSteps_.front().id)));
    // At the end the user closes the window.
    if (!window.destroyed) procedure.closeRequested(window);
    if (!window.destroyed) fail("the main window is still open after the user closed it");
    return 0;
}

} // namespace vox::test
