#pragma once
// Controls addressed by the numeric ids of a layout, the same in a dialog and in a
// main window. All texts are Windows-1252 bytes; positions in an edit count bytes.

#include "control_id.h"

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

    virtual bool hasControl(ControlId id) const = 0;

    // Text of any control: static text, edit, button, group box caption, ProgMeter value.
    // Multi-line edits give and take line ends as CR LF.
    virtual std::string text(ControlId id) const = 0;
    virtual void setText(ControlId id, std::string_view text) = 0;

    virtual bool isChecked(ControlId id) const = 0;
    virtual void setChecked(ControlId id, bool on) = 0;
    virtual void setEnabled(ControlId id, bool on) = 0;
    virtual bool isEnabled(ControlId id) const = 0;
    virtual void setVisible(ControlId id, bool on) = 0;
    // Moves the keyboard focus; an edit field gets its whole text selected.
    virtual void setFocus(ControlId id) = 0;
    // The control that has the keyboard focus, 0 when none of the addressed ones.
    virtual ControlId focusedControl() const = 0;

    // ---- edit fields. Selects characters [from, to); to = -1 means up to the end.
    // The selection is scrolled into view and stays visible without the focus.
    virtual void selectText(ControlId id, int from, int to) = 0;
    virtual TextRange selection(ControlId id) const = 0;
    // Replaces the selection by `text` as one step the user can undo; the caret
    // ends behind the new text.
    virtual void replaceSelection(ControlId id, std::string_view text) = 0;
    virtual bool canUndo(ControlId id) const = 0;
    virtual void undo(ControlId id) = 0;
    virtual void cut(ControlId id) = 0;
    virtual void copy(ControlId id) = 0;
    virtual void paste(ControlId id) = 0;
    // Set by every change the user or replaceSelection makes; setText clears it.
    virtual bool isModified(ControlId id) const = 0;
    virtual void setModified(ControlId id, bool on) = 0;
    virtual void setFont(ControlId id, const FontChoice& font) = 0;
    // Multi-line edits: every piece of the text that begins with `prefix` and runs
    // `length` characters is kept from the user. Typing, deleting, cutting, pasting,
    // dropping or undoing that would change, remove or add such a piece is refused
    // with a beep; the program's own changes are not. An empty prefix lifts it.
    virtual void protectPieces(ControlId id, std::string_view prefix, int length) = 0;
    // Multi-line edits: a double click on a piece that begins with `prefix` and runs
    // `length` characters selects exactly that piece (edit_words.h). An empty prefix
    // lifts it.
    virtual void selectPiecesWhole(ControlId id, std::string_view prefix, int length) = 0;

    // ---- list boxes. A sorted list keeps its own order; listAdd returns the new index.
    virtual void listClear(ControlId id) = 0;
    virtual int listAdd(ControlId id, std::string_view item) = 0;
    virtual void listRemove(ControlId id, int index) = 0;
    virtual int listCount(ControlId id) const = 0;
    virtual std::string listItem(ControlId id, int index) const = 0;
    // Index of the current entry, -1 when none is selected.
    virtual int listSelection(ControlId id) const = 0;
    virtual void listSelect(ControlId id, int index) = 0;
    // Multi-selection lists.
    virtual std::vector<int> listSelections(ControlId id) const = 0;
    virtual void listSetSelected(ControlId id, int index, bool on) = 0;
};

// Offers the controls another object keeps as the interface's own (a dialog or a
// main window whose controls live in a control set of its backend).
template <class Interface> class ControlsOf : public Interface {
public:
    bool hasControl(ControlId id) const override { return controls().hasControl(id); }
    std::string text(ControlId id) const override { return controls().text(id); }
    void setText(ControlId id, std::string_view t) override { controls().setText(id, t); }
    bool isChecked(ControlId id) const override { return controls().isChecked(id); }
    void setChecked(ControlId id, bool on) override { controls().setChecked(id, on); }
    void setEnabled(ControlId id, bool on) override { controls().setEnabled(id, on); }
    bool isEnabled(ControlId id) const override { return controls().isEnabled(id); }
    void setVisible(ControlId id, bool on) override { controls().setVisible(id, on); }
    void setFocus(ControlId id) override { controls().setFocus(id); }
    ControlId focusedControl() const override { return controls().focusedControl(); }
    void selectText(ControlId id, int from, int to) override {
        controls().selectText(id, from, to);
    }
    TextRange selection(ControlId id) const override { return controls().selection(id); }
    void replaceSelection(ControlId id, std::string_view t) override {
        controls().replaceSelection(id, t);
    }
    bool canUndo(ControlId id) const override { return controls().canUndo(id); }
    void undo(ControlId id) override { controls().undo(id); }
    void cut(ControlId id) override { controls().cut(id); }
    void copy(ControlId id) override { controls().copy(id); }
    void paste(ControlId id) override { controls().paste(id); }
    bool isModified(ControlId id) const override { return controls().isModified(id); }
    void setModified(ControlId id, bool on) override { controls().setModified(id, on); }
    void setFont(ControlId id, const FontChoice& f) override { controls().setFont(id, f); }
    void protectPieces(ControlId id, std::string_view prefix, int length) override {
        controls().protectPieces(id, prefix, length);
    }
    void selectPiecesWhole(ControlId id, std::string_view prefix, int length) override {
        controls().selectPiecesWhole(id, prefix, length);
    }
    void listClear(ControlId id) override { controls().listClear(id); }
    int listAdd(ControlId id, std::string_view item) override {
        return controls().listAdd(id, item);
    }
    void listRemove(ControlId id, int index) override { controls().listRemove(id, index); }
    int listCount(ControlId id) const override { return controls().listCount(id); }
    std::string listItem(ControlId id, int index) const override {
        return controls().listItem(id, index);
    }
    int listSelection(ControlId id) const override { return controls().listSelection(id); }
    void listSelect(ControlId id, int index) override { controls().listSelect(id, index); }
    std::vector<int> listSelections(ControlId id) const override {
        return controls().listSelections(id);
    }
    void listSetSelected(ControlId id, int index, bool on) override {
        controls().listSetSelected(id, index, on);
    }

protected:
    virtual Controls& controls() = 0;
    virtual const Controls& controls() const = 0;
};

} // namespace vox::ui
