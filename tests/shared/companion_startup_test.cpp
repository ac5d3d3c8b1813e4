// The start-up checks of the companion programs.
#include "shared/companion_startup.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

using Args = std::vector<std::string>;

// The directory holds a valid configuration file with default settings, so starts from it load
// without a message. Tests that want loading to fail use an empty directory of their own.
class CompanionStartup : public ::testing::Test {
protected:
    CompanionStartup() { dir.write("voxlern.cfg", formatConfiguration(Configuration{})); }
    TempDir dir;
    ScriptedUi ui;
};

// A companion program started without arguments has no program directory to work with. The refusal
// comes before its window class is claimed, so a failed start does not look like a running
// instance afterwards.
TEST_F(CompanionStartup, WithoutArgumentsTheProgramRefusesToRun) {
    for (Companion c :
         {Companion::GapQuiz, Companion::GapEdit, Companion::VoxFile, Companion::WordHunt}) {
        ScriptedUi local;
        EXPECT_FALSE(runCompanionStartup(local, c, {}).has_value());
        ASSERT_EQ(local.messages().size(), 1u);
        EXPECT_EQ(local.messages()[0].caption, "Unzulässiger Programmaufruf");
        EXPECT_TRUE(local.messages()[0].beep);
        EXPECT_FALSE(local.claimed(companionClass(c)));
    }
}

// The directory arrives without a final separator and is stored with one, since the configuration
// path is made by appending the file name.
TEST_F(CompanionStartup, TakesDirectoryAndConfigurationFromTheArguments) {
    auto start = runCompanionStartup(ui, Companion::GapQuiz, {dir.path()});
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->store.programDirectory, dir.path() + "/");
    EXPECT_EQ(start->store.configFilePath, dir.path() + "/voxlern.cfg");
    EXPECT_EQ(start->store.config.userName, "Anwender");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(ui.claimed("GAPQUIZ"));
}

// A failed load is reported but does not stop the start; the settings fall back to their defaults.
// The path here already ends in a separator, and the second argument is the number of the hub
// window.
TEST_F(CompanionStartup, GoesOnWithDefaultsWithoutConfiguration) {
    TempDir empty;
    auto start = runCompanionStartup(ui, Companion::VoxFile, {empty.path() + "/", "4711"});
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(ui.messages().at(0).caption, "Konfiguration laden");
    EXPECT_EQ(start->hubWindow, 4711u);
    EXPECT_EQ(start->store.config.pictureViewer, "PICSHOW.EXE");
}

// For this program the file comes first and the directory second, unlike the others tested here.
// "@leer@" as the file leaves fileToOpen empty and still lets the program start.
TEST_F(CompanionStartup, GapEditOpensOnlyAnExistingFile) {
    dir.write("text.vwl", "x");
    auto none = runCompanionStartup(ui, Companion::GapEdit, {"@leer@", dir.path()});
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->fileToOpen, "");
    ScriptedUi second;
    auto file = runCompanionStartup(second, Companion::GapEdit, {dir.file("text.vwl"), dir.path()});
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->fileToOpen, dir.file("text.vwl"));
}

// Missing or unreadable optional arguments do not prevent the start: the player becomes "Spieler"
// and the window 0. Names are cut to 30 characters, and the number after a cut name is still read
// correctly.
TEST_F(CompanionStartup, WordHuntTakesPlayerAndWindowNumber) {
    struct Case {
        const char* name;
        Args args;
        std::string player;
        unsigned long window;
    } cases[] = {
        {"no player given", {"d"}, "Spieler", 0},
        {"player and window", {"d", "Anna Maria", "12"}, "Anna Maria", 12},
        {"window not a number", {"d", "Anna", "zwölf"}, "Anna", 0},
        {"long name cut", {"d", std::string(40, 'n'), "7"}, std::string(30, 'n'), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi local;
        Args args = c.args;
        // The directory is filled in here, so the configuration written by the fixture is found.
        args[0] = dir.path();
        auto start = runCompanionStartup(local, Companion::WordHunt, args);
        ASSERT_TRUE(start.has_value());
        EXPECT_EQ(start->playerName, c.player);
        EXPECT_EQ(start->hubWindow, c.window);
    }
}

// The order of the two checks shows in the messages. The gap quiz loads its configuration first,
// so the missing file is reported before the second instance. The word game looks for the second
// instance first and stops with a single message.
TEST_F(CompanionStartup, SecondInstanceIsCheckedInEachProgramsOrder) {
    TempDir empty; // no configuration: its message shows whether it was loaded first
    ScriptedUi quiz;
    quiz.setRunning("GAPQUIZ");
    EXPECT_FALSE(runCompanionStartup(quiz, Companion::GapQuiz, {empty.path()}).has_value());
    ASSERT_EQ(quiz.messages().size(), 2u);
    EXPECT_EQ(quiz.messages()[0].caption, "Konfiguration laden");
    EXPECT_EQ(quiz.messages()[1].caption, "Doppelter Programmaufruf");
    EXPECT_EQ(quiz.messages()[1].icon, ui::Icon::Error);
    EXPECT_FALSE(quiz.messages()[1].beep);

    ScriptedUi game;
    // setRunning marks the class as in use before the start, which is what the check for a second
    // instance finds.
    game.setRunning("WordHunt");
    EXPECT_FALSE(runCompanionStartup(game, Companion::WordHunt, {empty.path()}).has_value());
    ASSERT_EQ(game.messages().size(), 1u);
    EXPECT_EQ(game.messages()[0].caption, "Doppelter Programmaufruf");
    EXPECT_FALSE(game.messages()[0].beep);
    EXPECT_EQ(game.messages()[0].text,
              "Dieser Programmteil ist bereits aktiv. Bitte wählen Sie im Systemmenü die Funktion "
              "WECHSELN ZU und klicken dann das entsprechende Programm an.");
}

} // namespace
} // namespace vox::test
