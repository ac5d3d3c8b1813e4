/*
 * Turns the window events of the gap editor into operations on the text control and keeps the
 * toolbar in step with them. Commands from menu, keys and toolbar meet in one switch, while
 * notifications and clipboard changes update two flags in state_ from which the toolbar buttons
 * are enabled. The menu does not use the selection flag but asks the window afresh whenever it
 * opens. runGapEdit() does the start-up and then hands the editor to the main window, which drives
 * it until it closes.
 */
#include "gap_editor.h"

#include "core/cloze_text.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/HAUPTMENUE.h"
#include "layout/gapedit/TASTEN.h"
#include "shared/font_choice.h"
#include "shared/gap_solutions.h"

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

constexpr int toolbarHeight = 32;
constexpr ui::Color toolbarColor{192, 192, 192};
constexpr std::string_view helpKeyword = "Lückentexte bearbeiten";

// A bare caret is a range whose ends coincide: 5 to 5 gives false, 5 to 9 gives true.
bool hasSelection(const ui::MainWindow& w) {
    const ui::TextRange s = w.selection(GAPEDIT::clozeText);
    return s.start != s.end;
}

} // namespace

ui::MainWindowSpec GapEditor::windowSpec() {
    return {.windowClass = std::string(companionClass(Companion::GapEdit)),
            .title = std::string(editorTitle),
            .layout = std::string{GAPEDIT::name},
            .menu = std::string{HAUPTMENUE::name},
            .accelerators = std::string{TASTEN::name},
            .icon = "gapedit",
            .maximised = true};
}

void GapEditor::created(ui::MainWindow& w) {
    window_ = &w;
    // Without a configured font the control keeps the one it has.
    if (!config_.clozeFont.isNone()) w.setFont(GAPEDIT::clozeText, fontChoiceOf(config_.clozeFont));
    // A double click on a gap marker takes the marker alone, whatever stands behind it.
    w.selectPiecesWhole(GAPEDIT::clozeText, gapMarkerPrefix, static_cast<int>(gapMarkerLength));
    // The flag has to be read before updateToolbar() uses it. clipboardChanged() acts only on a
    // difference from it, so a wrong start value would leave the paste button wrong until the next
    // change.
    state_.clipboardHasText = ui_.clipboardHasText();
    updateToolbar(w);
    w.setFocus(GAPEDIT::clozeText);
    w.selectText(GAPEDIT::clozeText, 0, 0);
    // Loaded last, when font and marker selection are already set. The result is not used: the
    // editor stays open even when the text could not be loaded.
    if (!fileToOpen_.empty()) loadText(w, fileToOpen_);
}

// Menu, key and toolbar ids share a case where they do the same. Cut, paste and the gap buttons
// have toolbar cases of their own, because these also reset the selection flag.
void GapEditor::command(ui::MainWindow& w, ui::ControlId id) {
    switch (id) {
    case HAUPTMENUE::newText:
        newText(w);
        break;
    case HAUPTMENUE::openText:
    case GAPEDIT::toolOpen:
        open(w);
        break;
    case HAUPTMENUE::saveText:
    case TASTEN::save:
    case GAPEDIT::toolSave:
        save(w);
        break;
    case HAUPTMENUE::showPicture:
        viewers_.ShowPicture(w, GAPEDIT::clozeText);
        break;
    case HAUPTMENUE::exitEditor:
    case GAPEDIT::toolExit:
        exit(w);
        break;
    case HAUPTMENUE::undoEdit:
        w.undo(GAPEDIT::clozeText);
        break;
    case HAUPTMENUE::cutText:
        w.cut(GAPEDIT::clozeText);
        break;
    case HAUPTMENUE::copyText:
    // Copying leaves the selection as it is, so the button needs no case of its own.
    case GAPEDIT::toolCopy:
        w.copy(GAPEDIT::clozeText);
        break;
    case HAUPTMENUE::pasteText:
        w.paste(GAPEDIT::clozeText);
        break;
    case HAUPTMENUE::setGap:
    case TASTEN::setGap:
        // From the menu or a key the text is saved at once, so text and gap
        // contents agree on disk.
        if (setGap(w)) save(w);
        break;
    case HAUPTMENUE::removeGap:
    case TASTEN::removeGap:
        if (removeGap(w)) save(w);
        break;
    case HAUPTMENUE::solutions:
    case TASTEN::solutions:
        editSolutions(w);
        break;
    case HAUPTMENUE::linkNumber:
    case TASTEN::linkNumber:
        setLinkNumber(w);
        break;
    case HAUPTMENUE::find:
        openFindDialog(w, false);
        break;
    case HAUPTMENUE::replace:
        openFindDialog(w, true);
        break;
    case HAUPTMENUE::help:
    case GAPEDIT::toolHelp:
        ui_.showHelp(helpKeyword);
        break;
    // notify() reads the selection again only on events of the text control, so after a toolbar
    // click the flag is cleared here and the buttons that need a selection go grey.
    case GAPEDIT::toolCut:
        w.cut(GAPEDIT::clozeText);
        setSelectionPresent(w, false);
        break;
    case GAPEDIT::toolPaste:
        w.paste(GAPEDIT::clozeText);
        setSelectionPresent(w, false);
        break;
    // Unlike the menu item and the key, the button changes the text without saving it, so the
    // result of removeGap() is not needed. The same holds for toolSetGap below.
    case GAPEDIT::toolRemoveGap:
        removeGap(w);
        setSelectionPresent(w, false);
        break;
    case GAPEDIT::toolSetGap:
        setGap(w);
        setSelectionPresent(w, false);
        break;
    default:
        break;
    }
}

void GapEditor::notify(ui::MainWindow& w, ui::ControlId id, ui::Notify n) {
    // Releases over other controls say nothing about the selection in the text.
    if (id != GAPEDIT::clozeText) return;
    switch (n) {
    case ui::Notify::LeftButtonUp:
    case ui::Notify::KeyUp:
        // The platform does not name the released key: every release takes the
        // selection as it is then.
        setSelectionPresent(w, hasSelection(w));
        break;
    case ui::Notify::RightButtonUp:
        viewers_.ShowPicture(w, GAPEDIT::clozeText);
        break;
    default:
        break;
    }
}

// Runs before a menu is shown, whichever one it is, so the items follow the selection, clipboard
// and undo state of that moment.
void GapEditor::menuOpening(ui::MainWindow& w, int) {
    const bool selected = hasSelection(w);
    for (ui::ControlId id : {HAUPTMENUE::cutText, HAUPTMENUE::copyText, HAUPTMENUE::setGap,
                             HAUPTMENUE::removeGap, HAUPTMENUE::solutions, HAUPTMENUE::linkNumber})
        w.setMenuEnabled(id, selected);
    const bool clipboard = ui_.clipboardHasText();
    w.setMenuEnabled(HAUPTMENUE::pasteText, clipboard);
    // Only the change from empty to filled is caught up here for the paste button; the opposite
    // one arrives through clipboardChanged().
    if (clipboard && !state_.clipboardHasText) {
        state_.clipboardHasText = true;
        updateToolbar(w);
    }
    w.setMenuEnabled(HAUPTMENUE::undoEdit, w.canUndo(GAPEDIT::clozeText));
}

void GapEditor::clipboardChanged(ui::MainWindow& w) {
    const bool clipboard = ui_.clipboardHasText();
    // New text replacing old text on the clipboard changes nothing for the button, so the toolbar
    // is left alone.
    if (clipboard == state_.clipboardHasText) return;
    state_.clipboardHasText = clipboard;
    updateToolbar(w);
}

void GapEditor::paint(ui::MainWindow&, ui::Painter& painter) {
    const ui::Rect area = painter.area();
    painter.fillRect({area.x, area.y, area.width, toolbarHeight}, toolbarColor);
}

// notify() calls this on every key release, so an unchanged value must cost nothing: typing three
// letters with nothing selected gives three calls and no toolbar update.
void GapEditor::setSelectionPresent(ui::MainWindow& w, bool present) {
    if (present == state_.selectionPresent) return;
    state_.selectionPresent = present;
    updateToolbar(w);
}

void GapEditor::updateToolbar(ui::MainWindow& w) {
    for (ui::ControlId id :
         {GAPEDIT::toolCut, GAPEDIT::toolCopy, GAPEDIT::toolRemoveGap, GAPEDIT::toolSetGap})
        w.setEnabled(id, state_.selectionPresent);
    // Pasting needs no selection, only text on the clipboard.
    w.setEnabled(GAPEDIT::toolPaste, state_.clipboardHasText);
}

void GapEditor::caretToStart(ui::MainWindow& w) {
    w.selectText(GAPEDIT::clozeText, 0, 0);
}

int runGapEdit(ui::Ui& ui, const std::vector<std::string>& arguments,
               const std::string& executableDirectory) {
    std::optional<CompanionStart> start = runCompanionStartup(ui, Companion::GapEdit, arguments);
    // Without a start result no window is opened and the program ends with exit code 1.
    if (!start) return 1;
    GapEditor editor(ui, *start, executableDirectory);
    return ui.runMainWindow(GapEditor::windowSpec(), editor);
}

} // namespace vox::gapedit
