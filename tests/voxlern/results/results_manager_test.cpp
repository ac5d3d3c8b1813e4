// MANAGERDIALOG: lessons in the order of their last result, details of a selected
// lesson, moving through directories.
#include "core/files.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/MANAGERDIALOG.h"
#include "voxlern/hub_fixture.h"
#include "voxlern/results/results.h"

#include <filesystem>
#include <memory>

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

// Plays scripted sessions of the results manager and checks what it displays. Each test writes
// lessons (.vwd) and balance files (.vvb) into the test directory, queues the user's steps on ui
// and then calls ShowResults, which carries them out. The steps must be queued before that call.
// Checks inside run() see the live dialog, while the opened and closed snapshots are read
// afterwards. The last test goes through the menu of the whole hub instead and needs no ctx.
class ResultsTest : public HubTest {
protected:
    ResultsTest() : ctx(std::make_unique<hub::HubContext>(ui, clock, programDirectory())) {}

    // The first eight lines of a balance file; the manager reads no further.
    void writeBalance(const std::string& name, const std::string& date, const std::string& points) {
        dir.write(name, crlf({date, "12:00", points, "1", "0", "3", "5", "10"}));
    }
    // Queues a dialog that is closed at once with ok, so the snapshot shows the lists as first
    // filled. back() picks the newest dialog, which lets a test call this more than once.
    DialogSnapshot show(bool byPoints) {
        ui.dialog(MANAGERDIALOG::name).press(MANAGERDIALOG::ok);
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

    // The listing alone would give februar, nie, november. Sorted by date, the lesson without a
    // result leads and 1994 comes before 1995.
    const DialogSnapshot byDate = show(false);
    EXPECT_EQ(byDate.items(MANAGERDIALOG::fileList),
              (std::vector<std::string>{"nie.vwd", "november.vwd", "februar.vwd"}));
    EXPECT_EQ(byDate.text(MANAGERDIALOG::order), "Datum");
    EXPECT_EQ(byDate.text(MANAGERDIALOG::path), dir.path());

    // Points swap the two quizzed lessons, 70 before 90; the lesson without a balance counts as -1
    // and stays in front.
    const DialogSnapshot byPoints = show(true);
    EXPECT_EQ(byPoints.items(MANAGERDIALOG::fileList),
              (std::vector<std::string>{"nie.vwd", "februar.vwd", "november.vwd"}));
    EXPECT_EQ(byPoints.text(MANAGERDIALOG::order), "Punkten");
    // A lesson without a balance file is a normal case and must not raise a message.
    EXPECT_TRUE(ui.messages().empty());
}

// Four lessons share one result, so they must come out as the listing has them; a comparison of
// bytes would put B and D before a. Lesson e is a day older but has 60 points against 50, so it
// moves from the front to the end when the key changes.
TEST_F(ResultsTest, EqualResultsKeepTheDirectoryOrder) {
    // The directory order is the listing's: by name, ignoring case.
    for (const char* base : {"c", "B", "a", "D"}) {
        dir.write(std::string(base) + ".vwd", "");
        writeBalance(std::string(base) + ".vvb", "01.05.1995", "50");
    }
    dir.write("e.vwd", "");
    writeBalance("e.vvb", "30.04.1995", "60");
    EXPECT_EQ(show(false).items(MANAGERDIALOG::fileList),
              (std::vector<std::string>{"e.vwd", "a.vwd", "B.vwd", "c.vwd", "D.vwd"}));
    EXPECT_EQ(show(true).items(MANAGERDIALOG::fileList),
              (std::vector<std::string>{"a.vwd", "B.vwd", "c.vwd", "D.vwd", "e.vwd"}));
}

// The lambdas run while ShowResults is under way, each after the step queued before it, so they
// check the details of the lesson just selected.
TEST_F(ResultsTest, SelectingALessonShowsItsLastResult) {
    dir.write("L1.vwd", "");
    writeBalance("L1.VVB", "03.11.1994", "90"); // found in another case
    dir.write("L2.vwd", "");
    writeBalance("L2.vvb", "10.02.1995", "kaputt"); // a damaged result counts as none
    dir.write("L3.vwd", "");
    dir.write("L4.vwd", "");
    // Zero points are a real result: shown as 0 and sorted after the lessons that have none.
    writeBalance("L4.vvb", "10.02.1995", "0");
    // Not a lesson, so it must be absent from the list checked at the end.
    dir.write("notiz.txt", "");
    ui.dialog(MANAGERDIALOG::name)
        .select(MANAGERDIALOG::fileList, "L1.vwd")
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.text(MANAGERDIALOG::fileName), "L1.vwd");
            EXPECT_EQ(d.text(MANAGERDIALOG::date), "03.11.1994");
            EXPECT_EQ(d.text(MANAGERDIALOG::points), "90");
        })
        .select(MANAGERDIALOG::fileList, "L2.vwd")
        .run([](ui::Dialog& d) {
            // The date in L2.vvb is readable, but with unusable points the whole result is
            // dropped, date included.
            EXPECT_EQ(d.text(MANAGERDIALOG::date), "lange her");
            EXPECT_EQ(d.text(MANAGERDIALOG::points), "unbestimmt");
        })
        .doubleClick(MANAGERDIALOG::fileList, "L4.vwd")
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(MANAGERDIALOG::points), "0"); })
        .select(MANAGERDIALOG::fileList, "L3.vwd")
        .press(MANAGERDIALOG::ok);
    hub::ShowResults(*ctx, true);
    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    // The points ascend as -1, -1, 0, 90; L2 and L3 tie and keep the listing order.
    EXPECT_EQ(closed.items(MANAGERDIALOG::fileList),
              (std::vector<std::string>{"L2.vwd", "L3.vwd", "L4.vwd", "L1.vwd"}));
    // L3 was selected last, right after L4 had shown 0 points, so details left over from L4 would
    // be noticed here.
    EXPECT_EQ(closed.text(MANAGERDIALOG::fileName), "L3.vwd");
    EXPECT_EQ(closed.text(MANAGERDIALOG::date), "lange her");
    EXPECT_EQ(closed.text(MANAGERDIALOG::points), "unbestimmt");
}

TEST_F(ResultsTest, ChangingDirectoryRefillsBothListsAndClearsTheDetails) {
    dir.write("oben.vwd", "");
    dir.write("Unter/unten.vwd", "");
    writeBalance("Unter/unten.vvb", "01.01.1995", "40");
    dir.write("Unter/Noch tiefer/x.txt", "");
    dir.write("weg/x.vwd", "");
    ui.dialog(MANAGERDIALOG::name)
        .doubleClick(MANAGERDIALOG::directoryList, "[Unter]")
        .run([this](ui::Dialog& d) {
            EXPECT_EQ(d.text(MANAGERDIALOG::path), dir.path() + pathSeparator + "Unter");
            // A failed ASSERT leaves just this lambda, before an item that does not exist is asked
            // for.
            ASSERT_EQ(d.listCount(MANAGERDIALOG::fileList), 1);
            EXPECT_EQ(d.listItem(MANAGERDIALOG::fileList, 0), "unten.vwd");
            ASSERT_EQ(d.listCount(MANAGERDIALOG::directoryList), 2);
            EXPECT_EQ(d.listItem(MANAGERDIALOG::directoryList, 1), "[Noch tiefer]");
        })
        .select(MANAGERDIALOG::fileList, "unten.vwd")
        .run([](ui::Dialog& d) { EXPECT_EQ(d.text(MANAGERDIALOG::points), "40"); })
        .doubleClick(MANAGERDIALOG::directoryList, "[..]")
        .run([this](ui::Dialog& d) {
            // The 40 points of unten.vwd must not outlive the list they belonged to.
            EXPECT_EQ(d.text(MANAGERDIALOG::points), "");
            EXPECT_EQ(d.text(MANAGERDIALOG::path), dir.path());
            EXPECT_EQ(d.listCount(MANAGERDIALOG::fileList), 1);
            // Removed after the list was filled, so [weg] can still be double-clicked although its
            // directory is gone.
            std::filesystem::remove_all(dir.fsPath() / "weg");
        })
        .select(MANAGERDIALOG::fileList, "oben.vwd")
        .doubleClick(MANAGERDIALOG::directoryList, "[weg]") // vanished: the dialog stays here
        .press(MANAGERDIALOG::ok);
    hub::ShowResults(*ctx, false);

    const DialogSnapshot& closed = ui.dialogs().at(0).closed;
    EXPECT_EQ(closed.text(MANAGERDIALOG::path), dir.path());
    EXPECT_EQ(closed.items(MANAGERDIALOG::fileList), std::vector<std::string>{"oben.vwd"});
    // [weg] has dropped out, so the directories are read again even when the change fails.
    EXPECT_EQ(closed.items(MANAGERDIALOG::directoryList),
              (std::vector<std::string>{"[..]", "[Unter]"}));
    // oben.vwd was selected just before the failed change; empty fields show that the details are
    // cleared in that case too.
    for (ui::ControlId id : {MANAGERDIALOG::fileName, MANAGERDIALOG::date, MANAGERDIALOG::points})
        EXPECT_EQ(closed.text(id), "") << number(id);
    // currentDirectory() ends in a separator, the path in the dialog does not.
    EXPECT_EQ(currentDirectory(), dir.path() + pathSeparator);
    // The hourglass showed while each listing was read: at opening and after each change.
    EXPECT_EQ(ui.busyPeriods(), 3);
    // The hourglass must be off again after the failed change as well.
    EXPECT_FALSE(ui.busy());
}

// Without lessons or subdirectories the way up is still offered.
TEST_F(ResultsTest, AnEmptyDirectoryListsNoLessons) {
    const DialogSnapshot opened = show(true);
    EXPECT_TRUE(opened.items(MANAGERDIALOG::fileList).empty());
    EXPECT_EQ(opened.items(MANAGERDIALOG::directoryList), std::vector<std::string>{"[..]"});
}

TEST_F(HubTest, MenuCommandsOpenTheResultsManager) {
    writeConfig(knownUser());
    ui.menu(HAUPTMENUE::resultsByPoints).menu(HAUPTMENUE::resultsByDate);
    // Help leaves the dialog open, so the same script goes on to press ok.
    ui.dialog(MANAGERDIALOG::name).press(MANAGERDIALOG::help).press(MANAGERDIALOG::ok);
    ui.dialog(MANAGERDIALOG::name).press(MANAGERDIALOG::ok);
    EXPECT_EQ(runHub(), 0);
    // Two dialogs for two commands: starting with this configuration opens none of its own. ASSERT
    // stops here because both are indexed below.
    ASSERT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.dialogs()[0].opened.text(MANAGERDIALOG::order), "Punkten");
    EXPECT_EQ(ui.dialogs()[1].opened.text(MANAGERDIALOG::order), "Datum");
    EXPECT_EQ(ui.dialogs()[0].opened.caption, "Abfrage - Ergebnisse");
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Ergebnisse der Abfragen"});
}

} // namespace
} // namespace vox::test
