#pragma once
// Controls addressed by the numeric ids of a layout, the same in a dialog and in a
// main window. All texts are Windows-1252 bytes; positions in an edit count bytes.

#include <string>
#include <string_view>
#include <vector>

namespace vox::ui {

// Why a control reports a command.
enum class Notify {
    Clicked,          // push button, check box, radio button, toolbar button
    DoubleClicked,    // list box entry
    SelectionChanged, // list box
    EditChanged,      // edit text changed by the user
    FocusLost,        // an edit field lost the keyboard focus
    LeftButtonUp,     // multi-line edit: the left mouse button was released over it
    RightButtonUp,    // multi-line edit: the right mouse button was released over it
    KeyUp,            // multi-line edit: a key was released while it had the focus
};

// Characters [start, end) of an edit; start == end is the caret.
struct TextRange {
    int start = 0, end = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A rectangle in pixels (screen or client coordinates).
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A logical font as the configuration stores it.
struct FontChoice {
    std::string face;
    int pointSize = 0;
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
};

class Controls {
public:
    virtual ~Controls() = default;

    virtual bool hasControl(int id) const = 0;

    // Text of any control: static text, edit, button, group box caption, ProgMeter value.
    // Multi-line edits give and take line ends as CR LF.
    virtual std::string text(int id) const = 0;
    virtual void setText(int id, std::string_view text) = 0;

    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool on) = 0;
    virtual void setEnabled(int id, bool on) = 0;
    virtual bool isEnabled(int id) const = 0;
    virtual void setVisible(int id, bool on) = 0;
    // Moves the keyboard focus; an edit field gets its whole text selected.
    virtual void setFocus(int id) = 0;
    // The control that has the keyboard focus, 0 when none of the addressed ones.
    virtual int focusedControl() const = 0;

    // ---- edit fields. Selects characters [from, to); to = -1 means up to the end.
    // The selection is scrolled into view and stays visible without the focus.
    virtual void selectText(int id, int from, int to) = 0;
    virtual TextRange selection(int id) const = 0;
    // Replaces the selection by `text` as one step the user can undo; the caret
    // ends behind the new text.
    virtual void replaceSelection(int id, std::string_view text) = 0;
    virtual bool canUndo(int id) const = 0;
    virtual void undo(int id) = 0;
    virtual void cut(int id) = 0;
    virtual void copy(int id) = 0;
    virtual void paste(int id) = 0;
    // Set by every change the user or replaceSelection makes; setText clears it.
    virtual bool isModified(int id) const = 0;
    virtual void setModified(int id, bool on) = 0;
    virtual void setFont(int id, const FontChoice& font) = 0;
    // Multi-line edits: every piece of the text that begins with `prefix` and runs
    // `length` characters is kept from the user. Typing, deleting, cutting, pasting,
    // dropping or undoing that would change, remove or add such a piece is refused
    // with a beep; the program's own changes are not. An empty prefix lifts it.
    virtual void protectPieces(int id, std::string_view prefix, int length) = 0;
    // Multi-line edits: a double click on a piece that begins with `prefix` and runs
    // `length` characters selects exactly that piece (edit_words.h). An empty prefix
    // lifts it.
    virtual void selectPiecesWhole(int id, std::string_view prefix, int length) = 0;

    // ---- list boxes. A sorted list keeps its own order; listAdd returns the new index.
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
};

// Offers the controls another object keeps as the interface's own (a dialog or a
// main window whose controls live in a control set of its backend).
template <class Interface> class ControlsOf : public Interface {
public:
    bool hasControl(int id) const override { return controls().hasControl(id); }
    std::string text(int id) const override { return controls().text(id); }
    void setText(int id, std::string_view t) override { controls().setText(id, t); }
    bool isChecked(int id) const override { return controls().isChecked(id); }
    void setChecked(int id, bool on) override { controls().setChecked(id, on); }
    void setEnabled(int id, bool on) override { controls().setEnabled(id, on); }
    bool isEnabled(int id) const override { return controls().isEnabled(id); }
    void setVisible(int id, bool on) override { controls().setVisible(id, on); }
    void setFocus(int id) override { controls().setFocus(id); }
    int focusedControl() const override { return controls().focusedControl(); }
    void selectText(int id, int from, int to) override { controls().selectText(id, from, to); }
    TextRange selection(int id) const override { return controls().selection(id); }
    void replaceSelection(int id, std::string_view t) override {
        controls().replaceSelection(id, t);
    }
    bool canUndo(int id) const override { return controls().canUndo(id); }
    void undo(int id) override { controls().undo(id); }
    void cut(int id) override { controls().cut(id); }
    void copy(int id) override { controls().copy(id); }
    void paste(int id) override { controls().paste(id); }
    bool isModified(int id) const override { return controls().isModified(id); }
    void setModified(int id, bool on) override { controls().setModified(id, on); }
    void setFont(int id, const FontChoice& f) override { controls().setFont(id, f); }
    void protectPieces(int id, std::string_view prefix, int length) override {
        controls().protectPieces(id, prefix, length);
    }
    void selectPiecesWhole(int id, std::string_view prefix, int length) override {
        controls().selectPiecesWhole(id, prefix, length);
    }
    void listClear(int id) override { controls().listClear(id); }
    int listAdd(int id, std::string_view item) override { return controls().listAdd(id, item); }
    void listRemove(int id, int index) override { controls().listRemove(id, index); }
    int listCount(int id) const override { return controls().listCount(id); }
    std::string listItem(int id, int index) const override {
        return controls().listItem(id, index);
    }
    int listSelection(int id) const override { return controls().listSelection(id); }
    void listSelect(int id, int index) override { controls().listSelect(id, index); }
    std::vector<int> listSelections(int id) const override { return controls().listSelections(id); }
    void listSetSelected(int id, int index, bool on) override {
        controls().listSetSelected(id, index, on);
    }

protected:
    virtual Controls& controls() = 0;
    virtual const Controls& controls() const = 0;
};

} // namespace vox::ui
