// The start of the game and its settings: arguments, files, the game directory, the
// window, the settings dialog with its directory list.
#include "game_fixture.h"
#include "layout/wordhunt/HUNTACC.h"
#include "layout/wordhunt/OPTIONENDIALOG.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace vox::wordhunt {
namespace {

using ::testing::ElementsAre;
using namespace vox::layout::wordhunt;

// An empty argument list ends the run with code 1 before a main window is created.
TEST_F(GameTest, WithoutArgumentsNothingStarts) {
    EXPECT_EQ(runWordHunt(ui, clock, random, {}), 1);
    EXPECT_THAT(ui.captions(), ElementsAre("Unzulässiger Programmaufruf"));
    EXPECT_FALSE(ui.mainWindowSpec().has_value());
}

// Runs one complete game first and then a second start while the window class counts as running.
// The checks further down look at the first run again, through its own scripted platform.
TEST_F(GameTest, StartsInThePartsOrder) {
    config.withHints = false;
    play();
    test::ScriptedUi second("wordhunt");
    second.setRunning("WordHunt");
    // The second start gives up with code 1 and a message.
    EXPECT_EQ(runWordHunt(second, clock, random, {dir.path()}), 1);
    EXPECT_THAT(second.captions(), ElementsAre("Doppelter Programmaufruf"));

    const ui::MainWindowSpec& mainWindow = *ui.mainWindowSpec();
    EXPECT_EQ(mainWindow.windowClass, "WordHunt");
    EXPECT_EQ(mainWindow.title, "Worte raten  - Das Spiel zum Vokari");
    EXPECT_EQ(mainWindow.placement, (ui::Rect{40, 80, 560, 275}));
    EXPECT_EQ(mainWindow.accelerators, HUNTACC::name.text);
    EXPECT_THAT(ui.loadedLibraries(), ElementsAre("balken"));
    EXPECT_TRUE(ui.claimed("WordHunt"));
    // With the hints off, the end of the script closes the window without the "Beenden" question,
    // so no answer is queued.
    EXPECT_FALSE(ui.windowClosedByProgram()); // closed by the user without a question
    EXPECT_EQ(ui.pictures().size(), 0u);      // all released at the end
}

TEST_F(GameTest, MissingSettingsAndGameDirectoryAreReported) {
    config.withHints = false;
    dir.write("voxlern.cfg", formatConfiguration(config));
    // play() would write wordhunt.cnf, and this case needs it to be absent. The run goes on with
    // the defaults, then finds no lesson to draw from.
    playAsIs();
    EXPECT_THAT(ui.captions(), ElementsAre("Einstellungen", "Ratewort suchen"));
    EXPECT_EQ(ui.messages()[0].text, "Es wurden keine Einstellungen des Spiels gefunden, "
                                     "weswegen die Standardeinstellungen verwendet werden.");
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.windowControls().text(WORTRATEN::round), "1 von 3");

    test::ScriptedUi other("wordhunt");
    // This directory is never created. The game reports it and still opens, so the search for a
    // word fails as well and gives the second message.
    settings.gameDirectory = dir.path() + "/weg";
    dir.write("wordhunt.cnf", formatGameSettings(settings));
    // The program directory is passed with a trailing slash here, and its files must be found all
    // the same.
    runWordHunt(other, clock, random, {dir.path() + "/", "Anna"});
    EXPECT_THAT(other.captions(), ElementsAre("Spielverzeichnis fehlt", "Ratewort suchen"));
    EXPECT_EQ(other.messages()[0].text, "Das festgelegte Verzeichnis für die zu erratenden "
                                        "Wörter (" +
                                            dir.path() + "/weg) konnte nicht gefunden werden.");
    EXPECT_EQ(other.messages()[0].icon, ui::Icon::Error);
}

// The lesson lies in a subdirectory, so the first search fails. Choosing that directory in the
// dialog starts a new game that finds it, which is why "Ratewort suchen" appears once only.
TEST_F(GameTest, SettingsChangeTheGameAndAreStored) {
    dir.write("Worte/Tiere.vwd", formatRecord(vocabulary("Hund", "dog")));
    std::filesystem::create_directory(dir.fsPath() / "Leer");
    settings.sounds = {"", "", "", "", ""};
    ui.key("Alt+E");
    ui.answer("Einstellungen", ui::Reply::Yes);
    ui.dialog(OPTIONENDIALOG::name)
        .check(OPTIONENDIALOG::mixed)
        .check(OPTIONENDIALOG::attempts20)
        .check(OPTIONENDIALOG::rounds5)
        .doubleClick(OPTIONENDIALOG::directoryList, "[Worte]")
        .type(OPTIONENDIALOG::letterChosenSound, "klick.wav")
        .press(OPTIONENDIALOG::ok);
    // "dog" has three letters, hence 30 points; rounds and attempts are the newly chosen ones.
    expectFields("30", "1 von 5", "100");
    ui.answer("Beenden", ui::Reply::Yes);
    // The failed search at the start uses none of these draws. With mixed languages a third draw
    // picks the side to guess.
    random.draws = {0, 0, 3}; // the lesson, its record, side 2 ("dog")
    play();

    const test::DialogSnapshot& opened = ui.dialogs()[0].opened;
    EXPECT_TRUE(opened.checked(OPTIONENDIALOG::german));
    EXPECT_TRUE(opened.checked(OPTIONENDIALOG::attempts12));
    EXPECT_TRUE(opened.checked(OPTIONENDIALOG::rounds3));
    // The list offers directories only: neither the configuration files here nor the lesson inside
    // "Worte" show up.
    EXPECT_THAT(opened.items(OPTIONENDIALOG::directoryList),
                ElementsAre("[..]", "[Leer]", "[Worte]"));
    EXPECT_EQ(opened.text(OPTIONENDIALOG::directoryShown), dir.path());
    EXPECT_EQ(ui.dialogs()[0].closed.text(OPTIONENDIALOG::directoryShown), dir.path() + "/Worte");
    EXPECT_THAT(ui.dialogs()[0].closed.items(OPTIONENDIALOG::directoryList), ElementsAre("[..]"));
    EXPECT_EQ(ui.dialogs()[0].helpKeyword, "Einstellungen beim Wortratespiel");
    // The third line is 0, the stored value for mixed languages.
    EXPECT_THAT(dir.lines("wordhunt.cnf"),
                ElementsAre("5", "20", "0", dir.path() + "/Worte", "klick.wav", "", "", "", ""));
    EXPECT_EQ(ui.windowControls().text(WORTRATEN::wordLanguage), "Englisch");
    EXPECT_THAT(ui.captions(), ElementsAre("Ratewort suchen", "Einstellungen", "Beenden"));
}

TEST_F(GameTest, ValuesTheDialogDoesNotOfferAreHonouredAndKept) {
    writeLesson("Eigen.vwd", {vocabulary("Hund", "Wauwau", 1, 7)});
    dir.write("voxlern.cfg", formatConfiguration(config));
    // Written by hand, because formatGameSettings would turn "07" into "7"; playAsIs then leaves
    // the file as it is.
    dir.write("wordhunt.cnf", "4\r\n9\r\n07\r\n" + dir.path() + "\r\n\r\n\r\n\r\n\r\n\r\n");
    // "Wauwau" has six letters, so 60 points. After the miss 8 of 9 attempts are 88.9, shown as
    // 89.
    expectFields("60", "1 von 4", "100"); // the word of the side in language 7
    keys("x");
    expectFields("55", "1 von 4", "89"); // 8 of 9 attempts left
    ui.key("Alt+E");
    ui.answer("Einstellungen", ui::Reply::Yes);
    ui.dialog(OPTIONENDIALOG::name).press(OPTIONENDIALOG::ok);
    // OK starts the game afresh even with nothing changed: points and bar are full again.
    expectFields("60", "1 von 4", "100");
    ui.answer("Beenden", ui::Reply::Yes);
    playAsIs();

    EXPECT_EQ(ui.windowControls().text(WORTRATEN::wordLanguage), "1.Sprache");
    const test::DialogSnapshot& opened = ui.dialogs()[0].opened;
    namespace D = OPTIONENDIALOG;
    // No button matches 4 rounds, 9 attempts or language 7, so none is checked. OK must then keep
    // the old values instead of taking a button's, and the stored file below proves it.
    for (ui::ControlId id :
         {D::german, D::english, D::french, D::spanish, D::italian, D::latin, D::mixed,
          D::attempts12, D::attempts15, D::attempts20, D::rounds3, D::rounds5, D::rounds8})
        EXPECT_FALSE(opened.checked(id)) << id;
    EXPECT_THAT(dir.lines("wordhunt.cnf"),
                ElementsAre("4", "9", "7", dir.path(), "", "", "", "", ""));
}

// Opening a directory in the list takes effect at once, and cancelling does not undo it for this
// run; it only keeps the choice out of wordhunt.cnf.
TEST_F(GameTest, ADirectoryChosenAndCancelledServesThisRunOnly) {
    dir.write("Worte/Tiere.vwd", formatRecord(vocabulary("Katze", "cat")));
    std::filesystem::create_directory(dir.fsPath() / "Weg");
    writeLesson("Hier.vwd", {vocabulary("Hund", "dog")});
    ui.inWindow().press(WORTRATEN::settings);
    ui.answer("Einstellungen", ui::Reply::Yes);
    // "Weg" is deleted after the list was filled, so its entry can still be chosen but not opened.
    // The failed attempt leaves the list where it was, and "Worte" can be opened next.
    ui.dialog(OPTIONENDIALOG::name)
        .run([this](ui::Dialog&) { std::filesystem::remove(dir.fsPath() / "Weg"); })
        .doubleClick(OPTIONENDIALOG::directoryList, "[Weg]")
        .doubleClick(OPTIONENDIALOG::directoryList, "[Worte]")
        .press(OPTIONENDIALOG::cancel);
    expectFields("50", "1 von 3", "100"); // "Katze" from the new directory
    ui.key("Alt+E");
    // "No" keeps the dialog closed and the running game as it is, so the 50 points are still there
    // at the end.
    ui.answer("Einstellungen", ui::Reply::No);
    ui.answer("Beenden", ui::Reply::Yes);
    // The same text that play() writes before the start, so equality afterwards means that the run
    // did not change the stored settings.
    const std::string before = formatGameSettings(settings);
    play();
    EXPECT_THAT(ui.captions(),
                ElementsAre("Einstellungen", "Wortverzeichnis", "Einstellungen", "Beenden"));
    EXPECT_EQ(ui.messages()[1].text, "Das Verzeichnis Weg kann nicht geöffnet werden. Die "
                                     "Wörter kommen weiter aus " +
                                         dir.path() + ".");
    EXPECT_EQ(dir.read("wordhunt.cnf"), before);
    EXPECT_EQ(ui.windowControls().text(WORTRATEN::points), "50");
}

// Button, Alt+H and F1 each lead to the same help topic, giving three requests. Alt+B ends the
// program itself, and with the hints off it does so without a question.
TEST_F(GameTest, HelpFromButtonAndKeys) {
    config.withHints = false;
    ui.inWindow().press(WORTRATEN::help);
    ui.key("Alt+H");
    ui.key("F1");
    ui.key("Alt+B");
    play();
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Wortratespiel", "Wortratespiel", "Wortratespiel"));
    EXPECT_TRUE(ui.windowClosedByProgram());
}

} // namespace
} // namespace vox::wordhunt
