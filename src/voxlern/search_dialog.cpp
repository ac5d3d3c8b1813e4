// SUCHDIALOG: a term searched in every lesson or cloze text of a directory; a double
// click shows the found record or opens the cloze text in the editor. SUCHZEIGDIALOG.
#include "core/text.h"
#include "platform/messages.h"
#include "search.h"
#include "shared/lesson_io.h"
#include "shared/password.h"

namespace vox::hub {
namespace {

// Searches a term in the lessons or cloze texts of a directory and opens what was found. The kind
// of file is fixed when the dialog is created; the other settings are read from the controls at
// each search. The search functions report file names, read results and hits through the callbacks
// in SearchProgress, which fill the controls while the search runs. The text of a list line is all
// that is kept of a hit, so openHit gets the file, and for lessons the record number, from it.
// Lesson hits are loaded into the hub's lesson and shown in a second dialog.
constexpr int termField = 101;
constexpr int partWordsBox = 102;
constexpr int questionsBox = 103;
constexpr int caseBox = 104;
constexpr int hitList = 105;
constexpr int hintsBox = 106;
constexpr int searchedFile = 123;
constexpr std::size_t termLength = 100;

constexpr std::string_view nothingFound = "Nichts gefunden";

class SearchDialog final : public ui::DialogProcedure {
public:
    SearchDialog(HubContext& ctx, bool cloze) : ctx_(ctx) { settings_.searchClozeTexts = cloze; }

    void init(ui::Dialog& d) override {
        if (settings_.searchClozeTexts) {
            // These boxes concern the records of lessons and have no use for cloze texts.
            for (int box : {partWordsBox, questionsBox, hintsBox})
                d.setVisible(box, false);
        } else {
            // Part words and hints start checked together, since hints are searched only with part
            // words.
            d.setChecked(partWordsBox, true);
            d.setChecked(hintsBox, true);
            d.setChecked(questionsBox, false);
        }
        d.setChecked(caseBox, false);
        showDirectories(d);
        d.setFocus(termField);
    }

    bool command(ui::Dialog& d, int id, ui::Notify n) override {
        if (id == directoryList) {
            directoryListCommand(d, n);
            return true;
        }
        if (id == hitList) {
            if (n == ui::Notify::DoubleClicked) openHit(d);
            return true;
        }
        if (id == ui::IdOk && n == ui::Notify::Clicked) {
            search(d);
            return true;
        }
        return false;
    }

private:
    void search(ui::Dialog& d) {
        // An empty term would list every record of every lesson.
        if (d.text(termField).empty()) {
            ctx_.ui.beep();
            d.setFocus(termField);
            return;
        }
        settings_.term = cut(d.text(termField), termLength);
        d.listClear(hitList);
        // For cloze texts the boxes are hidden, and these settings keep their initial values.
        if (!settings_.searchClozeTexts) {
            settings_.partWords = d.isChecked(partWordsBox);
            settings_.inQuestions = d.isChecked(questionsBox);
            settings_.inHints = d.isChecked(hintsBox);
            // The hint is searched only with part words.
            if (!settings_.partWords) d.setChecked(hintsBox, false);
        }
        settings_.matchCase = d.isChecked(caseBox);

        // Counts the listed hits, to decide on the note once the search is over.
        int found = 0;
        bool finished = false;
        {
            ui::BusyCursor busy(ctx_.ui);
            SearchProgress progress;
            // Returning false makes the search function stop before this file and return false
            // itself.
            progress.visiting = [&](const std::string& name) {
                d.setText(searchedFile, name);
                return !d.stopRequested();
            };
            // A null pointer stands for a file that could not be read; otherwise the result of
            // reading the lesson is reported.
            progress.read = [&](const LessonRead* read) {
                if (read)
                    ReportLessonRead(ctx_.ui, *read);
                else
                    ShowLoadFailed(ctx_.ui);
            };
            // The line is a file name with record number for lessons, and the bare file name for
            // cloze texts.
            progress.found = [&](const std::string& line) {
                d.listAdd(hitList, line);
                ++found;
            };
            finished = settings_.searchClozeTexts ? SearchClozeFiles(settings_, progress)
                                                  : SearchLessonFiles(settings_, progress);
            d.setText(searchedFile, "");
        }
        if (!settings_.searchClozeTexts) {
            // The lessons were searched as the hub's lesson, which none stays.
            FreeRecords(ctx_.lesson);
            ctx_.lesson.recordCount = 0;
            ctx_.lesson.currentFileName.clear();
        }
        // A stopped search says nothing about the files it did not read.
        if (finished && found == 0) d.listAdd(hitList, nothingFound);
        d.setFocus(termField);
    }

    void openHit(ui::Dialog& d) {
        const int entry = d.listSelection(hitList);
        if (entry < 0) return;
        const std::string line = d.listItem(hitList, entry);
        if (settings_.searchClozeTexts) {
            // A cloze line is a plain file name, so the note can be told from a hit only by its
            // text.
            if (line == nothingFound) {
                ShowLoadFailed(ctx_.ui);
                return;
            }
            // Asked here because the cloze text opens in the editor; showing a lesson record needs
            // no password.
            if (!passwordGuard(ctx_.ui, ctx_.settings.config)) return;
            StartCompanion(ctx_, Companion::GapEdit,
                           companionArguments(ctx_, Companion::GapEdit, line));
            return;
        }
        // The note also fails here: "Nichts gefunden" is long enough, but its last three
        // characters are no number.
        const std::optional<FoundRecord> hit = parseHitLine(line);
        if (!hit) {
            ShowLoadFailed(ctx_.ui);
            return;
        }
        Lesson& lesson = ctx_.lesson;
        // The name must be set before LoadLesson, which is given only the lesson.
        lesson.currentFileName = hit->fileName;
        InitRecords(lesson, &ctx_.settings.config, false, false);
        LoadLesson(ctx_.ui, lesson);
        // Record numbers count from 1, so the last valid one equals recordCount: a hit on record
        // 42 is refused when the lesson now has 40.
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

// Shows one record and changes nothing in it. It holds a reference, so the record must outlive the
// dialog.
class FoundRecordDialog final : public ui::DialogProcedure {
public:
    explicit FoundRecordDialog(const LessonRecord& record) : record_(record) {}

    void init(ui::Dialog& d) override {
        d.setText(101, record_.question);
        // The ids follow one another: 102 to 106 take side 1 and 107 to 111 side 2, between the
        // question at 101 and the hint at 112.
        for (int i = 0; i < 5; ++i) {
            d.setText(102 + i, record_.side1[static_cast<std::size_t>(i)]);
            d.setText(107 + i, record_.side2[static_cast<std::size_t>(i)]);
        }
        d.setText(112, record_.hint);
    }

private:
    const LessonRecord& record_;
};

} // namespace

void OpenSearchDialog(HubContext& ctx, bool searchClozeTexts) {
    SearchDialog procedure(ctx, searchClozeTexts);
    ctx.ui.runDialog("SUCHDIALOG", procedure);
}

void ShowFoundRecord(HubContext& ctx, const LessonRecord& record) {
    FoundRecordDialog procedure(record);
    ctx.ui.runDialog("SUCHZEIGDIALOG", procedure);
}

} // namespace vox::hub
