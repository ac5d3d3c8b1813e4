// The duplicate finder (403): the source lesson, its records one by one, the other
// lessons searched for the shown record's meanings, deleting and saving.
#include "search_fixture.h"

namespace vox::test {
namespace {

using Lines = std::vector<std::string>;

// Drives the duplicate finder through menu 403 with lessons written by the constructor.
// duplicates() queues the menu, the source file and the dialog, the tests append clicks by control
// number, and runHub() plays it all. A control number holds for one dialog only: 107 is the
// directory list here and a text of the record in SUCHZEIGDIALOG.
class DuplicateTest : public SearchTest {
protected:
    DuplicateTest() {
        LessonRecord haus = vocabulary("Haus", "house");
        haus.side1[1] = "Gebäude";
        // Record 2 has no match in TIERE.VWD, and record 3 has one only inside the longer texts of
        // Hausmaus, so the two separate "no duplicate" from "part words only".
        writeLesson("QUELLE.VWD", {haus, vocabulary("Baum", "tree"), vocabulary("Maus", "mouse")});
        // Both meanings of record 1 are in record 12: one line.
        writeLesson("TIERE.VWD", lesson(12, {{3, vocabulary("Hausmaus", "house mouse")},
                                             {7, vocabulary("Gebäude", "building")},
                                             {12, vocabulary("HAUS", "house")}}));
        // A lesson of the source's name in another directory is left out too.
        writeLesson("unter/quelle.vwd", {vocabulary("Haus", "house")});
        writeLesson("unter/WOHNEN.VWD", lesson(2, {{2, vocabulary("house", "Haus")}}));
    }
    // Callers finish the script with press(2) and queue an answer for "Speichern", since closing
    // asks that even without a change.
    DialogScript& duplicates() {
        ui.menu(403).chooseFile(dir.file("QUELLE.VWD"));
        return ui.dialog("DOPPELDIALOG");
    }
};

TEST_F(DuplicateTest, EachTermsLinesOnceAndNeverTheSourceLesson) {
    struct Case {
        int record;
        bool matchCase, partWords;
        Lines hits;
    };
    // The records must be in rising order, as the loop only steps forward. Part words add record 3
    // to the hits of record 1, because Haus is inside Hausmaus.
    const std::vector<Case> cases = {
        {1, false, false, {"TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        // Haus, the first term, finds nothing while the list is still empty: the line
        // is added before Gebäude and house find theirs.
        {1, true, false, {"Keine Doppeleinträge", "TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        {1, false, true, {"TIERE.VWD, Satz: 003", "TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        {2, false, true, {"Keine Doppeleinträge"}},
        {3, false, false, {"Keine Doppeleinträge"}},
        {3, false, true, {"TIERE.VWD, Satz: 003"}},
    };
    // Full size from the start, because the script holds references to the elements until it is
    // played.
    std::vector<Lines> seen(cases.size());
    DialogScript& script = duplicates();
    int shown = 1;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // 116 steps one record on. The dialog opens on record 1, so the first three cases need no
        // step, and the fourth and fifth need one each.
        for (; shown < cases[i].record; ++shown)
            script.press(116);
        script.check(104, cases[i].matchCase)
            .check(106, cases[i].partWords)
            .press(1)
            .run(takeHits(seen[i]));
    }
    script.press(2);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].hits) << i;
    EXPECT_EQ(ui.busyPeriods(), static_cast<int>(cases.size()));
}

TEST_F(DuplicateTest, TheComparisonDirectoryIsChosenInTheList) {
    Lines hits;
    duplicates().doubleClick(107, "[unter]").press(1).run(takeHits(hits)).press(2);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    const DialogRecord& d = dialog("DOPPELDIALOG");
    // WOHNEN.VWD has Haus and house on opposite sides from the source, and its record 2 is still a
    // hit. quelle.vwd would match as well but is passed over.
    EXPECT_EQ(hits, Lines{"WOHNEN.VWD, Satz: 002"});
    EXPECT_EQ(d.closed.text(108), dir.path() + "/unter");
    // The file and the terms are shown while each lesson is read.
    ASSERT_EQ(d.checks.size(), 1u);
    EXPECT_EQ(d.checks[0].text(123), "WOHNEN.VWD");
    EXPECT_EQ(d.checks[0].text(124), "Haus, Gebäude, house");
    EXPECT_EQ(d.closed.text(123), "");
    EXPECT_EQ(d.closed.text(124), "");
}

TEST_F(DuplicateTest, RecordsAreSteppedThroughWithBeepsAtTheEnds) {
    std::vector<std::string> status;
    auto take = [&status](ui::Dialog& d) { status.push_back(d.text(121) + "|" + d.text(111)); };
    // 117 steps back and 116 forward. The step back from record 1 and the second of the two steps
    // in a row, taken from record 3, cannot move and beep instead, so the records seen are 1, 2, 3
    // and 2.
    duplicates()
        .press(117)
        .run(take)
        .press(1)
        .press(116)
        .run(take)
        .press(116)
        .press(116)
        .run(take)
        .press(117)
        .run(take)
        .press(2);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    EXPECT_EQ(status, (Lines{"Ausgangsdatei: QUELLE.VWD, Satz 1 von 3|Haus",
                             "Ausgangsdatei: QUELLE.VWD, Satz 2 von 3|Baum",
                             "Ausgangsdatei: QUELLE.VWD, Satz 3 von 3|Maus",
                             "Ausgangsdatei: QUELLE.VWD, Satz 2 von 3|Baum"}));
    EXPECT_EQ(ui.beeps(), 2);
    const DialogRecord& d = dialog("DOPPELDIALOG");
    EXPECT_EQ(d.opened.text(112), "Gebäude");
    EXPECT_EQ(d.opened.text(216), "house");
    EXPECT_FALSE(d.opened.checked(104));
    EXPECT_FALSE(d.opened.checked(106));
    EXPECT_TRUE(d.closed.items(105).empty()); // moving on empties the hits
    EXPECT_EQ(d.helpKeyword, "Doppelte Einträge suchen");
}

TEST_F(DuplicateTest, DeletedRecordsAreSavedOnClose) {
    duplicates().press(116).press(103).press(2);
    ui.answer("Datensatz löschen", ui::Reply::Yes);
    ui.answer("Speichern", ui::Reply::Yes);
    runHub();
    // The record after the deleted one takes over its number and is shown: Maus was 3 of 3 and is
    // now 2 of 2.
    EXPECT_EQ(dialog("DOPPELDIALOG").closed.text(121), "Ausgangsdatei: QUELLE.VWD, Satz 2 von 2");
    EXPECT_EQ(dialog("DOPPELDIALOG").closed.text(111), "Maus");
    // The whole file is compared, so the second meaning of record 1 must also have survived the
    // saving.
    EXPECT_EQ(dir.read("QUELLE.VWD"), lessonBytes({[] {
                                                       LessonRecord r = vocabulary("Haus", "house");
                                                       r.side1[1] = "Gebäude";
                                                       return r;
                                                   }(),
                                                   vocabulary("Maus", "mouse")}));
}

TEST_F(DuplicateTest, DoubleClickReadsTheRecordFromItsFile) {
    // The two double clicks differ in their line: the first names a record and opens
    // SUCHZEIGDIALOG, the second is the line for no duplicates and only brings the "Datei laden"
    // message.
    duplicates()
        .press(1)
        .doubleClick(105, "TIERE.VWD, Satz: 007")
        .press(116)
        .press(1)
        .doubleClick(105, "Keine Doppeleinträge")
        .press(2);
    ui.dialog("SUCHZEIGDIALOG").press(1);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    EXPECT_EQ(dialog("SUCHZEIGDIALOG").opened.text(102), "Gebäude");
    EXPECT_EQ(dialog("SUCHZEIGDIALOG").opened.text(107), "building");
    EXPECT_EQ(ui.captions(), (Lines{"Datei laden", "Speichern"}));
}

TEST_F(DuplicateTest, PasswordAndFileTypeComeFirst) {
    Configuration c = knownUser();
    c.password = "Lehrer";
    writeConfig(c);
    ui.menu(403);
    ui.dialog("PASSWORTEINGABE").press(2);
    // The right password leads on to the file choice, but a .VWL file is refused with the
    // "Dateiwahl" message and no duplicate dialog opens.
    ui.menu(403).chooseFile(dir.file("HUNDE.VWL"));
    ui.dialog("PASSWORTEINGABE").type(101, "Lehrer").press(1);
    ui.menu(403).cancelFile();
    ui.dialog("PASSWORTEINGABE").type(101, "Lehrer").press(1);
    runHub();
    EXPECT_EQ(ui.layouts(), (Lines{"PASSWORTEINGABE", "PASSWORTEINGABE", "PASSWORTEINGABE"}));
    EXPECT_EQ(ui.captions(), Lines{"Dateiwahl"});
    // The first of the three tries ended at the password, so a file was asked for only twice.
    ASSERT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_TRUE(ui.fileRequests()[0].open);
    EXPECT_TRUE(ui.fileRequests()[0].mustExist);
}

} // namespace
} // namespace vox::test
