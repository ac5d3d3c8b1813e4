// The end of a round (ABFRAGEENDE): another round for the records not known, or
// those records written to a file; and the lesson saved again when answers were
// added as solutions.
#include "layout/voxlern/ABFRAGEENDE.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/lesson_io.h"
#include "shared/password.h"
#include "voxlern/quiz/quiz_session.h"

#include <algorithm>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Both buttons end the dialog with their own id, and EndOfRound reads its decision from that
// result.
class RoundEndDialog final : public ui::DialogProcedure {
public:
    explicit RoundEndDialog(ui::Ui& ui) : ui_(ui) {}

    void init(ui::Dialog& d) override { d.setFocus(ABFRAGEENDE::repeatErrors); }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (n != ui::Notify::Clicked) return false;
        if (id == ABFRAGEENDE::repeatErrors || id == ABFRAGEENDE::writeErrors) {
            d.end(id);
            return true;
        }
        if (id == ABFRAGEENDE::help) {
            ui_.showHelp("Abfrage beenden");
            return true;
        }
        return false;
    }

private:
    ui::Ui& ui_;
};

// Records of slots 1..last as the lesson holds them, whatever the rounds left in
// recordCount.
int lastRecord(const Lesson& lesson) {
    // compactUnknown lowers recordCount but leaves the other records behind it. With 40 loaded and
    // 12 still open this gives 40, so the turned records behind slot 12 are reached too.
    return std::max(lesson.recordCount, lesson.loadedCount);
}

} // namespace

void EndOfRound(Quiz& quiz) {
    QuizSession& s = quiz.s;
    const int open = countSelected(quiz.ctx.lesson);
    // Vocabulary with suggestions needs ten records, and playRound would refuse a smaller round,
    // so nine open records end the quiz without a question.
    if (open == 0 || (s.isVocabulary && s.withSuggestions && open < 10)) {
        s.endRequested = true;
        return;
    }
    RoundEndDialog dialog(quiz.ctx.ui);
    const ui::ControlId choice = quiz.ctx.ui.runDialog(ABFRAGEENDE::name, dialog);
    // Every result except the repeat button ends the quiz, including the one that writes the file.
    s.endRequested = choice != ABFRAGEENDE::repeatErrors;
    if (choice == ABFRAGEENDE::writeErrors) WriteUnknownRecords(quiz);
}

void WriteUnknownRecords(Quiz& quiz) {
    HubContext& ctx = quiz.ctx;
    Lesson& lesson = ctx.lesson;
    if (!passwordGuard(ctx.ui, quiz.config())) return;
    std::string lessonName = lesson.currentFileName;
    // The lesson's own file name makes way for the chosen one and is put back below, also after a
    // cancelled choice, so that UpdateLesson still saves under the lesson's name.
    lesson.currentFileName.clear();
    if (ChooseFile(ctx.ui, {.open = false}, lesson.currentFileName)) {
        // The sides are turned back before saving, so the file gets them as they were loaded. The
        // notes are cleared with it, and UpdateLesson will not turn these records again.
        exchangeBack(quiz.deck, lastRecord(lesson), quiz.s.questionFields);
        SaveLesson(ctx.ui, lesson, {.partial = true, .append = true, .ask = true});
    }
    lesson.currentFileName = lessonName;
}

void UpdateLesson(Quiz& quiz) {
    HubContext& ctx = quiz.ctx;
    Lesson& lesson = ctx.lesson;
    ui::showInfo(ctx.ui, "Lektion aktualisieren",
                 "Sie haben während der Abfrage neue Lösungen hinzugefügt. Damit diese nicht "
                 "verloren gehen, wird die Lektion jetzt neu gespeichert.");
    if (!passwordGuard(ctx.ui, quiz.config())) return;
    exchangeBack(quiz.deck, lastRecord(lesson), quiz.s.questionFields);
    restoreOrder(quiz.deck, lastRecord(lesson));
    // Later rounds have shrunk recordCount to the open records; without this line only those would
    // count as the lesson when it is saved.
    lesson.recordCount = lesson.loadedCount;
    SaveLesson(ctx.ui, lesson, {.ask = true});
}

} // namespace vox::hub
