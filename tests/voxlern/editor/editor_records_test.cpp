// The lesson editor's records: browsing, appending, deleting, marking and what
// happens when the editing ends.
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "shared/lesson_io.h"
#include "voxlern/editor/editor_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// Compared byte for byte with the message shown. The pieces are joined without a separator, so the
// blank at the end of a piece belongs to the text.
constexpr std::string_view incompleteLast =
    "Es existiert bereits ein Datensatz am Ende dieser Lektion, der noch nicht vollständig "
    "ausgefüllt ist. Bitte wechseln Sie dort hin (mit <Alt> - <l>) und füllen diesen Datensatz "
    "komplett aus.";

// The script is queued first and played by runHub(). The lambdas given to run() look at the dialog
// in mid-script, while closed holds what it showed when it ended.
TEST_F(EditorTest, BrowsingBeepsAtBothEndsAndChangesNothing) {
    writeLesson("l.vwd", numbered(3));
    edit("l.vwd")
        .press(VOKABELDIALOG::previous) // before the first: beep
        .press(VOKABELDIALOG::next)
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::side1Text1), "w2"); })
        .press(VOKABELDIALOG::last)
        .press(VOKABELDIALOG::next) // after the last: beep
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 3 von 3"); })
        .press(VOKABELDIALOG::first)
        .press(VOKABELDIALOG::endButton);
    runHub();
    // One beep for previous on record 1, one for next on record 3; the moves between records are
    // silent.
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::side1Text1), "w1");
    EXPECT_TRUE(ui.messages().empty()); // unchanged: not saved
}

// Record 1 is shown and complete, yet appending is judged by record 3. Its second solution is
// filled and its first is empty, which still counts as incomplete.
TEST_F(EditorTest, AppendingNeedsAFirstSolutionInTheLastRecordWhicheverIsShown) {
    std::vector<LessonRecord> records = numbered(3);
    records[2].side2[0].clear();
    records[2].side2[1] = "later solution"; // only the first one counts
    writeLesson("l.vwd", records);
    edit("l.vwd").press(VOKABELDIALOG::appendButton).press(VOKABELDIALOG::endButton);
    runHub();
    // ASSERT leaves the test here, so [0] is not reached with an empty list. The count of one also
    // shows that a refused append is no change: a save question would be a second message.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Hinweis");
    EXPECT_EQ(ui.messages()[0].text, incompleteLast);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), status(1, 3));
}

// Appending is refused at 300 records. The last record is complete here, so the full lesson is the
// reason for the message, and record 2 stays shown.
TEST_F(EditorTest, FullLessonRefusesAppendingWhicheverRecordIsShown) {
    writeLesson("voll.vwd", numbered(300));
    edit("voll.vwd")
        .press(VOKABELDIALOG::next)
        .press(VOKABELDIALOG::appendButton)
        .press(VOKABELDIALOG::endButton);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Problem");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), status(2, 300));
}

// Record 1 is shown when the menu command comes, but the new record takes its question from record
// 2, the last one. The verb mark of record 2 is not taken along.
TEST_F(EditorTest, AppendFromTheMenuCopiesTheLastQuestionAndClearsTheVerbBox) {
    std::vector<LessonRecord> records = numbered(2);
    records[1].question = "Wie heißt das Verb?";
    records[1].isVerb = true;
    writeLesson("l.vwd", records);
    edit("l.vwd")
        .menu(EINGABEMENUE::append)
        .type(VOKABELDIALOG::side1Text1, "x")
        .type(VOKABELDIALOG::side2Text1, "y")
        .menu(EINGABEMENUE::end);
    ui.answer("Speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::question), "Wie heißt das Verb?");
    EXPECT_FALSE(editor().closed.checked(VOKABELDIALOG::verb));
    std::vector<std::string> lines = dir.lines("l.vwd");
    // A record fills 18 lines if its hint has no line break, so 54 lines are three records. The
    // third starts at index 36 with its question; its verb mark is 12 lines on, at 48.
    ASSERT_EQ(lines.size(), 54u);
    EXPECT_EQ(lines[36], "Wie heißt das Verb?");
    EXPECT_EQ(lines[48], "0");
}

// Record 2 of 3 goes, and record 3 moves up into its place and is shown. Two questions come up in
// this order: the confirmation at deleteRecord, then the save question at endButton.
TEST_F(EditorTest, DeletingRemovesTheShownRecordAndSavesAtTheEnd) {
    writeLesson("l.vwd", numbered(3));
    edit("l.vwd")
        .press(VOKABELDIALOG::next)
        .press(VOKABELDIALOG::deleteRecord)
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(VOKABELDIALOG::side1Text1), "w3");
            EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 2 von 2");
        })
        .press(VOKABELDIALOG::endButton);
    ui.answer("Datensatz löschen", Reply::Yes).answer("Speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(ui.messages().at(0).text, "Möchten Sie diesen Eintrag wirklich löschen ?");
    EXPECT_TRUE(ui.messages().at(0).beep); // withHints is on
    std::vector<LessonRecord> expected = numbered(3);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(dir.read("l.vwd"), lessonBytes(expected));
}

// With no record after the deleted one, the editor steps back: 3 of 3 becomes 2 of 2. The beep of
// the confirmation depends on withHints, so the configuration is written before runHub() starts.
TEST_F(EditorTest, DeletingTheLastRecordShowsTheOneBeforeWithoutHintsNoBeep) {
    Configuration c = knownUser();
    c.withHints = false;
    writeConfig(c);
    writeLesson("l.vwd", numbered(3));
    edit("l.vwd")
        .press(VOKABELDIALOG::last)
        .press(VOKABELDIALOG::deleteRecord)
        .press(VOKABELDIALOG::endButton);
    ui.answer("Datensatz löschen", Reply::Yes).answer("Speichern", Reply::No);
    runHub();
    EXPECT_FALSE(ui.messages().at(0).beep);
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::status), status(2, 2));
    EXPECT_EQ(editor().closed.text(VOKABELDIALOG::side1Text1), "w2");
    EXPECT_EQ(dir.read("l.vwd"), lessonBytes(numbered(3))); // No at the end keeps the file
}

// Two changes are at stake: the text in record 1, stored by moving on, and the text in record 2,
// still just in the dialog field when the deletion is called off. Both must reach the file.
TEST_F(EditorTest, DeleteAnsweredNoKeepsEarlierAndTypedChanges) {
    writeLesson("l.vwd", numbered(2));
    edit("l.vwd")
        .type(VOKABELDIALOG::side2Text2, "earlier")
        .press(VOKABELDIALOG::next)                    // stored: the lesson is changed
        .type(VOKABELDIALOG::side2Text2, "just typed") // not stored yet
        .press(VOKABELDIALOG::deleteRecord)
        .press(VOKABELDIALOG::endButton);
    ui.answer("Datensatz löschen", Reply::No).answer("Speichern", Reply::Yes);
    runHub();
    std::vector<LessonRecord> expected = numbered(2);
    // The controls count from 1 and the arrays from 0, so side2Text2 is side2[1].
    expected[0].side2[1] = "earlier";
    expected[1].side2[1] = "just typed";
    EXPECT_EQ(dir.read("l.vwd"), lessonBytes(expected));
}

// A new lesson starts with a single record, and deleting it would leave none. Ending the untouched
// lesson adds no second message.
TEST_F(EditorTest, TheOnlyRecordCannotBeDeleted) {
    ui.menu(HAUPTMENUE::newVocabularyLesson).chooseFile(dir.file("neu.vwd"));
    ui.dialog(VOKABELDIALOG::name)
        .press(VOKABELDIALOG::deleteRecord)
        .press(VOKABELDIALOG::endButton);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Datensatz löschen");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
}

// Record 3 is marked after two steps forward, 8 is marked and cleared, 7 is marked after one step
// back. On ending, 3 and 7 go behind the record that ziel.vwd already has.
TEST_F(EditorTest, MarkedRecordsAreAppendedToAnotherLessonWithoutSavingThisOne) {
    writeLesson("l.vwd", numbered(8));
    writeLesson("ziel.vwd", {vocabulary("alt", "old")});
    edit("l.vwd")
        .press(VOKABELDIALOG::next)
        .press(VOKABELDIALOG::next)
        .press(VOKABELDIALOG::mark)
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(VOKABELDIALOG::status), "Satz 3 von 8      SATZ IST MARKIERT");
        })
        .press(VOKABELDIALOG::last)
        .press(VOKABELDIALOG::mark) // marked and unmarked again
        .press(VOKABELDIALOG::mark)
        .press(VOKABELDIALOG::previous)
        .press(VOKABELDIALOG::mark)
        .press(VOKABELDIALOG::endButton);
    ui.answer("Datensätze übernehmen", Reply::Yes).chooseFile(dir.file("ziel.vwd"));
    runHub();
    // One message in all: a mark is no change to the lesson, so no save question follows.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
    EXPECT_EQ(ui.messages()[0].text, "Sie haben einige Datensätze dieser Datei markiert und "
                                     "könnten diese nun in eine eigene Datei schreiben. Möchten "
                                     "Sie das ?");
    // Request 0 opened the lesson, request 1 asks for the target. It must not warn about
    // overwriting, because an existing target is appended to and keeps its records.
    EXPECT_FALSE(ui.fileRequests().at(1).open);
    EXPECT_FALSE(ui.fileRequests().at(1).overwritePrompt);
    std::vector<LessonRecord> all = numbered(8);
    EXPECT_EQ(dir.read("ziel.vwd"), lessonBytes({vocabulary("alt", "old"), all[2], all[6]}));
    EXPECT_EQ(dir.read("l.vwd"), lessonBytes(all));
}

// The sessions differ in how the offer ends: a new file name, a cancelled file dialog, No. Scripts
// and answers are used up in the order queued, so the pairs must stay together.
TEST_F(EditorTest, MarkedRecordsIntoANewFileOrNowhere) {
    writeLesson("l.vwd", numbered(3));
    edit("l.vwd").press(VOKABELDIALOG::mark).press(VOKABELDIALOG::endButton);
    ui.answer("Datensätze übernehmen", Reply::Yes).chooseFile(dir.file("neu.vwd"));
    edit("l.vwd").press(VOKABELDIALOG::mark).press(VOKABELDIALOG::endButton);
    ui.answer("Datensätze übernehmen", Reply::Yes).cancelFile();
    edit("l.vwd").press(VOKABELDIALOG::mark).press(VOKABELDIALOG::endButton);
    ui.answer("Datensätze übernehmen", Reply::No);
    runHub();
    EXPECT_EQ(dir.read("neu.vwd"), lessonBytes(numbered(1)));
    // The whole directory is compared, so a file left behind by the cancelled or the declined
    // session would show up as an extra entry.
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"VOXLERN.SDZ", "l.vwd", "neu.vwd", "voxlern.cfg"}));
}

// Appending leaves an empty record 2. Ending drops it before counting, so one record is left and
// an error takes the place of the save question. That is why no answer is queued.
TEST_F(EditorTest, EndingDropsAnEmptyLastRecordAndRefusesALessonOfOne) {
    ui.menu(HAUPTMENUE::newVocabularyLesson).chooseFile(dir.file("neu.vwd"));
    ui.dialog(VOKABELDIALOG::name)
        .type(VOKABELDIALOG::side1Text1, "Haus")
        .type(VOKABELDIALOG::side2Text1, "house")
        .press(VOKABELDIALOG::appendButton)
        .press(VOKABELDIALOG::endButton);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Speichern");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_FALSE(dir.exists("neu.vwd"));
}

// The index of the verb mark follows from the record layout: question at 0, first side at 1 to 5,
// second side at 6 to 10, hint at 11, verb mark at 12.
TEST_F(EditorTest, CheckingTheVerbBoxAloneIsAChange) {
    writeLesson("l.vwd", numbered(2));
    edit("l.vwd").check(VOKABELDIALOG::verb).press(VOKABELDIALOG::endButton);
    ui.answer("Speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(dir.lines("l.vwd").at(12), "1");
}

} // namespace
} // namespace vox::test
