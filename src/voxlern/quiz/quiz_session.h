#pragma once
// The vocabulary quiz: one lesson or a Querbeet set asked record by record in a
// modal dialog, with free text or suggested answers, in rounds until the learner
// stops. QuizSession is the state of the running quiz; Quiz bundles it with the
// hub's context and the synonym list for the quiz's operations.

#include "core/pronunciation.h"
#include "core/synonyms.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "voxlern/hub.h"
#include "voxlern/quiz/answer_rules.h"
#include "voxlern/quiz/quiz_order.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vox::hub {

// The quiz dialog's controls, named as VOKABELABFRAGE names them; the dialogs with
// suggestions number the controls they share with it alike.
namespace quizIds = layout::voxlern::VOKABELABFRAGE;

struct QuizSession {
    bool withSuggestions = false;
    bool acrossLessons = false; // Querbeet: the records come from several lessons
    bool isVocabulary = true;
    bool firstRound = true;
    bool endRequested = false;
    bool lessonChanged = false; // an answer was stored as a new solution
    int direction = 0;          // 0 not chosen, 1 side 1 shown, 2 side 2 shown, 3 mixed
    int knownCount = 0;
    int unknownCount = 0;
    int errorCount = 0; // typed answers that matched nothing
    int tipCount = 0;
    int tipPercent = 10;
    // Per shown record; startRecord sets them back.
    RecordProgress progress;
    bool recordDone = false;
    bool rightAnswerContext = false; // set while a right answer is dealt with
    bool showSolutionsOnRight = false;
    int questionFields = 5; // side1 texts shown
    int solutionFields = 5; // side2 texts that are solutions
    std::string answer;
    LocalTime startTime;
    long allowedMinutes = 0;
    int maxPoints = 100;
    SuggestionSet suggestions; // of the shown record

    // A new record is shown: nothing of the last one carries over.
    void startRecord() {
        progress = {};
        recordDone = false;
    }
};

struct Quiz {
    explicit Quiz(HubContext& c) : ctx(c), deck(c.lesson) {}
    HubContext& ctx;
    QuizSession s;
    QuizDeck deck;                     // the lesson's records as asked, and the shown one
    std::vector<SynonymPair> synonyms; // the current directory's list, read at the start

    Lesson& lesson() { return ctx.lesson; }
    LessonRecord& shown() { return deck.shown(); }
    const Configuration& config() const { return ctx.settings.config; }
};

// The main menu's quiz of one lesson chosen in the file dialog.
void QuizSingleLesson(HubContext& ctx, bool withSuggestions);
// The whole quiz. With acrossLessonCount > 0 (Querbeet) the records are already in
// ctx.lesson; otherwise ctx.lesson.currentFileName names the lesson to load.
void StartQuiz(HubContext& ctx, bool withSuggestions, int acrossLessonCount);

// ---- inside the quiz

// Runs the quiz dialog of the session's kind for one round.
void RunQuizDialog(Quiz& quiz);
// Fills the quiz dialog for the shown record.
void ShowRecord(Quiz& quiz, ui::Dialog& d);
// Takes the next record still open, or ends the round when there is none.
void NextOpenRecord(Quiz& quiz, ui::Dialog& d);
// The shown record is to be answered once more.
void StartRepetition(Quiz& quiz);
// BILANZDIALOG with the counters so far.
void ShowQuizBalance(Quiz& quiz);
BalanceInput quizBalanceInput(const Quiz& quiz);
// The sound button of the question (VOKABELABFRAGE and the suggestion dialogs) or of
// the solution (LOESUNGSDIALOG): shown, enabled, and what a press does. A recorded
// WAV file wins; without one the record's side is spoken when the setting is on.
struct SoundCommand {
    bool wav = false; // the record's sound file belongs to this button
    Utterance speech; // what is spoken without the file
    bool visible = false;
    bool enabled = false;
};
SoundCommand soundCommandFor(Quiz& quiz, SpokenSide side);
// Plays the record's sound file or speaks the side; reports a missing file. Returns
// whether the button stays usable.
bool PlayRecordSound(Quiz& quiz, SpokenSide side);

// Answers (command 1 of VOKABELABFRAGE) and their outcomes.
void JudgeAnswer(Quiz& quiz, ui::Dialog& d);
void RightAnswer(Quiz& quiz, ui::Dialog& d);
void UnknownAnswer(Quiz& quiz);
void WrongChoice(Quiz& quiz);
// LOESUNGSDIALOG and what follows it.
void ShowSolution(Quiz& quiz, ui::Dialog& d);
void SaveAnswerAsSolution(Quiz& quiz);
// TIPDIALOG and HINWEISDIALOG.
void ShowTip(Quiz& quiz, ui::Dialog& d);
void ShowHint(Quiz& quiz);

// After a round: ABFRAGEENDE, and the records not known written to a file.
void EndOfRound(Quiz& quiz);
void WriteUnknownRecords(Quiz& quiz);
// At the end of a quiz that added solutions: the lesson saved again.
void UpdateLesson(Quiz& quiz);

} // namespace vox::hub
