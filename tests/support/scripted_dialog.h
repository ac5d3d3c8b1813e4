#pragma once
// Dialogs of the scripted platform: what the user does in a dialog (DialogScript),
// the dialog while it runs (DialogRun) and what a test inspects afterwards
// (DialogRecord with snapshots of every control).

#include "layout_index.h"
#include "platform/dialog.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vox::test {

// One control's state; texts in Windows-1252.
struct ControlState {
    ControlKind kind = ControlKind::Other;
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<std::string> items;         // lists and combo boxes
    std::vector<int> selected;              // selected entries, ascending
    int selectionFrom = 0, selectionTo = 0; // selected characters of an edit
    bool modified = false;                  // edits: changed since setText
    std::vector<std::string> undo;          // edits: texts before each undoable change
    ui::FontChoice font;                    // edits: the font the program set
    std::string protectedPrefix;            // multi-line edits: protectPieces
    int protectedLength = 0;
    std::string wholePrefix; // multi-line edits: selectPiecesWhole
    int wholeLength = 0;
    int refusedChanges = 0; // typing refused because it touched a protected piece
};

// Every control of a dialog at one moment. Asking for an id the layout lacks
// raises a ScriptError.
struct DialogSnapshot {
    std::string layout;
    std::string caption;
    std::map<int, ControlState> controls;
    std::set<int> menuChecked; // checked items of the dialog's menu
    // Every scripted dialog is 320 x 200 pixels, at the screen's origin until moved.
    ui::Rect frame{0, 0, 320, 200};

    const ControlState& control(int id) const;
    const std::string& text(int id) const { return control(id).text; }
    bool checked(int id) const { return control(id).checked; }
    bool enabled(int id) const { return control(id).enabled; }
    bool visible(int id) const { return control(id).visible; }
    const std::vector<std::string>& items(int id) const { return control(id).items; }
    // The current entry of a list or combo box, -1 when none.
    int selection(int id) const;
    const std::vector<int>& selections(int id) const { return control(id).selected; }
};

struct DialogRecord {
    std::string layout;
    int result = -1;
    DialogSnapshot opened;   // right after the procedure's init
    DialogSnapshot closed;   // when the dialog ended
    std::string helpKeyword; // the dialog's keyword when it ended
    int focus = 0;           // the focused control right after init
    // The dialog at each check for a stop during its long commands, in order.
    std::vector<DialogSnapshot> checks;
};

class DialogRun;

// What the user does in one dialog, replayed in order after the procedure's init.
// Each step names the control it works on; the dialog refuses ids its layout lacks
// and controls that are disabled or hidden.
class DialogScript {
public:
    explicit DialogScript(std::string layout) : layout_(std::move(layout)) {}

    // Replaces the edit's text (cut to its maximum length), then EditChanged.
    // The edit gets the focus first, as when the user clicks into it.
    DialogScript& type(int id, std::string_view text);
    // Clicked. Unhandled, ui::okButton and ui::cancelButton end the dialog;
    // ui::helpButton asks for help.
    DialogScript& press(int id);
    // Sets a check box or radio button, then Clicked. A radio button unchecks the
    // other radio buttons of its group.
    DialogScript& check(int id, bool on = true);
    // Makes the entry the only selected one, then SelectionChanged.
    DialogScript& select(int id, int index);
    DialogScript& select(int id, std::string_view entry);
    // Adds an entry to the selection of a multi-selection list, then SelectionChanged.
    DialogScript& selectMore(int id, int index);
    // select, then DoubleClicked.
    DialogScript& doubleClick(int id, int index);
    DialogScript& doubleClick(int id, std::string_view entry);
    // Moves the focus onto a control without any notification (click or tab).
    DialogScript& focus(int id);
    // FocusLost of the control (the user tabs away from it).
    DialogScript& leave(int id);
    // The Escape key: ui::cancelButton when the layout has that button, else nothing.
    DialogScript& escape();
    // An item of the dialog's menu: Clicked with the item's id.
    DialogScript& menu(int id);
    // Selects characters [from, to) of an edit with the mouse (LeftButtonUp).
    DialogScript& selectText(int id, int from, int to);
    // A double click on an edit with the caret at `position` (LeftButtonUp): selects
    // what the double-click rule of every backend selects there.
    DialogScript& doubleClickText(int id, int position);
    // A custom step working on the dialog directly.
    DialogScript& run(std::function<void(ui::Dialog&)> step);
    // The user stops the long command the next step starts: its check for a stop
    // number `check` (1 = the first) and every later one report the stop.
    DialogScript& stopDuringNext(int check);

    struct Step {
        std::string what; // for messages, e.g. "press(<id>)"
        std::function<void(DialogRun&)> act;
    };
    const std::string& layout() const { return layout_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    DialogScript& add(std::string what, std::function<void(DialogRun&)> act);

    std::string layout_;
    std::vector<Step> steps_;
};

// What a running dialog needs from the platform around it.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    virtual void helpRequested(const std::string& keyword) = 0;
    // The clipboard's text, empty when it offers none.
    virtual std::string& clipboard() = 0;
    // Told before the dialog raises a ScriptError.
    virtual void scriptFailed() = 0;
    // The dialog is on the screen from now on, until it is hidden again.
    virtual void dialogShown(const std::string& layout, bool on) = 0;
};

// A dialog while its procedure runs: the controls of its layout and their state.
class DialogRun final : public ui::Dialog {
public:
    DialogRun(DialogHost& host, const LayoutInfo& layout, ui::DialogProcedure& procedure);

    // Calls init, then replays the script's steps; fails when a step comes after the
    // dialog ended or the dialog is still open after the last step.
    void play(const DialogScript& script);
    // Modeless dialogs and main windows: init alone, and steps that may leave it open.
    // A dialog still open after init is on the screen: the procedure's `shown` follows.
    void init();
    // Hides a dialog shown by init (ending it does too).
    void hide();
    void playSteps(const DialogScript& script);
    // Dialogs select an edit's whole text when it takes the focus; main windows do not.
    void setSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }

    bool ended() const { return ended_; }
    int result() const { return result_; }
    const std::string& helpKeyword() const { return helpKeyword_; }
    DialogSnapshot snapshot() const;
    // Taken right after init.
    const DialogSnapshot& opened() const { return opened_; }
    const std::vector<DialogSnapshot>& checks() const { return checks_; }
    void armStop(int check) { armedStop_ = check; }
    int focusAfterInit() const { return focusAfterInit_; }

    // The user's actions of the script's steps.
    void userType(int id, std::string_view text);
    void userPress(int id);
    void userCheck(int id, bool on);
    void userSelect(int id, int index, bool addToSelection);
    void userSelect(int id, std::string_view entry);
    void userDoubleClick(int id, int index);
    void userDoubleClick(int id, std::string_view entry);
    void userFocus(int id);
    void userLeave(int id);
    void userEscape();
    void userMenu(int id);
    // Selects characters of an edit with the mouse: LeftButtonUp follows.
    void userSelectText(int id, int from, int to);
    void userDoubleClickText(int id, int position);
    bool menuChecked(int id) const { return menuChecked_.count(id) > 0; }

    // ui::Dialog
    std::string_view layoutName() const override { return layout_.name; }
    bool hasControl(int id) const override { return controls_.count(id) != 0; }
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    void setCaption(std::string_view caption) override { caption_ = caption; }
    bool isChecked(int id) const override;
    void setChecked(int id, bool on) override;
    void setEnabled(int id, bool on) override { state(id, "setEnabled").enabled = on; }
    void setVisible(int id, bool on) override { state(id, "setVisible").visible = on; }
    void setFocus(int id) override;
    int focusedControl() const override { return focus_; }
    void selectText(int id, int from, int to) override;
    ui::TextRange selection(int id) const override;
    void replaceSelection(int id, std::string_view text) override;
    bool canUndo(int id) const override;
    void undo(int id) override;
    void cut(int id) override;
    void copy(int id) override;
    void paste(int id) override;
    bool isModified(int id) const override;
    void setModified(int id, bool on) override;
    void setFont(int id, const ui::FontChoice& font) override;
    void protectPieces(int id, std::string_view prefix, int length) override;
    void selectPiecesWhole(int id, std::string_view prefix, int length) override;
    ui::Rect frame() const override { return frame_; }
    void moveTo(int x, int y) override { frame_.x = x, frame_.y = y; }
    bool isEnabled(int id) const override { return state(id, "isEnabled").enabled; }
    void setHelpKeyword(std::string_view keyword) override { helpKeyword_ = keyword; }
    void setMenuChecked(int id, bool on) override;
    void listClear(int id) override;
    int listAdd(int id, std::string_view item) override;
    void listRemove(int id, int index) override;
    int listCount(int id) const override;
    std::string listItem(int id, int index) const override;
    int listSelection(int id) const override;
    void listSelect(int id, int index) override;
    std::vector<int> listSelections(int id) const override;
    void listSetSelected(int id, int index, bool on) override;
    void end(int result) override;
    bool stopRequested() override;

private:
    ControlState& state(int id, std::string_view operation);
    const ControlState& state(int id, std::string_view operation) const;
    // A control of the expected kinds; fails on a mismatch between logic and layout.
    ControlState& stateOf(int id, std::string_view operation, std::initializer_list<ControlKind>);
    const ControlState& stateOf(int id, std::string_view operation,
                                std::initializer_list<ControlKind>) const;
    // A control the user can work with: present, enabled and visible.
    ControlState& usable(int id, std::string_view action, std::initializer_list<ControlKind>);
    const ControlInfo& info(int id) const;
    int entryIndex(int id, std::string_view entry, std::string_view action);
    void checkIndex(int id, const ControlState& s, int index, std::string_view operation) const;
    void putText(int id, ControlState& s, std::string_view text);
    void deliver(int id, ui::Notify notify);
    [[noreturn]] void fail(const std::string& message) const;

    DialogHost& host_;
    const LayoutInfo& layout_;
    ui::DialogProcedure& procedure_;
    std::map<int, ControlState> controls_;
    std::string caption_;
    std::string helpKeyword_;
    std::set<int> menuChecked_;
    ui::Rect frame_ = DialogSnapshot{}.frame;
    int focus_ = 0;
    bool onScreen_ = false;
    DialogSnapshot opened_;
    int focusAfterInit_ = 0;
    bool ended_ = false;
    bool selectAllOnFocus_ = true;
    int result_ = 0;
    // Stops asked for by the script: armed by a step, taken by the next command.
    int armedStop_ = 0, stopAt_ = 0, checksInCommand_ = 0;
    std::vector<DialogSnapshot> checks_;
};

} // namespace vox::test
