// A vocabulary quiz through its dialogs: answers, tips, solutions, stored answers,
// abort, repetition, Querbeet.
#include "quiz_fixture.h"
#include "voxlern/quiz_session.h"

namespace vox::test {
namespace {

using ui::Icon;
using ui::Reply;

// The controls are addressed by number, and a number counts only within its dialog: 102 is the
// question text in VOKABELABFRAGE but stores the answer in LOESUNGSDIALOG. The round itself runs
// one record right by synonym, one given up, and one given up with its answer stored. Input is
// queued first, runHub plays it, and the checks read what was recorded.
TEST_F(QuizTest, RoundWithSynonymWrongAnswerTipAndStoredSolution) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    // Caps the tips at 40 per cent, reached with the third press.
    c.maxTipPercent = 40;
    writeConfig(c);
    dir.write("voxlern.syn", "Auto = Wagen\r\n");
    // The gap in the third place of "weggehen" shows whether storing fills the first empty
    // solution or appends after "depart".
    writeLesson("L1.vwd",
                {vocabularyRecord("ein Auto", {"ein Wagen"}), vocabularyRecord("Baum", {"tree"}),
                 vocabularyRecord("weggehen", {"to go away", "leave", "", "depart"})});
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    // 110 takes the answer, 1 checks it, 118 gives the record up and shows its solutions, 119
    // gives a tip. A wrong check keeps the record on the screen; 118 moves on, so the tips belong
    // to the third record.
    ui.dialog("VOKABELABFRAGE")
        .type(110, "ein Auto")
        .press(1) // right by the synonym list
        .type(110, "trees")
        .press(1)
        .press(118)
        .press(119)
        .press(119)
        .press(119)
        .press(119) // the fourth tip uncovers no more
        .type(110, "gehen")
        .press(1)
        .press(118);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(1);
    // Four presses of 119 open four dialogs, even though the last one has nothing new to show.
    for (int i = 0; i < 4; ++i)
        ui.dialog("TIPDIALOG").press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(102);
    ui.dialog("BILANZDIALOG").press(1);
    // Leaving the end dialog with 2 does not discard the stored answer; the update and the
    // question about saving follow.
    ui.dialog("ABFRAGEENDE").press(2);
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Unbekannte Antwort", "Unbekannte Antwort",
                                                       "Lektion aktualisieren", "Speichern"}));
    EXPECT_EQ(ui.messages()[0].icon, Icon::Warning);
    EXPECT_TRUE(ui.messages()[0].beep); // with prompts
    EXPECT_EQ(ui.messages()[2].icon, Icon::Information);

    const DialogRecord& direction = opened("ABFRAGERICHTUNG");
    EXPECT_EQ(direction.opened.text(101), "Deutsch - Englisch (&1)");
    EXPECT_EQ(direction.opened.text(102), "Englisch - Deutsch (&2)");
    EXPECT_TRUE(direction.opened.visible(103));
    EXPECT_TRUE(direction.opened.checked(101));

    const DialogRecord& quiz = opened("VOKABELABFRAGE");
    EXPECT_EQ(quiz.opened.caption, "Vokabeln abfragen -  [ " + dir.file("L1.vwd") + " ]");
    EXPECT_EQ(quiz.opened.text(102), "Bitte übersetzen Sie folgende Vokabel.");
    EXPECT_EQ(quiz.opened.text(103), "Deutsch");
    EXPECT_EQ(quiz.opened.text(109), "Englisch");
    EXPECT_EQ(quiz.opened.text(104), "ein Auto");
    // Three records less the one on the screen.
    EXPECT_EQ(quiz.opened.text(123), "Noch 2 offene Fragen");
    EXPECT_EQ(quiz.focus, 110);
    // Known: the synonym and the stored answer; not known: "trees".
    EXPECT_EQ(quiz.closed.text(113), "Gewußt: 2");
    EXPECT_EQ(quiz.closed.text(115), "Nicht gewußt: 1");
    // 2 of 3 and 1 of 3, rounded to whole per cent.
    EXPECT_EQ(quiz.closed.text(114), "67");
    EXPECT_EQ(quiz.closed.text(116), "33");
    EXPECT_EQ(quiz.closed.text(123), "Noch 0 offene Fragen");

    const DialogRecord& wrong = opened("LOESUNGSDIALOG");
    EXPECT_EQ(wrong.opened.text(200), "Folgende Lösungen sind gespeichert:");
    EXPECT_EQ(wrong.opened.text(103), "tree");
    EXPECT_EQ(wrong.opened.text(108), "trees");
    EXPECT_EQ(wrong.opened.text(401), "Meine Antwort ist wirklich falsch !");
    EXPECT_TRUE(wrong.opened.visible(102));
    EXPECT_TRUE(wrong.opened.visible(400));
    // The record for "tree" names no sound file, and its solution dialog hides the sound button.
    EXPECT_FALSE(wrong.opened.visible(122));

    // 20, 30, 40 per cent, then 40 again.
    const char* firstLines[] = {"to go", "to go ", "to go a", "to go a"};
    // i picks the dialog of the matching tip press, counted from 0. The lines fit "to " plus 2, 3
    // and 4 of the ten characters in "to go away", so 30 per cent ends in a space: 3 + 3 = 6
    // characters.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(opened("TIPDIALOG", i).opened.text(101), firstLines[i]);
    const DialogSnapshot& tip = opened("TIPDIALOG").opened;
    EXPECT_EQ(tip.text(102), "Auf so ein kurzes Wort kommen Sie auch ohne Tip !");
    EXPECT_EQ(tip.text(103), "");
    EXPECT_EQ(tip.text(104), "d");

    const DialogRecord& balance = opened("BILANZDIALOG");
    EXPECT_EQ(balance.opened.text(116), "1"); // not known
    EXPECT_EQ(balance.opened.text(117), "3"); // tips that uncovered more
    EXPECT_TRUE(dir.exists("L1.vvb"));

    // The typed answer went into the first empty solution and the lesson was saved.
    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    // The checks below index up to record 2, so a wrong count ends the test here.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].side2,
              (std::array<std::string, 5>{"to go away", "leave", "gehen", "depart", ""}));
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
    // With one common solution the script works for any shuffled order, while the words on side 1
    // still show where each record ended up.
    for (const char* word : {"a", "b", "c", "d", "e", "f"})
        records.push_back(vocabularyRecord(word, {"s"}));
    writeLesson("L1.vwd", records);
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    // The first 118 stores "neu" through the solution dialog. The second comes after a right "s",
    // which has already moved on, so it gives up the third record. Three more answers complete the
    // six.
    ui.dialog("VOKABELABFRAGE")
        .type(110, "neu")
        .press(1)
        .press(118) // stored
        .type(110, "s")
        .press(1)
        .press(118) // not known
        .type(110, "s")
        .press(1)
        .type(110, "s")
        .press(1)
        .type(110, "s")
        .press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(102);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    // 4 starts the round for the errors, which goes straight to the quiz dialog without asking the
    // direction. The lesson is updated only after that round.
    ui.dialog("ABFRAGEENDE").press(4);
    ui.dialog("VOKABELABFRAGE").type(110, "s").press(1).type(110, "s").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    // Fails if only the records of the second round were saved.
    ASSERT_EQ(saved.size(), records.size());
    int stored = 0;
    // The record that took "neu" is not known beforehand, so the finds are counted. Place 0 holds
    // "s", so a stored answer lands at index 1.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].side1[0], records[i].side1[0]) << i;
        stored += saved[i].side2[1] == "neu" ? 1 : 0;
    }
    EXPECT_EQ(stored, 1);
    // The quiz did ask in another order: otherwise this test proves nothing.
    EXPECT_NE(opened("VOKABELABFRAGE").opened.text(104), "a");
}

// Nothing is typed for either record. The first is full as well, and the message about full places
// wins over the one about the empty answer; the second has free places and gets the latter. Both
// records end as not known.
TEST_F(QuizTest, StoringFailsWhenAllSolutionsAreFilledOrTheAnswerIsEmpty) {
    writeConfig(quizConfig());
    writeLesson("L1.vwd",
                {vocabularyRecord("a", {"1", "2", "3", "4", "5"}), vocabularyRecord("b", {"x"})});
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    ui.dialog("VOKABELABFRAGE").press(118).press(118);
    // 998 asks for help and leaves the dialog open for the press of 102 that follows.
    ui.dialog("LOESUNGSDIALOG").press(998).press(102);
    ui.answer("Antwort speichern", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(102);
    ui.answer("Antwort speichern", Reply::Ok);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(2);
    runHub();
    // A third message would be the offer to update the lesson, which must not come when nothing
    // was stored.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].text, "Ihre Antwort kann leider nicht gespeichert werden, da "
                                     "bereits alle Lösungsfelder  gefüllt sind.");
    EXPECT_EQ(ui.messages()[1].text, "Was bringt Ihnen das, eine leere Antwort zu speichern ? ");
    EXPECT_EQ(opened("LOESUNGSDIALOG", 1).opened.text(108), "Sie haben nichts eingegeben !");
    EXPECT_EQ(opened("BILANZDIALOG").opened.text(116), "2");
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Abfragen"});
}

// Asked from side 2, the quiz holds the sides the other way round from the file. The round leaves
// an error to write and a changed lesson; cancelling the error file must still let the lesson be
// updated, with the sides in their own order.
TEST_F(QuizTest, CancelledErrorFileStillUpdatesTheLessonAfterThePassword) {
    Configuration c = quizConfig();
    c.password = "pw";
    writeConfig(c);
    writeLesson("L1.vwd",
                {vocabularyRecord("Haus", {"house"}), vocabularyRecord("Baum", {"tree"})});
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").check(102).press(1); // asked from side 2
    ui.dialog("VOKABELABFRAGE").type(110, "Heim").press(1).press(118).press(118);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(102);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    // 102 writes the errors here. The password is asked before the file dialog and again before
    // the lesson is saved, so it is queued twice.
    ui.dialog("ABFRAGEENDE").press(102);
    ui.dialog("PASSWORTEINGABE").type(101, "pw").press(1);
    ui.cancelFile();
    ui.answer("Lektion aktualisieren", Reply::Ok);
    ui.dialog("PASSWORTEINGABE").type(101, "pw").press(1);
    ui.answer("Speichern", Reply::Yes);
    runHub();

    // The lesson's own request and the cancelled one for the errors.
    EXPECT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_EQ(opened("ABFRAGEENDE").result, 102);
    std::vector<LessonRecord> saved = readLesson("L1.vwd");
    ASSERT_EQ(saved.size(), 2u);
    // Stored on the side that was asked, then the sides exchanged back.
    EXPECT_EQ(saved[0].side1, (std::array<std::string, 5>{"Haus", "Heim", "", "", ""}));
    EXPECT_EQ(saved[0].side2[0], "house");
    // A record without a new answer has to be exchanged back as well, language number included.
    EXPECT_EQ(saved[1].side1[0], "Baum");
    EXPECT_EQ(saved[1].language1, 1);
}

// Common start for tests of an aborted round. The script stops after the balance; the test adds
// the choice at ABFRAGEENDE and runs the hub.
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
        ui.dialog("ABFRAGERICHTUNG").press(1);
        // Two right answers around one record given up bring the quiz to record 4, where 2 is
        // pressed twice: the first is refused with No and changes no count.
        ui.dialog("VOKABELABFRAGE")
            .type(110, "s1")
            .press(1)
            .press(118)
            .type(110, "s3")
            .press(1)
            .press(2)
            .press(2);
        ui.dialog("LOESUNGSDIALOG").press(1);
        ui.answer("Abfrage beenden", Reply::No);
        ui.answer("Abfrage beenden", Reply::Yes);
        ui.dialog("BILANZDIALOG").press(1);
    }
};

// Records 4 to 10 join record 2 as errors, so repeating offers eight records and starts with w2.
TEST_F(AbortTest, CountingAsErrorOffersTheRestAgain) {
    abortAtFour(true);
    ui.dialog("ABFRAGEENDE").press(4);
    ui.dialog("VOKABELABFRAGE").press(2); // the next round: 8 records, no direction dialog
    ui.answer("Abfrage beenden", Reply::Yes);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(2);
    runHub();
    EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(opened("BILANZDIALOG").opened.text(116), "8"); // 1 + 7
    // The second round has its own dialog record and its own counters: eight records less the one
    // shown leave 7 open, and none is known yet.
    const DialogRecord& second = opened("VOKABELABFRAGE", 1);
    EXPECT_EQ(second.opened.text(104), "w2");
    EXPECT_EQ(second.opened.text(123), "Noch 7 offene Fragen");
    EXPECT_EQ(second.opened.text(113), "Gewußt: 0");
}

// The records after the abort are in no error count, so the error file gets w2 alone and the
// lesson file keeps its ten.
TEST_F(AbortTest, NotCountingDropsTheRestAndWritesOnlyTheError) {
    abortAtFour(false);
    ui.dialog("ABFRAGEENDE").press(102);
    ui.chooseFile(dir.file("fehler.vwd"));
    runHub();
    EXPECT_EQ(opened("BILANZDIALOG").opened.text(116), "1");
    // The second request has to be for saving; the first one opened the lesson.
    ASSERT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_FALSE(ui.fileRequests()[1].open);
    std::vector<LessonRecord> errors = readLesson("fehler.vwd");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].side1[0], "w2");
    EXPECT_EQ(readLesson("L1.vwd").size(), 10u); // untouched
}

// A record given up is asked again until it is right, but its first result is the one that counts.
// The direction is turned round, so "house" is shown and "Haus" expected.
TEST_F(QuizTest, RepetitionWithExchangedSidesAndTheRecordSound) {
    Configuration c = quizConfig();
    c.repeatWrongAnswers = true;
    writeConfig(c);
    // Written in lower case while the record says "HAUS.WAV"; the name must be found all the same.
    dir.write("haus.wav", "RIFF");
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"}, "HAUS.WAV"),
                           vocabularyRecord("Baum", {"tree"}, "fehlt.wav")});
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").check(102).press(1);
    // 122 plays the record's sound. The second 118 and the following "Haus" belong to the
    // repetition of the first record; the second 122 already meets Baum, whose file does not
    // exist.
    ui.dialog("VOKABELABFRAGE")
        .press(122)
        .type(110, "Hütte")
        .press(1)
        .press(118)
        .press(118)        // during the repetition: not counted again
        .type(110, "Haus") // the repetition: right, but not counted
        .press(1)
        .press(122)
        .type(110, "Baum")
        .press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("LOESUNGSDIALOG").press(1);
    // Two, because Haus is given up twice before it is answered.
    ui.answer("Wiederholung", Reply::Ok);
    ui.answer("Wiederholung", Reply::Ok);
    ui.answer("Sound-Datei", Reply::Ok);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(4);
    ui.dialog("VOKABELABFRAGE").type(110, "Haus").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    runHub();

    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Unbekannte Antwort", "Wiederholung",
                                                       "Wiederholung", "Sound-Datei"}));
    EXPECT_EQ(ui.messages()[1].icon, Icon::Warning);
    // The second press found no file, so it gave a message and played nothing.
    ASSERT_EQ(ui.sounds().size(), 1u);
    EXPECT_TRUE(ui.sounds()[0].wait);
    EXPECT_EQ(ui.sounds()[0].path, dir.file("haus.wav"));

    const DialogRecord& first = opened("VOKABELABFRAGE");
    EXPECT_EQ(first.opened.text(104), "house"); // side 2 shown
    EXPECT_EQ(first.opened.text(103), "Englisch");
    EXPECT_TRUE(first.opened.visible(122)); // exchanged sides make the sound available
    EXPECT_EQ(first.closed.text(113), "Gewußt: 1");
    EXPECT_EQ(first.closed.text(115), "Nicht gewußt: 1");
    // The second round keeps the sides and asks only the record not known.
    const DialogRecord& second = opened("VOKABELABFRAGE", 1);
    EXPECT_EQ(second.opened.text(104), "house");
    EXPECT_EQ(second.closed.text(113), "Gewußt: 1");
    EXPECT_EQ(readLesson("L1.vwd")[0].side1[0], "Haus"); // never saved
}

// Runs StartQuiz on a lesson put together by hand, without menu or files, so the input must be
// queued before the call. Storing is hidden in the solution dialog, and neither a balance file nor
// a ranking may appear.
TEST_F(QuizTest, QuerbeetWritesNoBalanceAndCannotStoreAnswers) {
    Configuration c = quizConfig();
    c.showRankingList = true;
    hub::Hub hub(ui, clock, programDirectory());
    hub::HubContext& ctx = hub.context();
    ctx.settings.config = c;
    Lesson& lesson = ctx.lesson;
    // Comes after the configuration is set, because it gets its address, and before the records
    // are filled in. They count from 1.
    InitRecords(lesson, &ctx.settings.config, true, false);
    lesson.record(1) = vocabularyRecord("Haus", {"house"});
    lesson.record(2) = vocabularyRecord("Baum", {"tree"});
    for (int i = 1; i <= 2; ++i)
        lesson.record(i).selected = true;
    lesson.recordCount = lesson.loadedCount = 2;
    // With a file name set, a missing L1.vvb means that none was written on purpose of the mode,
    // not for want of a name.
    lesson.currentFileName = dir.file("L1.vwd");

    ui.dialog("ABFRAGERICHTUNG").press(1);
    ui.dialog("VOKABELABFRAGE").type(110, "x").press(1).press(118).type(110, "tree").press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(2);
    hub::StartQuiz(ctx, false, 2);

    EXPECT_EQ(opened("VOKABELABFRAGE").opened.caption, "Vokabeln abfragen im Querbeetmodus");
    EXPECT_FALSE(opened("LOESUNGSDIALOG").opened.visible(102));
    EXPECT_FALSE(opened("LOESUNGSDIALOG").opened.visible(402));
    EXPECT_EQ(opened("BILANZDIALOG").opened.text(101), "Verschiedene im Querbeet-Modus");
    EXPECT_FALSE(dir.exists("L1.vvb"));

    // An empty set has nothing to ask.
    InitRecords(lesson, &ctx.settings.config, true, false);
    lesson.recordCount = lesson.loadedCount = 0;
    hub::StartQuiz(ctx, false, 1);
    // The five dialogs are those of the first run; the second call opened none, and the ranking
    // was not shown in either.
    EXPECT_EQ(ui.dialogs().size(), 5u);
}

// A list far larger than any real one is not read: the user is told, the quiz goes on
// and answers without it.
TEST_F(QuizTest, HugeSynonymListIsLeftOutWithAMessage) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    writeConfig(c);
    // Starts with an entry that would make "ein Auto" right and goes past the limit by the length
    // of that line. If even the beginning were used, no "Unbekannte Antwort" would follow.
    dir.write("voxlern.syn", "Auto = Wagen\r\n" + std::string(synonymFileLimit, '='));
    writeLesson("L1.vwd",
                {vocabularyRecord("ein Auto", {"ein Wagen"}), vocabularyRecord("Baum", {"tree"})});
    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    ui.dialog("VOKABELABFRAGE")
        .type(110, "ein Auto")
        .press(1) // wrong without the list
        .press(118)
        .type(110, "tree")
        .press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(2);
    runHub();
    ASSERT_GE(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Synoymdatei laden");
    EXPECT_NE(ui.messages()[0].text.find("zu groß"), std::string::npos);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_EQ(ui.messages()[1].caption, "Unbekannte Antwort"); // no synonym helped
}

// A missing and an empty lesson are chosen one after the other in a single run. Messages come, but
// no dialog opens; one of them concerns the synonyms, which are on without this test writing a
// list.
TEST_F(QuizTest, MissingOrEmptyLessons) {
    Configuration c = quizConfig();
    c.useSynonyms = true;
    writeConfig(c);
    dir.write("leer.vwd", "");
    ui.menu(201).chooseFile(dir.file("fehlt.vwd"));
    quizLesson("leer.vwd");
    runHub();
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Abfragen", "Synoymdatei laden"}));
    EXPECT_EQ(ui.messages()[1].icon, Icon::Error);
    EXPECT_TRUE(ui.dialogs().empty());
    // at(0) turns a missing request into a failed test rather than an invalid access.
    const ui::FileRequest& request = ui.fileRequests().at(0);
    EXPECT_TRUE(request.open);
    EXPECT_TRUE(request.mustExist);
    EXPECT_EQ(request.filters.size(), 2u); // both formats
}

} // namespace
} // namespace vox::test
