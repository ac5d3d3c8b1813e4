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
    std::map<ui::ControlId, ControlState> controls;
    std::set<ui::ControlId> menuChecked; // checked items of the dialog's menu
    std::set<ui::ControlId> menuGreyed;  // greyed items of the dialog's menu
    // Every scripted dialog is 320 x 200 pixels, at the screen's origin until moved.
    ui::Rect frame{0, 0, 320, 200};

    const ControlState& control(ui::ControlId id) const;
    const std::string& text(ui::ControlId id) const { return control(id).text; }
    bool checked(ui::ControlId id) const { return control(id).checked; }
    bool enabled(ui::ControlId id) const { return control(id).enabled; }
    bool visible(ui::ControlId id) const { return control(id).visible; }
    const std::vector<std::string>& items(ui::ControlId id) const { return control(id).items; }
    // The current entry of a list or combo box, -1 when none.
    int selection(ui::ControlId id) const;
    const std::vector<int>& selections(ui::ControlId id) const { return control(id).selected; }
};

struct DialogRecord {
    std::string layout;
    ui::ControlId result = ui::unknownLayout;
    DialogSnapshot opened;   // right after the procedure's init
    DialogSnapshot closed;   // when the dialog ended
    std::string helpKeyword; // the dialog's keyword when it ended
    ui::ControlId focus{};   // the focused control right after init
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
    DialogScript& type(ui::ControlId id, std::string_view text);
    // Clicked. Unhandled, ui::okButton and ui::cancelButton end the dialog;
    // ui::helpButton asks for help.
    DialogScript& press(ui::ControlId id);
    // Sets a check box or radio button, then Clicked. A radio button unchecks the
    // other radio buttons of its group.
    DialogScript& check(ui::ControlId id, bool on = true);
    // Makes the entry the only selected one, then SelectionChanged.
    DialogScript& select(ui::ControlId id, int index);
    DialogScript& select(ui::ControlId id, std::string_view entry);
    // Adds an entry to the selection of a multi-selection list, then SelectionChanged.
    DialogScript& selectMore(ui::ControlId id, int index);
    // select, then DoubleClicked.
    DialogScript& doubleClick(ui::ControlId id, int index);
    DialogScript& doubleClick(ui::ControlId id, std::string_view entry);
    // Moves the focus onto a control without any notification (click or tab).
    DialogScript& focus(ui::ControlId id);
    // FocusLost of the control (the user tabs away from it).
    DialogScript& leave(ui::ControlId id);
    // The Escape key: ui::cancelButton when the layout has that button, else nothing.
    DialogScript& escape();
    // An item of the dialog's menu: Clicked with the item's id.
    DialogScript& menu(ui::ControlId id);
    // Selects characters [from, to) of an edit with the mouse (LeftButtonUp).
    DialogScript& selectText(ui::ControlId id, int from, int to);
    // A double click on an edit with the caret at `position` (LeftButtonUp): selects
    // what the double-click rule of every backend selects there.
    DialogScript& doubleClickText(ui::ControlId id, int position);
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
    ui::ControlId result() const { return result_; }
    const std::string& helpKeyword() const { return helpKeyword_; }
    DialogSnapshot snapshot() const;
    // Taken right after init.
    const DialogSnapshot& opened() const { return opened_; }
    const std::vector<DialogSnapshot>& checks() const { return checks_; }
    void armStop(int check) { armedStop_ = check; }
    ui::ControlId focusAfterInit() const { return focusAfterInit_; }

    // The user's actions of the script's steps.
    void userType(ui::ControlId id, std::string_view text);
    void userPress(ui::ControlId id);
    void userCheck(ui::ControlId id, bool on);
    void userSelect(ui::ControlId id, int index, bool addToSelection);
    void userSelect(ui::ControlId id, std::string_view entry);
    void userDoubleClick(ui::ControlId id, int index);
    void userDoubleClick(ui::ControlId id, std::string_view entry);
    void userFocus(ui::ControlId id);
    void userLeave(ui::ControlId id);
    void userEscape();
    void userMenu(ui::ControlId id);
    // Selects characters of an edit with the mouse: LeftButtonUp follows.
    void userSelectText(ui::ControlId id, int from, int to);
    void userDoubleClickText(ui::ControlId id, int position);
    bool menuChecked(ui::ControlId id) const { return menuChecked_.count(id) > 0; }

    // ui::Dialog
    std::string_view layoutName() const override { return layout_.name; }
    bool hasControl(ui::ControlId id) const override { return controls_.count(id) != 0; }
    std::string text(ui::ControlId id) const override;
    void setText(ui::ControlId id, std::string_view text) override;
    void setCaption(std::string_view caption) override { caption_ = caption; }
    bool isChecked(ui::ControlId id) const override;
    void setChecked(ui::ControlId id, bool on) override;
    void setEnabled(ui::ControlId id, bool on) override { state(id, "setEnabled").enabled = on; }
    void setVisible(ui::ControlId id, bool on) override { state(id, "setVisible").visible = on; }
    void setFocus(ui::ControlId id) override;
    ui::ControlId focusedControl() const override { return focus_; }
    void selectText(ui::ControlId id, int from, int to) override;
    ui::TextRange selection(ui::ControlId id) const override;
    void replaceSelection(ui::ControlId id, std::string_view text) override;
    bool canUndo(ui::ControlId id) const override;
    void undo(ui::ControlId id) override;
    void cut(ui::ControlId id) override;
    void copy(ui::ControlId id) override;
    void paste(ui::ControlId id) override;
    bool isModified(ui::ControlId id) const override;
    void setModified(ui::ControlId id, bool on) override;
    void setFont(ui::ControlId id, const ui::FontChoice& font) override;
    void protectPieces(ui::ControlId id, std::string_view prefix, int length) override;
    void selectPiecesWhole(ui::ControlId id, std::string_view prefix, int length) override;
    ui::Rect frame() const override { return frame_; }
    void moveTo(int x, int y) override { frame_.x = x, frame_.y = y; }
    bool isEnabled(ui::ControlId id) const override { return state(id, "isEnabled").enabled; }
    void setHelpKeyword(std::string_view keyword) override { helpKeyword_ = keyword; }
    void setMenuChecked(ui::ControlId id, bool on) override;
    void setMenuEnabled(ui::ControlId id, bool on) override;
    void listClear(ui::ControlId id) override;
    int listAdd(ui::ControlId id, std::string_view item) override;
    void listRemove(ui::ControlId id, int index) override;
    int listCount(ui::ControlId id) const override;
    std::string listItem(ui::ControlId id, int index) const override;
    int listSelection(ui::ControlId id) const override;
    void listSelect(ui::ControlId id, int index) override;
    std::vector<int> listSelections(ui::ControlId id) const override;
    void listSetSelected(ui::ControlId id, int index, bool on) override;
    void end(ui::ControlId result) override;
    bool stopRequested() override;

private:
    ControlState& state(ui::ControlId id, std::string_view operation);
    const ControlState& state(ui::ControlId id, std::string_view operation) const;
    // A control of the expected kinds; fails on a mismatch between logic and layout.
    ControlState& stateOf(ui::ControlId id, std::string_view operation,
                          std::initializer_list<ControlKind>);
    const ControlState& stateOf(ui::ControlId id, std::string_view operation,
                                std::initializer_list<ControlKind>) const;
    // A control the user can work with: present, enabled and visible.
    ControlState& usable(ui::ControlId id, std::string_view action,
                         std::initializer_list<ControlKind>);
    const ControlInfo& info(ui::ControlId id) const;
    int entryIndex(ui::ControlId id, std::string_view entry, std::string_view action);
    void checkIndex(ui::ControlId id, const ControlState& s, int index,
                    std::string_view operation) const;
    void putText(ui::ControlId id, ControlState& s, std::string_view text);
    void deliver(ui::ControlId id, ui::Notify notify);
    [[noreturn]] void fail(const std::string& message) const;

    DialogHost& host_;
    const LayoutInfo& layout_;
    ui::DialogProcedure& procedure_;
    std::map<ui::ControlId, ControlState> controls_;
    std::string caption_;
    std::string helpKeyword_;
    std::set<ui::ControlId> menuChecked_, menuGreyed_;
    ui::Rect frame_ = DialogSnapshot{}.frame;
    ui::ControlId focus_{};
    bool onScreen_ = false;
    DialogSnapshot opened_;
    ui::ControlId focusAfterInit_{};
    bool ended_ = false;
    bool selectAllOnFocus_ = true;
    ui::ControlId result_{};
    // Stops asked for by the script: armed by a step, taken by the next command.
    int armedStop_ = 0, stopAt_ = 0, checksInCommand_ = 0;
    std::vector<DialogSnapshot> checks_;
};

} // namespace vox::test
