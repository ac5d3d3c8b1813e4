// Paths and file names (PFADDIALOG): saved after the question, nothing tested.
#include "settings_fixture.h"

namespace vox::test {
namespace {

using ui::Reply;

// Supplies a configuration in which the path fields differ from one another, so that a value shown
// in the wrong control or written to the wrong line is noticed.
class PathsTest : public SettingsTest {
protected:
    Configuration paths() {
        Configuration c = knownUser();
        // The directory has to exist, as a missing one is reported at start and would disturb the
        // tests that count messages. soundFirstPlace is not set here and keeps the value of
        // knownUser().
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
    ui.menu(608);
    // Neither the directory nor the files exist; the values must be accepted all the same. The
    // text of 60 characters goes beyond what is stored.
    ui.dialog("PFADDIALOG")
        .type(101, "/gibt/es/nicht")
        .type(300, "a.wav")
        .type(301, "b.wav")
        .type(302, "")
        .type(303, "d.wav")
        .type(304, "e.wav")
        .type(305, std::string(60, 'f'))
        .type(103, "betrachter")
        .press(1);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();

    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.opened.caption, "Pfade und Dateinamen");
    EXPECT_EQ(d.helpKeyword, "Pfade festlegen");
    EXPECT_EQ(d.opened.text(101), dir.path());
    EXPECT_FALSE(d.opened.checked(102));
    EXPECT_EQ(d.opened.text(103), "C:\\VOKARI\\PICSHOW.EXE");
    // In the order of controls 300 to 305. The third comes from knownUser(), the others from
    // paths().
    const char* sounds[] = {"richtig.wav", "falsch.wav",  "applaus.wav",
                            "bilanz.wav",  "loesung.wav", "tip.wav"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.opened.text(300 + i), sounds[i]);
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
    EXPECT_EQ(lines.at(15), "/gibt/es/nicht");
    EXPECT_EQ(lines.at(16), "betrachter");
    EXPECT_EQ(lines.at(17), "a.wav");
    // The sounds fill indexes 17 to 22 in control order, so the emptied control 302 is found at 17
    // + 2 = 19.
    EXPECT_EQ(lines.at(19), "");
    EXPECT_EQ(lines.at(22), std::string(50, 'f'));
}

TEST_F(PathsTest, UpdatingTheStartDirectoryAtExitStoresWhereTheHubEnds) {
    start(paths());
    ui.menu(608);
    // Yes first writes /anderswo; the checked box 102 then makes the hub replace it with its
    // current directory when it ends.
    ui.dialog("PFADDIALOG").type(101, "/anderswo").check(102).press(1);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    EXPECT_EQ(lines.at(14), "1");
    std::string here = currentDirectory();
    // currentDirectory() ends with a slash, the stored path does not.
    here.pop_back();
    EXPECT_EQ(lines.at(15), here); // saved again at the end
}

TEST_F(PathsTest, AnsweringNoKeepsTheFileButTheRunUsesTheNewValues) {
    start(paths());
    // Opened twice: the second dialog shows the values in memory and is cancelled, so it brings no
    // second question.
    ui.menu(608).menu(608);
    ui.dialog("PFADDIALOG").type(103, "anders.exe").press(1);
    ui.answer("Konfiguration speichern", Reply::No);
    ui.dialog("PFADDIALOG").press(2);
    runHub();
    expectUnchanged();
    EXPECT_EQ(ui.dialogs().at(1).opened.text(103), "anders.exe");
}

TEST_F(PathsTest, CancelChangesNothing) {
    start(paths());
    ui.menu(608).menu(608);
    // Cancel must come before the question, hence no answer is scripted and no message expected.
    ui.dialog("PFADDIALOG").type(101, "x").check(102).type(300, "y").press(2);
    ui.dialog("PFADDIALOG").escape();
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
    EXPECT_EQ(ui.dialogs().at(1).opened.text(101), dir.path());
    EXPECT_FALSE(ui.dialogs().at(1).opened.checked(102));
    EXPECT_EQ(ui.dialogs().at(1).opened.text(300), "richtig.wav");
}

} // namespace
} // namespace vox::test
