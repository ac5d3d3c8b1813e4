// The quiz dialogs VOKABELABFRAGE, VOKABELVORSCHLAG and TEXTVORSCHLAG: showing a
// record, moving on, the suggestions, abort, sound, balance and help.
#include "answer_check.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"
#include "quiz_session.h"
#include "shared/sound.h"

namespace vox::hub {
namespace {

// Runs a quiz over the hub's lesson in one of three layouts. RunQuizDialog picks the layout, init
// shows the current record, and each button press goes through command to the judging, the
// solution, the tip or the balance. NextOpenRecord moves lesson.currentRecord on to the next
// selected record and, after the last one, shows the balance and ends the dialog; abortQuiz is the
// other way out. The session holds the counters, the current suggestions and the answer, so these
// must be updated before ShowRecord displays them.
constexpr int questionField = 102;
constexpr int language1Label = 103;
constexpr int firstQuestionField = 104; // side 1 texts 104..108
constexpr int language2Label = 109;
constexpr int answerField = 110;
constexpr int hintField = 112;
constexpr int knownCountLabel = 113;
constexpr int knownPercentLabel = 114;
constexpr int unknownCountLabel = 115;
constexpr int unknownPercentLabel = 116;
constexpr int soundButton = 122;
constexpr int openCountLabel = 123;
// Choices and their texts are addressed by adding the option's index: 200 to 204 are the choices,
// 205 to 209 the texts beside them.
constexpr int firstChoice = 200;
constexpr int firstChoiceText = 205;

// Does nothing in a layout without the answer field, so callers need not know which layout is
// running.
void focusAnswer(ui::Dialog& d) {
    if (d.hasControl(answerField)) d.setFocus(answerField);
}

void clearAnswerField(ui::Dialog& d) {
    if (d.hasControl(answerField)) d.setText(answerField, "");
}

// Multiplies before dividing so the fraction is not lost: 1 of 3 becomes 100 / 3 and gives "33".
std::string percentText(int part, int whole) {
    return std::to_string(roundedQuotient(static_cast<long>(part) * 100, whole));
}

// Draws new options and stores them in the session, where chooseSuggestion later looks up the
// chosen text and the correct position. A vocabulary quiz offers the first meaning of five
// suggested records; a short-text quiz offers up to four options taken from the shown record.
void showSuggestions(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    HubContext& ctx = quiz.ctx;
    if (s.isVocabulary) {
        s.suggestions = vocabularySuggestions(ctx.lesson, ctx.random, ctx.clock);
        for (int k = 0; k < 5; ++k) {
            d.setChecked(firstChoice + k, false);
            d.setText(firstChoiceText + k,
                      s.suggestions.suggestions[static_cast<std::size_t>(k)].side2[0]);
        }
        return;
    }
    // The options are the side2 texts of the first suggestion. With an optionCount of 3, choices
    // 200 to 202 are enabled and 203 is disabled with an empty text.
    s.suggestions = multipleChoiceSuggestions(quiz.shown(), ctx.random, ctx.clock);
    const int n = s.suggestions.optionCount;
    const LessonRecord& copy = s.suggestions.suggestions[0];
    for (int k = 0; k < 4; ++k) {
        d.setChecked(firstChoice + k, false);
        // Options without an alternative cannot be chosen. A record without any
        // (side2[1] empty) is shown without choices; only "Lösung" ends it, and it
        // counts as not known.
        d.setEnabled(firstChoice + k, k < n);
        d.setText(firstChoiceText + k, k < n ? copy.side2[static_cast<std::size_t>(k)] : "");
    }
}

// The position counts from 1, as correctOption does.
void chooseSuggestion(Quiz& quiz, ui::Dialog& d, int position) {
    QuizSession& s = quiz.s;
    // A fifth choice belongs to the vocabulary quiz; elsewhere it is ignored before any option
    // text is looked up.
    if (!s.isVocabulary && position > 4) return;
    s.answer = optionText(s.suggestions, position, s.isVocabulary);
    if (position == s.suggestions.correctOption) {
        RightAnswer(quiz, d);
        NextOpenRecord(quiz, d);
    } else {
        // A wrong choice does not move on here: it is recorded first, then the solution is shown
        // for the same record.
        WrongChoice(quiz);
        s.rightAnswerContext = false;
        ShowSolution(quiz, d);
    }
}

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
        // The current record counts as unanswered too, hence the + 1: aborting at record 15 of 20
        // adds 6.
        s.unknownCount += lesson.recordCount - lesson.currentRecord + 1;
    } else {
        // Records not reached are not asked again in a later round.
        for (int i = lesson.currentRecord; i <= lesson.recordCount; ++i)
            lesson.record(i).selected = false;
    }
    ShowQuizBalance(quiz);
    // The balance is saved for the first round of a quiz within one lesson; later rounds and
    // quizzes across lessons just show it. NextOpenRecord uses the same condition.
    if (!s.acrossLessons && s.firstRound) ctx.balance.SaveBalance();
    d.end(ui::IdCancel);
}

class QuizDialog final : public ui::DialogProcedure {
public:
    explicit QuizDialog(Quiz& quiz) : quiz_(quiz) {}

    void init(ui::Dialog& d) override {
        ShowRecord(quiz_, d);
        focusAnswer(d);
    }

    bool command(ui::Dialog& d, int id, ui::Notify n) override {
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case ui::IdOk:
            // Without an answer field there is nothing to judge, but OK is still reported as
            // handled.
            if (d.hasControl(answerField)) JudgeAnswer(quiz_, d);
            return true;
        case ui::IdCancel:
            abortQuiz(quiz_, d);
            return true;
        case 118:
            ShowSolution(quiz_, d);
            return true;
        case 119:
            ShowTip(quiz_, d);
            return true;
        case 120:
            ShowQuizBalance(quiz_);
            focusAnswer(d);
            return true;
        case 122:
            PlayRecordSound(quiz_);
            focusAnswer(d);
            return true;
        case ui::IdHelp:
            quiz_.ctx.ui.showHelp("Abfragen");
            focusAnswer(d);
            return true;
        default:
            // Turns the control number into a position from 1: choice 202 is option 3.
            if (id >= firstChoice && id < firstChoice + 5) {
                chooseSuggestion(quiz_, d, id - firstChoice + 1);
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
    const char* layout = !quiz.s.withSuggestions ? "VOKABELABFRAGE"
                         : quiz.s.isVocabulary   ? "VOKABELVORSCHLAG"
                                                 : "TEXTVORSCHLAG";
    quiz.ctx.ui.runDialog(layout, dialog);
}

// Fills the dialog from the lesson, the session and the configuration without changing the
// counters. With suggestions, each call also draws a new set, so the options can change even for
// the same record.
void ShowRecord(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    const Lesson& lesson = quiz.ctx.lesson;
    const LessonRecord& r = quiz.shown();
    const Configuration& c = quiz.config();
    d.setCaption(lessonTitle(lesson, s.isVocabulary ? "Vokabeln abfragen" : "Kurztexte abfragen",
                             s.acrossLessons));
    // The current record is not counted: at record 5 of 20 the label says 15.
    d.setText(openCountLabel, "Noch " + std::to_string(lesson.recordCount - lesson.currentRecord) +
                                  " offene Fragen");
    d.setText(knownCountLabel, "Gewußt: " + std::to_string(s.knownCount));
    d.setText(unknownCountLabel, "Nicht gewußt: " + std::to_string(s.unknownCount));
    d.setText(knownPercentLabel, percentText(s.knownCount, lesson.recordCount));
    d.setText(unknownPercentLabel, percentText(s.unknownCount, lesson.recordCount));
    // The multiple-choice dialog has no place for the second language.
    d.setText(language1Label, cut(LanguageName(r.language1, true, c), 30));
    if (d.hasControl(language2Label))
        d.setText(language2Label, cut(LanguageName(r.language2, false, c), 30));
    d.setText(questionField, r.question);
    for (int k = 0; k < s.questionFields; ++k)
        d.setText(firstQuestionField + k, r.side1[static_cast<std::size_t>(k)]);
    d.setText(hintField, HintDueNow(lesson, false, s.isVocabulary) ? r.hint : std::string());
    // The button needs a sound file and, unless speech is set to be offered at all times, a record
    // whose sides are swapped.
    d.setVisible(soundButton, !r.soundFile.empty() && (c.speechAlways || r.sidesSwapped));
    if (s.withSuggestions)
        showSuggestions(quiz, d);
    else if (!c.keepAnswerField)
        clearAnswerField(d);
}

// Expects the counters to be settled for the record being left, since the balance may be shown and
// saved from here.
void NextOpenRecord(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    Lesson& lesson = quiz.ctx.lesson;
    while (lesson.currentRecord < lesson.recordCount) {
        ++lesson.currentRecord;
        s.startRecord(); // a repetition belongs to the record it was started for
        // Records that are not selected are passed over, though the session is still reset for
        // them.
        if (!quiz.shown().selected) continue;
        // Moving on empties the field even when keepAnswerField is set; that setting matters when
        // ShowRecord is called for the same record again.
        if (!s.withSuggestions) clearAnswerField(d);
        ShowRecord(quiz, d);
        if (!s.withSuggestions) focusAnswer(d);
        // Each record starts again at 10, so its first tip uncovers 20 percent if the maximum
        // allows it.
        s.tipPercent = 10;
        s.answer.clear();
        return;
    }
    // The last record was dealt with: the counters are final.
    ShowRecord(quiz, d);
    ShowQuizBalance(quiz);
    if (!s.acrossLessons && s.firstRound) quiz.ctx.balance.SaveBalance();
    d.end(ui::IdOk);
}

// Puts the session into repetition without touching the dialog; the caller has to show the record
// again.
void StartRepetition(Quiz& quiz) {
    QuizSession& s = quiz.s;
    if (quiz.config().withHints)
        ui::showWarning(quiz.ctx.ui, "Wiederholung",
                        "Um sich die Lösung besser einprägen zu können, wiederholen Sie diesen "
                        "Datensatz bitte noch einmal.");
    s.repeating = true;
    if (!quiz.config().keepAnswerField) s.answer.clear();
}

// Collects the session's counters and times into a value of its own, so showing the balance in
// mid-quiz changes nothing in the session.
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

// The file is looked up before playing, so a missing one brings an explanation instead of silence.
void PlayRecordSound(Quiz& quiz) {
    const std::string& name = quiz.shown().soundFile;
    if (SoundFileExists(name)) {
        PlaySoundFile(quiz.ctx.ui, name, true);
        return;
    }
    ui::showError(quiz.ctx.ui, "Sound-Datei",
                  "Leider konnte die Sounddatei zu diesem Datensatz nicht im aktuellen "
                  "Verzeichnis gefunden werden. Bitte prüfen Sie, ob der Dateiname stimmt und "
                  "die WAV-Datei im aktuellen Pfad steht.");
}

} // namespace vox::hub
