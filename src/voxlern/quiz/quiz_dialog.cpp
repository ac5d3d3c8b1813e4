// The quiz dialogs VOKABELABFRAGE, VOKABELVORSCHLAG and TEXTVORSCHLAG: showing a
// record, moving on, the suggestions, abort, sound, balance and help.
#include "core/files.h"
#include "core/rounding.h"
#include "core/text.h"
#include "layout/voxlern/TEXTVORSCHLAG.h"
#include "layout/voxlern/VOKABELVORSCHLAG.h"
#include "platform/messages.h"
#include "shared/sound.h"
#include "voxlern/quiz/answer_check.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {
namespace {

// The three quiz layouts number their common controls alike; the code uses the names of
// VOKABELABFRAGE and, for the suggestions, of VOKABELVORSCHLAG.
namespace choiceIds = layout::voxlern::VOKABELVORSCHLAG;
namespace textChoiceIds = layout::voxlern::TEXTVORSCHLAG;

// ShowRecord and QuizDialog::command use one set of ids for three layouts. If a layout is
// renumbered, the build stops here instead of a text landing in the wrong control.
static_assert(choiceIds::question == quizIds::question &&
              textChoiceIds::question == quizIds::question);
static_assert(choiceIds::language1 == quizIds::language1 &&
              textChoiceIds::language1 == quizIds::language1);
static_assert(choiceIds::side1Text1 == quizIds::side1Text1 &&
              textChoiceIds::side1Text1 == quizIds::side1Text1);
// TEXTVORSCHLAG is left out because it has no such control; ShowRecord asks hasControl before it
// writes the second language.
static_assert(choiceIds::language2 == quizIds::language2);
static_assert(choiceIds::hint == quizIds::hint && textChoiceIds::hint == quizIds::hint);
static_assert(choiceIds::knownCount == quizIds::knownCount &&
              textChoiceIds::knownCount == quizIds::knownCount);
static_assert(choiceIds::knownPercent == quizIds::knownPercent &&
              textChoiceIds::knownPercent == quizIds::knownPercent);
static_assert(choiceIds::unknownCount == quizIds::unknownCount &&
              textChoiceIds::unknownCount == quizIds::unknownCount);
static_assert(choiceIds::unknownPercent == quizIds::unknownPercent &&
              textChoiceIds::unknownPercent == quizIds::unknownPercent);
static_assert(choiceIds::openCount == quizIds::openCount &&
              textChoiceIds::openCount == quizIds::openCount);
static_assert(choiceIds::solution == quizIds::solution &&
              textChoiceIds::solution == quizIds::solution);
static_assert(choiceIds::balance == quizIds::balance && textChoiceIds::balance == quizIds::balance);
static_assert(choiceIds::sound == quizIds::sound && textChoiceIds::sound == quizIds::sound);
static_assert(choiceIds::cancel == quizIds::cancel && textChoiceIds::cancel == quizIds::cancel);
// showSuggestions reaches the choices of both layouts through choiceIds, counting on from the
// first one.
static_assert(textChoiceIds::choice1 == choiceIds::choice1 &&
              textChoiceIds::choice1Text == choiceIds::choice1Text);
// Choices are numbered in a run from choice1 on, their texts from choice1Text on.
static_assert(choiceIds::choice5 == ui::offset(choiceIds::choice1, 4) &&
              choiceIds::choice5Text == ui::offset(choiceIds::choice1Text, 4));

// Does nothing in a layout without an answer field, so callers need not know which of the three is
// open.
void focusAnswer(ui::Dialog& d) {
    if (d.hasControl(quizIds::answer)) d.setFocus(quizIds::answer);
}

void clearAnswerField(ui::Dialog& d) {
    if (d.hasControl(quizIds::answer)) d.setText(quizIds::answer, "");
}

std::string percentText(int part, int whole) {
    return std::to_string(percentOf(part, whole));
}

// Draws new suggestions for the shown record and keeps them in the session, where chooseSuggestion
// later finds the correct option. A vocabulary quiz offers five records by their first solution; a
// short-text quiz offers up to four alternatives of a single record.
void showSuggestions(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    HubContext& ctx = quiz.ctx;
    if (s.isVocabulary) {
        s.suggestions = vocabularySuggestions(ctx.lesson, quiz.deck.current, ctx.random, ctx.clock);
        for (int k = 0; k < 5; ++k) {
            // The same dialog serves one record after another, so the choice made for the last one
            // has to be cleared.
            d.setChecked(ui::offset(choiceIds::choice1, k), false);
            d.setText(ui::offset(choiceIds::choice1Text, k),
                      s.suggestions.suggestions[static_cast<std::size_t>(k)].side2[0]);
        }
        return;
    }
    s.suggestions = multipleChoiceSuggestions(quiz.shown(), ctx.random, ctx.clock);
    const int n = s.suggestions.optionCount;
    // The option texts come from the side2 fields of this one entry, not from several entries as
    // in the vocabulary case.
    const LessonRecord& copy = s.suggestions.suggestions[0];
    for (int k = 0; k < 4; ++k) {
        d.setChecked(ui::offset(choiceIds::choice1, k), false);
        // Options without an alternative cannot be chosen. A record without any
        // (side2[1] empty) is shown without choices; only "Lösung" ends it, and it
        // counts as not known.
        d.setEnabled(ui::offset(choiceIds::choice1, k), k < n);
        // Unused options get an empty text, or that of the previous record would remain.
        d.setText(ui::offset(choiceIds::choice1Text, k),
                  k < n ? copy.side2[static_cast<std::size_t>(k)] : "");
    }
}

// position is 1-based, like correctOption. A right choice goes the same way as a right typed
// answer; a wrong one leads straight to the solution, with no second try.
void chooseSuggestion(Quiz& quiz, ui::Dialog& d, int position) {
    QuizSession& s = quiz.s;
    // command accepts five choice ids for both layouts, but a short text has four options at most.
    if (!s.isVocabulary && position > 4) return;
    s.answer = optionText(s.suggestions, position, s.isVocabulary);
    if (judgeChoice(position, s.suggestions.correctOption) == AnswerOutcome::Right) {
        RightAnswer(quiz, d);
        NextOpenRecord(quiz, d);
    } else {
        WrongChoice(quiz);
        // With the flag set, afterSolution would answer Stay and the quiz would not move on from
        // the wrong choice.
        s.rightAnswerContext = false;
        ShowSolution(quiz, d);
    }
}

// Settles the records that were not reached, then shows the balance and closes. The question comes
// first, so that a No leaves counters and marks as they were; without withHints it is not asked.
void abortQuiz(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    HubContext& ctx = quiz.ctx;
    Lesson& lesson = ctx.lesson;
    if (quiz.config().withHints &&
        !ui::askYesNo(ctx.ui, "Abfrage beenden", "Möchten Sie die Abfrage beenden ?", true)) {
        focusAnswer(d);
        return;
    }
    if (quiz.config().cancelCountsAsError) {
        // The shown record counts too: at record 15 of 20 this adds 6, for records 15 to 20.
        s.unknownCount += lesson.recordCount - quiz.deck.current + 1;
    } else {
        // Records not reached are not asked again in a later round.
        for (int i = quiz.deck.current; i <= lesson.recordCount; ++i)
            lesson.record(i).selected = false;
    }
    // Has to follow the change above, because quizBalanceInput copies unknownCount when it is
    // called.
    ShowQuizBalance(quiz);
    if (!s.acrossLessons && s.firstRound) ctx.balance.SaveBalance();
    d.end(ui::cancelButton);
}

// Serves all three layouts and holds nothing but a reference to the Quiz, which must outlive it.
// The state of the quiz lives there, so the functions called from command can share it.
class QuizDialog final : public ui::DialogProcedure {
public:
    explicit QuizDialog(Quiz& quiz) : quiz_(quiz) {}

    void init(ui::Dialog& d) override {
        ShowRecord(quiz_, d);
        focusAnswer(d);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case quizIds::checkAnswer:
            // Without an answer field there is nothing to judge, but the command still counts as
            // handled.
            if (d.hasControl(quizIds::answer)) JudgeAnswer(quiz_, d);
            return true;
        case quizIds::cancel:
            abortQuiz(quiz_, d);
            return true;
        case quizIds::solution:
            ShowSolution(quiz_, d);
            return true;
        case quizIds::tip:
            ShowTip(quiz_, d);
            return true;
        case quizIds::balance:
            ShowQuizBalance(quiz_);
            focusAnswer(d);
            return true;
        case quizIds::sound:
            // A false result means that the speech output failed. The button then stays disabled
            // until ShowRecord sets it again.
            if (!PlayRecordSound(quiz_, SpokenSide::Question)) d.setEnabled(quizIds::sound, false);
            focusAnswer(d);
            return true;
        case quizIds::help:
            quiz_.ctx.ui.showHelp("Abfragen");
            focusAnswer(d);
            return true;
        default:
            if (ui::inRange(id, choiceIds::choice1, 5)) {
                // Turns the id into the 1-based position: choice1 gives 0 + 1 = 1, choice5 gives 4
                // + 1 = 5.
                chooseSuggestion(quiz_, d, ui::distance(choiceIds::choice1, id) + 1);
                return true;
            }
            return false;
        }
    }

private:
    Quiz& quiz_;
};

} // namespace

void RunQuizDialog(Quiz& quiz) {
    QuizDialog dialog(quiz);
    const ui::LayoutName layout = !quiz.s.withSuggestions ? quizIds::name
                                  : quiz.s.isVocabulary   ? choiceIds::name
                                                          : textChoiceIds::name;
    quiz.ctx.ui.runDialog(layout, dialog);
    // Speech may still be running when the dialog closes, and is not to go on after it.
    quiz.ctx.pronouncer.stop();
}

// Brings each control in line with the session and the deck, without changing counters or marks.
// With suggestions it also draws a new set, so each call replaces the one before.
void ShowRecord(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    const Lesson& lesson = quiz.ctx.lesson;
    const LessonRecord& r = quiz.shown();
    const Configuration& c = quiz.config();
    d.setCaption(lessonTitle(lesson, s.isVocabulary ? "Vokabeln abfragen" : "Kurztexte abfragen",
                             s.acrossLessons));
    // Counts the records after the shown one, marked or not: at record 3 of 10 the text says 7.
    d.setText(quizIds::openCount,
              "Noch " + std::to_string(lesson.recordCount - quiz.deck.current) + " offene Fragen");
    d.setText(quizIds::knownCount, "Gewußt: " + std::to_string(s.knownCount));
    d.setText(quizIds::unknownCount, "Nicht gewußt: " + std::to_string(s.unknownCount));
    d.setText(quizIds::knownPercent, percentText(s.knownCount, lesson.recordCount));
    d.setText(quizIds::unknownPercent, percentText(s.unknownCount, lesson.recordCount));
    // The multiple-choice dialog has no place for the second language.
    d.setText(quizIds::language1, cut(LanguageName(r.language1, true, c), 30));
    if (d.hasControl(quizIds::language2))
        d.setText(quizIds::language2, cut(LanguageName(r.language2, false, c), 30));
    d.setText(quizIds::question, r.question);
    for (int k = 0; k < s.questionFields; ++k)
        d.setText(ui::offset(quizIds::side1Text1, k), r.side1[static_cast<std::size_t>(k)]);
    // Written in either case, so that the hint of the previous record disappears when none is due.
    d.setText(quizIds::hint, HintDueNow(r, quiz.deck.shownSwapped(), false, s.isVocabulary)
                                 ? r.hint
                                 : std::string());
    // What the last record said is over.
    quiz.ctx.pronouncer.stop();
    const SoundCommand sound = soundCommandFor(quiz, SpokenSide::Question);
    d.setVisible(quizIds::sound, sound.visible);
    d.setEnabled(quizIds::sound, sound.enabled);
    if (s.withSuggestions)
        showSuggestions(quiz, d);
    else if (!c.keepAnswerField)
        clearAnswerField(d);
}

// Moves to the next record that is still marked, or ends the quiz when there is none. Callers must
// have finished counting the current record, as the balance may be shown and saved from here.
void NextOpenRecord(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    Lesson& lesson = quiz.ctx.lesson;
    // current is 1-based and stops at recordCount. From record 2 of 5, with 3 and 4 unmarked, the
    // loop passes over both and shows 5.
    while (quiz.deck.current < lesson.recordCount) {
        ++quiz.deck.current;
        s.startRecord(); // a repetition belongs to the record it was started for
        if (!quiz.shown().selected) continue;
        // A new record starts with an empty field even when keepAnswerField is on; that setting
        // keeps the text only while the same record is tried again.
        if (!s.withSuggestions) clearAnswerField(d);
        ShowRecord(quiz, d);
        if (!s.withSuggestions) focusAnswer(d);
        // Back to the first step, so that tips taken for one record do not lengthen those for the
        // next.
        s.tipPercent = 10;
        s.answer.clear();
        return;
    }
    // The last record was dealt with: the counters are final.
    ShowRecord(quiz, d);
    ShowQuizBalance(quiz);
    // The same condition as in abortQuiz: whichever way the quiz ends, the balance is saved only
    // for the first round of a single lesson.
    if (!s.acrossLessons && s.firstRound) quiz.ctx.balance.SaveBalance();
    d.end(ui::okButton);
}

void StartRepetition(Quiz& quiz) {
    QuizSession& s = quiz.s;
    if (quiz.config().withHints)
        ui::showWarning(quiz.ctx.ui, "Wiederholung",
                        "Um sich die Lösung besser einprägen zu können, wiederholen Sie diesen "
                        "Datensatz bitte noch einmal.");
    // While this is set, stepsAfterRightAnswer neither counts the record as known nor unmarks it,
    // so it comes up again in a later round. RightAnswer clears the flag.
    s.progress.repeating = true;
    if (!quiz.config().keepAnswerField) s.answer.clear();
}

// Copies the counters as they stand, so it can be called in the middle of a quiz as well as at its
// end. The question count is that of the whole lesson, not of the records asked so far.
BalanceInput quizBalanceInput(const Quiz& quiz) {
    const QuizSession& s = quiz.s;
    BalanceInput in;
    in.lessonName = quiz.ctx.lesson.currentFileName;
    in.maxPoints = s.maxPoints;
    in.questionCount = quiz.ctx.lesson.recordCount;
    in.unknownCount = s.unknownCount;
    in.errorCount = s.errorCount;
    in.tipCount = s.tipCount;
    in.startHour = s.startTime.hour;
    in.startMinute = s.startTime.minute;
    in.allowedMinutes = s.allowedMinutes;
    in.acrossLessons = s.acrossLessons;
    in.vocabularyQuiz = true;
    return in;
}

void ShowQuizBalance(Quiz& quiz) {
    quiz.ctx.balance.ShowBalance(quizBalanceInput(quiz));
}

// Works out what the sound button can do for one side of the shown record. ShowRecord uses the
// result for the button and PlayRecordSound for playing, so both follow the same rules.
SoundCommand soundCommandFor(Quiz& quiz, SpokenSide side) {
    const LessonRecord& r = quiz.shown();
    const Configuration& c = quiz.config();
    const bool question = side == SpokenSide::Question;
    SoundCommand sound;
    // The recorded word is the foreign one: the question offers it only when the
    // record's sides were exchanged or the settings always allow it.
    const bool swapped = quiz.deck.shownSwapped();
    sound.wav = !r.soundFile.empty() && (!question || c.speechAlways || swapped);
    sound.speech =
        utteranceFor(r, swapped, side, question ? quiz.s.questionFields : quiz.s.solutionFields, c);
    const Pronouncer& speech = quiz.ctx.pronouncer;
    // Visible is the wider condition: with speech on but nothing it can say for this side, the
    // button is shown greyed.
    sound.visible = sound.wav || speech.enabled();
    sound.enabled = sound.wav || speech.canSay(sound.speech);
    return sound;
}

// Tries the recorded file first, then speech, and reports an error only when speech is off. A
// missing file therefore goes unmentioned as long as speech is enabled.
bool PlayRecordSound(Quiz& quiz, SpokenSide side) {
    const SoundCommand sound = soundCommandFor(quiz, side);
    const std::string& name = quiz.shown().soundFile;
    if (sound.wav && SoundFileExists(name)) {
        PlaySoundFile(quiz.ctx.ui, name, true);
        return true;
    }
    if (quiz.ctx.pronouncer.enabled()) return quiz.ctx.pronouncer.say(sound.speech);
    ui::showError(quiz.ctx.ui, "Sound-Datei",
                  "Leider konnte die Sounddatei zu diesem Datensatz nicht im aktuellen "
                  "Verzeichnis gefunden werden. Bitte prüfen Sie, ob der Dateiname stimmt und "
                  "die WAV-Datei im aktuellen Pfad steht.");
    // The message has told the user already; true keeps command from disabling the button as well.
    return true;
}

} // namespace vox::hub
