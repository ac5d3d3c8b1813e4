// ZUSATZLOESUNGEN and the first solution of a gap through the scripted platform.
#include "core/gap_contents.h"
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/gapedit/ZUSATZLOESUNGEN.h"
#include "layout/gapquiz/ZUSATZLOESUNGEN.h"
#include "shared/gap_solutions.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

using namespace vox::layout::common;
using namespace vox::layout::gapedit;

class GapSolutionsTest : public ::testing::Test {
protected:
    // An entry is gap number, link number and solution; an empty {} is a deleted record, which
    // keeps its place in the file. The gap file shares the cloze file's name, with .vld in place
    // of .VWL.
    void givenRecords(std::initializer_list<GapRecord> list) {
        dir.write("KAP1.vld", gapContentsBytes(list));
    }
    std::string stored() const { return dir.read("KAP1.vld"); }
    // Plays the dialog through to its end, so its script has to be set up with ui.dialog(...)
    // before this call. A run() step in the script can look at the file while the dialog is open.
    SolutionsOutcome edit(int gap) { return EditSolutions(ui, config, clozeName, gap); }
    const DialogRecord& dialog() const { return ui.dialogs().at(0); }
    const MessageRecord& message(std::size_t i = 0) const { return ui.messages().at(i); }

    // Members are initialised in this order, and clozeName is built from dir, so dir has to stand
    // before it.
    TempDir dir;
    std::string clozeName = dir.file("KAP1.VWL");
    Configuration config;
    ScriptedUi ui{"gapedit"};
};

TEST_F(GapSolutionsTest, ListsTheGapsSolutionsAndAppendsNewOnesWithItsLinkNumber) {
    givenRecords({{1, 5, "Heim"}, {2, 0, "Maus"}, {1, 5, "Haus"}});
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "Bau")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    EXPECT_EQ(edit(1), SolutionsOutcome::Edited);

    EXPECT_EQ(dialog().opened.caption, "Zusatzlösungen");
    // The list is sorted, though the file has "Heim" before "Haus", and leaves out gap 2. The file
    // keeps its own order: "Bau" goes to the end, with link 5 taken over from the gap's other
    // records.
    EXPECT_EQ(dialog().opened.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"Haus", "Heim"}));
    EXPECT_EQ(dialog().closed.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"Bau", "Haus", "Heim"}));
    EXPECT_EQ(dialog().closed.text(ZUSATZLOESUNGEN::newSolution), "");
    EXPECT_EQ(dialog().result, ui::okButton);
    EXPECT_EQ(stored(),
              gapContentsBytes({{1, 5, "Heim"}, {2, 0, "Maus"}, {1, 5, "Haus"}, {1, 5, "Bau"}}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GapSolutionsTest, EmptyFieldAddsNothingAndLongEntriesAreCut) {
    givenRecords({{1, 0, "a"}});
    // Saving with an empty field adds neither entry nor record. The 300 characters are cut to 255
    // in the list already, and the same 255 reach the file.
    ui.dialog(ZUSATZLOESUNGEN::name)
        .press(ZUSATZLOESUNGEN::saveSolution)
        .type(ZUSATZLOESUNGEN::newSolution, std::string(300, 'x'))
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    EXPECT_EQ(dialog().closed.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"a", std::string(255, 'x')}));
    EXPECT_EQ(stored(), gapContentsBytes({{1, 0, "a"}, {1, 0, std::string(255, 'x')}}));
}

TEST_F(GapSolutionsTest, GapWithOnlyDeletedRecordsHasNoListAndNewSolutionsNoLink) {
    // Gap 3 has no record left, so its new solution gets link 0, not the 4 of gap 2. The two
    // deleted records are not reused; "neu" becomes a fourth one.
    givenRecords({{}, {2, 4, "b"}, {}});
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "neu")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(3);
    EXPECT_TRUE(dialog().opened.items(ZUSATZLOESUNGEN::solutionList).empty());
    EXPECT_EQ(stored(), gapContentsBytes({{}, {2, 4, "b"}, {}, {3, 0, "neu"}}));
}

TEST_F(GapSolutionsTest, DeletingTouchesOnlyThisGapsFirstEqualRecordAndAtOnce) {
    givenRecords({{2, 0, "Tor"}, {1, 0, "Tor"}, {1, 0, "Tür"}, {1, 0, "Tor"}});
    // Read between the delete and OK, which shows that deleting writes the file at once and does
    // not wait for OK.
    std::string afterDelete;
    ui.dialog(ZUSATZLOESUNGEN::name)
        .select(ZUSATZLOESUNGEN::solutionList, "Tor")
        .press(ZUSATZLOESUNGEN::deleteSolution)
        .run([&](ui::Dialog&) { afterDelete = stored(); })
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    // The first "Tor" in the file belongs to gap 2, so the second record is the one emptied. It
    // stays as {}, and the records behind it keep their places.
    std::string expected = gapContentsBytes({{2, 0, "Tor"}, {}, {1, 0, "Tür"}, {1, 0, "Tor"}});
    EXPECT_EQ(afterDelete, expected);
    EXPECT_EQ(dialog().closed.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"Tor", "Tür"}));
    EXPECT_EQ(stored(), expected); // the second "Tor" still has its record
}

TEST_F(GapSolutionsTest, TwoEqualEntriesMakeOneRecordAndAnUnstoredEntryIsDeletedQuietly) {
    givenRecords({{1, 0, "a"}});
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "Dach")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .type(ZUSATZLOESUNGEN::newSolution, "Dach")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .type(ZUSATZLOESUNGEN::newSolution, "weg")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .select(ZUSATZLOESUNGEN::solutionList, "weg")
        .press(ZUSATZLOESUNGEN::deleteSolution)
        .run([&](ui::Dialog&) {
            // "Dach" and "weg" have been added by now, but the file is untouched: new entries are
            // written on OK, and "weg" had no record to delete.
            EXPECT_EQ(stored(), gapContentsBytes({{1, 0, "a"}}));
        })
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    // "a" stands before "Dach", so case does not decide the order; by character code 'D' (68)
    // would come before 'a' (97). The doubled entry stays in the list but is written once.
    EXPECT_EQ(dialog().closed.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"a", "Dach", "Dach"}));
    EXPECT_EQ(stored(), gapContentsBytes({{1, 0, "a"}, {1, 0, "Dach"}}));
}

TEST_F(GapSolutionsTest, OkWithAnEmptyListKeepsTheDialogOpen) {
    givenRecords({{1, 0, "a"}});
    // Deleting the last entry is allowed and is on disk at once; it is OK that refuses an empty
    // list. With "b" added the second OK goes through, and the emptied record stays in front of
    // the new one.
    ui.dialog(ZUSATZLOESUNGEN::name)
        .select(ZUSATZLOESUNGEN::solutionList, 0)
        .press(ZUSATZLOESUNGEN::deleteSolution)
        .press(ZUSATZLOESUNGEN::ok)
        .escape() // no cancel: Esc does nothing either
        .type(ZUSATZLOESUNGEN::newSolution, "b")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(message().caption, "Lösungen speichern");
    EXPECT_EQ(message().text,
              "Sie dürfen nicht alle Lösungen für eine Lücke löschen. Zu diesem Zweck entfernen "
              "Sie einfach die Lücke. Bitte geben Sie daher wenigstens eine Lösung ein !");
    EXPECT_EQ(message().icon, ui::Icon::Error);
    EXPECT_TRUE(message().beep);
    EXPECT_EQ(stored(), gapContentsBytes({{}, {1, 0, "b"}}));
}

TEST_F(GapSolutionsTest, DeletingWithoutASelectionWarnsWithoutBeep) {
    givenRecords({{1, 0, "a"}});
    ui.dialog(ZUSATZLOESUNGEN::name)
        .press(ZUSATZLOESUNGEN::deleteSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(message().caption, "Lösung löschen");
    EXPECT_EQ(message().text, "Bitte wählen Sie erst eine Lösung aus, die gelöscht werden soll");
    // A missing selection is a warning without a beep, unlike the refused OK in the test above,
    // which is an error with one.
    EXPECT_EQ(message().icon, ui::Icon::Warning);
    EXPECT_FALSE(message().beep);
    EXPECT_EQ(stored(), gapContentsBytes({{1, 0, "a"}}));
}

TEST_F(GapSolutionsTest, MissingFileIsReportedOnOpeningAndOnOkWhichStillCloses) {
    // There is no gap file here. Opening reports the failed load but still shows the dialog; OK
    // reports the failed save and closes. No file is created, so "neu" is stored nowhere.
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "neu")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    EXPECT_EQ(ui.captions(),
              (std::vector<std::string>{"Lückeninhalte laden", "Lückeninhalte speichern"}));
    EXPECT_EQ(message(0).text, "Es gibt leider Probleme beim Laden der Lückeninhalte. Bitte "
                               "prüfen Sie, ob der Datenträger in Ordnung und die Lückendatei "
                               "vorhanden ist.");
    EXPECT_EQ(message(1).text, "Es gibt leider Probleme beim Speichern der Lückeninhalte. Bitte "
                               "prüfen Sie, ob der Datenträger in Ordnung ist.");
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.icon, ui::Icon::Error);
        EXPECT_TRUE(m.beep);
    }
    EXPECT_EQ(dialog().result, ui::okButton);
    EXPECT_FALSE(dir.exists("KAP1.vld"));
}

TEST_F(GapSolutionsTest, FileGoneWhileTheDialogIsOpen) {
    givenRecords({{1, 0, "a"}});
    // The file goes after the dialog has loaded it, so both messages are about saving: one from
    // the delete, which writes at once, one from OK. "b" makes sure the list is not empty, which
    // OK would refuse.
    ui.dialog(ZUSATZLOESUNGEN::name)
        .run([&](ui::Dialog&) { std::filesystem::remove(dir.fsPath() / "KAP1.vld"); })
        .select(ZUSATZLOESUNGEN::solutionList, "a")
        .press(ZUSATZLOESUNGEN::deleteSolution)
        .type(ZUSATZLOESUNGEN::newSolution, "b")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    EXPECT_EQ(ui.captions(),
              (std::vector<std::string>{"Lückeninhalte speichern", "Lückeninhalte speichern"}));
    EXPECT_EQ(dialog().result, ui::okButton);
    EXPECT_FALSE(dir.exists("KAP1.vld"));
}

TEST_F(GapSolutionsTest, GapFileFoundInAnyCase) {
    dir.write("kap1.VLD", gapContentsBytes({{1, 0, "a"}}));
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "b")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    edit(1);
    EXPECT_EQ(dir.read("kap1.VLD"), gapContentsBytes({{1, 0, "a"}, {1, 0, "b"}}));
    // A single directory entry shows that the existing file was extended and no KAP1.vld was made
    // beside it.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"kap1.VLD"}));
}

TEST_F(GapSolutionsTest, PasswordGuardsSavingAndDeleting) {
    config.password = "Geheim";
    givenRecords({{1, 0, "a"}, {1, 0, "b"}});
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "neu")
        .press(ZUSATZLOESUNGEN::saveSolution) // cancelled: nothing added, the field keeps its text
        .press(ZUSATZLOESUNGEN::deleteSolution) // cancelled before the missing selection is noticed
        .select(ZUSATZLOESUNGEN::solutionList, "a")
        .press(ZUSATZLOESUNGEN::deleteSolution) // right password: deleted
        .press(ZUSATZLOESUNGEN::ok);
    // The password dialogs are answered in the order of these scripts: the first on saving "neu",
    // the second on deleting without a selection, the third on deleting "a". OK itself does not
    // ask, hence three password layouts below.
    ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Geheim")
        .press(PASSWORTEINGABE::ok);
    edit(1);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.layouts(), (std::vector<std::string>{std::string(ZUSATZLOESUNGEN::name),
                                                      std::string(PASSWORTEINGABE::name),
                                                      std::string(PASSWORTEINGABE::name),
                                                      std::string(PASSWORTEINGABE::name)}));
    EXPECT_EQ(dialog().closed.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"b"}));
    EXPECT_EQ(dialog().closed.text(ZUSATZLOESUNGEN::newSolution), "neu");
    EXPECT_EQ(stored(), gapContentsBytes({{}, {1, 0, "b"}}));
}

TEST_F(GapSolutionsTest, NoGapShowsTheMessageAndNoDialog) {
    for (int gap : {0, -1}) {
        // Gap numbers start at 1. For 0 and below the call returns before it needs the gap file,
        // which does not exist here and would bring a loading message.
        EXPECT_EQ(edit(gap), SolutionsOutcome::NoGap);
    }
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(message().caption, "Lücke markieren");
    EXPECT_EQ(message().text, "Um eine Lücke zu markieren, klicken Sie diese einfach doppelt "
                              "an oder markieren Teile eines Wortes als Block.");
    EXPECT_EQ(message().icon, ui::Icon::Error);
    EXPECT_TRUE(message().beep);
    EXPECT_TRUE(ui.dialogs().empty());
}

TEST_F(GapSolutionsTest, HelpButtonOpensTheDialogsKeyword) {
    givenRecords({{1, 0, "a"}});
    // Help leaves the dialog open; the OK after it is what closes it.
    ui.dialog(ZUSATZLOESUNGEN::name).press(ZUSATZLOESUNGEN::help).press(ZUSATZLOESUNGEN::ok);
    edit(1);
    EXPECT_EQ(ui.helpRequests(), (std::vector<std::string>{"Zusatzlösungen"}));
}

TEST_F(GapSolutionsTest, FirstSolutionReportsAFileThatCannotBeRead) {
    // Deleted records are skipped and file order decides, so gap 1 gives "erste". An empty result
    // has two meanings: gap 2 simply has no solution, which is silent, while the file for
    // FEHLT.VWL cannot be read, which brings a message.
    givenRecords({{}, {1, 0, "erste"}, {1, 0, "zweite"}});
    EXPECT_EQ(FirstSolution(ui, 1, clozeName), "erste");
    EXPECT_EQ(FirstSolution(ui, 2, clozeName), "");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(FirstSolution(ui, 1, dir.file("FEHLT.VWL")), "");
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Lückeninhalte laden"}));
}

TEST(GapSolutionsQuiz, TheQuizHasItsOwnLayout) {
    TempDir dir;
    dir.write("T.vld", formatGapRecord({4, 0, "x"}));
    // The name picks the layout set: the dialog comes from gapquiz here and from gapedit in the
    // fixture above.
    ScriptedUi ui("gapquiz");
    namespace Q = layout::gapquiz::ZUSATZLOESUNGEN;
    ui.dialog(Q::name)
        .select(Q::solutionList, "x")
        .press(Q::deleteSolution)
        .type(Q::newSolution, "y")
        .press(Q::saveSolution)
        .press(Q::ok);
    EditSolutions(ui, Configuration{}, dir.file("T.vwl"), 4);
    const DialogSnapshot& d = ui.dialogs().at(0).closed;
    // gapedit's caption is "Zusatzlösungen", so this tells which layout was opened. The blank at
    // the end counts in the comparison.
    EXPECT_EQ(d.caption, "Lösungen ");
    EXPECT_EQ(d.text(Q::deleteSolution), "&LÖschen");
    // The list was empty for a while, which is allowed as long as it is filled again by OK: "x"
    // leaves its emptied record and "y" follows it.
    EXPECT_EQ(dir.read("T.vld"), formatGapRecord({}) + formatGapRecord({4, 0, "y"}));
}

} // namespace
} // namespace vox::test
