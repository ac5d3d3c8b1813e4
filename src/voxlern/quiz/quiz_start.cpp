// Start and rounds of a quiz: loading, the kind of lesson, the direction of
// asking, the order of the records, the ranking after the first round.
#include "core/files.h"
#include "core/rounding.h"
#include "core/text.h"
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/lesson_io.h"
#include "voxlern/quiz/answer_check.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

constexpr std::size_t directionTextLength = 65;

// Writes the chosen direction through a reference to the caller's variable, and only when OK is
// pressed. Closing the dialog another way leaves the value it had before.
class DirectionDialog final : public ui::DialogProcedure {
public:
    DirectionDialog(const Quiz& quiz, int& direction) : quiz_(quiz), direction_(direction) {}

    void init(ui::Dialog& d) override {
        // The first record's languages stand for the whole lesson. Slot 1 must therefore be
        // filled, which playRound checks before it asks.
        const LessonRecord& first = quiz_.ctx.lesson.record(1);
        const Configuration& c = quiz_.config();
        std::string name1 = LanguageName(first.language1, true, c);
        std::string name2 = LanguageName(first.language2, false, c);
        d.setText(ABFRAGERICHTUNG::firstToSecond,
                  cut(name1 + " - " + name2 + " (&1)", directionTextLength));
        d.setText(ABFRAGERICHTUNG::secondToFirst,
                  cut(name2 + " - " + name1 + " (&2)", directionTextLength));
        d.setText(ABFRAGERICHTUNG::mixed, cut("Beide Sprachen gemischt (&3)", directionTextLength));
        // With suggestions the mixed choice is hidden, so direction 3 is left to quizzes with
        // typed answers.
        d.setVisible(ABFRAGERICHTUNG::mixed, !quiz_.s.withSuggestions);
        d.setChecked(ABFRAGERICHTUNG::firstToSecond, true);
        d.setFocus(ABFRAGERICHTUNG::firstToSecond);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != ABFRAGERICHTUNG::ok) return false;
        direction_ = d.isChecked(ABFRAGERICHTUNG::mixed)           ? 3
                     : d.isChecked(ABFRAGERICHTUNG::secondToFirst) ? 2
                                                                   : 1;
        d.end(ui::okButton);
        return true;
    }

private:
    const Quiz& quiz_;
    int& direction_;
};

int askDirection(Quiz& quiz) {
    // The 0 survives when the dialog is left without OK, and playRound takes it as a quiz that was
    // called off.
    int direction = 0;
    DirectionDialog dialog(quiz, direction);
    quiz.ctx.ui.runDialog(ABFRAGERICHTUNG::name, dialog);
    return direction;
}

void warnMissingSynonyms(ui::Ui& ui) {
    ui::showError(ui, synonymLoadCaption,
                  "Im aktuellen Verzeichnis wurde keine Synonymdatei gefunden, daher kann diese "
                  "Funktion beim Abfragen nicht benutzt werden. Kopieren Sie die passende "
                  "Synonymdatei ggf. in das aktuelle Verzeichnis oder schalten die "
                  "Synonymfunktion ab.");
}

void warnSynonymsTooLarge(ui::Ui& ui) {
    ui::showError(ui, synonymLoadCaption,
                  "Die Synonymdatei im aktuellen Verzeichnis ist viel zu groß für eine "
                  "Synonymliste, daher kann diese Funktion beim Abfragen nicht benutzt werden. "
                  "Bitte überprüfen Sie die Datei oder schalten die Synonymfunktion ab.");
}

// Suggestions are tested first, so they decide the time per question for either kind of lesson.
// Thirty records at 20 seconds make 600 seconds, which is 10 minutes.
long allowedMinutesOf(const QuizSession& s, int recordCount, const Configuration& c) {
    int seconds = s.withSuggestions ? c.secondsPerQuestion[2]
                  : s.isVocabulary  ? c.secondsPerQuestion[0]
                                    : c.secondsPerQuestion[1];
    return roundedQuotient(static_cast<long>(recordCount) * seconds, 60);
}

// One round: the records to ask, the kind rules, the direction, the dialog and the
// end of the round. Nothing is asked without records, with too few records for
// suggestions, or when the direction was not chosen (direction stays 0).
void playRound(Quiz& quiz) {
    QuizSession& s = quiz.s;
    Lesson& lesson = quiz.lesson();
    HubContext& ctx = quiz.ctx;
    // Cleared first because the early returns below leave it at 0. StartQuiz then knows that
    // nothing was asked, skips the ranking and starts no further round.
    s.direction = 0;
    s.tipPercent = 10;
    s.tipCount = 0;
    s.errorCount = 0;
    s.startRecord();
    s.rightAnswerContext = false;

    // A later round works on the records in memory and keeps the ones still selected. Loading
    // happens only in the first round of a single lesson; loading again would discard added
    // solutions and the selection.
    if (!s.firstRound) {
        compactUnknown(quiz.deck);
        s.answer.clear();
    } else if (!s.acrossLessons) {
        InitRecords(lesson, &quiz.config(), true, false);
        LoadLesson(ctx.ui, lesson);
    }
    // An empty lesson, or an empty Querbeet set, has nothing to ask: the quiz ends.
    if (lesson.recordCount <= 0) {
        s.endRequested = true;
        return;
    }
    // The slots have to be noted after loading and before any shuffle. Noting them again in a
    // later round would record the mixed order as the original one.
    if (s.firstRound) rememberOrder(quiz.deck);

    const LessonRecord& first = lesson.record(1);
    s.isVocabulary = first.language1 < 8;
    // A language2 of 10 forces suggestions on, and any other lesson that is not vocabulary forces
    // them off. Only vocabulary keeps the caller's choice, so the checks on withSuggestions must
    // come after this.
    if (first.language2 == 10)
        s.withSuggestions = true;
    else if (!s.isVocabulary)
        s.withSuggestions = false;
    s.maxPoints = s.isVocabulary && s.withSuggestions ? 80 : 100;

    // Nine records are refused and ten accepted. In a later round recordCount is already the
    // number of open records.
    if (s.withSuggestions && s.isVocabulary && lesson.recordCount < 10) {
        ui::showError(ctx.ui, "Problem",
                      "Zum Abfragen mit Vorschlägen muß eine Lektion aus mindestens zehn "
                      "Datensätzen bestehen. Dies ist bei der gewählten Lektion leider nicht "
                      "der Fall.");
        s.endRequested = true;
        return;
    }
    if (!s.isVocabulary && s.withSuggestions) s.showSolutionsOnRight = false;
    s.allowedMinutes = allowedMinutesOf(s, lesson.recordCount, quiz.config());
    s.startTime = ctx.clock.now();
    // These counts limit the texts shown, exchanged and stored. Only vocabulary can get a
    // direction above 1, so a turn for the direction covers all five texts.
    s.questionFields = s.isVocabulary ? 5 : 2;
    s.solutionFields = s.isVocabulary ? 5 : 4;
    // The direction is asked once. In later rounds the records still have the sides given to them
    // in the first, and exchanging them again would turn them back, so the round runs with 1.
    s.direction = s.isVocabulary && s.firstRound ? askDirection(quiz) : 1;
    if (s.direction == 0) return;

    if (s.direction > 1 && s.firstRound)
        exchangeForDirection(quiz.deck, s.direction, s.questionFields, ctx.random, ctx.clock);
    if (quiz.config().mixQuestions) shuffleRecords(quiz.deck, ctx.random, ctx.clock);
    // Asking starts at slot 1, whichever record the shuffle has put there.
    quiz.deck.current = 1;
    s.unknownCount = 0;
    s.knownCount = 0;
    RunQuizDialog(quiz);
    EndOfRound(quiz);
}

} // namespace

void StartQuiz(HubContext& ctx, bool withSuggestions, int acrossLessonCount) {
    Quiz quiz(ctx);
    QuizSession& s = quiz.s;
    const Configuration& c = quiz.config();
    s.firstRound = true;
    s.endRequested = false;
    s.lessonChanged = false;
    s.showSolutionsOnRight = c.solutionsOnRightAnswer;
    s.withSuggestions = withSuggestions;
    s.acrossLessons = acrossLessonCount > 0;
    ctx.pronouncer.settings = LoadPronunciation(ctx.settings.programDirectory);

    // The list is read once: lookups during the quiz use these pairs.
    std::string directory = currentDirectory();
    if (c.useSynonyms) {
        // Without a usable list the learner is warned and the quiz goes on with no synonym pairs.
        // A file that is too large gets its own message, and every other error is reported as a
        // missing file.
        if (Result<std::vector<SynonymPair>> pairs = readSynonymPairs(directory))
            quiz.synonyms = std::move(*pairs);
        else if (pairs.errorKind() == ErrorKind::TooLarge)
            warnSynonymsTooLarge(ctx.ui);
        else
            warnMissingSynonyms(ctx.ui);
    }

    do {
        playRound(quiz);
        // Only the first round of a single lesson is ranked, and only if it was really asked: a
        // direction of 0 means it was called off or could not begin.
        if (c.showRankingList && s.firstRound && s.direction != 0 && !s.acrossLessons) {
            ctx.balance.EnterRanking();
            ctx.balance.ShowRanking();
            ctx.balance.SaveBalance();
        }
        // Cleared after the ranking test, which still needs to know that this was the first round.
        s.firstRound = false;
    } while (!s.endRequested && ctx.lesson.recordCount > 0 && s.direction != 0);

    // Saving needs the records, so it has to come before they are freed.
    if (s.lessonChanged) UpdateLesson(quiz);
    FreeRecords(ctx.lesson);
}

void QuizSingleLesson(HubContext& ctx, bool withSuggestions) {
    Lesson& lesson = ctx.lesson;
    lesson.currentFileName.clear();
    // A cancelled choice returns before the quiz starts, with the lesson's file name already
    // cleared.
    if (!ChooseFile(ctx.ui,
                    {.open = true, .bothFormats = true, .mustExist = true, .overwritePrompt = true},
                    lesson.currentFileName))
        return;
    if (!FileExists(lesson.currentFileName)) {
        ui::showError(ctx.ui, "Abfragen",
                      "Sorry, aber Sie haben einen Dateinamen gewählt, der nicht existiert.");
        return;
    }
    // The 0 marks a single lesson, so the first round loads it from the file name chosen above.
    StartQuiz(ctx, withSuggestions, 0);
}

} // namespace vox::hub
