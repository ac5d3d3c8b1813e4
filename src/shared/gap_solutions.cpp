/*
 * Lets the user see, add and delete the solutions of one gap, with the dialog's list as working
 * copy and the gap-contents file as store. EditSolutions derives the file name from the cloze
 * text's name and runs SolutionsDialog, which fills the list from the records of that gap. A
 * deletion goes to the file at once, while additions stay in the list until OK appends them in one
 * change. The add and delete buttons pass passwordGuard first. Failed reads and writes are
 * reported through the two message functions for gap contents.
 */
#include "gap_solutions.h"

#include "core/gap_contents.h"
#include "core/text.h"
#include "layout/gapedit/ZUSATZLOESUNGEN.h"
#include "layout/gapquiz/ZUSATZLOESUNGEN.h"
#include "password.h"
#include "platform/messages.h"

#include <vector>

namespace vox {

// The cloze editor and the cloze quiz show the same dialog from layouts of their own.
using namespace vox::layout::gapedit;
namespace quizSolutions = layout::gapquiz::ZUSATZLOESUNGEN;
// SolutionsDialog uses the ids of the gapedit layout alone, so the quiz layout must have the same
// numbers and the same dialog name. Layouts that drift apart stop the build here instead of
// sending clicks to the wrong control.
static_assert(ui::number(quizSolutions::newSolution) == ui::number(ZUSATZLOESUNGEN::newSolution));
static_assert(ui::number(quizSolutions::solutionList) == ui::number(ZUSATZLOESUNGEN::solutionList));
static_assert(ui::number(quizSolutions::saveSolution) == ui::number(ZUSATZLOESUNGEN::saveSolution));
static_assert(ui::number(quizSolutions::deleteSolution) ==
              ui::number(ZUSATZLOESUNGEN::deleteSolution));
static_assert(ui::number(quizSolutions::ok) == ui::number(ZUSATZLOESUNGEN::ok));
static_assert(quizSolutions::name.text == ZUSATZLOESUNGEN::name.text);

void ShowGapContentsLoadProblem(ui::Ui& ui) {
    ui::showError(ui, "Lückeninhalte laden",
                  "Es gibt leider Probleme beim Laden der Lückeninhalte. Bitte prüfen Sie, ob "
                  "der Datenträger in Ordnung und die Lückendatei vorhanden ist.");
}

void ShowGapContentsSaveProblem(ui::Ui& ui) {
    ui::showError(ui, "Lückeninhalte speichern",
                  "Es gibt leider Probleme beim Speichern der Lückeninhalte. Bitte prüfen Sie, "
                  "ob der Datenträger in Ordnung ist.");
}

namespace {

class SolutionsDialog final : public ui::DialogProcedure {
public:
    // The configuration is held by reference and must outlive the dialog; the file name is the
    // dialog's own string.
    SolutionsDialog(ui::Ui& ui, const Configuration& config, std::string gapFile, int gapNumber)
        : ui_(ui), config_(config), gapFile_(std::move(gapFile)), gap_(gapNumber) {}

    void init(ui::Dialog& d) override {
        Result<GapContents> contents = ReadGapContents(gapFile_);
        // After a failed read the user gets the message and the list stays empty.
        if (!contents) {
            ShowGapContentsLoadProblem(ui_);
            return;
        }
        for (const GapRecord& r : contents->records)
            if (r.gapNumber == gap_) d.listAdd(ZUSATZLOESUNGEN::solutionList, r.solution);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        // Tested before the kind of notification, so cancel is swallowed whatever event brings it.
        if (id == ui::cancelButton) return true; // only OK closes the dialog
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case ZUSATZLOESUNGEN::saveSolution:
            if (passwordGuard(ui_, config_)) addEntry(d);
            return true;
        case ZUSATZLOESUNGEN::deleteSolution:
            if (passwordGuard(ui_, config_)) deleteEntry(d);
            return true;
        case ui::okButton:
            store(d);
            return true;
        default:
            return false;
        }
    }

private:
    void addEntry(ui::Dialog& d) {
        // Only the list changes here; store() writes the entry later. The input field is emptied
        // even when there was nothing to add.
        std::string solution = cut(d.text(ZUSATZLOESUNGEN::newSolution), countedMax);
        if (!solution.empty()) d.listAdd(ZUSATZLOESUNGEN::solutionList, solution);
        d.setText(ZUSATZLOESUNGEN::newSolution, "");
    }

    void deleteEntry(ui::Dialog& d) {
        int selected = d.listSelection(ZUSATZLOESUNGEN::solutionList);
        if (selected < 0) {
            ui::showWarning(ui_, "Lösung löschen",
                            "Bitte wählen Sie erst eine Lösung aus, die gelöscht werden soll");
            return;
        }
        // The text must be fetched before listRemove: afterwards the same index means the
        // following entry or none.
        std::string solution = d.listItem(ZUSATZLOESUNGEN::solutionList, selected);
        d.listRemove(ZUSATZLOESUNGEN::solutionList, selected);
        // An entry added in this dialog has no record yet; nothing is written for it.
        if (!DeleteGapSolution(gapFile_, gap_, solution, ui_.files()))
            ShowGapContentsSaveProblem(ui_);
    }

    void store(ui::Dialog& d) {
        int count = d.listCount(ZUSATZLOESUNGEN::solutionList);
        // An empty list is refused before the file is touched, and the dialog stays open for
        // another entry.
        if (count == 0) {
            ui::showError(ui_, "Lösungen speichern",
                          "Sie dürfen nicht alle Lösungen für eine Lücke löschen. Zu diesem "
                          "Zweck entfernen Sie einfach die Lücke. Bitte geben Sie daher "
                          "wenigstens eine Lösung ein !");
            return;
        }
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back(d.listItem(ZUSATZLOESUNGEN::solutionList, i));
        // All entries in one replacement of the file: stored completely or not at all.
        auto add = [&](std::string& bytes) {
            // Parses the bytes handed in for this change rather than relying on what init() read,
            // so the comparison is with the file's present records.
            std::vector<GapRecord> records = parseGapContents(bytes).records;
            bool changed = false;
            for (const std::string& solution : entries) {
                // Entries the file already has are skipped. New records also go into `records`, so
                // repeats within the list count as known: with A in the file and A, B, B in the
                // list, one record for B is appended.
                if (HasSolution(records, gap_, solution)) continue;
                // The new record takes the link number looked up for this gap, so it carries the
                // same link as the gap's other records.
                GapRecord r{static_cast<std::int16_t>(gap_),
                            static_cast<std::int16_t>(LinkNumberOf(records, gap_)), solution};
                appendGapRecord(bytes, r);
                records.push_back(r);
                changed = true;
            }
            return changed;
        };
        Status stored = changeGapContents(gapFile_, IfMissing::Fail, add, ui_.files());
        if (!stored) ShowGapContentsSaveProblem(ui_);
        d.end(ui::okButton);
    }

    ui::Ui& ui_;
    const Configuration& config_;
    std::string gapFile_;
    int gap_;
};

} // namespace

void ShowMarkGap(ui::Ui& ui) {
    ui::showError(ui, "Lücke markieren",
                  "Um eine Lücke zu markieren, klicken Sie diese einfach doppelt an oder "
                  "markieren Teile eines Wortes als Block.");
}

std::string FirstSolution(ui::Ui& ui, int gapNumber, std::string_view clozeFileName) {
    // The two-argument overload does the reading; this one turns its error into a message. An
    // empty result can therefore mean a failed read as well as a gap without solutions.
    Result<std::string> first = FirstSolution(gapNumber, clozeFileName);
    if (first) return *first;
    ShowGapContentsLoadProblem(ui);
    return {};
}

SolutionsOutcome EditSolutions(ui::Ui& ui, const Configuration& config,
                               std::string_view clozeFileName, int gapNumber) {
    // Gap numbers start at 1; zero or less means the selection is no gap, and the file is not
    // opened.
    if (gapNumber <= 0) {
        ShowMarkGap(ui);
        return SolutionsOutcome::NoGap;
    }
    SolutionsDialog procedure(ui, config, GapContentsFileName(clozeFileName), gapNumber);
    // The dialog's result is not looked at: Edited says that it ran, not that a solution changed.
    ui.runDialog(ZUSATZLOESUNGEN::name, procedure);
    return SolutionsOutcome::Edited;
}

} // namespace vox
