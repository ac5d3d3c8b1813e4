// The duplicate finder: the source lesson, its records one by one, the other
// lessons searched for the shown record's meanings, deleting and saving.
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/DOPPELDIALOG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SUCHZEIGDIALOG.h"
#include "voxlern/search/search_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using Lines = std::vector<std::string>;

// Plays whole sessions of the duplicate finder against small lessons in the test directory and
// then checks what the hub recorded. The constructor writes the lessons, duplicates() queues the
// menu choice and the source file, and each test adds its clicks to the script it gets back.
// Nothing happens before runHub(), so the variables a script fills must outlive that call and are
// compared after it.
class DuplicateTest : public SearchTest {
protected:
    DuplicateTest() {
        LessonRecord haus = vocabulary("Haus", "house");
        haus.side1[1] = "Gebäude";
        writeLesson("QUELLE.VWD", {haus, vocabulary("Baum", "tree"), vocabulary("Maus", "mouse")});
        // Both meanings of record 1 are in record 12: one line.
        writeLesson("TIERE.VWD", lesson(12, {{3, vocabulary("Hausmaus", "house mouse")},
                                             {7, vocabulary("Gebäude", "building")},
                                             {12, vocabulary("HAUS", "house")}}));
        // A lesson of the source's name in another directory is left out too.
        writeLesson("unter/quelle.vwd", {vocabulary("Haus", "house")});
        // The sides are swapped against the source, so this record is a hit only if a term is
        // compared with the opposite side as well.
        writeLesson("unter/WOHNEN.VWD", lesson(2, {{2, vocabulary("house", "Haus")}}));
    }
    // The script comes back unfinished: the caller ends it with cancel and queues an answer to
    // "Speichern", which is asked on closing even if nothing was deleted.
    DialogScript& duplicates() {
        ui.menu(HAUPTMENUE::findDuplicates).chooseFile(dir.file("QUELLE.VWD"));
        return ui.dialog(DOPPELDIALOG::name);
    }
};

TEST_F(DuplicateTest, EachTermsLinesOnceAndNeverTheSourceLesson) {
    struct Case {
        const char* name;
        // Counted from 1. It must not fall from one case to the next, because the loop below only
        // steps forward.
        int record;
        bool matchCase, partWords;
        Lines hits;
    };
    // With case ignored, Haus and house both match record 12 and Gebäude matches record 7. With
    // case kept, HAUS no longer equals Haus, but house still leads to record 12.
    const std::vector<Case> cases = {
        {"whole meanings", 1, false, false, {"TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        // Haus, the first term, finds nothing while the list is still empty: the line
        // is added before Gebäude and house find theirs.
        {"case kept",
         1,
         true,
         false,
         {"Keine Doppeleinträge", "TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        {"part words",
         1,
         false,
         true,
         {"TIERE.VWD, Satz: 003", "TIERE.VWD, Satz: 007", "TIERE.VWD, Satz: 012"}},
        {"no duplicates at all", 2, false, true, {"Keine Doppeleinträge"}},
        {"whole word only inside another", 3, false, false, {"Keine Doppeleinträge"}},
        {"part of another word", 3, false, true, {"TIERE.VWD, Satz: 003"}},
    };
    // Sized before the script is built: takeHits() keeps a reference to its element until
    // runHub(), and a vector that grew later would leave it dangling.
    std::vector<Lines> seen(cases.size());
    DialogScript& script = duplicates();
    int shown = 1;
    // All cases share one dialog, so next is pressed only for the difference: once before the
    // fourth case, once before the fifth, otherwise not at all.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (; shown < cases[i].record; ++shown)
            script.press(DOPPELDIALOG::next);
        // Both boxes are set every time so that no case inherits the one before. takeHits() reads
        // the list by SUCHDIALOG's control, so it relies on DOPPELDIALOG using the same number for
        // its hit list.
        script.check(DOPPELDIALOG::matchCase, cases[i].matchCase)
            .check(DOPPELDIALOG::partWords, cases[i].partWords)
            .press(DOPPELDIALOG::search)
            .run(takeHits(seen[i]));
    }
    script.press(DOPPELDIALOG::cancel);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].hits) << cases[i].name;
    EXPECT_EQ(ui.busyPeriods(), static_cast<int>(cases.size()));
}

TEST_F(DuplicateTest, TheComparisonDirectoryIsChosenInTheList) {
    Lines hits;
    duplicates()
        .doubleClick(DOPPELDIALOG::directoryList, "[unter]")
        .press(DOPPELDIALOG::search)
        .run(takeHits(hits))
        .press(DOPPELDIALOG::cancel);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    const DialogRecord& d = dialog(DOPPELDIALOG::name);
    // quelle.vwd would match too, so the single line also shows that the source's name is
    // recognised in lower case.
    EXPECT_EQ(hits, Lines{"WOHNEN.VWD, Satz: 002"});
    EXPECT_EQ(d.closed.text(DOPPELDIALOG::directoryText), dir.path() + "/unter");
    // The file and the terms are shown while each lesson is read.
    ASSERT_EQ(d.checks.size(), 1u);
    EXPECT_EQ(d.checks[0].text(DOPPELDIALOG::searchedFile), "WOHNEN.VWD");
    EXPECT_EQ(d.checks[0].text(DOPPELDIALOG::searchedTerm), "Haus, Gebäude, house");
    EXPECT_EQ(d.closed.text(DOPPELDIALOG::searchedFile), "");
    EXPECT_EQ(d.closed.text(DOPPELDIALOG::searchedTerm), "");
}

TEST_F(DuplicateTest, RecordsAreSteppedThroughWithBeepsAtTheEnds) {
    std::vector<std::string> status;
    auto take = [&status](ui::Dialog& d) {
        status.push_back(d.text(DOPPELDIALOG::sourceText) + "|" + d.text(DOPPELDIALOG::side1Text1));
    };
    // From record 1, previous beeps and stays. Next leads to 2 and 3, one more next beeps and
    // stays, and previous returns to 2, which gives the four lines and two beeps below. The search
    // on record 1 fills the hit list, so that finding it empty at the end proves something.
    duplicates()
        .press(DOPPELDIALOG::previous)
        .run(take)
        .press(DOPPELDIALOG::search)
        .press(DOPPELDIALOG::next)
        .run(take)
        .press(DOPPELDIALOG::next)
        .press(DOPPELDIALOG::next)
        .run(take)
        .press(DOPPELDIALOG::previous)
        .run(take)
        .press(DOPPELDIALOG::cancel);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    EXPECT_EQ(status, (Lines{"Ausgangsdatei: QUELLE.VWD, Satz 1 von 3|Haus",
                             "Ausgangsdatei: QUELLE.VWD, Satz 2 von 3|Baum",
                             "Ausgangsdatei: QUELLE.VWD, Satz 3 von 3|Maus",
                             "Ausgangsdatei: QUELLE.VWD, Satz 2 von 3|Baum"}));
    EXPECT_EQ(ui.beeps(), 2);
    const DialogRecord& d = dialog(DOPPELDIALOG::name);
    EXPECT_EQ(d.opened.text(DOPPELDIALOG::side1Text2), "Gebäude");
    EXPECT_EQ(d.opened.text(DOPPELDIALOG::side2Text1), "house");
    EXPECT_FALSE(d.opened.checked(DOPPELDIALOG::matchCase));
    EXPECT_FALSE(d.opened.checked(DOPPELDIALOG::partWords));
    EXPECT_TRUE(d.closed.items(DOPPELDIALOG::hitList).empty()); // moving on empties the hits
    EXPECT_EQ(d.helpKeyword, "Doppelte Einträge suchen");
}

TEST_F(DuplicateTest, DeletedRecordsAreSavedOnClose) {
    duplicates()
        .press(DOPPELDIALOG::next)
        .press(DOPPELDIALOG::deleteRecord)
        .press(DOPPELDIALOG::cancel);
    ui.answer("Datensatz löschen", ui::Reply::Yes);
    ui.answer("Speichern", ui::Reply::Yes);
    runHub();
    // Once Baum is deleted, Maus moves up to number 2 and is shown in its place: the position
    // stays and the count falls from 3 to 2.
    EXPECT_EQ(dialog(DOPPELDIALOG::name).closed.text(DOPPELDIALOG::sourceText),
              "Ausgangsdatei: QUELLE.VWD, Satz 2 von 2");
    EXPECT_EQ(dialog(DOPPELDIALOG::name).closed.text(DOPPELDIALOG::side1Text1), "Maus");
    // Compared byte for byte with a lesson built from the two remaining records. The lambda only
    // serves to set the second meaning inside the initializer list.
    EXPECT_EQ(dir.read("QUELLE.VWD"), lessonBytes({[] {
                                                       LessonRecord r = vocabulary("Haus", "house");
                                                       r.side1[1] = "Gebäude";
                                                       return r;
                                                   }(),
                                                   vocabulary("Maus", "mouse")}));
}

TEST_F(DuplicateTest, DoubleClickReadsTheRecordFromItsFile) {
    // The first double click opens the record dialog. The search for Baum then leaves only "Keine
    // Doppeleinträge", and a double click on that line brings the "Datei laden" message, so a
    // single record dialog is scripted.
    duplicates()
        .press(DOPPELDIALOG::search)
        .doubleClick(DOPPELDIALOG::hitList, "TIERE.VWD, Satz: 007")
        .press(DOPPELDIALOG::next)
        .press(DOPPELDIALOG::search)
        .doubleClick(DOPPELDIALOG::hitList, "Keine Doppeleinträge")
        .press(DOPPELDIALOG::cancel);
    ui.dialog(SUCHZEIGDIALOG::name).press(SUCHZEIGDIALOG::ok);
    ui.answer("Speichern", ui::Reply::No);
    runHub();
    EXPECT_EQ(dialog(SUCHZEIGDIALOG::name).opened.text(SUCHZEIGDIALOG::side1Text1), "Gebäude");
    EXPECT_EQ(dialog(SUCHZEIGDIALOG::name).opened.text(SUCHZEIGDIALOG::side2Text1), "building");
    EXPECT_EQ(ui.captions(), (Lines{"Datei laden", "Speichern"}));
}

TEST_F(DuplicateTest, PasswordAndFileTypeComeFirst) {
    Configuration c = knownUser();
    c.password = "Lehrer";
    writeConfig(c);
    // Three tries, none of which reaches the duplicate dialog: the password is cancelled, then a
    // .VWL file is chosen, then the file choice is cancelled. The password dialogs are used up in
    // the order they are queued.
    ui.menu(HAUPTMENUE::findDuplicates);
    ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    ui.menu(HAUPTMENUE::findDuplicates).chooseFile(dir.file("HUNDE.VWL"));
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Lehrer")
        .press(PASSWORTEINGABE::ok);
    ui.menu(HAUPTMENUE::findDuplicates).cancelFile();
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Lehrer")
        .press(PASSWORTEINGABE::ok);
    runHub();
    EXPECT_EQ(ui.layouts(),
              layoutNames({PASSWORTEINGABE::name, PASSWORTEINGABE::name, PASSWORTEINGABE::name}));
    EXPECT_EQ(ui.captions(), Lines{"Dateiwahl"});
    // Two requests for three tries, as a cancelled password ends the first one before a file is
    // asked for. It is an ASSERT because the next lines index the list.
    ASSERT_EQ(ui.fileRequests().size(), 2u);
    EXPECT_TRUE(ui.fileRequests()[0].open);
    EXPECT_TRUE(ui.fileRequests()[0].mustExist);
}

} // namespace
} // namespace vox::test
