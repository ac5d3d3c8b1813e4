// Setting and removing gaps, their solutions and link numbers.
#include "core/cloze_text.h"
#include "core/gap_contents.h"
#include "core/gap_marking.h"
#include "core/gap_selection.h"
#include "core/text.h"
#include "gap_editor.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/VERBUND.h"
#include "platform/messages.h"
#include "shared/gap_solutions.h"

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

// VERBUND: the link number of one gap.
class LinkNumberDialog final : public ui::DialogProcedure {
public:
    // Keeps its own copy of the file name, but only a reference to ui, which must outlive the
    // dialog.
    LinkNumberDialog(ui::Ui& ui, std::string gapFile, int gapNumber, int linkNumber)
        : ui_(ui), gapFile_(std::move(gapFile)), gap_(gapNumber), link_(linkNumber) {}

    void init(ui::Dialog& d) override { d.setText(VERBUND::linkNumber, std::to_string(link_)); }

    // Only a click on OK is handled here. Longer input is cut before it is parsed, so 1234 is
    // stored as 123.
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id != VERBUND::ok || n != ui::Notify::Clicked) return false;
        // Three characters at most: -99 to 999.
        const std::optional<long> number = parseNumber(cut(d.text(VERBUND::linkNumber), 3));
        if (!number) {
            ui::showError(ui_, "Lösungen speichern",
                          "Sorry, aber Sie haben einen ungültigen Wert als Verbundnummer "
                          "eingegeben. Es wurde daher keine Verbundnummer gespeichert.");
        } else if (!SetGapLinkNumber(gapFile_, gap_, static_cast<int>(*number), ui_.files())) {
            ShowGapContentsSaveProblem(ui_);
        }
        // Reached on all three paths: after an invalid number or a failed write the dialog closes
        // too, and the stored link number is not retried.
        d.end(ui::okButton);
        return true;
    }

private:
    ui::Ui& ui_;
    std::string gapFile_;
    int gap_, link_;
};

// The selection without its trailing blanks, set only when it differs.
void narrowSelection(ui::MainWindow& w, ui::TextRange range, TextSelection narrowed) {
    if (narrowed.start != range.start || narrowed.end != range.end)
        w.selectText(GAPEDIT::clozeText, narrowed.start, narrowed.end);
}

} // namespace

// Follows the current name, so it changes with Save as. It means something only for a named text,
// which is why the callers deal with an empty name first.
std::string GapEditor::gapFile() const {
    return GapContentsFileName(state_.currentFileName);
}

// markGap decides from the text, the selection and the state; only its outcome Mark gets past the
// switch. Then the marker goes into the text, the record into the gap file, and last the number
// moves on. True means that both marker and record were written.
bool GapEditor::setGap(ui::MainWindow& w) {
    const ui::TextRange range = w.selection(GAPEDIT::clozeText);
    const GapMarkingOutcome gap =
        markGap(w.text(GAPEDIT::clozeText), range.start, range.end, !state_.currentFileName.empty(),
                state_.nextGapNumber, state_.maximumReached);
    switch (gap.marking) {
    case GapMarking::TextUnnamed:
        ui::showError(ui_, "Lücken setzen",
                      "Bitte speichern Sie erst den Text und markieren danach die Lücken.");
        return false;
    case GapMarking::NumbersUsedUp:
        ShowMarkGap(ui_);
        caretToStart(w);
        return false;
    case GapMarking::NothingSelected:
        return false;
    case GapMarking::AlreadyGap:
        narrowSelection(w, range, gap.selection);
        ui::showError(ui_, "Lücke setzen",
                      "Sie haben doch hier schon eine Lücke gesetzt ?! Bevor Sie eine neue an "
                      "die gleiche Stelle setzen, entfernen Sie bitte die alte.");
        caretToStart(w);
        return false;
    case GapMarking::Mark:
        break;
    }
    // Must come before the replacement, or the trailing blanks would vanish into the marker.
    narrowSelection(w, range, gap.selection);
    // The selected words leave the text here; they live on as gap.solution, which markGap has
    // already taken.
    w.replaceSelection(GAPEDIT::clozeText, GapMarker(gap.gapNumber));
    for (int blank = 0; blank < gap.leadingBlanks; ++blank)
        ui_.beep();
    const GapRecord record{static_cast<std::int16_t>(gap.gapNumber), 0, gap.solution};
    // The first gap of a text may find no gap file yet, hence Create.
    if (!AppendGapRecord(gapFile(), record, IfMissing::Create, ui_.files())) {
        ShowGapContentsSaveProblem(ui_);
        return false;
    }
    // The last number is still used for this gap. After it the flag, not the number, stops further
    // gaps, since markGap is given maximumReached on the next call.
    if (gap.lastNumber) {
        ui_.message({ui::Icon::Warning, "Lücken erstellen",
                     "Die maximale Anzahl Lücken ist für diesen Text erreicht, es können keine "
                     "weiteren mehr erstellt werden.",
                     true});
        state_.maximumReached = true;
    } else {
        ++state_.nextGapNumber;
    }
    return true;
}

// Puts the gap's first solution back in place of its marker, then deletes its records.
// nextGapNumber does not go down: with 6 as the next number, removing gap 3 still gives the next
// gap 6.
bool GapEditor::removeGap(ui::MainWindow& w) {
    const int number = GapNumberOfSelection(w, GAPEDIT::clozeText);
    if (number == 0) {
        ShowMarkGap(ui_);
        caretToStart(w);
        return false;
    }
    // A text without a name has no gap contents.
    if (state_.currentFileName.empty()) return false;
    // Read while the records still exist. With an empty solution there is nothing to put back, so
    // marker and records both stay.
    const std::string solution = FirstSolution(ui_, number, state_.currentFileName);
    if (solution.empty()) return false;
    w.replaceSelection(GAPEDIT::clozeText, solution);
    if (!DeleteGapRecords(gapFile(), number, IfMissing::Create, ui_.files())) {
        ShowGapContentsSaveProblem(ui_);
        return false;
    }
    return true;
}

void GapEditor::editSolutions(ui::MainWindow& w) {
    const int number = GapNumberOfSelection(w, GAPEDIT::clozeText);
    // Only a selected gap in an unnamed text is refused here; without a gap the call goes on, and
    // EditSolutions reports NoGap through its result.
    if (number > 0 && state_.currentFileName.empty()) {
        ShowGapContentsLoadProblem(ui_);
        return;
    }
    if (EditSolutions(ui_, config_, state_.currentFileName, number) == SolutionsOutcome::NoGap)
        caretToStart(w);
}

void GapEditor::setLinkNumber(ui::MainWindow& w) {
    const int number = GapNumberOfSelection(w, GAPEDIT::clozeText);
    if (number <= 0) {
        ShowMarkGap(ui_);
        caretToStart(w);
        return;
    }
    // A text without a name has no gap contents.
    Result<GapContents> contents = Error{ErrorKind::NoName, {}};
    // The result starts as an error, so an unnamed text and an unreadable gap file end in the same
    // message below.
    if (!state_.currentFileName.empty()) contents = ReadGapContents(gapFile());
    if (!contents) {
        ShowGapContentsLoadProblem(ui_);
        return;
    }
    // The dialog opens with the link number just read from the file. Its procedure is a local
    // object, so runDialog may return only once the dialog is over, unlike the modeless find
    // dialog, whose procedure is a member.
    LinkNumberDialog dialog(ui_, gapFile(), number, LinkNumberOf(contents->records, number));
    ui_.runDialog(VERBUND::name, dialog);
}

} // namespace vox::gapedit
