// The file manager's start, its window with the three lists and the directory line,
// moving between directories and places, the menu's enabling and the help key.
#include "layout/voxfile/DATEIFENSTER.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "layout/voxfile/TASTEN.h"
#include "voxfile/places.h"
#include "voxfile_fixture.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using namespace vox::layout::voxfile;
using DATEIFENSTER::directoryLine;
using DATEIFENSTER::directoryList;
using DATEIFENSTER::driveList;
using DATEIFENSTER::fileList;

// Two refusals are checked: an empty argument list, and a start while "voxfile" is already marked
// as running. Both must return a non-zero code and show one message, and neither may get as far as
// creating the main window.
TEST_F(VoxFileTest, WithoutArgumentsOrASecondTimeItDoesNotRun) {
    EXPECT_NE(voxfile::runVoxFile(ui, {}, places), 0);
    // The second start gets a ScriptedUi of its own, so its message is not mixed with the first
    // one and both caption lists can be compared as a whole.
    ScriptedUi second{"voxfile"};
    second.setRunning("voxfile");
    EXPECT_NE(voxfile::runVoxFile(second, {program.path()}, places), 0);
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Unzulässiger Programmaufruf"});
    EXPECT_EQ(second.captions(), std::vector<std::string>{"Doppelter Programmaufruf"});
    EXPECT_FALSE(ui.mainWindowSpec());
    EXPECT_FALSE(second.mainWindowSpec());
}

// The names are chosen to separate the filter from the sorting. "A.VWL" and "b.vwd" show that
// extension and order ignore case, while the .vda, .txt and dot files must stay out. "alt" comes
// before "Zimmer", which a plain byte comparison would reverse.
TEST_F(VoxFileTest, WindowListsTheCurrentDirectorySortedOnGrey) {
    dir.write("b.vwd", "");
    dir.write("A.VWL", "");
    dir.write("c.vda", "");
    dir.write("notes.txt", "");
    dir.write(".hidden.vwd", "");
    dir.write("Zimmer/x.vwd", "");
    dir.write("alt/y.vwd", "");
    EXPECT_EQ(run(), 0);

    // The specification is dereferenced on the next line, so a missing window has to stop the test
    // here.
    ASSERT_TRUE(ui.mainWindowSpec());
    const ui::MainWindowSpec& mainWindow = *ui.mainWindowSpec();
    EXPECT_EQ(mainWindow.windowClass, "voxfile");
    EXPECT_EQ(ui.windowTitle(), "Datei-Bearbeitung");
    EXPECT_EQ(mainWindow.placement, (ui::Rect{50, 50, 308, 390}));
    EXPECT_EQ(mainWindow.menu, HAUPTMENUE::name.text);
    EXPECT_EQ(mainWindow.accelerators, TASTEN::name.text);
    EXPECT_EQ(mainWindow.icon, "voxfile");

    const DialogSnapshot& w = ui.windowControls();
    EXPECT_THAT(w.items(fileList), ElementsAre("A.VWL", "b.vwd"));
    EXPECT_THAT(w.items(directoryList), ElementsAre("[..]", "[alt]", "[Zimmer]"));
    // The mount table named by the fixture is not written in this test, so just the root and the
    // home directory are offered, and the missing table causes no message.
    EXPECT_THAT(w.items(driveList), ElementsAre("[-/-]", "[-~-]"));
    EXPECT_EQ(w.text(directoryLine), dir.path());
    // The first paint call must be the grey fill; painted later, it would cover what was drawn
    // before it.
    ASSERT_FALSE(ui.paintLog().empty());
    EXPECT_EQ(ui.paintLog()[0].kind, PaintCall::Kind::Fill);
    EXPECT_EQ(ui.paintLog()[0].color, (ui::Color{192, 192, 192}));
    EXPECT_TRUE(ui.messages().empty());
}

// Goes into a subdirectory, back up through "[..]" and then to the home place. The clicks and the
// callbacks are queued in this order and played when run() is called, so the callbacks see the
// window in between, while the checks after run() see its last state.
TEST_F(VoxFileTest, DoubleClicksChangeDirectoryAndPlace) {
    dir.write("Zimmer/x.vwd", "");
    dir.write("a.vwd", "");
    home.write("h.vwl", "");
    ui.inWindow().doubleClick(directoryList, "[Zimmer]");
    ui.inMainWindow([&](ui::MainWindow& w) {
        EXPECT_EQ(w.text(directoryLine), dir.path() + "/Zimmer");
        EXPECT_EQ(w.listItem(fileList, 0), "x.vwd");
    });
    // A double click on a file does nothing.
    ui.inWindow().doubleClick(directoryList, "[..]").doubleClick(fileList, "a.vwd");
    ui.inMainWindow([&](ui::MainWindow& w) { EXPECT_EQ(w.text(directoryLine), dir.path()); });
    ui.inWindow().doubleClick(driveList, "[-~-]");
    run();
    EXPECT_THAT(ui.windowControls().items(fileList), ElementsAre("h.vwl"));
    EXPECT_EQ(ui.windowControls().text(directoryLine), home.path());
    // The program changes the current directory of the process itself, not just the text of the
    // directory line.
    EXPECT_EQ(std::filesystem::current_path(), home.fsPath());
}

// First the parsing of a mount table is checked by itself, then the place list and the double
// click in the running window.
TEST_F(VoxFileTest, MountedMediaAreOfferedAsPlaces) {
    const std::vector<std::string> roots = {"/media/", "/mnt/"};
    // Blanks and backslashes come escaped; other file systems are no media.
    const std::string table = "sysfs /sys sysfs rw 0 0\n"
                              "/dev/sdb1 /media/anna/USB\\040STICK vfat rw 0 0\n"
                              "/dev/sdc1\t/mnt/K\\134ey\\04 ext4 rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sdd1 /media/ ext4 rw 0 0\n"
                              "broken-line\n";
    // Two of the six lines qualify. The octal escape \040 becomes a blank and \134 a backslash,
    // but \04 has one digit too few and stays as it stands. A tab separates fields as well as a
    // blank does. "/media/" is a root itself, not something mounted below it, and so is left out.
    EXPECT_THAT(voxfile::removableMounts(table, roots),
                ElementsAre("/media/anna/USB STICK", "/mnt/K\\ey\\04"));

    // Places that exist, in the bracket form of drives; the double click goes there.
    TempDir media;
    // The directory has a real blank in its name, so it is found only if the escape in the table
    // is decoded before the path is looked up.
    media.write("anna/USB STICK/lektion.vwd", "");
    // "/gone" is listed in the table but never created, and therefore must not appear among the
    // places.
    program.write("mounts", "/dev/sdb1 " + media.path() + "/anna/USB\\040STICK vfat rw 0 0\n" +
                                "/dev/sdc1 " + media.path() + "/gone vfat rw 0 0\n");
    // The temporary directory has to be declared a media root, or its mounts would not count as
    // media. The label is the last part of the path: ".../anna/USB STICK" is shown as "[-USB
    // STICK-]".
    places.mediaRoots = {media.path() + "/"};
    ui.inWindow().doubleClick(driveList, "[-USB STICK-]");
    run();
    EXPECT_THAT(ui.windowControls().items(driveList),
                ElementsAre("[-/-]", "[-USB STICK-]", "[-~-]"));
    EXPECT_THAT(ui.windowControls().items(fileList), ElementsAre("lektion.vwd"));
    EXPECT_EQ(ui.windowControls().text(directoryLine), media.path() + "/anna/USB STICK");
}

// One menu item with the state expected while the lists show Windows files and while they show DOS
// files.
struct Enabling {
    ui::ControlId id;
    bool windowsFiles, dosFiles;
};

// Switches to the DOS files and back, checking the item states in both modes and the file list
// after each switch.
TEST_F(VoxFileTest, MenuFollowsTheFilesShownAndTheDosItemCarriesACheckMark) {
    dir.write("a.vwd", "");
    dir.write("b.VDA", "");
    dir.write("c.vgr", "");
    dir.write("d.vtx", "");
    namespace M = HAUPTMENUE;
    // Commands on a lesson file are off in DOS mode and the two conversions are off outside it.
    // Four items stay enabled in both modes, among them the switch itself, without which there
    // would be no way back.
    const Enabling table[] = {{M::copyFile, true, false},
                              {M::deleteFile, true, false},
                              {M::renameFile, true, false},
                              {M::changeLanguages, true, false},
                              {M::clearRanking, true, true},
                              {M::exit, true, true},
                              {M::convertVocabulary, false, true},
                              {M::convertText, false, true},
                              {M::exportLesson, true, false},
                              {M::showDosFiles, true, true},
                              {M::help, true, true}};
    // This queues a check rather than making it. The inner callback runs during run(), after
    // expectStates has returned, so it needs its own copy of dos; a reference to the parameter
    // would dangle by then.
    auto expectStates = [&](bool dos) {
        ui.inMainWindow([&, dos](ui::MainWindow&) {
            for (const Enabling& e : table)
                EXPECT_EQ(ui.menuEnabled(e.id), dos ? e.dosFiles : e.windowsFiles)
                    << e.id << (dos ? " with DOS files" : "");
            EXPECT_EQ(ui.menuChecked(HAUPTMENUE::showDosFiles), dos);
        });
    };
    ui.openMenu(0).openMenu(1).openMenu(2);
    expectStates(false);
    ui.menu(HAUPTMENUE::showDosFiles).openMenu(0);
    expectStates(true);
    ui.inMainWindow([&](ui::MainWindow& w) {
        // The three DOS files replace a.vwd in the list instead of being added to it.
        EXPECT_EQ(w.listCount(fileList), 3);
        EXPECT_EQ(w.listItem(fileList, 0), "b.VDA");
    });
    // Choosing the item again switches the mode off, so after run() the check mark is gone and
    // a.vwd is the one file listed.
    ui.menu(HAUPTMENUE::showDosFiles);
    run();
    EXPECT_FALSE(ui.menuChecked(HAUPTMENUE::showDosFiles));
    EXPECT_THAT(ui.windowControls().items(fileList), ElementsAre("a.vwd"));
}

// The key and the menu item must ask for the same help topic. Exit closes the window from within
// the program and asks nothing, hence the empty message list.
TEST_F(VoxFileTest, F1OpensTheHelpAndEndIsAtOnce) {
    ui.key("F1").menu(HAUPTMENUE::help).menu(HAUPTMENUE::exit);
    run();
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Datei-Bearbeitung", "Datei-Bearbeitung"));
    EXPECT_TRUE(ui.windowClosedByProgram());
    EXPECT_TRUE(ui.messages().empty());
}

// A close request from outside counts as a normal end: the return value is 0 and no question is
// asked.
TEST_F(VoxFileTest, TheHubsCloseRequestEndsIt) {
    ui.closeFromOutside();
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(ui.messages().empty());
}

// No file is selected before the commands, so each of the six must stop at the same error message.
TEST_F(VoxFileTest, FileCommandsWithoutASelectionAskForOne) {
    for (ui::ControlId command :
         {HAUPTMENUE::copyFile, HAUPTMENUE::deleteFile, HAUPTMENUE::renameFile,
          HAUPTMENUE::changeLanguages, HAUPTMENUE::clearRanking, HAUPTMENUE::exportLesson})
        ui.menu(command);
    run();
    // One message per command; a command that stayed silent or asked twice would change the
    // number.
    ASSERT_EQ(ui.messages().size(), 6u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Datei-Bearbeitung");
        EXPECT_EQ(m.text, "Bitte wählen Sie erst eine Datei aus.");
        EXPECT_EQ(m.icon, ui::Icon::Error);
        EXPECT_TRUE(m.beep);
    }
    // The selection is checked before a file dialog opens, so none may have been requested.
    EXPECT_TRUE(ui.fileRequests().empty());
}

} // namespace
} // namespace vox::test
