// SUCHDIALOG: a term searched in every lesson or cloze text of a directory; a double
// click shows the found record or opens the cloze text in the editor. SUCHZEIGDIALOG.
#include "core/text.h"
#include "layout/voxlern/SUCHDIALOG.h"
#include "layout/voxlern/SUCHZEIGDIALOG.h"
#include "platform/messages.h"
#include "shared/lesson_io.h"
#include "shared/password.h"
#include "voxlern/search/search.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Searches a directory's lessons or cloze texts for a term and opens the hits. search copies the
// controls into settings_, runs the matching search function with callbacks that show progress and
// add lines to the hit list, and afterwards empties the hub's lesson if lessons were searched. The
// list lines are the sole record of the hits: openHit reads a line back, as a file name for a
// cloze text or as file and record for a lesson. Opening a lesson hit loads that lesson into the
// hub and shows the record in the second dialog.
constexpr std::size_t termLength = 100;

// Stands in the hit list like a hit, so openHit has to recognise it: by comparison for cloze
// texts, and by parseHitLine failing for lessons.
constexpr std::string_view nothingFound = "Nichts gefunden";

class SearchDialog final : public ui::DialogProcedure {
public:
    // The kind of search is fixed for the life of the dialog; the other settings are read anew at
    // each search.
    SearchDialog(HubContext& ctx, bool cloze) : ctx_(ctx) { settings_.searchClozeTexts = cloze; }

    void init(ui::Dialog& d) override {
        // These options apply to lessons alone, so they are hidden here and search does not read
        // them for cloze texts.
        if (settings_.searchClozeTexts) {
            for (ui::ControlId box :
                 {SUCHDIALOG::partWords, SUCHDIALOG::inQuestions, SUCHDIALOG::inHints})
                d.setVisible(box, false);
        } else {
            d.setChecked(SUCHDIALOG::partWords, true);
            d.setChecked(SUCHDIALOG::inHints, true);
            d.setChecked(SUCHDIALOG::inQuestions, false);
        }
        d.setChecked(SUCHDIALOG::matchCase, false);
        showDirectories(d);
        d.setFocus(SUCHDIALOG::term);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id == SUCHDIALOG::directoryList) {
            directoryListCommand(d, n);
            return true;
        }
        if (id == SUCHDIALOG::hitList) {
            if (n == ui::Notify::DoubleClicked) openHit(d);
            return true;
        }
        if (id == SUCHDIALOG::search && n == ui::Notify::Clicked) {
            search(d);
            return true;
        }
        return false;
    }

private:
    void search(ui::Dialog& d) {
        // An empty term would list every record of every lesson.
        if (d.text(SUCHDIALOG::term).empty()) {
            ctx_.ui.beep();
            d.setFocus(SUCHDIALOG::term);
            return;
        }
        // The term is cut to 100 before the search, while the input field keeps what was typed.
        settings_.term = cut(d.text(SUCHDIALOG::term), termLength);
        d.listClear(SUCHDIALOG::hitList);
        if (!settings_.searchClozeTexts) {
            settings_.partWords = d.isChecked(SUCHDIALOG::partWords);
            settings_.inQuestions = d.isChecked(SUCHDIALOG::inQuestions);
            settings_.inHints = d.isChecked(SUCHDIALOG::inHints);
            // The hint is searched only with part words.
            if (!settings_.partWords) d.setChecked(SUCHDIALOG::inHints, false);
        }
        settings_.matchCase = d.isChecked(SUCHDIALOG::matchCase);

        // Counts list lines, not files: a lesson with three matching records adds 3.
        int found = 0;
        bool finished = false;
        {
            ui::BusyCursor busy(ctx_.ui);
            SearchProgress progress;
            // Runs before each file is read, so a stop request takes effect between files and the
            // hits listed so far remain.
            progress.visiting = [&](const std::string& name) {
                d.setText(SUCHDIALOG::searchedFile, name);
                return !d.stopRequested();
            };
            // A file that cannot be read is reported, and this callback has no means of ending the
            // search.
            progress.read = [&](const LessonRead* read) {
                if (read)
                    ReportLessonRead(ctx_.ui, *read);
                else
                    ShowLoadFailed(ctx_.ui);
            };
            // Lives outside the callback so that its buffer is reused for each hit line.
            std::string line;
            progress.found = [&](const std::string& name, const std::vector<int>& records) {
                // No record numbers means a cloze text, which is listed by its bare name; openHit
                // passes that line on as the file name.
                if (records.empty()) {
                    d.listAdd(SUCHDIALOG::hitList, name);
                    ++found;
                }
                for (int record : records) {
                    writeHitLine(line, name, record);
                    d.listAdd(SUCHDIALOG::hitList, line);
                    ++found;
                }
            };
            finished = settings_.searchClozeTexts ? SearchClozeFiles(settings_, progress)
                                                  : SearchLessonFiles(settings_, progress);
            d.setText(SUCHDIALOG::searchedFile, "");
        }
        if (!settings_.searchClozeTexts) {
            // The lessons were searched as the hub's lesson, which none stays.
            FreeRecords(ctx_.lesson);
            ctx_.lesson.recordCount = 0;
            ctx_.lesson.currentFileName.clear();
        }
        // A stopped search says nothing about the files it did not read.
        if (finished && found == 0) d.listAdd(SUCHDIALOG::hitList, nothingFound);
        d.setFocus(SUCHDIALOG::term);
    }

    void openHit(ui::Dialog& d) {
        const int entry = d.listSelection(SUCHDIALOG::hitList);
        // A double click on no entry gives a negative position, for which there is no line to
        // read.
        if (entry < 0) return;
        const std::string line = d.listItem(SUCHDIALOG::hitList, entry);
        if (settings_.searchClozeTexts) {
            if (line == nothingFound) {
                ShowLoadFailed(ctx_.ui);
                return;
            }
            // The editor is started only after the password check lets the user through; otherwise
            // the hit list just stays open.
            if (!passwordGuard(ctx_.ui, ctx_.settings.config)) return;
            StartCompanion(ctx_, Companion::GapEdit,
                           companionArguments(ctx_, Companion::GapEdit, line));
            return;
        }
        const std::optional<FoundRecord> hit = parseHitLine(line);
        if (!hit) {
            ShowLoadFailed(ctx_.ui);
            return;
        }
        // The hit takes the place of the hub's current lesson. The name is set and the records are
        // initialised before loading, which reads into this same object.
        Lesson& lesson = ctx_.lesson;
        lesson.currentFileName = hit->fileName;
        InitRecords(lesson, &ctx_.settings.config, false, false);
        LoadLesson(ctx_.ui, lesson);
        // The number comes from the list and may be out of date: a hit on record 12 is not shown
        // if the lesson now has 10. If no records were loaded at all, no further message is given
        // here.
        if (hit->record <= lesson.recordCount) {
            ShowFoundRecord(ctx_, lesson.record(hit->record));
        } else if (lesson.recordCount > 0) {
            // The lesson changed since the search.
            ShowLoadFailed(ctx_.ui);
        }
    }

    HubContext& ctx_;
    SearchSettings settings_;
};

// Holds the record by reference, so the lesson it belongs to must not be freed or reloaded while
// the dialog runs.
class FoundRecordDialog final : public ui::DialogProcedure {
public:
    explicit FoundRecordDialog(const LessonRecord& record) : record_(record) {}

    void init(ui::Dialog& d) override {
        d.setText(SUCHZEIGDIALOG::question, record_.question);
        // Both sides have five texts, whose controls are reached by offset from the first; empty
        // texts are written too.
        for (int i = 0; i < 5; ++i) {
            d.setText(ui::offset(SUCHZEIGDIALOG::side1Text1, i),
                      record_.side1[static_cast<std::size_t>(i)]);
            d.setText(ui::offset(SUCHZEIGDIALOG::side2Text1, i),
                      record_.side2[static_cast<std::size_t>(i)]);
        }
        d.setText(SUCHZEIGDIALOG::hint, record_.hint);
    }

private:
    const LessonRecord& record_;
};

} // namespace

void OpenSearchDialog(HubContext& ctx, bool searchClozeTexts) {
    SearchDialog procedure(ctx, searchClozeTexts);
    ctx.ui.runDialog(SUCHDIALOG::name, procedure);
}

void ShowFoundRecord(HubContext& ctx, const LessonRecord& record) {
    FoundRecordDialog procedure(record);
    ctx.ui.runDialog(SUCHZEIGDIALOG::name, procedure);
}

} // namespace vox::hub
