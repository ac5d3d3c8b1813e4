// Starting the companion programs and closing them at the end.
#include "layout/voxlern/HAUPTMENUE.h"
#include "voxlern/hub_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using Args = std::vector<std::string>;

// Starts four programs in one run. The number is asserted before the list is indexed.
TEST_F(HubTest, CompanionsGetTheirCommandLines) {
    Configuration c = knownUser();
    c.userName = "Anna Maria"; // reaches the game whole
    writeConfig(c);
    ui.menu(HAUPTMENUE::editClozeText)
        .menu(HAUPTMENUE::clozeQuiz)
        .menu(HAUPTMENUE::fileManager)
        .menu(HAUPTMENUE::wordGame);
    runHub();
    const auto& started = ui.startedPrograms();
    ASSERT_EQ(started.size(), 4u);
    const std::string pd = programDirectory();
    EXPECT_EQ(started[0].executable, pd + "GAPEDIT.EXE");
    // The editor gets one argument in front of the directory, the quiz just the directory.
    EXPECT_EQ(started[0].arguments, (Args{"@leer@", pd}));
    EXPECT_EQ(started[1].executable, pd + "GAPQUIZ.EXE");
    EXPECT_EQ(started[1].arguments, (Args{pd}));
    EXPECT_EQ(started[2].arguments.at(0), pd);
    ASSERT_EQ(started[2].arguments.size(), 2u);
    // The value of the second argument is left open; it has to contain a digit.
    EXPECT_NE(started[2].arguments[1].find_first_of("0123456789"), std::string::npos);
    // Three arguments also show that the blank in the user's name did not split it in two.
    ASSERT_EQ(started[3].arguments.size(), 3u);
    EXPECT_EQ(started[3].arguments[0], pd);
    EXPECT_EQ(started[3].arguments[1], "Anna Maria");
    // At the end the companions are asked to close, in a fixed order.
    EXPECT_EQ(ui.closeRequests(), (Args{"GAPQUIZ", "Gapedit", "voxfile", "WordHunt"}));
}

TEST_F(HubTest, CompanionIsFoundBesideTheHubWhateverItsCase) {
    writeConfig(knownUser());
    // Neither the case nor the ending agrees with GAPQUIZ.EXE. The program must be started under
    // the name found on disk, whereas the test above, which writes no such file, expects the name
    // in capitals.
    dir.write("gapquiz", "#!/bin/sh\n");
    ui.menu(HAUPTMENUE::clozeQuiz);
    runHub();
    ASSERT_EQ(ui.startedPrograms().size(), 1u);
    EXPECT_EQ(ui.startedPrograms()[0].executable, programDirectory() + "gapquiz");
}

TEST_F(HubTest, FailedStartIsReportedAndNotClosedAtTheEnd) {
    writeConfig(knownUser());
    // Makes the start fail, so the message is tested without a real program.
    ui.failProgramStarts();
    ui.menu(HAUPTMENUE::editClozeText);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRecord& m = ui.messages()[0];
    EXPECT_EQ(m.caption, "Programm laden");
    EXPECT_TRUE(m.beep);
    EXPECT_EQ(m.icon, ui::Icon::Error);
    EXPECT_EQ(m.text, "Anna, das Programm " + programDirectory() +
                          "GAPEDIT.EXEkonnte nicht gestartet werden. Bitte prüfen Sie, sich das "
                          "Programm im Vokariverzeichnis befindet.");
    // A program that did not start must not be asked to close.
    EXPECT_TRUE(ui.closeRequests().empty());
}

TEST_F(HubTest, ExitFromTheMenuClosesOnlyWhatWasStarted) {
    writeConfig(knownUser());
    ui.menu(HAUPTMENUE::clozeQuiz).menu(HAUPTMENUE::quit);
    EXPECT_EQ(runHub(), 0);
    // Just the one started program is asked, not all four the hub knows.
    EXPECT_EQ(ui.closeRequests(), (Args{"GAPQUIZ"}));
    EXPECT_EQ(ui.helpCloses(), 1);
}

} // namespace
} // namespace vox::test
