// DOPPELDIALOG: the records of one lesson one by one; for the shown record the other
// lessons of a directory are searched for its meanings, and the record can be deleted.
#include "core/file_names.h"
#include "core/files.h"
#include "core/lesson_file.h"
#include "core/text.h"
#include "layout/voxlern/DOPPELDIALOG.h"
#include "layout/voxlern/SUCHDIALOG.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"
#include "shared/lesson_io.h"
#include "shared/password.h"
#include "voxlern/search/search.h"

#include <set>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// The directory list works as in SUCHDIALOG.
static_assert(DOPPELDIALOG::directoryList == SUCHDIALOG::directoryList &&
              DOPPELDIALOG::directoryText == SUCHDIALOG::directoryText);

// Steps through the records of one lesson and lists the records of other lessons that share its
// meanings. OpenDuplicateDialog loads the chosen file into the hub's lesson, runs the dialog on it
// and frees the records afterwards. The dialog works on that shared lesson directly, so a deletion
// changes it in memory and leaving the dialog offers to save it. A search passes the non-empty
// meanings of both sides to FindDuplicates and turns the result into list lines. A double click
// parses such a line back into file name and record number and reads that record from disk,
// leaving the loaded lesson untouched.
constexpr std::string_view noDuplicates = "Keine Doppeleinträge";

// Record n of a lesson file read into a record of its own; false when the file cannot be
// read or holds no record n.
bool readRecordOfFile(std::string_view fileName, int n, LessonRecord& record) {
    Result<std::string> bytes = readFile(fileName);
    if (!bytes) return false;
    LineReader reader(*bytes);
    // Records have to be passed over one by one: for n = 3 two are skipped, for n = 1 none.
    for (int i = 1; i < n; ++i)
        skipRecord(reader);
    // Checked before reading, so that a file with fewer than n records gives false and not a blank
    // record.
    if (onlyLineEndsLeft(reader, *bytes)) return false;
    bool damaged = false;
    readRecord(reader, record, damaged);
    return true;
}

class DuplicateDialog final : public ui::DialogProcedure {
public:
    explicit DuplicateDialog(HubContext& ctx) : ctx_(ctx) {}

    void init(ui::Dialog& d) override {
        // The boxes must start like matchCase_ and partWords_, which change only when a box sends
        // a command.
        d.setChecked(DOPPELDIALOG::matchCase, false);
        d.setChecked(DOPPELDIALOG::partWords, false);
        showRecord(d);
        showDirectories(d);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        Lesson& lesson = ctx_.lesson;
        switch (id) {
        case DOPPELDIALOG::directoryList:
            directoryListCommand(d, n);
            return true;
        case DOPPELDIALOG::hitList:
            if (n == ui::Notify::DoubleClicked) openHit(d);
            return true;
        case DOPPELDIALOG::matchCase:
            matchCase_ = d.isChecked(DOPPELDIALOG::matchCase);
            return true;
        case DOPPELDIALOG::partWords:
            partWords_ = d.isChecked(DOPPELDIALOG::partWords);
            return true;
        default:
            break;
        }
        // The controls above see other notifications too; from here on only a click counts.
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case DOPPELDIALOG::next:
        case DOPPELDIALOG::previous: {
            const bool next = id == DOPPELDIALOG::next;
            // Keeps current_ between 1 and recordCount: in a lesson of 5 records, next beeps at 5
            // and previous at 1.
            if (next ? current_ >= lesson.recordCount : current_ <= 1) {
                ctx_.ui.beep();
                return true;
            }
            current_ += next ? 1 : -1;
            showRecord(d);
            // The listed hits belong to the record shown before.
            d.listClear(DOPPELDIALOG::hitList);
            return true;
        }
        case DOPPELDIALOG::deleteRecord:
            DeleteRecord(ctx_.ui, lesson, current_, current_, ctx_.settings.config.withHints);
            showRecord(d);
            d.listClear(DOPPELDIALOG::hitList);
            return true;
        case DOPPELDIALOG::cancel:
            // Must come before the dialog ends, because OpenDuplicateDialog frees the records
            // right after it.
            SaveLesson(ctx_.ui, lesson, {.ask = true});
            d.end(ui::cancelButton);
            return true;
        case DOPPELDIALOG::search:
            search(d);
            return true;
        default:
            return false;
        }
    }

private:
    const LessonRecord& current() const { return ctx_.lesson.record(current_); }

    void showRecord(ui::Dialog& d) {
        const Lesson& lesson = ctx_.lesson;
        d.setText(DOPPELDIALOG::sourceText, "Ausgangsdatei: " + baseName(lesson.currentFileName) +
                                                ", Satz " + std::to_string(current_) + " von " +
                                                std::to_string(lesson.recordCount));
        const LessonRecord& r = current();
        d.setText(DOPPELDIALOG::question, r.question);
        // Relies on the five text controls of a side having consecutive ids.
        for (int i = 0; i < 5; ++i) {
            d.setText(ui::offset(DOPPELDIALOG::side1Text1, i),
                      r.side1[static_cast<std::size_t>(i)]);
            d.setText(ui::offset(DOPPELDIALOG::side2Text1, i),
                      r.side2[static_cast<std::size_t>(i)]);
        }
    }

    void search(ui::Dialog& d) {
        d.listClear(DOPPELDIALOG::hitList);
        std::vector<std::string> terms;
        // The position of a meaning in terms is also the index of its lines in the result, side 1
        // before side 2.
        for (const auto* side : {&current().side1, &current().side2})
            for (const std::string& meaning : *side)
                if (!meaning.empty()) terms.push_back(meaning);
        // A record without meanings leaves the list empty, without the note that there are no
        // duplicates.
        if (terms.empty()) return;

        Duplicates found;
        {
            ui::BusyCursor busy(ctx_.ui);
            std::string shownTerms;
            for (const std::string& t : terms)
                shownTerms += (shownTerms.empty() ? "" : ", ") + t;
            SearchProgress progress;
            progress.visiting = [&](const std::string& name) {
                d.setText(DOPPELDIALOG::searchedFile, name);
                d.setText(DOPPELDIALOG::searchedTerm, shownTerms);
                return !d.stopRequested();
            };
            // FindDuplicates calls this only for a file it could not read, with a null pointer, so
            // the argument needs no look.
            progress.read = [&](const LessonRead*) { ShowLoadFailed(ctx_.ui); };
            // Does nothing, since FindDuplicates returns its hits in the result instead of
            // reporting them here.
            progress.found = [](const std::string&, const std::vector<int>&) {};
            found = FindDuplicates(terms, matchCase_, partWords_, ctx_.lesson.currentFileName,
                                   progress);
            d.setText(DOPPELDIALOG::searchedFile, "");
            d.setText(DOPPELDIALOG::searchedTerm, "");
        }
        // The lines term by term, as each term's search would have added them.
        std::set<std::string> listed;
        for (const std::vector<std::string>& lines : found.lines) {
            // A record that holds two of the terms stands in the lines of both; the set lets it
            // into the list once.
            for (const std::string& line : lines)
                if (listed.insert(line).second) d.listAdd(DOPPELDIALOG::hitList, line);
            // The note is added at most once, for a term without hits while the list is still
            // empty; lines of later terms can follow it. After a stop it is left out, as unread
            // files may hold duplicates.
            if (!found.stopped && lines.empty() && d.listCount(DOPPELDIALOG::hitList) == 0) {
                d.listAdd(DOPPELDIALOG::hitList, noDuplicates);
                listed.insert(std::string(noDuplicates));
            }
        }
    }

    void openHit(ui::Dialog& d) {
        const int entry = d.listSelection(DOPPELDIALOG::hitList);
        if (entry < 0) return;
        const std::optional<FoundRecord> hit =
            parseHitLine(d.listItem(DOPPELDIALOG::hitList, entry));
        LessonRecord record;
        // The note has no number at its end, so a double click on it ends here as well.
        if (!hit || !readRecordOfFile(hit->fileName, hit->record, record)) {
            ShowLoadFailed(ctx_.ui);
            return;
        }
        // The found-record dialog keeps a reference to this local record, which lives until the
        // call returns.
        ShowFoundRecord(ctx_, record);
    }

    HubContext& ctx_;
    int current_ = 1; // the shown record
    bool matchCase_ = false;
    bool partWords_ = false;
};

} // namespace

void OpenDuplicateDialog(HubContext& ctx) {
    ui::Ui& ui = ctx.ui;
    if (!passwordGuard(ui, ctx.settings.config)) return;
    Lesson& lesson = ctx.lesson;
    lesson.currentFileName.clear();
    if (!ChooseFile(ui, {.open = true, .mustExist = true}, lesson.currentFileName)) return;
    // Refused before InitRecords, so this return has no records to free.
    if (extensionOf(lesson.currentFileName) != "VWD") {
        ShowInvalidFileName(ui);
        return;
    }
    InitRecords(lesson, &ctx.settings.config, false, false);
    LoadLesson(ui, lesson);
    // A lesson that could not be read has no records to compare.
    if (lesson.recordCount > 0) {
        DuplicateDialog procedure(ctx);
        ui.runDialog(DOPPELDIALOG::name, procedure);
    }
    // Also reached when nothing was loaded, to match InitRecords above.
    FreeRecords(lesson);
}

} // namespace vox::hub
