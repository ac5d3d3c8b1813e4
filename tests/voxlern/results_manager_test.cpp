// MANAGERDIALOG: lessons in the order of their last result, details of a selected
// lesson, moving through directories.
#include "hub_fixture.h"
#include "core/files.h"
#include "voxlern/results.h"

#include <filesystem>
#include <memory>

namespace vox::test {
namespace {

// Tests the results manager by control number: a script of user steps is queued on ui, ShowResults
// plays it against lessons and balance files in the test directory, and the texts and lists are
// compared. These two constants name the list boxes; the other controls appear as bare numbers.
// ResultsTest supplies the context and helpers, whereas the menu test at the end runs the whole
// hub.
constexpr int files = 101;
constexpr int directories = 102;

// Calls ShowResults directly with its own context, so no menu or start-up is involved. The context
// is built on the fixture's ui and clock, which is why scripts queued on ui reach the dialog.
class ResultsTest : public HubTest {
protected:
    ResultsTest() : ctx(std::make_unique<hub::HubContext>(ui, clock, programDirectory())) {}

    // The first eight lines of a balance file; the manager reads no further.
    void writeBalance(const std::string& name, const std::string& date, const std::string& points) {
        dir.write(name, crlf({date, "12:00", points, "1", "0", "3", "5", "10"}));
    }
    DialogSnapshot show(bool byPoints) {
        // Must precede ShowResults, which takes its user input from this script; button 1 ends the
        // dialog.
        ui.dialog("MANAGERDIALOG").press(1);
        hub::ShowResults(*ctx, byPoints);
        return ui.dialogs().back().opened;
    }

    std::unique_ptr<hub::HubContext> ctx;
};

TEST_F(ResultsTest, AscendingByDateOrByPointsWithLessonsNeverQuizzedFirst) {
    dir.write("februar.vwd", "");
    writeBalance("februar.vvb", "10.02.1995", "70");
    dir.write("november.vwd", "");
    writeBalance("november.vvb", "03.11.1994", "90");
    dir.write("nie.vwd", "");

    // Expected keys are (0, 0, 0), (1994, 11, 3) and (1995, 2, 10), which is neither the listing
    // order nor the order of points.
    const DialogSnapshot byDate = show(false);
    EXPECT_EQ(byDate.items(files),
              (std::vector<std::string>{"nie.vwd", "november.vwd", "februar.vwd"}));
    EXPECT_EQ(byDate.text(106), "Datum");
    // ShowResults is given no directory; it starts in the current one and shows its path in 108.
    EXPECT_EQ(byDate.text(108), dir.path());

    const DialogSnapshot byPoints = show(true);
    EXPECT_EQ(byPoints.items(files),
              (std::vector<std::string>{"nie.vwd", "februar.vwd", "november.vwd"}));
    EXPECT_EQ(byPoints.text(106), "Punkten");
    EXPECT_TRUE(ui.messages().empty());
}

// The files are written in the order c, B, a, D to show that creation order has no influence. With
// equal results the sort must leave the listing order alone, and e, older by a day but ten points
// better, marks which key was used.
TEST_F(ResultsTest, EqualResultsKeepTheDirectoryOrder) {
    // The directory order is the listing's: by name, ignoring case.
    for (const char* base : {"c", "B", "a", "D"}) {
        dir.write(std::string(base) + ".vwd", "");
        writeBalance(std::string(base) + ".vvb", "01.05.1995", "50");
    }
    dir.write("e.vwd", "");
    writeBalance("e.vvb", "30.04.1995", "60");
    EXPECT_EQ(show(false).items(files),
              (std::vector<std::string>{"e.vwd", "a.vwd", "B.vwd", "c.vwd", "D.vwd"}));
    EXPECT_EQ(show(true).items(files),
              (std::vector<std::string>{"a.vwd", "B.vwd", "c.vwd", "D.vwd", "e.vwd"}));
}

TEST_F(ResultsTest, SelectingALessonShowsItsLastResult) {
    dir.write("L1.vwd", "");
    writeBalance("L1.VVB", "03.11.1994", "90"); // found in another case
    dir.write("L2.vwd", "");
    // The first line holds a proper date, yet 104 must show the text for no result, because the
    // points cannot be read.
    writeBalance("L2.vvb", "10.02.1995", "kaputt"); // a damaged result counts as none
    dir.write("L3.vwd", "");
    dir.write("L4.vwd", "");
    writeBalance("L4.vvb", "10.02.1995", "0");
    dir.write("notiz.txt", "");
    // These steps are only queued here; the checks in the lambdas happen during the ShowResults
    // call below.
    ui.dialog("MANAGERDIALOG")
        .select(files, "L1.vwd")
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(103), "L1.vwd");
            EXPECT_EQ(d.text(104), "03.11.1994");
            EXPECT_EQ(d.text(105), "90");
        })
        .select(files, "L2.vwd")
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(104), "lange her");
            EXPECT_EQ(d.text(105), "unbestimmt");
        })
        .doubleClick(files, "L4.vwd")
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(105), "0"); })
        .select(files, "L3.vwd")
        .press(1);
    hub::ShowResults(*ctx, true);
    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    // notiz.txt is left out. L2 and L3 count as -1 and so come before the real zero of L4.
    EXPECT_EQ(closed.items(files),
              (std::vector<std::string>{"L2.vwd", "L3.vwd", "L4.vwd", "L1.vwd"}));
    // The closing state belongs to L3, the last selection, and has replaced the 0 points of L4.
    EXPECT_EQ(closed.text(103), "L3.vwd");
    EXPECT_EQ(closed.text(104), "lange her");
    EXPECT_EQ(closed.text(105), "unbestimmt");
}

TEST_F(ResultsTest, ChangingDirectoryRefillsBothListsAndClearsTheDetails) {
    dir.write("oben.vwd", "");
    dir.write("Unter/unten.vwd", "");
    writeBalance("Unter/unten.vvb", "01.01.1995", "40");
    dir.write("Unter/Noch tiefer/x.txt", "");
    dir.write("weg/x.vwd", "");
    ui.dialog("MANAGERDIALOG")
        .doubleClick(directories, "[Unter]")
        .run([this](ui::Dialog& d) {
            EXPECT_EQ(d.text(108), dir.path() + pathSeparator + "Unter");
            // The count is asserted before the item is fetched; a failure ends this lambda, not
            // the test function around it.
            ASSERT_EQ(d.listCount(files), 1);
            EXPECT_EQ(d.listItem(files, 0), "unten.vwd");
            ASSERT_EQ(d.listCount(directories), 2);
            EXPECT_EQ(d.listItem(directories, 1), "[Noch tiefer]");
        })
        .select(files, "unten.vwd")
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(105), "40"); })
        .doubleClick(directories, "[..]")
        .run([this](ui::Dialog& d) {
            // Going up must empty the details, as unten.vwd is no longer in the list.
            EXPECT_EQ(d.text(105), "");
            EXPECT_EQ(d.text(108), dir.path());
            EXPECT_EQ(d.listCount(files), 1);
            // The list already contains [weg] at this point, so the later double-click meets a
            // directory that no longer exists.
            std::filesystem::remove_all(dir.fsPath() / "weg");
        })
        .select(files, "oben.vwd")
        .doubleClick(directories, "[weg]") // vanished: the dialog stays here
        .press(1);
    hub::ShowResults(*ctx, false);

    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    EXPECT_EQ(closed.text(108), dir.path());
    EXPECT_EQ(closed.items(files), std::vector<std::string>{"oben.vwd"});
    // The failed change refreshes the list, so the removed directory is no longer offered.
    EXPECT_EQ(closed.items(directories), (std::vector<std::string>{"[..]", "[Unter]"}));
    // The selection of oben.vwd came before the failed change, which therefore clears the details
    // too.
    for (int id : {103, 104, 105})
        EXPECT_EQ(closed.text(id), "") << id;
    // Going down and up again ends where it began; this form of the path carries a trailing
    // separator.
    EXPECT_EQ(currentDirectory(), dir.path() + pathSeparator);
    // The hourglass showed while each listing was read: at opening and after each change.
    EXPECT_EQ(ui.busyPeriods(), 3);
    EXPECT_FALSE(ui.busy());
}

// The list of directories is not empty even here, since it keeps the entry for going up.
TEST_F(ResultsTest, AnEmptyDirectoryListsNoLessons) {
    const DialogSnapshot opened = show(true);
    EXPECT_TRUE(opened.items(files).empty());
    EXPECT_EQ(opened.items(directories), std::vector<std::string>{"[..]"});
}

TEST_F(HubTest, MenuCommandsOpenTheResultsManager) {
    writeConfig(knownUser());
    // 206 opens the manager by points and 207 by date, so the dialogs are recorded in that order.
    ui.menu(206).menu(207);
    // 998 asks for help without closing the dialog, so 1 must still follow in the same script.
    ui.dialog("MANAGERDIALOG").press(998).press(1);
    ui.dialog("MANAGERDIALOG").press(1);
    EXPECT_EQ(runHub(), 0);
    // Later lines index both dialogs, so a wrong count has to stop the test here.
    ASSERT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.dialogs()[0].opened.text(106), "Punkten");
    EXPECT_EQ(ui.dialogs()[1].opened.text(106), "Datum");
    EXPECT_EQ(ui.dialogs()[0].opened.caption, "Abfrage - Ergebnisse");
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Ergebnisse der Abfragen"});
}

} // namespace
} // namespace vox::test
