#pragma once
// A modal dialog as its procedure sees it: controls are addressed by the numeric
// ids of the dialog's layout. All texts are Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

namespace vox::ui {

// Standard command ids shared by every dialog.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
inline constexpr int IdHelp = 998;

// Why a control reports a command.
enum class Notify {
    Clicked,          // push button, check box, radio button
    DoubleClicked,    // list box entry
    SelectionChanged, // list box
    EditChanged,      // edit text changed by the user
    FocusLost,        // an edit field lost the keyboard focus
};

class Dialog {
public:
    virtual ~Dialog() = default;

    virtual std::string_view layoutName() const = 0;
    virtual bool hasControl(int id) const = 0;

    // Text of any control: static text, edit, button, group box caption, ProgMeter value.
    virtual std::string text(int id) const = 0;
    virtual void setText(int id, std::string_view text) = 0;
    virtual void setCaption(std::string_view caption) = 0;

    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool on) = 0;
    virtual void setEnabled(int id, bool on) = 0;
    virtual void setVisible(int id, bool on) = 0;
    // Moves the keyboard focus; an edit field gets its whole text selected.
    virtual void setFocus(int id) = 0;
    // The control that has the keyboard focus, 0 when none of the addressed ones.
    virtual int focusedControl() const = 0;
    // Selects characters [from, to) of an edit field; to = -1 means up to the end.
    virtual void selectText(int id, int from, int to) = 0;
    // Help keyword used by the dialog's "&Hilfe" button and F1.
    virtual void setHelpKeyword(std::string_view keyword) = 0;
    // Check mark of an item of the dialog's menu (a layout may name a menu resource).
    virtual void setMenuChecked(int id, bool on) = 0;

    // List boxes. A sorted list keeps its own order; listAdd returns the new index.
    virtual void listClear(int id) = 0;
    virtual int listAdd(int id, std::string_view item) = 0;
    virtual void listRemove(int id, int index) = 0;
    virtual int listCount(int id) const = 0;
    virtual std::string listItem(int id, int index) const = 0;
    // Index of the current entry, -1 when none is selected.
    virtual int listSelection(int id) const = 0;
    virtual void listSelect(int id, int index) = 0;
    // Multi-selection lists.
    virtual std::vector<int> listSelections(int id) const = 0;
    virtual void listSetSelected(int id, int index, bool on) = 0;

    // Closes the dialog; runDialog returns the result.
    virtual void end(int result) = 0;
};

// The behaviour of one dialog: reacts to its opening and to commands of its controls.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    virtual void init(Dialog&) {}
    // Returns true when handled. Unhandled: 1 and 2 end the dialog with that id,
    // 998 opens the help at the dialog's keyword, anything else is ignored.
    virtual bool command(Dialog&, int /*id*/, Notify) { return false; }
};

} // namespace vox::ui
