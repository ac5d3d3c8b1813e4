// A vocabulary quiz through its dialogs: answers, tips, solutions, stored answers,
// abort, repetition, Querbeet.
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/ABFRAGEENDE.h"
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/LOESUNGSDIALOG.h"
#include "layout/voxlern/TIPDIALOG.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "voxlern/quiz/quiz_fixture.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// Three records reach their result in three ways: the first is right through the synonym list, the
// second is given up after a wrong answer, the third is given up after tips but its wrong answer
// is stored as a new solution. All input is queued before runHub plays the round; the checks then
// read the recorded dialogs, messages and announcements. Dialogs opened from within the quiz
// dialog are queued after it, in the order its button presses bring them up, so moving a press
// means moving its reply too.
TEST_F(QuizTest, RoundWithSynonymWrongAnswerTipAndStoredSolution) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    // The limit the tips run into. Uncovering rises over 20, 30 and 40 per cent in three presses,
    // so the fourth can only show the third tip again. Another value here changes the expected tip
    // lines and the tip count in the balance.
    c.maxTipPercent = 40;
    writeConfig(c);
    dir.write("voxlern.syn", "Auto = Wagen\r\n");
    // The third solution of the last record is an empty gap before a filled one. It tells storing
    // in the first empty place apart from appending after the last solution, and it must give an
    // empty tip line without moving "depart" up from the fourth.
    writeLesson("L1.vwd",
                {vocabularyRecord("ein Auto", {"ein Wagen"}), vocabularyRecord("Baum", {"tree"}),
                 vocabularyRecord("weggehen", {"to go away", "leave", "", "depart"})});
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    // A wrong check leaves the same record on the screen, which is why solution, tips or another
    // answer can follow it. Pressing solution gives the record up and goes on to the next one, so
    // the tips and "gehen" belong to the third record.
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "ein Auto")
        .press(VOKABELABFRAGE::checkAnswer) // right by the synonym list
        .type(VOKABELABFRAGE::answer, "trees")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution)
        .press(VOKABELABFRAGE::tip)
        .press(VOKABELABFRAGE::tip)
        .press(VOKABELABFRAGE::tip)
        .press(VOKABELABFRAGE::tip) // the fourth tip uncovers no more
        .type(VOKABELABFRAGE::answer, "gehen")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    // One confirmation for each press of tip, the fourth included: a tip that uncovers nothing new
    // still opens its dialog.
    for (int i = 0; i < 4; ++i)
        ui.dialog(TIPDIALOG::name).press(TIPDIALOG::ok);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::storeAnswer);
    // One record stayed not known, so ABFRAGEENDE follows the balance. Cancelling it ends the quiz
    // but does not drop the stored answer: the update of the lesson and the offer to save it still
    // come.
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Unbekannte Antwort", "Unbekannte Antwort",
                                                       "Lektion aktualisieren", "Speichern"}));
    // The indexes follow the captions above: 0 is the message for "trees", 2 the notice about
    // updating the lesson.
    EXPECT_EQ(ui.messages()[0].icon, Icon::Warning);
    EXPECT_TRUE(ui.messages()[0].beep); // with prompts
    EXPECT_EQ(ui.messages()[2].icon, Icon::Information);

    const DialogRecord& direction = opened(ABFRAGERICHTUNG::name);
    EXPECT_EQ(direction.opened.text(ABFRAGERICHTUNG::firstToSecond), "Deutsch - Englisch (&1)");
    EXPECT_EQ(direction.opened.text(ABFRAGERICHTUNG::secondToFirst), "Englisch - Deutsch (&2)");
    EXPECT_TRUE(direction.opened.visible(ABFRAGERICHTUNG::mixed));
    EXPECT_TRUE(direction.opened.checked(ABFRAGERICHTUNG::firstToSecond));

    const DialogRecord& quiz = opened(VOKABELABFRAGE::name);
    EXPECT_EQ(quiz.opened.caption, "Vokabeln abfragen -  [ " + dir.file("L1.vwd") + " ]");
    EXPECT_EQ(quiz.opened.text(VOKABELABFRAGE::question), "Bitte übersetzen Sie folgende Vokabel.");
    EXPECT_EQ(quiz.opened.text(VOKABELABFRAGE::language1), "Deutsch");
    EXPECT_EQ(quiz.opened.text(VOKABELABFRAGE::language2), "Englisch");
    EXPECT_EQ(quiz.opened.text(VOKABELABFRAGE::side1Text1), "ein Auto");
    // The record on the screen does not count as open: 3 - 1 = 2. That is why the closing snapshot
    // ends at 0.
    EXPECT_EQ(quiz.opened.text(VOKABELABFRAGE::openCount), "Noch 2 offene Fragen");
    EXPECT_EQ(quiz.focus, VOKABELABFRAGE::answer);
    // Known: the synonym and the stored answer; not known: "trees".
    EXPECT_EQ(quiz.closed.text(VOKABELABFRAGE::knownCount), "Gewußt: 2");
    EXPECT_EQ(quiz.closed.text(VOKABELABFRAGE::unknownCount), "Nicht gewußt: 1");
    // 2 of 3 is 66.7 and 1 of 3 is 33.3; both are shown as whole numbers, rounded.
    EXPECT_EQ(quiz.closed.text(VOKABELABFRAGE::knownPercent), "67");
    EXPECT_EQ(quiz.closed.text(VOKABELABFRAGE::unknownPercent), "33");
    EXPECT_EQ(quiz.closed.text(VOKABELABFRAGE::openCount), "Noch 0 offene Fragen");

    // The first solution dialog, the one for "trees"; the one for "gehen" has index 1.
    const DialogRecord& wrong = opened(LOESUNGSDIALOG::name);
    EXPECT_EQ(wrong.opened.text(LOESUNGSDIALOG::solutionsGroup),
              "Folgende Lösungen sind gespeichert:");
    EXPECT_EQ(wrong.opened.text(LOESUNGSDIALOG::solution1), "tree");
    EXPECT_EQ(wrong.opened.text(LOESUNGSDIALOG::answer), "trees");
    EXPECT_EQ(wrong.opened.text(LOESUNGSDIALOG::verdict), "Meine Antwort ist wirklich falsch !");
    EXPECT_TRUE(wrong.opened.visible(LOESUNGSDIALOG::storeAnswer));
    EXPECT_TRUE(wrong.opened.visible(LOESUNGSDIALOG::wrongPicture));
    // No sound file: the button speaks the solution.
    EXPECT_TRUE(wrong.opened.visible(LOESUNGSDIALOG::sound));

    // What the sounds and the picture tell, a screen reader hears; the solution with its
    // dialog on the screen.
    EXPECT_EQ(ui.announcedTexts(),
              (std::vector<std::string>{
                  "Richtig", "Falsch", "Meine Antwort ist wirklich falsch ! Lösung: tree", "Falsch",
                  "Meine Antwort ist wirklich falsch ! Lösung: to go away, leave, depart"}));
    // Index 2 is the solution for "trees". The last text lacks "gehen", because it was announced
    // before the answer was stored, and it passes over the empty third solution. Storing adds no
    // "Richtig", although the record then counts as known.
    EXPECT_EQ(ui.announcements()[2].dialogOnScreen, "LOESUNGSDIALOG");

    // 20, 30, 40 per cent, then 40 again.
    const char* firstLines[] = {"to go", "to go ", "to go a", "to go a"};
    // opened counts the dialogs of one name from 0, so i is the number of the tip press. The
    // expected lines fit the leading "to " plus 20, 30 and 40 per cent of the ten characters in
    // "to go away": 3 + 2 gives "to go", 3 + 4 gives "to go a".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(opened(TIPDIALOG::name, i).opened.text(TIPDIALOG::tip1), firstLines[i]);
    // Each tip line belongs to the solution in the same place. "leave" gets a remark instead of
    // letters, the empty third solution gives an empty line, and "depart" shows one letter, 20 per
    // cent of six being 1.2.
    const DialogSnapshot& tip = opened(TIPDIALOG::name).opened;
    EXPECT_EQ(tip.text(TIPDIALOG::tip2), "Auf so ein kurzes Wort kommen Sie auch ohne Tip !");
    EXPECT_EQ(tip.text(TIPDIALOG::tip3), "");
    EXPECT_EQ(tip.text(TIPDIALOG::tip4), "d");

    const DialogRecord& balance = opened(BILANZDIALOG::name);
    EXPECT_EQ(balance.opened.text(BILANZDIALOG::currentUnknownNumber), "1"); // not known
    EXPECT_EQ(balance.opened.text(BILANZDIALOG::currentTipsNumber),
              "3"); // tips that uncovered more
    // A quiz on a lesson file leaves its balance beside it under the same base name; the Querbeet
    // test checks the opposite.
    EXPECT_TRUE(dir.exists("L1.vvb"));

    // The typed answer went into the first empty solution and the lesson was saved.
    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    // Stops the test on a wrong count, because the lines below index into the vector.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].side2,
              (std::array<std::string, 5>{"to go away", "leave", "gehen", "depart", ""}));
    // An answer that is right through a synonym leaves the record's solution as it was.
    EXPECT_EQ(saved[0].side2[0], "ein Wagen");
}

// Shuffled, then compacted for a second round: the lesson is still saved in its own order,
// the stored answer in its record.
TEST_F(QuizTest, StoredSolutionKeepsTheLessonsOrder) {
    Configuration c = quizConfig();
    c.mixQuestions = true;
    c.solutionsOnRightAnswer = false;
    writeConfig(c);
    std::vector<LessonRecord> records;
    // All records share the solution "s", so "s" is right whichever record the shuffle brings up.
    // The six different words on side 1 make the order visible afterwards.
    for (const char* word : {"a", "b", "c", "d", "e", "f"})
        records.push_back(vocabularyRecord(word, {"s"}));
    writeLesson("L1.vwd", records);
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    // Six records: "neu" is stored, "s" is right, the third is given up without an answer, and
    // three more "s" finish the round. A right answer moves on by itself, so the solution press
    // after the first "s" already belongs to the next record.
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "neu")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution) // stored
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution) // not known
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer);
    // Only "neu" raises this message. Of the two solution dialogs, one belongs to "neu" and the
    // other to the record given up with nothing typed.
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::storeAnswer);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    // The round for the errors does not ask for the direction again, so the quiz dialog is next in
    // the queue. The stored answer has to outlive this change of rounds: update and saving come
    // only after the second balance.
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::repeatErrors);
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "s")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    // A smaller number would mean that the set reduced for the second round was saved in place of
    // the whole lesson.
    ASSERT_EQ(saved.size(), records.size());
    int stored = 0;
    // Which record took "neu" depends on the shuffle, so the loop compares the order of side 1 and
    // merely counts the finds. "s" fills place 0, which makes index 1 the first empty one; a total
    // of 1 rules out a lost answer as well as a doubled one.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].side1[0], records[i].side1[0]) << i;
        stored += saved[i].side2[1] == "neu" ? 1 : 0;
    }
    EXPECT_EQ(stored, 1);
    // The quiz did ask in another order: otherwise this test proves nothing.
    EXPECT_NE(opened(VOKABELABFRAGE::name).opened.text(VOKABELABFRAGE::side1Text1), "a");
}

// Both records are given up with nothing typed, so both attempts to store fail. For the first
// record both reasons hold, yet the message names the full places: that check comes before the one
// for an empty answer. The second record has room, so there the empty answer is the reason. After
// a failed attempt the record counts as not known and the quiz goes on.
TEST_F(QuizTest, StoringFailsWhenAllSolutionsAreFilledOrTheAnswerIsEmpty) {
    writeConfig(quizConfig());
    writeLesson("L1.vwd",
                {vocabularyRecord("a", {"1", "2", "3", "4", "5"}), vocabularyRecord("b", {"x"})});
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    ui.dialog(VOKABELABFRAGE::name).press(VOKABELABFRAGE::solution).press(VOKABELABFRAGE::solution);
    // Help does not close the dialog: the same one still takes the press of storeAnswer.
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::help).press(LOESUNGSDIALOG::storeAnswer);
    ui.answer("Antwort speichern", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::storeAnswer);
    ui.answer("Antwort speichern", Reply::Ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();
    // Exactly two messages also means that no update or saving was offered, since nothing was
    // stored.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Ihre Antwort kann leider nicht gespeichert werden, da "
                                     "bereits alle Lösungsfelder  gefüllt sind.");
    EXPECT_EQ(ui.messages()[1].text, "Was bringt Ihnen das, eine leere Antwort zu speichern ? ");
    EXPECT_EQ(opened(LOESUNGSDIALOG::name, 1).opened.text(LOESUNGSDIALOG::answer),
              "Sie haben nichts eingegeben !");
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::currentUnknownNumber), "2");
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Abfragen"});
}

// The direction makes the quiz show side 2 and expect side 1, while the file keeps its own layout.
// "Heim" is stored for Haus and Baum stays not known, which leaves two things to write: an error
// file and the changed lesson. Cancelling the first must not lose the second.
TEST_F(QuizTest, CancelledErrorFileStillUpdatesTheLessonAfterThePassword) {
    Configuration c = quizConfig();
    c.password = "pw";
    writeConfig(c);
    writeLesson("L1.vwd",
                {vocabularyRecord("Haus", {"house"}), vocabularyRecord("Baum", {"tree"})});
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name)
        .check(ABFRAGERICHTUNG::secondToFirst)
        .press(ABFRAGERICHTUNG::ok); // asked from side 2
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "Heim")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution)
        .press(VOKABELABFRAGE::solution);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::storeAnswer);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    // The password is asked for the error file and again for the update of the lesson; the first
    // entry does not cover the second. The file dialog comes only after the first password, and
    // the notice about the update before the second.
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::writeErrors);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "pw")
        .press(PASSWORTEINGABE::ok);
    ui.cancelFile();
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "pw")
        .press(PASSWORTEINGABE::ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    // One request opened the lesson, the other asked where to put the errors and was cancelled.
    EXPECT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_EQ(opened(ABFRAGEENDE::name).result, ABFRAGEENDE::writeErrors);
    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    ASSERT_EQ(saved.size(), 2u);
    // Stored on the side that was asked, then the sides exchanged back.
    EXPECT_EQ(saved[0].side1, (std::array<std::string, 5>{"Haus", "Heim", "", "", ""}));
    EXPECT_EQ(saved[0].side2[0], "house");
    // Baum took no new answer but was exchanged for the round as well, so its text and its
    // language number have to come back too.
    EXPECT_EQ(saved[1].side1[0], "Baum");
    EXPECT_EQ(saved[1].language1, 1);
}

// Shares the script of an aborted round up to and including its balance. abortAtFour only queues
// input; each test adds what happens at ABFRAGEENDE and then calls runHub itself.
class AbortTest : public QuizTest {
protected:
    // Ten records; record 2 answered wrongly, abort at record 4 (after a No).
    void abortAtFour(bool cancelCountsAsError) {
        Configuration c = quizConfig();
        c.cancelCountsAsError = cancelCountsAsError;
        writeConfig(c);
        std::vector<LessonRecord> records;
        for (int i = 1; i <= 10; ++i)
            records.push_back(vocabularyRecord("w" + std::to_string(i), {"s" + std::to_string(i)}));
        writeLesson("L1.vwd", records);
        quizLesson("L1.vwd");
        ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
        // "s1" is right, record 2 is given up with nothing typed, "s3" is right, so both cancels
        // fall on record 4. The No returns to that record without counting it; otherwise the
        // numbers in the tests below would be off by one.
        ui.dialog(VOKABELABFRAGE::name)
            .type(VOKABELABFRAGE::answer, "s1")
            .press(VOKABELABFRAGE::checkAnswer)
            .press(VOKABELABFRAGE::solution)
            .type(VOKABELABFRAGE::answer, "s3")
            .press(VOKABELABFRAGE::checkAnswer)
            .press(VOKABELABFRAGE::cancel)
            .press(VOKABELABFRAGE::cancel);
        ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
        ui.answer("Abfrage beenden", Reply::No);
        ui.answer("Abfrage beenden", Reply::Yes);
        ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    }
};

// With cancelCountsAsError the seven records 4 to 10 count as not known together with record 2,
// and the next round asks all eight. That round is aborted at once and ends in the same row of
// dialogs as the first.
TEST_F(AbortTest, CountingAsErrorOffersTheRestAgain) {
    abortAtFour(true);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::repeatErrors);
    ui.dialog(VOKABELABFRAGE::name)
        .press(VOKABELABFRAGE::cancel); // the next round: 8 records, no direction dialog
    ui.answer("Abfrage beenden", Reply::Yes);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();
    // No typed answer was wrong, so no "Unbekannte Antwort" comes before the question whether to
    // end the quiz, and it has index 0.
    EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
    EXPECT_TRUE(ui.messages()[0].beep);
    // Without an index, opened takes the first dialog of that name, here the balance of the first
    // round.
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::currentUnknownNumber),
              "8"); // 1 + 7
    // Index 1 is the second round. Records 2 and 4 to 10 make eight; without the one on the screen
    // seven are open. The known count starts at 0 again, although two answers were right in the
    // first round.
    const DialogRecord& second = opened(VOKABELABFRAGE::name, 1);
    EXPECT_EQ(second.opened.text(VOKABELABFRAGE::side1Text1), "w2");
    EXPECT_EQ(second.opened.text(VOKABELABFRAGE::openCount), "Noch 7 offene Fragen");
    EXPECT_EQ(second.opened.text(VOKABELABFRAGE::knownCount), "Gewußt: 0");
}

// Without cancelCountsAsError the seven records that got no answer do not count as errors, so only
// w2 is left for the error file. This test sets no password, and the file request follows
// ABFRAGEENDE directly.
TEST_F(AbortTest, NotCountingDropsTheRestAndWritesOnlyTheError) {
    abortAtFour(false);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::writeErrors);
    ui.chooseFile(dir.file("fehler.vwd"));
    runHub();
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::currentUnknownNumber), "1");
    // Request 0 opened the lesson; request 1 has to be the one for saving.
    ASSERT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_FALSE(ui.fileRequests()[1].open);
    std::vector<LessonRecord> errors = readLesson("fehler.vwd");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].side1[0], "w2");
    EXPECT_EQ(readLesson("L1.vwd").size(), 10u); // untouched
}

// With repeatWrongAnswers a record that was given up is asked again at once. Haus is given up
// twice and then answered right, but enters the counters a single time, as not known. Baum covers
// the record whose sound file does not exist.
TEST_F(QuizTest, RepetitionWithExchangedSidesAndTheRecordSound) {
    Configuration c = quizConfig();
    c.repeatWrongAnswers = true;
    writeConfig(c);
    dir.write("aussprache.cfg", "aussprache=aus\r\n"); // a missing file is reported
    // The record names this file in capitals; it must still be found, and the played path is
    // expected in lower case.
    dir.write("haus.wav", "RIFF");
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"}, "HAUS.WAV"),
                           vocabularyRecord("Baum", {"tree"}, "fehlt.wav")});
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name)
        .check(ABFRAGERICHTUNG::secondToFirst)
        .press(ABFRAGERICHTUNG::ok);
    ui.dialog(VOKABELABFRAGE::name)
        .press(VOKABELABFRAGE::sound)
        .type(VOKABELABFRAGE::answer, "Hütte")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution)
        .press(VOKABELABFRAGE::solution)      // during the repetition: not counted again
        .type(VOKABELABFRAGE::answer, "Haus") // the repetition: right, but not counted
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::sound)
        .type(VOKABELABFRAGE::answer, "Baum")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    // One message for each time Haus is given up, so two before Baum comes up. The right answer
    // ends the repetition without a message.
    ui.answer("Wiederholung", Reply::Ok);
    ui.answer("Wiederholung", Reply::Ok);
    ui.answer("Sound-Datei", Reply::Ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::repeatErrors);
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "Haus")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    runHub();

    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Unbekannte Antwort", "Wiederholung",
                                                       "Wiederholung", "Sound-Datei"}));
    EXPECT_EQ(ui.messages()[1].icon, Icon::Warning);
    // Sound was pressed twice but played once: the second press was for "fehlt.wav" and gave the
    // message "Sound-Datei" instead.
    ASSERT_EQ(ui.sounds().size(), 1u);
    EXPECT_TRUE(ui.sounds()[0].wait);
    EXPECT_EQ(ui.sounds()[0].path, dir.file("haus.wav"));

    const DialogRecord& first = opened(VOKABELABFRAGE::name);
    EXPECT_EQ(first.opened.text(VOKABELABFRAGE::side1Text1), "house"); // side 2 shown
    EXPECT_EQ(first.opened.text(VOKABELABFRAGE::language1), "Englisch");
    EXPECT_TRUE(
        first.opened.visible(VOKABELABFRAGE::sound)); // exchanged sides make the sound available
    // Two records, two results. Counting the repetition would show 2 known through the late
    // "Haus", or 2 not known through the second press of solution.
    EXPECT_EQ(first.closed.text(VOKABELABFRAGE::knownCount), "Gewußt: 1");
    EXPECT_EQ(first.closed.text(VOKABELABFRAGE::unknownCount), "Nicht gewußt: 1");
    // The second round keeps the sides and asks only the record not known.
    const DialogRecord& second = opened(VOKABELABFRAGE::name, 1);
    EXPECT_EQ(second.opened.text(VOKABELABFRAGE::side1Text1), "house");
    EXPECT_EQ(second.closed.text(VOKABELABFRAGE::knownCount), "Gewußt: 1");
    EXPECT_EQ(readLesson("L1.vwd")[0].side1[0], "Haus"); // never saved
}

// The main menu is left out here: the test fills the lesson in the hub's context and calls
// StartQuiz itself. The configuration therefore goes straight into the settings instead of a file,
// and the input has to be queued before the call.
TEST_F(QuizTest, QuerbeetWritesNoBalanceAndCannotStoreAnswers) {
    Configuration c = quizConfig();
    // Switched on so that a missing ranking dialog means something: the five dialogs counted at
    // the end leave no room for one.
    c.showRankingList = true;
    hub::Hub hub(ui, clock, programDirectory());
    hub::HubContext& ctx = hub.context();
    ctx.settings.config = c;
    Lesson& lesson = ctx.lesson;
    // InitRecords gets the address of the configuration in the context, so that is filled first.
    // The records follow, numbered from 1, and both counts are set by hand because no file is
    // loaded.
    InitRecords(lesson, &ctx.settings.config, true, false);
    lesson.record(1) = vocabularyRecord("Haus", {"house"});
    lesson.record(2) = vocabularyRecord("Baum", {"tree"});
    for (int i = 1; i <= 2; ++i)
        lesson.record(i).selected = true;
    lesson.recordCount = lesson.loadedCount = 2;
    // Gives the lesson a file name, so that the missing L1.vvb shows that Querbeet writes no
    // balance and not merely that there was no name for it.
    lesson.currentFileName = dir.file("L1.vwd");

    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "x")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    hub::StartQuiz(ctx, false, 2);

    EXPECT_EQ(opened(VOKABELABFRAGE::name).opened.caption, "Vokabeln abfragen im Querbeetmodus");
    EXPECT_FALSE(opened(LOESUNGSDIALOG::name).opened.visible(LOESUNGSDIALOG::storeAnswer));
    EXPECT_FALSE(opened(LOESUNGSDIALOG::name).opened.visible(LOESUNGSDIALOG::storeAnswerLabel));
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::lessonName),
              "Verschiedene im Querbeet-Modus");
    EXPECT_FALSE(dir.exists("L1.vvb"));

    // An empty set has nothing to ask.
    InitRecords(lesson, &ctx.settings.config, true, false);
    lesson.recordCount = lesson.loadedCount = 0;
    hub::StartQuiz(ctx, false, 1);
    // Still the five dialogs of the first run: direction, quiz, solution, balance and end. The
    // empty set did not even open the direction dialog.
    EXPECT_EQ(ui.dialogs().size(), 5u);
}

// A list far larger than any real one is not read: the user is told, the quiz goes on
// and answers without it.
TEST_F(QuizTest, HugeSynonymListIsLeftOutWithAMessage) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    writeConfig(c);
    // The first line is a usable entry that would make "ein Auto" right. The padding alone is as
    // long as the limit, so the file exceeds it by the 14 characters of that line. A list read in
    // part would still contain the entry, and the check on the second message would fail.
    dir.write("voxlern.syn", "Auto = Wagen\r\n" + std::string(synonymFileLimit, '='));
    writeLesson("L1.vwd",
                {vocabularyRecord("ein Auto", {"ein Wagen"}), vocabularyRecord("Baum", {"tree"})});
    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "ein Auto")
        .press(VOKABELABFRAGE::checkAnswer) // wrong without the list
        .press(VOKABELABFRAGE::solution)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    runHub();
    // Both messages are indexed below. No reply is queued for the first one, yet it is recorded
    // like the others.
    ASSERT_GE(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Synoymdatei laden");
    EXPECT_NE(ui.messages()[0].text.find("zu groß"), std::string::npos);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_EQ(ui.messages()[1].caption, "Unbekannte Antwort"); // no synonym helped
}

// Neither a file that does not exist nor an empty one may open a dialog. Both are chosen in one
// run, so the program has to be back at the menu after the first. Synonyms are on but this test
// writes no list, which is reported as an error.
TEST_F(QuizTest, MissingOrEmptyLessons) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    writeConfig(c);
    dir.write("leer.vwd", "");
    ui.menu(HAUPTMENUE::quizLesson).chooseFile(dir.file("fehlt.vwd"));
    quizLesson("leer.vwd");
    runHub();
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Abfragen", "Synoymdatei laden"}));
    EXPECT_EQ(ui.messages()[1].icon, Icon::Error);
    EXPECT_TRUE(ui.dialogs().empty());
    // at(0) throws on an empty list, so a missing file request fails the test instead of reading
    // past the end.
    const ui::FileRequest& request = ui.fileRequests().at(0);
    EXPECT_TRUE(request.open);
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.filters.size(), 2u); // both formats
}

} // namespace
} // namespace vox::test
