// Searching lessons (401) and cloze texts (402): the rules of the settings, the hit
// lines, the directory, the found record and the editor started on a cloze text.
#include "search_fixture.h"

namespace vox::test {
namespace {

using Lines = std::vector<std::string>;

// Covers the lesson search of menu 401 with two lessons that the constructor writes before each
// test. A test queues its clicks on SUCHDIALOG by control number, runHub() plays them, and the
// results come from two places: lists taken by lambdas while the dialog was open, and the
// snapshots that dialog() returns afterwards.
class LessonSearchTest : public SearchTest {
protected:
    LessonSearchTest() {
        LessonRecord question = vocabulary("Maus", "mouse");
        question.question = "Haus oder Maus?";
        // The places of "Haus" are kept apart on purpose: words that contain it in 1 and 3, the
        // hint in 2, the question in 4, whole texts in 5 and 7. Number 6 keeps its filler. A new
        // match in any of them would shift the expected lists below.
        writeLesson("HAUS.VWD", lesson(7, {{1, vocabulary("Haustür", "front door")},
                                           {2, vocabulary("Tisch", "table", "Haus")},
                                           {3, vocabulary("Rathaus", "town hall")},
                                           {4, question},
                                           {5, vocabulary("Baum", "Haus")},
                                           {7, vocabulary("haus", "house")}}));
        writeLesson("TIERE.VWD", lesson(120, {{120, vocabulary("Hausmaus", "house mouse")}}));
    }
};

TEST_F(LessonSearchTest, SettingsDecideTheHits) {
    struct Case {
        const char* term;
        // The order matters, since the cases give these values by position and all four have the
        // same type.
        bool matchCase, inQuestions, inHints, partWords;
        Lines hits;
    };
    // Without part words a text must equal the term as a whole. "haus oder maus?" therefore finds
    // the question of record 4 with part words off, while "oder" needs them on.
    const std::vector<Case> cases = {
        // Part words find Haustür and Rathaus; the hint counts with part words only.
        {"haus",
         false,
         false,
         true,
         true,
         {"HAUS.VWD, Satz: 001", "HAUS.VWD, Satz: 002", "HAUS.VWD, Satz: 003",
          "HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007", "TIERE.VWD, Satz: 120"}},
        {"haus",
         false,
         false,
         false,
         true,
         {"HAUS.VWD, Satz: 001", "HAUS.VWD, Satz: 003", "HAUS.VWD, Satz: 005",
          "HAUS.VWD, Satz: 007", "TIERE.VWD, Satz: 120"}},
        // Whole texts: only haus and Haus, never the hint "Haus".
        {"haus", false, false, true, false, {"HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007"}},
        {"Haus", true, false, false, false, {"HAUS.VWD, Satz: 005"}},
        {"haus", true, false, true, true, {"HAUS.VWD, Satz: 003", "HAUS.VWD, Satz: 007"}},
        // The question only when asked for.
        {"oder", false, false, true, true, {"Nichts gefunden"}},
        {"oder", false, true, true, true, {"HAUS.VWD, Satz: 004"}},
        {"haus oder maus?", false, true, false, false, {"HAUS.VWD, Satz: 004"}},
        {"Zebra", false, true, true, true, {"Nichts gefunden"}},
    };
    std::vector<Lines> seen(cases.size());
    // Filled through the captured vector and a copied index, because elements of a vector<bool>
    // cannot be captured as bool references and the loop variable is gone when the script is
    // played.
    std::vector<bool> hintBox(cases.size());
    ui.menu(401);
    DialogScript& script = ui.dialog("SUCHDIALOG");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // All four boxes are set anew for each case, as the dialog stays open and the search
        // itself may switch off 106.
        script.check(104, c.matchCase)
            .check(103, c.inQuestions)
            .check(106, c.inHints)
            .check(102, c.partWords)
            .type(101, c.term)
            .press(1)
            .run(takeHits(seen[i]))
            .run([&hintBox, i](ui::Dialog& d) { hintBox[i] = d.isChecked(106); });
    }
    script.press(2);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i], cases[i].hits);
        // Without part words the hint box is switched off by the search.
        EXPECT_EQ(hintBox[i], cases[i].inHints && cases[i].partWords);
    }
    // Searches that find nothing say so in the hit list and not in a message box.
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LessonSearchTest, OpensWithItsSettingsAndShowsEachFileWhileSearching) {
    ui.menu(401);
    ui.dialog("SUCHDIALOG").type(101, "haus").press(1).press(2);
    runHub();
    const DialogRecord& d = dialog("SUCHDIALOG");
    EXPECT_EQ(d.opened.caption, "Eintrag suchen");
    EXPECT_TRUE(d.opened.checked(102));
    EXPECT_TRUE(d.opened.checked(106));
    EXPECT_FALSE(d.opened.checked(103));
    EXPECT_FALSE(d.opened.checked(104));
    EXPECT_EQ(d.opened.text(108), dir.path());
    // The dialog opens with the focus on the term, so that it can be typed at once.
    EXPECT_EQ(d.focus, 101);
    EXPECT_EQ(d.helpKeyword, "Suchen in Lektionen");
    // Each file is shown while it is searched, and nothing after.
    ASSERT_EQ(d.checks.size(), 2u);
    EXPECT_EQ(d.checks[0].text(123), "HAUS.VWD");
    EXPECT_EQ(d.checks[1].text(123), "TIERE.VWD");
    EXPECT_EQ(d.closed.text(123), "");
    // Both files belong to a single busy period, and it has ended by the time the hub returns.
    EXPECT_EQ(ui.busyPeriods(), 1);
    EXPECT_FALSE(ui.busy());
}

TEST_F(LessonSearchTest, AStoppedSearchKeepsWhatItFound) {
    Lines hits;
    ui.menu(401);
    // The stops are set before the searches they interrupt: the first at the second file, the only
    // one that contains "hausmaus", the second at the first file. The list is therefore empty both
    // times.
    ui.dialog("SUCHDIALOG")
        .type(101, "hausmaus")
        .stopDuringNext(2)
        .press(1)
        .run(takeHits(hits))
        .type(101, "zebra")
        .stopDuringNext(1)
        .press(1)
        .press(2);
    runHub();
    // TIERE.VWD, the second file, was not read; no "Nichts gefunden" either.
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(dialog("SUCHDIALOG").closed.items(105).empty());
}

TEST_F(LessonSearchTest, DoubleClickShowsTheFoundRecord) {
    writeLesson("Ein ziemlich langer Lektionsname.vwd",
                lesson(3, {{3, vocabulary("Gartenhaus", "shed", "im Garten\r\nhinten")}}));
    ui.menu(401);
    // The double click needs the exact text of a line now in the list, here the full file name and
    // the number padded to three digits. After the search for "zebra" the only line left is the
    // one for no hits.
    ui.dialog("SUCHDIALOG")
        .type(101, "gartenhaus")
        .press(1)
        .doubleClick(105, "Ein ziemlich langer Lektionsname.vwd, Satz: 003")
        .type(101, "zebra")
        .press(1)
        .doubleClick(105, "Nichts gefunden")
        .press(2);
    ui.dialog("SUCHZEIGDIALOG").press(1);
    runHub();
    const DialogRecord& shown = dialog("SUCHZEIGDIALOG");
    EXPECT_EQ(shown.opened.caption, "Gefundener Datensatz");
    // In SUCHZEIGDIALOG 101, 102, 107 and 112 are texts of the record; the same numbers are other
    // controls in SUCHDIALOG.
    EXPECT_EQ(shown.opened.text(101), "Frage");
    EXPECT_EQ(shown.opened.text(102), "Gartenhaus");
    EXPECT_EQ(shown.opened.text(107), "shed");
    EXPECT_EQ(shown.opened.text(112), "im Garten\r\nhinten");
    // "Nichts gefunden" is no record.
    ASSERT_EQ(ui.captions(), Lines{"Datei laden"});
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.layouts(), (Lines{"SUCHDIALOG", "SUCHZEIGDIALOG"}));
}

TEST_F(LessonSearchTest, DamagedLessonsAreReportedAndTheSearchGoesOn) {
    // Only record 1 has the term, and the cut leaves it whole, so A.VWD still gives a hit after
    // its error message.
    std::string cut = lessonBytes(lesson(2, {{1, vocabulary("Haus", "house")}}));
    cut.resize(cut.size() - 20); // ends inside record 2
    dir.write("A.VWD", cut);
    // The match is put in record 301 on purpose: the limit is 300, so it must not appear among the
    // hits.
    writeLesson("B.VWD", lesson(301, {{301, vocabulary("Haus", "house")}}));
    ui.menu(401);
    // Switching off 102 limits the search to whole texts, which leaves records 5 and 7 of HAUS.VWD
    // and nothing from TIERE.VWD.
    ui.dialog("SUCHDIALOG").type(101, "haus").check(102, false).press(1).press(2);
    runHub();
    EXPECT_EQ(ui.captions(), (Lines{"Datei laden", "Zu viele Datensätze"}));
    // What could be read is searched; records after the 300th are not.
    EXPECT_EQ(dialog("SUCHDIALOG").closed.items(105),
              (Lines{"A.VWD, Satz: 001", "HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007"}));
}

TEST_F(LessonSearchTest, TheDirectoryListChangesTheSearchedDirectory) {
    writeLesson("unter/KATZE.VWD", lesson(2, {{2, vocabulary("Katzenhaus", "cat house")}}));
    ui.menu(401);
    ui.dialog("SUCHDIALOG").doubleClick(107, "[unter]").type(101, "haus").press(1).press(2);
    runHub();
    const DialogRecord& d = dialog("SUCHDIALOG");
    EXPECT_EQ(d.closed.text(108), dir.path() + "/unter");
    // The new directory has no subdirectories, so the list holds only the entry that leads back.
    EXPECT_EQ(d.closed.items(107), Lines{"[..]"});
    // Only the chosen directory is searched: HAUS.VWD in the directory above would have matched
    // too.
    EXPECT_EQ(d.closed.items(105), Lines{"KATZE.VWD, Satz: 002"});
}

TEST_F(LessonSearchTest, AnEmptyTermSearchesNothing) {
    dir.write("HUNDE.VWL", "Der Hund bellt.");
    std::vector<Lines> hits(3);
    std::vector<int> focus;
    auto takeFocus = [&focus](ui::Dialog& d) { focus.push_back(d.focusedControl()); };
    ui.menu(401);
    // Each empty search starts with the focus on a check box, so that its jump back to 101 can be
    // seen. The search for "haus" between them leaves six lines, which the next empty search must
    // not clear.
    ui.dialog("SUCHDIALOG")
        .type(101, "")
        .focus(104)
        .press(1)
        .run(takeHits(hits[0]))
        .run(takeFocus)
        .type(101, "haus")
        .press(1)
        .type(101, "")
        .focus(102)
        .press(1)
        .run(takeHits(hits[1]))
        .run(takeFocus)
        .press(2);
    ui.menu(402);
    // The same check for the cloze search, whose term is left as it is on opening. HUNDE.VWL
    // exists, so the empty list is not due to a lack of files.
    ui.dialog("SUCHDIALOG").focus(104).press(1).run(takeHits(hits[2])).run(takeFocus).press(2);
    runHub();
    // No file was read for the empty term; the hits of the search before stay.
    EXPECT_TRUE(hits[0].empty());
    EXPECT_EQ(hits[1].size(), 6u);
    EXPECT_TRUE(hits[2].empty());
    EXPECT_EQ(focus, (std::vector<int>{101, 101, 101}));
    EXPECT_EQ(ui.beeps(), 3);
    // Only the search for "haus" was busy. The three empty ones were turned away with a beep
    // before any file was opened.
    EXPECT_EQ(ui.busyPeriods(), 1);
    EXPECT_TRUE(ui.messages().empty());
}

// Prepares two cloze texts for menu 402, one of them with a NUL in the middle. Such a text counts
// as a whole, so its hit line is the file name alone.
class ClozeSearchTest : public SearchTest {
protected:
    ClozeSearchTest() {
        dir.write("HUNDE.VWL", "Der Hund bellt.\r\nEr hat eine @____________________#0001@.");
        // The explicit length of 23 keeps the part behind the NUL: 9 characters before it, the NUL
        // itself and 13 after it.
        dir.write("KATZE.VWL", std::string("Die Katze\0Hund dahinter", 23));
    }
};

TEST_F(ClozeSearchTest, TheTermIsFoundAnywhereInTheText) {
    struct Case {
        const char* term;
        bool matchCase;
        Lines hits;
    };
    // "hund" does not find KATZE.VWL although the file contains Hund, because that word comes
    // after the NUL.
    const std::vector<Case> cases = {
        {"hund", false, {"HUNDE.VWL"}},           {"hund", true, {"Nichts gefunden"}},
        {"Hund b", true, {"HUNDE.VWL"}},          {"katze", false, {"KATZE.VWL"}},
        {"dahinter", false, {"Nichts gefunden"}}, // behind a NUL the text has ended
    };
    std::vector<Lines> seen(cases.size());
    ui.menu(402);
    DialogScript& script = ui.dialog("SUCHDIALOG");
    for (std::size_t i = 0; i < cases.size(); ++i)
        script.check(104, cases[i].matchCase)
            .type(101, cases[i].term)
            .press(1)
            .run(takeHits(seen[i]));
    script.press(2);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].hits) << i;
    const DialogRecord& d = dialog("SUCHDIALOG");
    // The settings for part words, questions and hints apply to lessons only and are hidden here.
    // Case, 104, remains.
    for (int box : {102, 103, 106})
        EXPECT_FALSE(d.opened.visible(box)) << box;
    EXPECT_TRUE(d.opened.visible(104));
}

TEST_F(ClozeSearchTest, DoubleClickStartsTheEditorAfterThePassword) {
    Configuration c = knownUser();
    c.password = "Lehrer";
    writeConfig(c);
    ui.menu(402);
    // The line is double-clicked twice, and each time the password is asked before the editor
    // starts.
    ui.dialog("SUCHDIALOG")
        .type(101, "hund")
        .press(1)
        .doubleClick(105, "HUNDE.VWL")
        .doubleClick(105, "HUNDE.VWL")
        .press(2);
    // The first password dialog stays open after the wrong entry and is then cancelled. The second
    // gets the right one.
    ui.dialog("PASSWORTEINGABE").type(101, "falsch").press(1).press(2);
    ui.dialog("PASSWORTEINGABE").type(101, "Lehrer").press(1);
    runHub();
    // Exactly one start: neither the wrong password nor the cancel may open the editor.
    ASSERT_EQ(ui.startedPrograms().size(), 1u);
    EXPECT_EQ(ui.startedPrograms()[0].executable, programDirectory() + "GAPEDIT.EXE");
    EXPECT_EQ(ui.startedPrograms()[0].arguments, (Lines{"HUNDE.VWL", programDirectory()}));
}

} // namespace
} // namespace vox::test
