// New, Open, Save, Save as and Exit of the cloze editor.
#include "core/cloze_text.h"
#include "core/codepage.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/gap_contents.h"
#include "core/text.h"
#include "gap_editor.h"
#include "layout/gapedit/GAPEDIT.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"

#include <algorithm>

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

// The number the next gap of a text gets: behind the highest in its gap contents.
int nextGapNumberFor(std::string_view clozeFileName) {
    Result<GapContents> contents = ReadGapContents(GapContentsFileName(clozeFileName));
    return contents ? HighestGapNumber(contents->records) + 1 : 1;
}

} // namespace

void GapEditor::showTitle(ui::MainWindow& w) {
    if (state_.currentFileName.empty())
        w.setTitle(editorTitle);
    else
        w.setTitle(std::string(editorTitle) + " - [" + state_.currentFileName + "]");
}

void GapEditor::askToSave(ui::MainWindow& w) {
    if (w.text(GAPEDIT::clozeText).empty() || !w.isModified(GAPEDIT::clozeText)) return;
    if (ui::askYesNo(ui_, "Datei speichern", "Aktuelle Datei jetzt speichern ? ")) save(w);
}

void GapEditor::newText(ui::MainWindow& w) {
    askToSave(w);
    w.setText(GAPEDIT::clozeText, "");
    state_.maximumReached = false;
    state_.currentFileName.clear();
    showTitle(w);
}

void GapEditor::open(ui::MainWindow& w) {
    askToSave(w);
    // The dialog starts with the current name; the name only becomes current once
    // its text is loaded.
    std::string name = state_.currentFileName;
    if (!ChooseFile(
            ui_,
            {.open = true, .bothFormats = true, .mustExist = true, .kind = FileKind::ClozeText},
            name))
        return;
    const std::string kind = nameKind(name);
    if (kind != "VWL" && kind != "VTX") {
        ShowInvalidFileName(ui_);
        return;
    }
    loadText(w, name);
}

bool GapEditor::loadText(ui::MainWindow& w, const std::string& fileName) {
    Result<std::string> read = ReadClozeText(fileName);
    if (!read) {
        // The text on screen and its name stay as they were.
        ShowLoadFailed(ui_);
        return false;
    }
    std::string text = std::move(*read);
    if (nameKind(fileName) == "VTX") {
        ui::showInfo(ui_, "DOS-Konvertierung",
                     "Der Text der Lektion vom Vokari für DOS wurde eingelesen. Alle "
                     "Änderungen, die Sie jetzt durchführen, beziehen sich auf die neu "
                     "erstellte Windowslektion, die Sie jetzt am besten speichern. ");
        text = oemToAnsi(text);
        state_.currentFileName.clear();
        state_.nextGapNumber = 1;
    } else {
        state_.currentFileName = fileName;
        state_.nextGapNumber = nextGapNumberFor(fileName);
    }
    // Gap contents that already reach the last number leave none to hand out.
    state_.maximumReached = state_.nextGapNumber > maxGapNumber;
    w.setText(GAPEDIT::clozeText, text);
    showTitle(w);
    return true;
}

void GapEditor::save(ui::MainWindow& w) {
    if (state_.currentFileName.empty())
        saveAs(w);
    else
        writeText(w, state_.currentFileName);
}

void GapEditor::saveAs(ui::MainWindow& w) {
    std::string name;
    if (!ChooseFile(ui_, {.open = false, .kind = FileKind::ClozeText}, name)) return;
    if (FileExists(name)) {
        ShowNameTaken(ui_);
        state_.currentFileName.clear();
        return;
    }
    if (!writeText(w, name)) return;
    // Gap contents left behind by an earlier text of this name keep their numbers.
    state_.nextGapNumber = std::max(state_.nextGapNumber, nextGapNumberFor(name));
    if (state_.nextGapNumber > maxGapNumber) state_.maximumReached = true;
}

bool GapEditor::writeText(ui::MainWindow& w, const std::string& fileName) {
    const std::string text = w.text(GAPEDIT::clozeText);
    while (!WriteClozeText(fileName, text, ui_.files())) {
        if (!AskWriteAgain(ui_)) return false;
    }
    state_.currentFileName = fileName;
    showTitle(w);
    return true;
}

void GapEditor::exit(ui::MainWindow& w) {
    askToSave(w);
    // Deleted records go; a file that cannot be read stays as it is.
    if (!state_.currentFileName.empty()) CompactGapContents(gapFile(), ui_.files());
    findDialog_.reset();
    viewers_.closeViewer();
    w.destroy();
}

} // namespace vox::gapedit
