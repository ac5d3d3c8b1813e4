// Quizzes with suggested answers: vocabulary lessons with five suggestions drawn
// from the lesson, multiple-choice lessons with their stored alternatives.
#include "core/comments.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/voxlern/ABFRAGEENDE.h"
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/HINWEISDIALOG.h"
#include "layout/voxlern/LOESUNGSDIALOG.h"
#include "layout/voxlern/TEXTVORSCHLAG.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "layout/voxlern/VOKABELVORSCHLAG.h"
#include "voxlern/quiz/quiz_fixture.h"

#include <algorithm>

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

// Where the right suggestion of a vocabulary record goes at this clock reading.
int vocabularyPosition(const LocalTime& t) {
    // A fresh generator seeded with the same reading repeats the quiz's own draw. This holds only
    // while the place is the first number drawn after seeding; another draw before it would shift
    // the result.
    QuizRandom r;
    r.seed(t);
    return r.from1(5);
}

// The five records drawn beside `shown` when none is a verb: each draw re-seeds and
// takes the first record of 1..count not yet taken.
std::vector<int> distractors(const LocalTime& t, int count, int shown) {
    // The shown record counts as taken from the start, so it can't be drawn as its own distractor.
    // It is dropped again on return.
    std::vector<int> taken{shown};
    for (int i = 0; i < 5; ++i) {
        // Seeding inside the loop makes each round repeat the same sequence and pass over what
        // earlier rounds took. With the draws 3, 0, 3, 7 the first round takes 3, and the second
        // rejects 3, 0 and 3 before it takes 7. At least five records besides the shown one are
        // needed, or the inner loop would not end.
        QuizRandom r;
        r.seed(t);
        int drawn = 0;
        do {
            // below(count + 1) gives 0 to count. Records count from 1, so a 0 is drawn again.
            drawn = r.below(count + 1);
        } while (drawn == 0 || std::find(taken.begin(), taken.end(), drawn) != taken.end());
        taken.push_back(drawn);
    }
    return {taken.begin() + 1, taken.end()};
}

// The multiple-choice options after the two drawn exchanges, and the right one's place.
std::pair<std::vector<std::string>, int> choiceOrder(const LocalTime& t,
                                                     std::vector<std::string> options) {
    QuizRandom r;
    r.seed(t);
    // The range of the draws is the number of options passed in, so a caller must pass just those
    // the dialog offers, without empty places.
    const int n = static_cast<int>(options.size());
    int right = 1;
    for (int k = 0; k < 2; ++k) {
        // Both places are drawn even if they turn out equal; such an exchange changes nothing but
        // still uses up two numbers of the sequence.
        int p = r.from1(n), q = r.from1(n);
        std::swap(options[static_cast<std::size_t>(p - 1)],
                  options[static_cast<std::size_t>(q - 1)]);
        // The right option starts at place 1 and moves with each exchange that touches it. With
        // the draws 1 and 3 it goes to place 3, and with 2 and 3 next it goes to place 2. The
        // second test must be an else, or a move from p to q would be undone at once.
        if (right == p)
            right = q;
        else if (right == q)
            right = p;
    }
    return {options, right};
}

// Predicts each record's right place from the clock reading at which it is shown, answers nine of
// ten records rightly and checks the first record's five suggestions one by one.
TEST_F(QuizTest, VocabularySuggestionsFollowTheGenerator) {
    writeConfig(quizConfig());
    std::vector<LessonRecord> records;
    for (int i = 1; i <= 10; ++i)
        records.push_back(vocabularyRecord("w" + std::to_string(i), {"s" + std::to_string(i)}));
    writeLesson("L1.vwd", records);

    // Each record is shown at another clock reading, so the positions differ.
    std::vector<LocalTime> times;
    // The last step, i = 9, gives 45 seconds and 99 hundredths, so all ten readings stay within
    // the range of a valid time.
    for (int i = 0; i < 10; ++i)
        times.push_back(at(10, 0, 5 * i, 11 * i));
    // Record 1 is drawn when the dialog opens, so its reading must be in place before the run
    // starts.
    clock.set(times[0]);
    quizLesson("L1.vwd", true);
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    DialogScript& quiz = ui.dialog(VOKABELVORSCHLAG::name);
    for (int i = 0; i < 10; ++i) {
        // The wrong choice is the next place, going round from 5 to 1: a right place of 2 gives 3,
        // and 5 gives 1. It can't meet the right place.
        const int right = vocabularyPosition(times[static_cast<std::size_t>(i)]);
        // Record 2 is answered wrongly.
        const int chosen = i == 1 ? right % 5 + 1 : right;
        // Checking a suggestion answers the record and leads to the next one, which draws its
        // places from the clock. The clock must therefore move before the check. The reading is
        // captured by value because the step runs later, inside runHub(), when the loop is long
        // over. The last record has no successor and needs no step.
        if (i + 1 < 10)
            quiz.run(
                [this, t = times[static_cast<std::size_t>(i) + 1]](ui::Dialog&) { clock.set(t); });
        // Places count from 1 and control offsets from 0, hence the subtraction.
        quiz.check(ui::offset(VOKABELVORSCHLAG::choice1, chosen - 1));
    }
    ui.answer("Falsche Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    runHub(); // one record not known: fewer than ten, so no "Ende der Abfrage"

    // With suggestions the direction dialog does not offer the mixed direction.
    EXPECT_FALSE(opened(ABFRAGERICHTUNG::name).opened.visible(ABFRAGERICHTUNG::mixed));
    const DialogRecord& dialog = opened(VOKABELVORSCHLAG::name);
    EXPECT_EQ(dialog.opened.text(VOKABELVORSCHLAG::language1), "Deutsch");
    EXPECT_EQ(dialog.opened.text(VOKABELVORSCHLAG::language2), "Englisch");
    const int right = vocabularyPosition(times[0]);
    // The records are not shuffled, so record 1 is the first one shown.
    std::vector<int> others = distractors(times[0], 10, 1);
    // The right record replaces the suggestion drawn for its place.
    for (int k = 1; k <= 5; ++k) {
        // Five distractors are drawn although four are seen. With the draws 4, 7, 2, 9, 3 and the
        // right place 3, the dialog shows s4, s7, s1, s9, s3, and record 2 drops out.
        int record = k == right ? 1 : others[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(dialog.opened.text(ui::offset(VOKABELVORSCHLAG::choice1Text, k - 1)),
                  "s" + std::to_string(record))
            << k;
        EXPECT_FALSE(dialog.opened.checked(ui::offset(VOKABELVORSCHLAG::choice1, k - 1)));
    }
    // The nine right choices pass without a message; only the wrong one brings one.
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Falsche Antwort"});
    const DialogRecord& solution = opened(LOESUNGSDIALOG::name);
    EXPECT_EQ(solution.opened.text(LOESUNGSDIALOG::solution1), "s2");
    EXPECT_FALSE(
        solution.opened.visible(LOESUNGSDIALOG::storeAnswer)); // no storing with suggestions
    // The count is read from the closing snapshot, since the opening one was taken before the
    // first answer.
    EXPECT_EQ(dialog.closed.text(VOKABELVORSCHLAG::knownCount), "Gewußt: 9");
    // 80 points at most with suggestions, 10 lost for the record not known.
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::currentPointsNumber), "70");
}

// Nine records are refused while the ten of the test above are enough. The refusal comes before
// any dialog, so not even the direction is asked.
TEST_F(QuizTest, TooFewRecordsForSuggestions) {
    writeConfig(quizConfig());
    writeLesson("L1.vwd", std::vector<LessonRecord>(9, vocabularyRecord("a", {"b"})));
    quizLesson("L1.vwd", true);
    runHub();
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Problem"});
    EXPECT_TRUE(ui.dialogs().empty());
}

TEST_F(QuizTest, MultipleChoiceWithAGapAndWithoutAlternatives) {
    writeConfig(quizConfig());
    // The empty third alternative ends the list: "auch falsch" behind it is not offered, and only
    // two options take part in the exchanges.
    writeLesson("MC.vwd", {choiceRecord("Frage 1", {"richtig", "falsch", "", "auch falsch"}),
                           choiceRecord("Frage 2", {})});
    // Set before choiceOrder() reads the clock, so that the prediction and the quiz start from the
    // same seed.
    clock.set(at(9, 41, 17, 53));
    const auto [order, right] = choiceOrder(clock.now(), {"richtig", "falsch"});
    quizLesson("MC.vwd"); // always asked with choices
    // The first record is answered by its right option. The second can only be given up through
    // the solution button, which opens the one solution dialog of this quiz.
    ui.dialog(TEXTVORSCHLAG::name)
        .check(ui::offset(TEXTVORSCHLAG::choice1, right - 1))
        .press(TEXTVORSCHLAG::solution);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    // Here a single record not known is enough for this dialog, unlike in the vocabulary quiz with
    // suggestions above.
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();

    const DialogRecord& dialog = opened(TEXTVORSCHLAG::name);
    EXPECT_EQ(dialog.opened.caption, "Kurztexte abfragen -  [ " + dir.file("MC.vwd") + " ]");
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::question), "Frage 1");
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::language1), "Lösungsvorschläge");
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::choice1Text), order[0]);
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::choice2Text), order[1]);
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::choice3Text), "");
    EXPECT_EQ(dialog.opened.text(TEXTVORSCHLAG::choice4Text), "");
    // Places with an option can be chosen, and the empty ones behind them are greyed.
    EXPECT_TRUE(dialog.opened.enabled(TEXTVORSCHLAG::choice2));
    EXPECT_FALSE(dialog.opened.enabled(TEXTVORSCHLAG::choice3));
    EXPECT_FALSE(dialog.opened.enabled(TEXTVORSCHLAG::choice4));
    // The second record has no alternative: nothing to choose, only the solution.
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(dialog.closed.enabled(ui::offset(TEXTVORSCHLAG::choice1, k)));
    EXPECT_EQ(dialog.closed.text(TEXTVORSCHLAG::knownCount), "Gewußt: 1");
    EXPECT_EQ(dialog.closed.text(TEXTVORSCHLAG::unknownCount), "Nicht gewußt: 1");
    EXPECT_TRUE(ui.messages().empty()); // no solution after a right choice
    // One of two questions was not known: 100 - 50 = 50. The limit of 80 points for vocabulary
    // suggestions does not lower this result.
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::currentPointsNumber), "50");
    EXPECT_TRUE(opened(LOESUNGSDIALOG::name).opened.visible(LOESUNGSDIALOG::wrongPicture));
}

// Takes a wrong option and then a right one, and checks that the solution dialog names just the
// first stored alternative beside the option chosen.
TEST_F(QuizTest, WrongChoiceShowsOnlyTheRightAlternative) {
    writeConfig(quizConfig());
    writeLesson("MC.vwd", {choiceRecord("F", {"eins", "zwei", "drei", "vier"}),
                           choiceRecord("G", {"ja", "nein"})});
    // The clock does not move in this test, so both records are seeded with the same reading and
    // both predictions can be made in advance.
    const auto [order, right] = choiceOrder(clock.now(), {"eins", "zwei", "drei", "vier"});
    const int second = choiceOrder(clock.now(), {"ja", "nein"}).second;
    // The menu item with suggestions leads to the same dialog as the plain one in the test above.
    ui.menu(HAUPTMENUE::quizLessonWithSuggestions).chooseFile(dir.file("MC.vwd"));
    // right counts from 1, so right % 4 as an offset from 0 is the place after it: a right place
    // of 2 checks place 3, and 4 goes round to place 1.
    ui.dialog(TEXTVORSCHLAG::name)
        .check(ui::offset(TEXTVORSCHLAG::choice1, right % 4))
        .check(ui::offset(TEXTVORSCHLAG::choice1, second - 1));
    ui.answer("Falsche Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();
    const DialogSnapshot& solution = opened(LOESUNGSDIALOG::name).opened;
    // The alternatives besides the first are wrong options and not further solutions, so the
    // second solution field stays empty.
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::solution1), "eins");
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::solution2), "");
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::answer), order[static_cast<std::size_t>(right % 4)]);
    EXPECT_EQ(opened(TEXTVORSCHLAG::name).opened.text(TEXTVORSCHLAG::choice4Text), order[3]);
    // The texts come in the order of the events: the wrong choice, the verdict with its solution,
    // then the second record's right choice.
    EXPECT_EQ(ui.announcedTexts(),
              (std::vector<std::string>{
                  "Falsch", "Meine Antwort ist wirklich falsch ! Lösung: eins", "Richtig"}));
}

// Asks for suggestions, yet the short text is answered by typing and without a direction dialog.
// It also follows what comes after a right answer: the comment, the hint, then the solutions.
TEST_F(QuizTest, ShortTextLessonIgnoresTheRequestForSuggestions) {
    Configuration c = quizConfig();
    c.confirmRightAnswers = true;
    c.soundOn = true;
    c.soundRightAnswer = "richtig.wav";
    c.soundSolutions = "loesung.wav";
    writeConfig(c);
    LessonRecord r;
    r.question = "Übersetzen Sie.";
    r.side1[0] = "Guten Tag";
    r.side2 = {"Good day", "Hello", "", "", ""};
    r.hint = "Eher förmlich\r\noder locker";
    r.language1 = 8;
    r.language2 = 9;
    writeLesson("K.vwd", {r});
    clock.set(at(8, 15, 42, 5));
    // The comment is drawn at random, so the test draws it in advance with its own generator and
    // the same clock reading. The clock must be set before this and stay unchanged until the quiz
    // has shown its message.
    QuizRandom random;
    const std::string comment = CommentText(random, clock.now(), "Anna");

    quizLesson("K.vwd", true);
    // The lower-case answer matches the second stored solution "Hello", so neither the case nor
    // the place among the solutions decides here.
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "hello")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.answer("Richtige Antwort", Reply::Ok);
    ui.dialog(HINWEISDIALOG::name).press(HINWEISDIALOG::ok);
    ui.dialog(LOESUNGSDIALOG::name)
        .press(LOESUNGSDIALOG::ok); // more than one solution: shown after a right answer
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    runHub();

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_EQ(ui.messages()[0].text, comment);
    // One sound belongs to the right answer and one to the solution dialog, in that order. The
    // configuration holds bare names, which are looked up in the lesson's directory.
    ASSERT_EQ(ui.sounds().size(), 2u);
    EXPECT_EQ(ui.sounds()[0].path, dir.file("richtig.wav"));
    EXPECT_EQ(ui.sounds()[1].path, dir.file("loesung.wav"));
    EXPECT_FALSE(ui.sounds()[0].wait);

    const DialogRecord& dialog = opened(VOKABELABFRAGE::name);
    EXPECT_EQ(dialog.opened.caption, "Kurztexte abfragen -  [ " + dir.file("K.vwd") + " ]");
    EXPECT_EQ(dialog.opened.text(VOKABELABFRAGE::language1), "Ausgangssatz");
    EXPECT_EQ(dialog.opened.text(VOKABELABFRAGE::language2), "Lösung");
    EXPECT_EQ(dialog.opened.text(VOKABELABFRAGE::hint), ""); // the hint belongs to the solution
    EXPECT_EQ(opened(HINWEISDIALOG::name).opened.text(HINWEISDIALOG::hint), r.hint);
    const DialogSnapshot& solution = opened(LOESUNGSDIALOG::name).opened;
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::solutionsGroup),
              "Außer Ihrer richtigen Antwort sind folgende Lösungen gespeichert:");
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::verdict), "War doch klar, daß ich das wußte !");
    // The solution dialog also serves a right answer; the picture for a wrong one and the offer to
    // store the answer are then hidden.
    EXPECT_FALSE(solution.visible(LOESUNGSDIALOG::wrongPicture));
    EXPECT_FALSE(solution.visible(LOESUNGSDIALOG::storeAnswer));
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::solution2), "Hello");
    EXPECT_EQ(solution.text(LOESUNGSDIALOG::hint), r.hint);
}

} // namespace
} // namespace vox::test
