// Searching lessons and cloze texts: the rules of the settings, the hit
// lines, the directory, the found record and the editor started on a cloze text.
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SUCHDIALOG.h"
#include "layout/voxlern/SUCHZEIGDIALOG.h"
#include "voxlern/search/search_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using Lines = std::vector<std::string>;

// Runs the lesson search over two lessons whose records differ in where and how they contain
// "Haus", so that the hit lines tell which texts a setting lets in. Each test queues the menu
// choice and a script for SUCHDIALOG, plays them with runHub(), and then compares the hits taken
// on the way with the snapshots of the opened and closed dialog.
class LessonSearchTest : public SearchTest {
protected:
    LessonSearchTest() {
        LessonRecord question = vocabulary("Maus", "mouse");
        question.question = "Haus oder Maus?";
        // Each record holds the term in one way: 1 at the start of a longer word, 2 in the hint
        // only, 3 in lower case at the end of a word, 4 in the question only, 5 as a whole text on
        // side 2, 7 as a whole text in lower case. Record 6 stays a filler without a match.
        // Changing one of them changes the hits of several tests.
        writeLesson("HAUS.VWD", lesson(7, {{1, vocabulary("Haustür", "front door")},
                                           {2, vocabulary("Tisch", "table", "Haus")},
                                           {3, vocabulary("Rathaus", "town hall")},
                                           {4, question},
                                           {5, vocabulary("Baum", "Haus")},
                                           {7, vocabulary("haus", "house")}}));
        // The only match is the last of 120 records, so a hit here shows that the lesson is read
        // to its end.
        writeLesson("TIERE.VWD", lesson(120, {{120, vocabulary("Hausmaus", "house mouse")}}));
    }
};

TEST_F(LessonSearchTest, SettingsDecideTheHits) {
    struct Case {
        const char* name;
        const char* term;
        // The cases fill these four by position, so a changed order would still compile and
        // silently test other settings.
        bool matchCase, inQuestions, inHints, partWords;
        Lines hits;
    };
    // With case kept, "haus" finds only Rathaus and haus: Haustür, the hint Haus, the Haus of
    // record 5 and Hausmaus all have a capital H. Record 4 is missing from every "haus" case
    // because only its question has the word and questions are not asked for.
    const std::vector<Case> cases = {
        // Part words find Haustür and Rathaus; the hint counts with part words only.
        {"part words with hints",
         "haus",
         false,
         false,
         true,
         true,
         {"HAUS.VWD, Satz: 001", "HAUS.VWD, Satz: 002", "HAUS.VWD, Satz: 003",
          "HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007", "TIERE.VWD, Satz: 120"}},
        {"part words without hints",
         "haus",
         false,
         false,
         false,
         true,
         {"HAUS.VWD, Satz: 001", "HAUS.VWD, Satz: 003", "HAUS.VWD, Satz: 005",
          "HAUS.VWD, Satz: 007", "TIERE.VWD, Satz: 120"}},
        // Whole texts: only haus and Haus, never the hint "Haus".
        {"whole texts, hints asked for",
         "haus",
         false,
         false,
         true,
         false,
         {"HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007"}},
        {"whole texts, case kept", "Haus", true, false, false, false, {"HAUS.VWD, Satz: 005"}},
        {"part words, case kept",
         "haus",
         true,
         false,
         true,
         true,
         {"HAUS.VWD, Satz: 003", "HAUS.VWD, Satz: 007"}},
        // The question only when asked for.
        {"questions not asked for", "oder", false, false, true, true, {"Nichts gefunden"}},
        {"part of a question", "oder", false, true, true, true, {"HAUS.VWD, Satz: 004"}},
        {"whole question", "haus oder maus?", false, true, false, false, {"HAUS.VWD, Satz: 004"}},
        {"nothing found", "Zebra", false, true, true, true, {"Nichts gefunden"}},
    };
    // Must have its full size before takeHits() takes references to the elements, since they are
    // written to only during runHub().
    std::vector<Lines> seen(cases.size());
    // A vector<bool> has no bool elements to refer to, so the lambda below captures the vector by
    // reference and the index by value. The index has to be a copy, as the loop is over when the
    // lambda runs.
    std::vector<bool> hintBox(cases.size());
    ui.menu(HAUPTMENUE::searchLessons);
    DialogScript& script = ui.dialog(SUCHDIALOG::name);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Every box is set in every case: the dialog stays open throughout, and a search without
        // part words changes the hint box itself. The third case leaves it off, for example, and
        // the fifth needs it on again.
        script.check(SUCHDIALOG::matchCase, c.matchCase)
            .check(SUCHDIALOG::inQuestions, c.inQuestions)
            .check(SUCHDIALOG::inHints, c.inHints)
            .check(SUCHDIALOG::partWords, c.partWords)
            .type(SUCHDIALOG::term, c.term)
            .press(SUCHDIALOG::search)
            .run(takeHits(seen[i]))
            .run([&hintBox, i](ui::Dialog& d) { hintBox[i] = d.isChecked(SUCHDIALOG::inHints); });
    }
    script.press(SUCHDIALOG::cancel);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i], cases[i].hits);
        // Without part words the hint box is switched off by the search.
        EXPECT_EQ(hintBox[i], cases[i].inHints && cases[i].partWords);
    }
    // "Nichts gefunden" is a line in the hit list, not a message box, so even the searches without
    // a hit leave no message.
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LessonSearchTest, OpensWithItsSettingsAndShowsEachFileWhileSearching) {
    ui.menu(HAUPTMENUE::searchLessons);
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "haus")
        .press(SUCHDIALOG::search)
        .press(SUCHDIALOG::cancel);
    runHub();
    const DialogRecord& d = dialog(SUCHDIALOG::name);
    EXPECT_EQ(d.opened.caption, "Eintrag suchen");
    // Part words and hints are on from the start. Tests that set no boxes rely on this, such as
    // the one that finds Katzenhaus by "haus".
    EXPECT_TRUE(d.opened.checked(SUCHDIALOG::partWords));
    EXPECT_TRUE(d.opened.checked(SUCHDIALOG::inHints));
    EXPECT_FALSE(d.opened.checked(SUCHDIALOG::inQuestions));
    EXPECT_FALSE(d.opened.checked(SUCHDIALOG::matchCase));
    EXPECT_EQ(d.opened.text(SUCHDIALOG::directoryText), dir.path());
    EXPECT_EQ(d.focus, SUCHDIALOG::term);
    EXPECT_EQ(d.helpKeyword, "Suchen in Lektionen");
    // Each file is shown while it is searched, and nothing after.
    ASSERT_EQ(d.checks.size(), 2u);
    EXPECT_EQ(d.checks[0].text(SUCHDIALOG::searchedFile), "HAUS.VWD");
    EXPECT_EQ(d.checks[1].text(SUCHDIALOG::searchedFile), "TIERE.VWD");
    EXPECT_EQ(d.closed.text(SUCHDIALOG::searchedFile), "");
    // One busy period covers the whole search, not one for each file, and it is over when the
    // dialog closes.
    EXPECT_EQ(ui.busyPeriods(), 1);
    EXPECT_FALSE(ui.busy());
}

TEST_F(LessonSearchTest, AStoppedSearchKeepsWhatItFound) {
    Lines hits;
    ui.menu(HAUPTMENUE::searchLessons);
    // The stop is queued before the search it applies to. Hausmaus stands only in TIERE.VWD, so
    // the empty list shows that the stop at the second file came before it was read. The second
    // search is stopped at its first file, and its list stays empty as well.
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "hausmaus")
        .stopDuringNext(2)
        .press(SUCHDIALOG::search)
        .run(takeHits(hits))
        .type(SUCHDIALOG::term, "zebra")
        .stopDuringNext(1)
        .press(SUCHDIALOG::search)
        .press(SUCHDIALOG::cancel);
    runHub();
    // TIERE.VWD, the second file, was not read; no "Nichts gefunden" either.
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(dialog(SUCHDIALOG::name).closed.items(SUCHDIALOG::hitList).empty());
}

TEST_F(LessonSearchTest, DoubleClickShowsTheFoundRecord) {
    // The long name with blanks checks that the hit line carries the full file name and that the
    // record is found again from it.
    writeLesson("Ein ziemlich langer Lektionsname.vwd",
                lesson(3, {{3, vocabulary("Gartenhaus", "shed", "im Garten\r\nhinten")}}));
    ui.menu(HAUPTMENUE::searchLessons);
    // The list must hold the clicked line at that moment, so each double click follows its own
    // search. The second one meets a line without a file or record.
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "gartenhaus")
        .press(SUCHDIALOG::search)
        .doubleClick(SUCHDIALOG::hitList, "Ein ziemlich langer Lektionsname.vwd, Satz: 003")
        .type(SUCHDIALOG::term, "zebra")
        .press(SUCHDIALOG::search)
        .doubleClick(SUCHDIALOG::hitList, "Nichts gefunden")
        .press(SUCHDIALOG::cancel);
    ui.dialog(SUCHZEIGDIALOG::name).press(SUCHZEIGDIALOG::ok);
    runHub();
    const DialogRecord& shown = dialog(SUCHZEIGDIALOG::name);
    EXPECT_EQ(shown.opened.caption, "Gefundener Datensatz");
    EXPECT_EQ(shown.opened.text(SUCHZEIGDIALOG::question), "Frage");
    EXPECT_EQ(shown.opened.text(SUCHZEIGDIALOG::side1Text1), "Gartenhaus");
    EXPECT_EQ(shown.opened.text(SUCHZEIGDIALOG::side2Text1), "shed");
    // The line break inside the hint must come through writing, reading and showing unchanged.
    EXPECT_EQ(shown.opened.text(SUCHZEIGDIALOG::hint), "im Garten\r\nhinten");
    // "Nichts gefunden" is no record.
    ASSERT_EQ(ui.captions(), Lines{"Datei laden"});
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    // The record dialog appears once for two double clicks: the one on "Nichts gefunden" ended in
    // the message.
    EXPECT_EQ(ui.layouts(), layoutNames({SUCHDIALOG::name, SUCHZEIGDIALOG::name}));
}

TEST_F(LessonSearchTest, DamagedLessonsAreReportedAndTheSearchGoesOn) {
    std::string cut = lessonBytes(lesson(2, {{1, vocabulary("Haus", "house")}}));
    cut.resize(cut.size() - 20); // ends inside record 2
    dir.write("A.VWD", cut);
    // The only match is record 301, one past the limit, so B.VWD may bring a message but no hit
    // line.
    writeLesson("B.VWD", lesson(301, {{301, vocabulary("Haus", "house")}}));
    ui.menu(HAUPTMENUE::searchLessons);
    // Whole texts keep the expected list short: Haustür, Rathaus, Hausmaus and the hint drop out,
    // and records 5 and 7 of HAUS.VWD remain beside the one from A.VWD.
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "haus")
        .check(SUCHDIALOG::partWords, false)
        .press(SUCHDIALOG::search)
        .press(SUCHDIALOG::cancel);
    runHub();
    // The messages come in the order of the files: the cut A.VWD first, then the overlong B.VWD.
    EXPECT_EQ(ui.captions(), (Lines{"Datei laden", "Zu viele Datensätze"}));
    // What could be read is searched; records after the 300th are not.
    EXPECT_EQ(dialog(SUCHDIALOG::name).closed.items(SUCHDIALOG::hitList),
              (Lines{"A.VWD, Satz: 001", "HAUS.VWD, Satz: 005", "HAUS.VWD, Satz: 007"}));
}

TEST_F(LessonSearchTest, TheDirectoryListChangesTheSearchedDirectory) {
    writeLesson("unter/KATZE.VWD", lesson(2, {{2, vocabulary("Katzenhaus", "cat house")}}));
    ui.menu(HAUPTMENUE::searchLessons);
    ui.dialog(SUCHDIALOG::name)
        .doubleClick(SUCHDIALOG::directoryList, "[unter]")
        .type(SUCHDIALOG::term, "haus")
        .press(SUCHDIALOG::search)
        .press(SUCHDIALOG::cancel);
    runHub();
    const DialogRecord& d = dialog(SUCHDIALOG::name);
    EXPECT_EQ(d.closed.text(SUCHDIALOG::directoryText), dir.path() + "/unter");
    // The list is filled anew for the chosen directory, which has no subdirectory and so offers
    // only the way back up.
    EXPECT_EQ(d.closed.items(SUCHDIALOG::directoryList), Lines{"[..]"});
    EXPECT_EQ(d.closed.items(SUCHDIALOG::hitList), Lines{"KATZE.VWD, Satz: 002"});
}

TEST_F(LessonSearchTest, AnEmptyTermSearchesNothing) {
    // Gives the cloze search a text to read, so that its empty list below is due to the empty term
    // and not to an empty directory.
    dir.write("HUNDE.VWL", "Der Hund bellt.");
    std::vector<Lines> hits(3);
    std::vector<ui::ControlId> focus;
    auto takeFocus = [&focus](ui::Dialog& d) { focus.push_back(d.focusedControl()); };
    ui.menu(HAUPTMENUE::searchLessons);
    // The focus is moved to a check box before each empty search; otherwise its return to the term
    // could not be seen. The search for "haus" in between fills the list that the second empty
    // search must leave alone.
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "")
        .focus(SUCHDIALOG::matchCase)
        .press(SUCHDIALOG::search)
        .run(takeHits(hits[0]))
        .run(takeFocus)
        .type(SUCHDIALOG::term, "haus")
        .press(SUCHDIALOG::search)
        .type(SUCHDIALOG::term, "")
        .focus(SUCHDIALOG::partWords)
        .press(SUCHDIALOG::search)
        .run(takeHits(hits[1]))
        .run(takeFocus)
        .press(SUCHDIALOG::cancel);
    ui.menu(HAUPTMENUE::searchClozeTexts);
    ui.dialog(SUCHDIALOG::name)
        .focus(SUCHDIALOG::matchCase)
        .press(SUCHDIALOG::search)
        .run(takeHits(hits[2]))
        .run(takeFocus)
        .press(SUCHDIALOG::cancel);
    runHub();
    // No file was read for the empty term; the hits of the search before stay.
    EXPECT_TRUE(hits[0].empty());
    // The opening settings find "haus" in records 1, 2, 3, 5 and 7 of HAUS.VWD and in record 120
    // of TIERE.VWD.
    EXPECT_EQ(hits[1].size(), 6u);
    EXPECT_TRUE(hits[2].empty());
    EXPECT_EQ(focus,
              (std::vector<ui::ControlId>{SUCHDIALOG::term, SUCHDIALOG::term, SUCHDIALOG::term}));
    // One beep for each of the three empty searches. Only the search for "haus" counts as a busy
    // period.
    EXPECT_EQ(ui.beeps(), 3);
    EXPECT_EQ(ui.busyPeriods(), 1);
    EXPECT_TRUE(ui.messages().empty());
}

// Sets up two cloze texts for the search that works on whole files, where a hit line is just the
// file name without a record number.
class ClozeSearchTest : public SearchTest {
protected:
    ClozeSearchTest() {
        dir.write("HUNDE.VWL", "Der Hund bellt.\r\nEr hat eine @____________________#0001@.");
        // The length is given because a plain literal would end at the NUL: 9 characters, the NUL
        // and 13 more make 23.
        dir.write("KATZE.VWL", std::string("Die Katze\0Hund dahinter", 23));
    }
};

TEST_F(ClozeSearchTest, TheTermIsFoundAnywhereInTheText) {
    struct Case {
        const char* name;
        const char* term;
        bool matchCase;
        Lines hits;
    };
    // KATZE.VWL has a Hund too, but behind the NUL, so "hund" finds HUNDE.VWL alone. "Hund b"
    // matches the start of "Hund bellt", as the term need not end at a word's end.
    const std::vector<Case> cases = {
        {"case folded", "hund", false, {"HUNDE.VWL"}},
        {"case kept", "hund", true, {"Nichts gefunden"}},
        {"across a blank", "Hund b", true, {"HUNDE.VWL"}},
        {"in front of a NUL", "katze", false, {"KATZE.VWL"}},
        {"behind a NUL the text has ended", "dahinter", false, {"Nichts gefunden"}},
    };
    std::vector<Lines> seen(cases.size());
    ui.menu(HAUPTMENUE::searchClozeTexts);
    DialogScript& script = ui.dialog(SUCHDIALOG::name);
    for (std::size_t i = 0; i < cases.size(); ++i)
        script.check(SUCHDIALOG::matchCase, cases[i].matchCase)
            .type(SUCHDIALOG::term, cases[i].term)
            .press(SUCHDIALOG::search)
            .run(takeHits(seen[i]));
    script.press(SUCHDIALOG::cancel);
    runHub();
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].hits) << cases[i].name;
    const DialogRecord& d = dialog(SUCHDIALOG::name);
    // The cloze search uses the same dialog layout as the lesson search, but hides the three
    // settings that only matter for records. The case box stays.
    for (ui::ControlId box : {SUCHDIALOG::partWords, SUCHDIALOG::inQuestions, SUCHDIALOG::inHints})
        EXPECT_FALSE(d.opened.visible(box)) << number(box);
    EXPECT_TRUE(d.opened.visible(SUCHDIALOG::matchCase));
}

TEST_F(ClozeSearchTest, DoubleClickStartsTheEditorAfterThePassword) {
    Configuration c = knownUser();
    c.password = "Lehrer";
    writeConfig(c);
    ui.menu(HAUPTMENUE::searchClozeTexts);
    // Both double clicks hit the same line, and each asks for the password anew. The two password
    // scripts below answer them in this order.
    ui.dialog(SUCHDIALOG::name)
        .type(SUCHDIALOG::term, "hund")
        .press(SUCHDIALOG::search)
        .doubleClick(SUCHDIALOG::hitList, "HUNDE.VWL")
        .doubleClick(SUCHDIALOG::hitList, "HUNDE.VWL")
        .press(SUCHDIALOG::cancel);
    // A wrong password leaves the dialog open, so it still has to be cancelled, and the editor
    // does not start.
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "falsch")
        .press(PASSWORTEINGABE::ok)
        .press(PASSWORTEINGABE::cancel);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Lehrer")
        .press(PASSWORTEINGABE::ok);
    runHub();
    // One start for two double clicks: only the one with the right password got through.
    ASSERT_EQ(ui.startedPrograms().size(), 1u);
    EXPECT_EQ(ui.startedPrograms()[0].executable, programDirectory() + "GAPEDIT.EXE");
    // The editor gets the bare file name as it stands in the hit line, followed by the program
    // directory.
    EXPECT_EQ(ui.startedPrograms()[0].arguments, (Lines{"HUNDE.VWL", programDirectory()}));
}

} // namespace
} // namespace vox::test
