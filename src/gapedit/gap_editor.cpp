#include "gap_editor.h"

#include "core/cloze_text.h"
#include "shared/font_choice.h"
#include "shared/gap_solutions.h"

namespace vox::gapedit {
namespace {

constexpr int toolbarHeight = 32;
constexpr ui::Color toolbarColor{192, 192, 192};
constexpr std::string_view helpKeyword = "Lückentexte bearbeiten";

bool hasSelection(const ui::MainWindow& w) {
    const ui::TextRange s = w.selection(editControl);
    return s.start != s.end;
}

} // namespace

ui::MainWindowSpec GapEditor::windowSpec() {
    return {.windowClass = std::string(companionClass(Companion::GapEdit)),
            .title = "Vokari-Editor",
            .layout = "GAPEDIT",
            .menu = "HAUPTMENUE",
            .accelerators = "TASTEN",
            .icon = "gapedit",
            .maximised = true};
}

void GapEditor::created(ui::MainWindow& w) {
    window_ = &w;
    if (!config_.clozeFont.isNone()) w.setFont(editControl, fontChoiceOf(config_.clozeFont));
    // A double click on a gap marker takes the marker alone, whatever stands behind it.
    w.selectPiecesWhole(editControl, gapMarkerPrefix, static_cast<int>(gapMarkerLength));
    state_.clipboardHasText = ui_.clipboardHasText();
    updateToolbar(w);
    w.setFocus(editControl);
    w.selectText(editControl, 0, 0);
    if (!fileToOpen_.empty()) loadText(w, fileToOpen_);
}

void GapEditor::command(ui::MainWindow& w, int id) {
    switch (id) {
    case NewText:
        newText(w);
        break;
    case OpenText:
    case ToolOpen:
        open(w);
        break;
    case SaveText:
    case SaveKey:
    case ToolSave:
        save(w);
        break;
    case ShowPictureCommand:
        viewers_.ShowPicture(w, editControl);
        break;
    case ExitEditor:
    case ToolExit:
        exit(w);
        break;
    case UndoEdit:
        w.undo(editControl);
        break;
    case CutText:
        w.cut(editControl);
        break;
    case CopyText:
    case ToolCopy:
        w.copy(editControl);
        break;
    case PasteText:
        w.paste(editControl);
        break;
    case SetGapCommand:
    case SetGapKey:
        // From the menu or a key the text is saved at once, so text and gap
        // contents agree on disk.
        if (setGap(w)) save(w);
        break;
    case RemoveGapCommand:
    case RemoveGapKey:
        if (removeGap(w)) save(w);
        break;
    case SolutionsCommand:
    case SolutionsKey:
        editSolutions(w);
        break;
    case LinkNumberCommand:
    case LinkNumberKey:
        setLinkNumber(w);
        break;
    case FindCommand:
        openFindDialog(w, false);
        break;
    case ReplaceCommand:
        openFindDialog(w, true);
        break;
    case HelpCommand:
    case ToolHelp:
        ui_.showHelp(helpKeyword);
        break;
    case ToolCut:
        w.cut(editControl);
        setSelectionPresent(w, false);
        break;
    case ToolPaste:
        w.paste(editControl);
        setSelectionPresent(w, false);
        break;
    case ToolRemoveGap:
        removeGap(w);
        setSelectionPresent(w, false);
        break;
    case ToolSetGap:
        setGap(w);
        setSelectionPresent(w, false);
        break;
    default:
        break;
    }
}

void GapEditor::notify(ui::MainWindow& w, int id, ui::Notify n) {
    if (id != editControl) return;
    switch (n) {
    case ui::Notify::LeftButtonUp:
    case ui::Notify::KeyUp:
        // The platform does not name the released key: every release takes the
        // selection as it is then.
        setSelectionPresent(w, hasSelection(w));
        break;
    case ui::Notify::RightButtonUp:
        viewers_.ShowPicture(w, editControl);
        break;
    default:
        break;
    }
}

void GapEditor::menuOpening(ui::MainWindow& w, int) {
    const bool selected = hasSelection(w);
    for (int id :
         {CutText, CopyText, SetGapCommand, RemoveGapCommand, SolutionsCommand, LinkNumberCommand})
        w.setMenuEnabled(id, selected);
    const bool clipboard = ui_.clipboardHasText();
    w.setMenuEnabled(PasteText, clipboard);
    if (clipboard && !state_.clipboardHasText) {
        state_.clipboardHasText = true;
        updateToolbar(w);
    }
    w.setMenuEnabled(UndoEdit, w.canUndo(editControl));
}

void GapEditor::clipboardChanged(ui::MainWindow& w) {
    const bool clipboard = ui_.clipboardHasText();
    if (clipboard == state_.clipboardHasText) return;
    state_.clipboardHasText = clipboard;
    updateToolbar(w);
}

void GapEditor::paint(ui::MainWindow&, ui::Painter& painter) {
    const ui::Rect area = painter.area();
    painter.fillRect({area.x, area.y, area.width, toolbarHeight}, toolbarColor);
}

void GapEditor::setSelectionPresent(ui::MainWindow& w, bool present) {
    if (present == state_.selectionPresent) return;
    state_.selectionPresent = present;
    updateToolbar(w);
}

void GapEditor::updateToolbar(ui::MainWindow& w) {
    for (int id : {ToolCut, ToolCopy, ToolRemoveGap, ToolSetGap})
        w.setEnabled(id, state_.selectionPresent);
    w.setEnabled(ToolPaste, state_.clipboardHasText);
}

void GapEditor::caretToStart(ui::MainWindow& w) {
    w.selectText(editControl, 0, 0);
}

int runGapEdit(ui::Ui& ui, const std::vector<std::string>& arguments,
               const std::string& executableDirectory) {
    std::optional<CompanionStart> start = runCompanionStartup(ui, Companion::GapEdit, arguments);
    if (!start) return 1;
    GapEditor editor(ui, *start, executableDirectory);
    return ui.runMainWindow(GapEditor::windowSpec(), editor);
}

} // namespace vox::gapedit
