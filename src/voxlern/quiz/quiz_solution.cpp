// The solution of the shown record (LOESUNGSDIALOG), and a typed answer stored as
// a new solution.
#include "layout/voxlern/LOESUNGSDIALOG.h"
#include "platform/messages.h"
#include "shared/sound.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Shows the solutions stored for the shown record and offers to store the typed answer. It makes
// no decision about what follows: storing changes the session, and ShowSolution reads the session
// once the dialog has closed.
class SolutionDialog final : public ui::DialogProcedure {
public:
    explicit SolutionDialog(Quiz& quiz) : quiz_(quiz) {}

    void init(ui::Dialog& d) override {
        const QuizSession& s = quiz_.s;
        const LessonRecord& r = quiz_.shown();
        // A record counts as known once it is no longer selected, or while a right answer is being
        // dealt with. This one value chooses the texts, hides the picture and takes away the store
        // button.
        const bool known = !r.selected || s.rightAnswerContext;
        // Querbeet quizzes and choices never change a lesson file.
        const bool canStore = !s.acrossLessons && !s.withSuggestions && !known;
        d.setVisible(LOESUNGSDIALOG::storeAnswer, canStore);
        d.setVisible(LOESUNGSDIALOG::storeAnswerLabel, canStore);
        if (!r.question.empty()) d.setText(LOESUNGSDIALOG::question, r.question);
        for (int k = 0; k < 5; ++k)
            if (!r.side1[static_cast<std::size_t>(k)].empty())
                d.setText(ui::offset(LOESUNGSDIALOG::side1Text1, k),
                          r.side1[static_cast<std::size_t>(k)]);
        d.setText(LOESUNGSDIALOG::solutionsGroup,
                  known ? "Außer Ihrer richtigen Antwort sind folgende Lösungen gespeichert:"
                        : "Folgende Lösungen sind gespeichert:");
        if (known) {
            d.setText(LOESUNGSDIALOG::verdict, "War doch klar, daß ich das wußte !");
            d.setVisible(LOESUNGSDIALOG::wrongPicture, false);
        }
        // In a multiple-choice record only side2[0] is right and the texts after it are wrong
        // alternatives, so just the first may appear as a solution.
        const bool onlyRight = !s.isVocabulary && s.withSuggestions;
        const int fields = onlyRight ? 1 : s.solutionFields;
        for (int k = 0; k < fields && k < 5; ++k)
            d.setText(ui::offset(LOESUNGSDIALOG::solution1, k),
                      r.side2[static_cast<std::size_t>(k)]);
        d.setText(LOESUNGSDIALOG::answer,
                  s.answer.empty() ? "Sie haben nichts eingegeben !" : s.answer);
        d.setText(LOESUNGSDIALOG::hint, r.hint);
        d.selectText(LOESUNGSDIALOG::hint, 0, 0);
        quiz_.ctx.pronouncer.stop();
        const SoundCommand sound = soundCommandFor(quiz_, SpokenSide::Solution);
        d.setVisible(LOESUNGSDIALOG::sound, sound.visible);
        d.setEnabled(LOESUNGSDIALOG::sound, sound.enabled);
        d.setFocus(LOESUNGSDIALOG::ok);
        playEventSound(quiz_.ctx.ui, quiz_.config(), quiz_.config().soundSolutions);
    }

    // The verdict is a picture beside its text; with the dialog on the screen, the
    // screen reader gets the verdict and the solutions at once.
    void shown(ui::Dialog& d) override {
        // The text is read back from the controls, so it matches what the dialog shows. Empty
        // solutions are skipped: "Haus" and "Heim" add " Lösung: Haus, Heim" to the verdict.
        std::string text = d.text(LOESUNGSDIALOG::verdict);
        std::string solutions;
        for (int k = 0; k < 5; ++k) {
            const std::string s = d.text(ui::offset(LOESUNGSDIALOG::solution1, k));
            if (!s.empty()) solutions += (solutions.empty() ? "" : ", ") + s;
        }
        if (!solutions.empty()) text += " Lösung: " + solutions;
        quiz_.ctx.ui.announce(text);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (n != ui::Notify::Clicked) return false;
        if (id == LOESUNGSDIALOG::sound) {
            // When playing reports that the button is no longer usable, it is disabled, and
            // further presses are not offered.
            if (!PlayRecordSound(quiz_, SpokenSide::Solution))
                d.setEnabled(LOESUNGSDIALOG::sound, false);
            return true;
        }
        if (id == LOESUNGSDIALOG::storeAnswer && !quiz_.s.acrossLessons &&
            !quiz_.s.withSuggestions) {
            // The dialog closes even when the answer was refused. In that case the session is
            // unchanged, and ShowSolution goes on as if nothing had been stored.
            SaveAnswerAsSolution(quiz_);
            d.end(LOESUNGSDIALOG::storeAnswer);
            return true;
        }
        return false;
    }

private:
    Quiz& quiz_;
};

} // namespace

void ShowSolution(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    const Configuration& c = quiz.config();
    // Counted before the dialog opens, because SaveAnswerAsSolution takes one off unknownCount
    // again when the learner stores the answer.
    if (solutionCountsUnknown(quiz.shown().selected, s.progress.repeating, c.repeatWrongAnswers))
        ++s.unknownCount;
    d.setText(quizIds::hint,
              HintDueNow(quiz.shown(), quiz.deck.shownSwapped(), true, s.isVocabulary)
                  ? quiz.shown().hint
                  : std::string());
    d.selectText(quizIds::hint, 0, 0);
    SolutionDialog dialog(quiz);
    quiz.ctx.ui.runDialog(LOESUNGSDIALOG::name, dialog);
    quiz.ctx.pronouncer.stop();
    // The dialog behind this one can be of a kind without an answer field, hence the question
    // before clearing it.
    if (!c.keepAnswerField && d.hasControl(quizIds::answer)) d.setText(quizIds::answer, "");
    // These values must be read after the dialog has run: storing an answer sets recordDone and
    // clears rightAnswerContext, which can change the next step.
    switch (afterSolution(quiz.shown().selected, s.rightAnswerContext, s.recordDone,
                          c.repeatWrongAnswers)) {
    case AfterSolution::NextRecord:
        NextOpenRecord(quiz, d);
        break;
    case AfterSolution::Repeat:
        StartRepetition(quiz);
        break;
    case AfterSolution::Stay:
        break;
    }
}

void SaveAnswerAsSolution(Quiz& quiz) {
    QuizSession& s = quiz.s;
    LessonRecord& r = quiz.shown();
    const std::size_t last = static_cast<std::size_t>(s.solutionFields - 1);
    // The last field in use tells whether there is room: index 4 for five solution fields, index 3
    // for four. When it is empty, the loop below is certain to find a place no later than there.
    if (!r.side2[last].empty()) {
        ui::showError(quiz.ctx.ui, "Antwort speichern",
                      "Ihre Antwort kann leider nicht gespeichert werden, da bereits alle "
                      "Lösungsfelder  gefüllt sind.");
        return;
    }
    if (s.answer.empty()) {
        ui::showError(quiz.ctx.ui, "Antwort speichern",
                      "Was bringt Ihnen das, eine leere Antwort zu speichern ? ");
        return;
    }
    // Set only after both refusals. StartQuiz calls UpdateLesson at the end of the quiz when it is
    // set.
    s.lessonChanged = true;
    // The first empty field takes the answer, so with two solutions stored it becomes side2[2]. In
    // a turned record this is the side being asked for, and exchangeBack carries the text to its
    // proper side before the lesson is saved.
    for (std::string& solution : r.side2) {
        if (!solution.empty()) continue;
        solution = s.answer;
        break;
    }
    // The record moves from one counter to the other and the sum stays the same: 3 unknown and 5
    // known become 2 and 6.
    --s.unknownCount;
    ++s.knownCount;
    // The record stays selected, so that a later round asks it again.
    s.rightAnswerContext = false;
    s.recordDone = true;
}

} // namespace vox::hub
