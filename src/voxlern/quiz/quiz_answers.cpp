// Judging a typed answer and what follows a right answer, an answer that matches
// nothing and a wrong choice.
#include "core/comments.h"
#include "core/text.h"
#include "platform/messages.h"
#include "shared/sound.h"
#include "voxlern/quiz/answer_rules.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {

void JudgeAnswer(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    const Configuration& c = quiz.config();
    // Cut to the same limit as the solutions in judgeTypedAnswer, so an overlong text can still
    // match.
    s.answer = cut(d.text(quizIds::answer), maxTextLength);
    const AnswerRules rules{c.caseSensitive, c.useSynonyms, c.ignorePunctuation};
    if (judgeTypedAnswer(s.answer, quiz.shown(), s.solutionFields, quiz.synonyms, rules) ==
        AnswerOutcome::Right) {
        // Must run before NextOpenRecord, because it counts and unmarks the record that
        // deck.current still points to.
        RightAnswer(quiz, d);
        NextOpenRecord(quiz, d);
    } else {
        UnknownAnswer(quiz);
    }
    if (!c.keepAnswerField) d.setText(quizIds::answer, "");
    d.setFocus(quizIds::answer);
}

void RightAnswer(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    HubContext& ctx = quiz.ctx;
    const Configuration& c = quiz.config();
    LessonRecord& r = quiz.shown();
    // Worked out before progress.repeating is cleared at the end, as countKnown and unmark depend
    // on it.
    const RightAnswerSteps steps = stepsAfterRightAnswer(r, s.progress, s.showSolutionsOnRight, c);
    playEventSound(ctx.ui, c, c.soundRightAnswer);
    // Without the confirmation the sound alone would tell it.
    ctx.ui.announce("Richtig");
    if (c.confirmRightAnswers)
        ui::showWarning(ctx.ui, "Richtige Antwort",
                        CommentText(ctx.random, ctx.clock.now(), c.userName));
    if (steps.countKnown) ++s.knownCount;
    if (steps.unmark) r.selected = false;
    if (steps.showHint) ShowHint(quiz);
    // Set just for the time of ShowSolution: with this flag afterSolution answers Stay, and moving
    // on is left to the NextOpenRecord call that follows RightAnswer.
    s.rightAnswerContext = true;
    s.recordDone = true;
    if (steps.showSolution) ShowSolution(quiz, d);
    s.rightAnswerContext = false;
    s.progress.repeating = false;
}

// Leaves the deck where it is, so the learner can try again on the same record. errorCount counts
// attempts, not records: three wrong answers to one record add 3.
void UnknownAnswer(Quiz& quiz) {
    QuizSession& s = quiz.s;
    const Configuration& c = quiz.config();
    playEventSound(quiz.ctx.ui, c, c.soundWrongAnswer);
    quiz.ctx.ui.announce("Falsch");
    quiz.ctx.ui.message({ui::Icon::Warning, "Unbekannte Antwort",
                         "Sorry, aber diese Antwort gefällt dem Vokari leider gar nicht. "
                         "Versuchen Sie's doch einfach nochmal.",
                         c.withHints});
    quiz.shown().selected = true;
    // With rememberWrongAnswers on, this keeps the record marked even if a later attempt is right.
    s.progress.wrongGiven = true;
    s.rightAnswerContext = false;
    ++s.errorCount;
}

// Unlike UnknownAnswer it touches neither errorCount nor wrongGiven; the caller goes on to
// ShowSolution.
void WrongChoice(Quiz& quiz) {
    const Configuration& c = quiz.config();
    playEventSound(quiz.ctx.ui, c, c.soundWrongAnswer);
    quiz.ctx.ui.announce("Falsch");
    ui::showWarning(quiz.ctx.ui, "Falsche Antwort",
                    "Voll daneben ! Schauen Sie sich die Lösung gut an, damit Sie beim nächsten "
                    "Durchgang besser bescheid wissen.");
    // Marked before the solution is shown, since solutionCountsUnknown and afterSolution treat an
    // unmarked record as already known.
    quiz.shown().selected = true;
}

} // namespace vox::hub
