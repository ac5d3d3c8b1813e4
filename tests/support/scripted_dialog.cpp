/*
 * Runs a dialog without a screen: control states built from the layout stand in for real controls,
 * and a script's steps play the user. A typical user action checks that the control is usable,
 * changes its state and passes a notification through deliver to the procedure, which calls back
 * into the ui::Dialog methods. Those methods work on the same states but send no notification
 * themselves, so a change by the program does not re-enter the procedure. init has to run before
 * playSteps. Once end has set ended_, further notifications are dropped and a further step fails.
 * A missing control or one of the wrong kind raises a ScriptError.
 */
#include "scripted_dialog.h"

#include "core/codepage.h"
#include "platform/edit_words.h"
#include "script_error.h"

#include <algorithm>

namespace vox::test {
namespace {

using K = ControlKind;

// Case folding of Windows-1252 for sorted lists: a-z and the accented letters.
unsigned char fold(char c) {
    auto b = static_cast<unsigned char>(c);
    // Capitals lie 32 below these letters: 0xE9 (é) becomes 0xC9 (É). 0xF7 is the division sign,
    // no letter. 0xFF (ÿ) stays as it is, because 32 below it lies ß, not its capital.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) return b - 32;
    if (b == 0x9A || b == 0x9C || b == 0x9E) return b - 0x10; // š œ ž
    return b;
}

// Compares byte by byte after folding, so a text sorts before its own extensions, and accented
// letters come after all of A-Z, not beside their base letter.
bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold(x) < fold(y); });
}

// Every kind but List, whose texts are its entries and are reached through the list methods.
constexpr std::initializer_list<ControlKind> withText = {
    K::Static, K::Edit,  K::MultiLineEdit, K::Check, K::Radio,
    K::Button, K::Group, K::Meter,         K::Combo, K::Other};
constexpr std::initializer_list<ControlKind> anyKind = {
    K::Static, K::Edit, K::MultiLineEdit, K::Check, K::Radio, K::Button,
    K::Group,  K::List, K::Meter,         K::Combo, K::Other};

std::string kindList(std::initializer_list<ControlKind> kinds) {
    std::string out;
    for (ControlKind k : kinds) {
        if (!out.empty()) out += " or ";
        out += kindName(k);
    }
    return out;
}

// Call text for messages, e.g. "press(12)".
std::string op(std::string_view operation, ui::ControlId id) {
    return std::string(operation) + "(" + std::to_string(ui::number(id)) + ")";
}

// The protected pieces of a text, in order.
std::vector<std::string> protectedPieces(const ControlState& s, std::string_view text) {
    // With prefix "#" and length 3, "a#12b#3" gives "#12" and "#3": substr shortens a piece that
    // the end of the text cuts off. The search resumes one character after each hit, so
    // overlapping pieces are found too.
    std::vector<std::string> found;
    // An empty prefix means no protection. Without this return, find would match at every
    // position.
    if (s.protectedPrefix.empty()) return found;
    for (std::size_t at = text.find(s.protectedPrefix); at != std::string_view::npos;
         at = text.find(s.protectedPrefix, at + 1))
        found.emplace_back(text.substr(at, static_cast<std::size_t>(s.protectedLength)));
    return found;
}

} // namespace

// Keeps references to the host, the layout and the procedure, so all three must outlive the run.
// This is the only place that adds to controls_, so its ids are exactly those of the layout.
DialogRun::DialogRun(DialogHost& host, const LayoutInfo& layout, ui::DialogProcedure& procedure)
    : host_(host), layout_(layout), procedure_(procedure), caption_(layout.caption),
      helpKeyword_(layout.helpKeyword) {
    for (const ControlInfo& c : layout.controls) {
        ControlState& s = controls_[c.id];
        s.kind = c.kind;
        s.text = c.text;
        s.checked = c.checked;
        s.enabled = c.enabled;
        s.items = c.items;
        // Sorting comes before the combo box takes its first entry below, so a sorted one shows
        // the lowest entry and not the first in the file. listAdd also relies on this order for
        // its binary search.
        if (c.sorted)
            std::stable_sort(
                s.items.begin(), s.items.end(),
                [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
        // A combo box shows its first entry, as Qt's does.
        if (c.kind == K::Combo && !s.items.empty()) {
            s.selected = {0};
            s.text = s.items.front();
        }
    }
    // Gives opened() a valid value before init, which then replaces it.
    opened_ = snapshot();
}

void DialogRun::play(const DialogScript& script) {
    init();
    playSteps(script);
    if (!ended_) fail("dialog " + layout_.name + " still open after the last step");
}

// The snapshot and the focus are taken before `shown` runs, since that may change both. A
// procedure that ends the dialog inside init never gets it on the screen: `shown` is skipped and
// the host hears nothing.
void DialogRun::init() {
    procedure_.init(*this);
    opened_ = snapshot();
    focusAfterInit_ = focus_;
    if (ended_) return;
    // Set before `shown` is called, so that an end from there finds the dialog on the screen and
    // hides it.
    onScreen_ = true;
    host_.dialogShown(layout_.name, true);
    procedure_.shown(*this);
}

void DialogRun::hide() {
    // Keeps the host's calls paired: one "off" for each "on", even when hide follows an end that
    // already hid the dialog.
    if (!onScreen_) return;
    onScreen_ = false;
    host_.dialogShown(layout_.name, false);
}

void DialogRun::playSteps(const DialogScript& script) {
    for (const DialogScript::Step& step : script.steps()) {
        // Checked before each step, so the last step may end the dialog, but a step after the end
        // is an error.
        if (ended_)
            fail("the dialog ended with " + std::to_string(ui::number(result_)) +
                 " before the step " + step.what);
        step.act(*this);
    }
}

// Copies all state, so later changes do not reach a snapshot already taken. The values follow the
// member order of DialogSnapshot; the two menu sets have the same type, so the compiler would not
// notice them swapped.
DialogSnapshot DialogRun::snapshot() const {
    return DialogSnapshot{layout_.name, caption_, controls_, menuChecked_, menuGreyed_, frame_};
}

void DialogRun::fail(const std::string& message) const {
    host_.scriptFailed();
    // Test output is UTF-8; the texts in the message are Windows-1252.
    throw ScriptError(cp1252ToUtf8(layout_.name + ": " + message));
}

// Dereferences the lookup unchecked. Callers pass an id that stateOf or usable has accepted, or
// one taken from controls_.
const ControlInfo& DialogRun::info(ui::ControlId id) const {
    return *layout_.control(id);
}

ControlState& DialogRun::state(ui::ControlId id, std::string_view operation) {
    return stateOf(id, operation, anyKind);
}

const ControlState& DialogRun::state(ui::ControlId id, std::string_view operation) const {
    return stateOf(id, operation, anyKind);
}

ControlState& DialogRun::stateOf(ui::ControlId id, std::string_view operation,
                                 std::initializer_list<ControlKind> kinds) {
    // Shares the checks of the const overload. Casting const away is allowed because this object
    // is not const here.
    return const_cast<ControlState&>(std::as_const(*this).stateOf(id, operation, kinds));
}

// The central check behind nearly all control access. It relies on fail not returning: after the
// first test `it` is known to point at a control.
const ControlState& DialogRun::stateOf(ui::ControlId id, std::string_view operation,
                                       std::initializer_list<ControlKind> kinds) const {
    auto it = controls_.find(id);
    if (it == controls_.end())
        fail(op(operation, id) + ": the layout has no control " + std::to_string(ui::number(id)));
    if (std::find(kinds.begin(), kinds.end(), it->second.kind) == kinds.end())
        fail(op(operation, id) + ": control " + std::to_string(ui::number(id)) + " (" +
             std::string(kindName(it->second.kind)) + ") is no " + kindList(kinds));
    return it->second;
}

// For the user's actions only. The ui::Dialog methods use stateOf instead, because a program may
// change controls that are disabled or hidden.
ControlState& DialogRun::usable(ui::ControlId id, std::string_view action,
                                std::initializer_list<ControlKind> kinds) {
    ControlState& s = stateOf(id, action, kinds);
    if (!s.enabled)
        fail(op(action, id) + ": control " + std::to_string(ui::number(id)) + " is disabled");
    if (!s.visible)
        fail(op(action, id) + ": control " + std::to_string(ui::number(id)) + " is hidden");
    return s;
}

void DialogRun::checkIndex(ui::ControlId id, const ControlState& s, int index,
                           std::string_view operation) const {
    // The test for a negative index must come first, as the cast would turn it into a huge number.
    // An empty list refuses every index.
    if (index < 0 || static_cast<std::size_t>(index) >= s.items.size())
        fail(op(operation, id) + ": index " + std::to_string(index) + " outside the " +
             std::to_string(s.items.size()) + " entries");
}

// Finds an entry by its exact text, case included; of duplicates the first one counts. Whether the
// control is enabled and visible is checked later, in userSelect.
int DialogRun::entryIndex(ui::ControlId id, std::string_view entry, std::string_view action) {
    const ControlState& s = stateOf(id, action, {K::List, K::Combo});
    auto it = std::find(s.items.begin(), s.items.end(), entry);
    if (it == s.items.end()) {
        std::string all;
        for (const std::string& item : s.items)
            all += (all.empty() ? "\"" : ", \"") + item + "\"";
        fail(op(action, id) + ": no entry \"" + std::string(entry) + "\" among [" + all + "]");
    }
    return static_cast<int>(it - s.items.begin());
}

// Shared by typing and setText. Undo and the modified flag are left to the callers, because typing
// records a change while setText starts afresh.
void DialogRun::putText(ui::ControlId id, ControlState& s, std::string_view text) {
    const ControlInfo& c = info(id);
    if (c.kind == K::Combo && !c.editable) {
        // A fixed combo box can only show one of its entries.
        auto it = std::find(s.items.begin(), s.items.end(), text);
        if (it != s.items.end()) {
            s.selected = {static_cast<int>(it - s.items.begin())};
            s.text = *it;
        }
        // A text that is no entry leaves the combo box unchanged, without an error.
        return;
    }
    // One byte is one character in Windows-1252, so cutting by size is exact: with a limit of 5,
    // "abcdefg" becomes "abcde".
    if (c.kind == K::Edit && c.maxLength > 0 && text.size() > static_cast<std::size_t>(c.maxLength))
        text = text.substr(0, static_cast<std::size_t>(c.maxLength));
    s.text = text;
    // The caret goes behind the new text with nothing selected, which also keeps the selection
    // inside a shorter text.
    s.selectionFrom = s.selectionTo = static_cast<int>(s.text.size());
}

// Hands a notification to the procedure first; only a Clicked it leaves unhandled gets the default
// meaning of the OK, Cancel and Help buttons. After the end nothing is delivered, so when the
// SelectionChanged of a double click ends the dialog, its DoubleClicked is dropped.
void DialogRun::deliver(ui::ControlId id, ui::Notify notify) {
    if (ended_) return;
    // The first notification after arming takes the stop, whatever its kind. The next one finds 0
    // here and runs without a stop.
    stopAt_ = armedStop_;
    armedStop_ = 0;
    checksInCommand_ = 0;
    if (procedure_.command(*this, id, notify) || notify != ui::Notify::Clicked) return;
    if (id == ui::okButton || id == ui::cancelButton)
        end(id);
    else if (id == ui::helpButton)
        host_.helpRequested(helpKeyword_);
}

// Records a snapshot at each call, stop or not. With stopAt_ 2 the first check returns false, the
// second and later ones true; 0 means no stop.
bool DialogRun::stopRequested() {
    checks_.push_back(snapshot());
    ++checksInCommand_;
    return stopAt_ > 0 && checksInCommand_ >= stopAt_;
}

// ---- the user's actions

void DialogRun::userType(ui::ControlId id, std::string_view text) {
    ControlState& s = usable(id, "type", {K::Edit, K::MultiLineEdit, K::Combo});
    if (info(id).readOnly)
        fail(op("type", id) + ": control " + std::to_string(ui::number(id)) + " is read-only");
    if (s.kind == K::Combo && !info(id).editable)
        fail(op("type", id) + ": combo box " + std::to_string(ui::number(id)) +
             " takes no typed text");
    focus_ = id;
    // The pieces must stay the same in content and order, while the text around them may change.
    // With prefix "#" and length 3, "a#12b" may become "xa#12b" but not "a#13b". A refused change
    // moves the focus but sends no EditChanged.
    if (protectedPieces(s, s.text) != protectedPieces(s, text)) {
        ++s.refusedChanges;
        return;
    }
    // Saved before putText overwrites the text.
    s.undo.push_back(s.text);
    putText(id, s, text);
    s.modified = true;
    deliver(id, ui::Notify::EditChanged);
}

void DialogRun::userSelectText(ui::ControlId id, int from, int to) {
    usable(id, "selectText", {K::Edit, K::MultiLineEdit});
    focus_ = id;
    selectText(id, from, to);
    deliver(id, ui::Notify::LeftButtonUp);
}

// Works out the range from the rule set by selectPiecesWhole, then lets userSelectText set the
// focus and send LeftButtonUp.
void DialogRun::userDoubleClickText(ui::ControlId id, int position) {
    const ControlState& s = usable(id, "doubleClickText", {K::MultiLineEdit});
    const ui::TextRange word =
        ui::doubleClickSelection(s.text, position, {s.wholePrefix, s.wholeLength});
    userSelectText(id, word.start, word.end);
}

void DialogRun::userPress(ui::ControlId id) {
    usable(id, "press", {K::Button});
    deliver(id, ui::Notify::Clicked);
}

void DialogRun::userCheck(ui::ControlId id, bool on) {
    ControlState& s = usable(id, "check", {K::Check, K::Radio});
    if (s.kind == K::Radio && !on)
        fail(op("check", id) + ": clicking a radio button cannot uncheck it");
    // The state changes before the notification, so the procedure already reads the new value
    // while handling Clicked.
    setChecked(id, on);
    deliver(id, ui::Notify::Clicked);
}

void DialogRun::userSelect(ui::ControlId id, int index, bool addToSelection) {
    std::string_view action = addToSelection ? "selectMore" : "select";
    ControlState& s = usable(id, action, {K::List, K::Combo});
    // Also refuses -1, which listSelect would take as "select nothing"; a user can only pick an
    // existing entry.
    checkIndex(id, s, index, action);
    if (addToSelection) {
        if (!info(id).multiSelect)
            fail(op(action, id) + ": list " + std::to_string(ui::number(id)) +
                 " is not multi-selection");
        listSetSelected(id, index, true);
    } else {
        listSelect(id, index);
    }
    deliver(id, ui::Notify::SelectionChanged);
}

void DialogRun::userSelect(ui::ControlId id, std::string_view entry) {
    userSelect(id, entryIndex(id, entry, "select"), false);
}

void DialogRun::userDoubleClick(ui::ControlId id, int index) {
    userSelect(id, index, false);
    deliver(id, ui::Notify::DoubleClicked);
}

void DialogRun::userDoubleClick(ui::ControlId id, std::string_view entry) {
    userDoubleClick(id, entryIndex(id, entry, "doubleClick"));
}

void DialogRun::userFocus(ui::ControlId id) {
    usable(id, "focus", anyKind);
    // Sets the field directly, unlike setFocus, so the text selection of an edit stays as it was.
    focus_ = id;
}

void DialogRun::userLeave(ui::ControlId id) {
    usable(id, "leave", anyKind);
    // Cleared before FocusLost goes out, so the procedure sees no focused control. If another
    // control has the focus it keeps it, and the notification is still sent.
    if (focus_ == id) focus_ = ui::noControl;
    deliver(id, ui::Notify::FocusLost);
}

void DialogRun::userEscape() {
    if (hasControl(ui::cancelButton)) deliver(ui::cancelButton, ui::Notify::Clicked);
}

// Menu commands are not controls, so they are checked against menuCommands and the greyed set
// rather than through usable. With no menu loaded the list is empty and every command fails.
void DialogRun::userMenu(ui::ControlId id) {
    const std::vector<ui::ControlId>& items = layout_.menuCommands;
    if (std::find(items.begin(), items.end(), id) == items.end())
        fail(op("menu", id) + ": the dialog's menu has no command " +
             std::to_string(ui::number(id)));
    if (menuGreyed_.count(id)) fail(op("menu", id) + ": the menu item is greyed");
    deliver(id, ui::Notify::Clicked);
}

// ---- ui::Dialog

void DialogRun::setMenuChecked(ui::ControlId id, bool on) {
    const std::vector<ui::ControlId>& items = layout_.menuCommands;
    if (std::find(items.begin(), items.end(), id) == items.end())
        fail(op("setMenuChecked", id) + ": the dialog's menu has no command " +
             std::to_string(ui::number(id)));
    if (on)
        menuChecked_.insert(id);
    else
        menuChecked_.erase(id);
}

void DialogRun::setMenuEnabled(ui::ControlId id, bool on) {
    const std::vector<ui::ControlId>& items = layout_.menuCommands;
    if (std::find(items.begin(), items.end(), id) == items.end())
        fail(op("setMenuEnabled", id) + ": the dialog's menu has no command " +
             std::to_string(ui::number(id)));
    // The set holds the disabled items, hence the reversed sense: enabling erases, disabling
    // inserts.
    if (on)
        menuGreyed_.erase(id);
    else
        menuGreyed_.insert(id);
}

std::string DialogRun::text(ui::ControlId id) const {
    return stateOf(id, "text", withText).text;
}

// Starts the edit afresh: the new text counts as unmodified and cannot be undone.
void DialogRun::setText(ui::ControlId id, std::string_view text) {
    ControlState& s = stateOf(id, "setText", withText);
    putText(id, s, text);
    s.modified = false;
    s.undo.clear();
}

ui::TextRange DialogRun::selection(ui::ControlId id) const {
    const ControlState& s = stateOf(id, "selection", {K::Edit, K::MultiLineEdit});
    return {s.selectionFrom, s.selectionTo};
}

// Replaces the selected characters, or inserts at the caret when none are selected. In "hello"
// with [1, 3) selected, "XYZ" gives "hXYZlo" and puts the caret at 4.
void DialogRun::replaceSelection(ui::ControlId id, std::string_view text) {
    ControlState& s = stateOf(id, "replaceSelection", {K::Edit, K::MultiLineEdit});
    s.undo.push_back(s.text);
    const auto from = static_cast<std::size_t>(s.selectionFrom);
    s.text.replace(from, static_cast<std::size_t>(s.selectionTo) - from, text);
    s.selectionFrom = s.selectionTo = static_cast<int>(from + text.size());
    s.modified = true;
}

bool DialogRun::canUndo(ui::ControlId id) const {
    return !stateOf(id, "canUndo", {K::Edit, K::MultiLineEdit}).undo.empty();
}

void DialogRun::undo(ui::ControlId id) {
    ControlState& s = stateOf(id, "undo", {K::Edit, K::MultiLineEdit});
    if (s.undo.empty()) return;
    s.text = s.undo.back();
    s.undo.pop_back();
    // The caret returns to the start of the current selection, or to the end of the restored text
    // if that is shorter.
    s.selectionFrom = s.selectionTo = std::min(s.selectionFrom, static_cast<int>(s.text.size()));
    s.modified = true;
}

void DialogRun::cut(ui::ControlId id) {
    ControlState& s = stateOf(id, "cut", {K::Edit, K::MultiLineEdit});
    if (s.selectionFrom == s.selectionTo) return;
    // Copying has to come first, since replaceSelection removes the text and collapses the
    // selection.
    copy(id);
    replaceSelection(id, "");
}

void DialogRun::copy(ui::ControlId id) {
    const ControlState& s = stateOf(id, "copy", {K::Edit, K::MultiLineEdit});
    // An empty selection leaves the clipboard's old text in place.
    if (s.selectionFrom == s.selectionTo) return;
    host_.clipboard() = s.text.substr(static_cast<std::size_t>(s.selectionFrom),
                                      static_cast<std::size_t>(s.selectionTo - s.selectionFrom));
}

void DialogRun::paste(ui::ControlId id) {
    // Called for its check alone, so that a wrong id fails even when the clipboard is empty.
    stateOf(id, "paste", {K::Edit, K::MultiLineEdit});
    if (!host_.clipboard().empty()) replaceSelection(id, host_.clipboard());
}

bool DialogRun::isModified(ui::ControlId id) const {
    return stateOf(id, "isModified", {K::Edit, K::MultiLineEdit}).modified;
}

void DialogRun::setModified(ui::ControlId id, bool on) {
    stateOf(id, "setModified", {K::Edit, K::MultiLineEdit}).modified = on;
}

void DialogRun::setFont(ui::ControlId id, const ui::FontChoice& font) {
    state(id, "setFont").font = font;
}

void DialogRun::selectPiecesWhole(ui::ControlId id, std::string_view prefix, int length) {
    ControlState& s = stateOf(id, "selectPiecesWhole", {K::MultiLineEdit});
    s.wholePrefix = prefix;
    s.wholeLength = length;
}

// Only userType enforces this. The program's own setText, replaceSelection and undo may still
// change the pieces.
void DialogRun::protectPieces(ui::ControlId id, std::string_view prefix, int length) {
    ControlState& s = stateOf(id, "protectPieces", {K::MultiLineEdit});
    s.protectedPrefix = prefix;
    s.protectedLength = length;
}

bool DialogRun::isChecked(ui::ControlId id) const {
    return stateOf(id, "isChecked", {K::Check, K::Radio}).checked;
}

void DialogRun::setChecked(ui::ControlId id, bool on) {
    ControlState& s = stateOf(id, "setChecked", {K::Check, K::Radio});
    if (s.kind == K::Radio && on) {
        // Radio buttons of one group exclude each other.
        const std::string& group = info(id).radioGroup;
        // The loop clears the given button as well, so its own state must be set afterwards.
        // Turning a radio button off skips the loop and can leave the group with none checked.
        for (auto& [otherId, other] : controls_)
            if (other.kind == K::Radio && info(otherId).radioGroup == group) other.checked = false;
    }
    s.checked = on;
}

void DialogRun::setFocus(ui::ControlId id) {
    ControlState& s = state(id, "setFocus");
    focus_ = id;
    if (selectAllOnFocus_ && (s.kind == K::Edit || s.kind == K::MultiLineEdit)) {
        s.selectionFrom = 0;
        s.selectionTo = static_cast<int>(s.text.size());
    }
}

void DialogRun::selectText(ui::ControlId id, int from, int to) {
    ControlState& s = stateOf(id, "selectText", {K::Edit, K::MultiLineEdit, K::Combo});
    int size = static_cast<int>(s.text.size());
    // A negative `to` means the end of the text. In a text of 10 characters (2, -1) selects [2,
    // 10), while (8, 5) becomes an empty selection at 5. Fixing `to` first also gives clamp a
    // valid upper bound.
    if (to < 0 || to > size) to = size;
    s.selectionFrom = std::clamp(from, 0, to);
    s.selectionTo = to;
}

void DialogRun::listClear(ui::ControlId id) {
    ControlState& s = stateOf(id, "listClear", {K::List, K::Combo});
    s.items.clear();
    s.selected.clear();
    // A fixed combo box has no entry left to show; an editable one keeps its typed text.
    if (s.kind == K::Combo && !info(id).editable) s.text.clear();
}

int DialogRun::listAdd(ui::ControlId id, std::string_view item) {
    ControlState& s = stateOf(id, "listAdd", {K::List, K::Combo});
    auto pos = s.items.end();
    // upper_bound puts the new entry behind those that differ only in case, so equal entries stay
    // in the order they were added.
    if (info(id).sorted)
        pos = std::upper_bound(
            s.items.begin(), s.items.end(), item,
            [](std::string_view a, const std::string& b) { return lessIgnoringCase(a, b); });
    // Taken before the insertion, which invalidates `pos`.
    int index = static_cast<int>(pos - s.items.begin());
    s.items.insert(pos, std::string(item));
    // Keeps the same entries selected: inserting at 1 turns the selection {1, 3} into {2, 4}.
    for (int& sel : s.selected)
        if (sel >= index) ++sel;
    return index;
}

void DialogRun::listRemove(ui::ControlId id, int index) {
    ControlState& s = stateOf(id, "listRemove", {K::List, K::Combo});
    checkIndex(id, s, index, "listRemove");
    s.items.erase(s.items.begin() + index);
    std::vector<int> kept;
    // Drops the removed entry and moves later ones up: removing 3 turns {1, 3, 4} into {1, 3}.
    for (int sel : s.selected)
        if (sel != index) kept.push_back(sel > index ? sel - 1 : sel);
    s.selected = kept;
}

int DialogRun::listCount(ui::ControlId id) const {
    return static_cast<int>(stateOf(id, "listCount", {K::List, K::Combo}).items.size());
}

std::string DialogRun::listItem(ui::ControlId id, int index) const {
    const ControlState& s = stateOf(id, "listItem", {K::List, K::Combo});
    checkIndex(id, s, index, "listItem");
    return s.items[static_cast<std::size_t>(index)];
}

int DialogRun::listSelection(ui::ControlId id) const {
    const ControlState& s = stateOf(id, "listSelection", {K::List, K::Combo});
    // The indices are ascending, so with several selected this is the lowest.
    return s.selected.empty() ? -1 : s.selected.front();
}

void DialogRun::listSelect(ui::ControlId id, int index) {
    ControlState& s = stateOf(id, "listSelect", {K::List, K::Combo});
    if (index == -1) {
        s.selected.clear();
        return;
    }
    checkIndex(id, s, index, "listSelect");
    s.selected = {index};
    if (s.kind == K::Combo) s.text = s.items[static_cast<std::size_t>(index)];
}

std::vector<int> DialogRun::listSelections(ui::ControlId id) const {
    return stateOf(id, "listSelections", {K::List, K::Combo}).selected;
}

void DialogRun::listSetSelected(ui::ControlId id, int index, bool on) {
    ControlState& s = stateOf(id, "listSetSelected", {K::List, K::Combo});
    checkIndex(id, s, index, "listSetSelected");
    // The binary search needs `selected` in ascending order, and inserting at its result keeps it
    // so: 3 goes between the entries of {1, 4}.
    auto it = std::lower_bound(s.selected.begin(), s.selected.end(), index);
    bool present = it != s.selected.end() && *it == index;
    if (!on) {
        if (present) s.selected.erase(it);
    } else if (!info(id).multiSelect) {
        // A list with single selection replaces its entry instead of adding one, and a combo box
        // also updates its text this way.
        listSelect(id, index);
    } else if (!present) {
        s.selected.insert(it, index);
    }
}

// Only marks the end; the procedure that called it runs on until it returns. A second call
// replaces the result, but the host is not told again.
void DialogRun::end(ui::ControlId result) {
    ended_ = true;
    result_ = result;
    hide();
}

} // namespace vox::test
