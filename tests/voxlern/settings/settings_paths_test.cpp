// Paths and file names (PFADDIALOG): saved after the question, nothing tested.
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/PFADDIALOG.h"
#include "voxlern/settings/settings_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

// Checks the dialog for the start directory, the picture viewer and the sound files: its opening
// state, the lines it saves and the values kept for the run only. paths() supplies a configuration
// with recognisable names, start() writes it, and the scripted hub run is judged afterwards by the
// file and the recorded dialogs. One test also follows the start directory to the end of the run,
// where the hub can store it again by itself.
class PathsTest : public SettingsTest {
protected:
    // soundFirstPlace is not set here and keeps the value from knownUser(), which the opening test
    // expects to be applaus.wav.
    Configuration paths() {
        Configuration c = knownUser();
        c.startDirectory = dir.path(); // the hub changes into it at start
        c.pictureViewer = "C:\\VOKARI\\PICSHOW.EXE";
        c.soundRightAnswer = "richtig.wav";
        c.soundWrongAnswer = "falsch.wav";
        c.soundBalance = "bilanz.wav";
        c.soundSolutions = "loesung.wav";
        c.soundTip = "tip.wav";
        return c;
    }
};

TEST_F(PathsTest, OpensWithEveryPathAndSavesAfterYesWithoutTestingAnything) {
    Configuration c = paths();
    start(c);
    ui.menu(HAUPTMENUE::editPaths);
    // The input covers a directory that does not exist, an emptied sound and a name that is too
    // long. All of it must be accepted without a complaint.
    ui.dialog(PFADDIALOG::name)
        .type(PFADDIALOG::startDirectory, "/gibt/es/nicht")
        .type(PFADDIALOG::soundRightAnswer, "a.wav")
        .type(PFADDIALOG::soundWrongAnswer, "b.wav")
        .type(PFADDIALOG::soundFirstPlace, "")
        .type(PFADDIALOG::soundBalance, "d.wav")
        .type(PFADDIALOG::soundSolutions, "e.wav")
        .type(PFADDIALOG::soundTip, std::string(60, 'f'))
        .type(PFADDIALOG::pictureViewer, "betrachter")
        .press(PFADDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();

    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.opened.caption, "Pfade und Dateinamen");
    EXPECT_EQ(d.helpKeyword, "Pfade festlegen");
    EXPECT_EQ(d.opened.text(PFADDIALOG::startDirectory), dir.path());
    EXPECT_FALSE(d.opened.checked(PFADDIALOG::updateAtExit));
    EXPECT_EQ(d.opened.text(PFADDIALOG::pictureViewer), "C:\\VOKARI\\PICSHOW.EXE");
    // In the order of the dialog's sound fields. The loop reaches them by offset from
    // soundRightAnswer, so the six ids must be consecutive and in this order.
    const char* sounds[] = {"richtig.wav", "falsch.wav",  "applaus.wav",
                            "bilanz.wav",  "loesung.wav", "tip.wav"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.opened.text(ui::offset(PFADDIALOG::soundRightAnswer, i)), sounds[i]);
    ASSERT_EQ(ui.messages().size(), 1u); // only the question
    EXPECT_EQ(ui.messages()[0].text, saveQuestion("Anna"));

    c.startDirectory = "/gibt/es/nicht";
    c.soundRightAnswer = "a.wav";
    c.soundWrongAnswer = "b.wav";
    c.soundFirstPlace = "";
    c.soundBalance = "d.wav";
    c.soundSolutions = "e.wav";
    // 60 characters were typed and 50 are kept.
    c.soundTip = std::string(50, 'f');
    c.pictureViewer = "betrachter";
    expectSaved(c);
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    // Indexes count from 0: 15 is the start directory, 16 the viewer, and the six sounds follow
    // from 17 to 22. The emptied sound at 19 keeps its blank line, or the later values would move
    // up.
    EXPECT_EQ(lines.at(15), "/gibt/es/nicht");
    EXPECT_EQ(lines.at(16), "betrachter");
    EXPECT_EQ(lines.at(17), "a.wav");
    EXPECT_EQ(lines.at(19), "");
    EXPECT_EQ(lines.at(22), std::string(50, 'f'));
}

TEST_F(PathsTest, UpdatingTheStartDirectoryAtExitStoresWhereTheHubEnds) {
    start(paths());
    ui.menu(HAUPTMENUE::editPaths);
    // The typed directory differs from the one the hub runs in, so the test can tell the value
    // saved after the question from the one stored at exit.
    ui.dialog(PFADDIALOG::name)
        .type(PFADDIALOG::startDirectory, "/anderswo")
        .check(PFADDIALOG::updateAtExit)
        .press(PFADDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    // The line before the start directory holds the update flag.
    EXPECT_EQ(lines.at(14), "1");
    std::string here = currentDirectory();
    // currentDirectory() ends with a separator, as configPath() relies on, while the file stores
    // the directory without it.
    here.pop_back();
    EXPECT_EQ(lines.at(15), here); // saved again at the end
}

TEST_F(PathsTest, AnsweringNoKeepsTheFileButTheRunUsesTheNewValues) {
    start(paths());
    ui.menu(HAUPTMENUE::editPaths).menu(HAUPTMENUE::editPaths);
    // The first dialog changes only the viewer; the second, cancelled below, shows whether the hub
    // took it over despite the No.
    ui.dialog(PFADDIALOG::name).type(PFADDIALOG::pictureViewer, "anders.exe").press(PFADDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::No);
    ui.dialog(PFADDIALOG::name).press(PFADDIALOG::cancel);
    runHub();
    expectUnchanged();
    EXPECT_EQ(ui.dialogs().at(1).opened.text(PFADDIALOG::pictureViewer), "anders.exe");
}

TEST_F(PathsTest, CancelChangesNothing) {
    start(paths());
    ui.menu(HAUPTMENUE::editPaths).menu(HAUPTMENUE::editPaths);
    // Covers a text, a check box and a sound name, so each kind of input has to be dropped.
    ui.dialog(PFADDIALOG::name)
        .type(PFADDIALOG::startDirectory, "x")
        .check(PFADDIALOG::updateAtExit)
        .type(PFADDIALOG::soundRightAnswer, "y")
        .press(PFADDIALOG::cancel);
    // Leaves the second dialog by escape; that must save nothing, just like the cancel button.
    ui.dialog(PFADDIALOG::name).escape();
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
    EXPECT_EQ(ui.dialogs().at(1).opened.text(PFADDIALOG::startDirectory), dir.path());
    // Had the check mark survived the cancel, the hub would also store its directory at exit and
    // the file would change.
    EXPECT_FALSE(ui.dialogs().at(1).opened.checked(PFADDIALOG::updateAtExit));
    EXPECT_EQ(ui.dialogs().at(1).opened.text(PFADDIALOG::soundRightAnswer), "richtig.wav");
}

} // namespace
} // namespace vox::test
