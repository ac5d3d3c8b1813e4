// The hub's start-up, main window, greeting and end.
#include "core/codepage.h"
#include "core/files.h"
#include "layout/voxlern/GRUSSDIALOG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/INFOBOX.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "voxlern/hub_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// No file is written, so the start fails at the configuration. The missing key table is reported
// but does not stop the hub; the missing configuration does, with result 1 and before a main
// window exists.
TEST_F(HubTest, WithoutConfigurationItReportsTwiceAndEnds) {
    EXPECT_EQ(runHub(), 1);
    ASSERT_EQ(ui.messages().size(), 3u); // key table, then the configuration twice
    EXPECT_EQ(ui.messages()[0].caption, "Belegung der Funktionstasten");
    EXPECT_EQ(ui.messages()[1].caption, "Konfiguration laden");
    EXPECT_TRUE(ui.messages()[1].beep);
    EXPECT_EQ(ui.messages()[2].caption, "Konfiguration fehlt");
    EXPECT_EQ(ui.messages()[2].icon, Icon::Error);
    EXPECT_FALSE(ui.mainWindowSpec().has_value());
}

TEST_F(HubTest, SecondInstanceIsRefusedBeforeAnythingElse) {
    // A valid configuration is there, so the refusal can only come from the instance already
    // running.
    writeConfig(knownUser());
    ui.setRunning("voxlern");
    EXPECT_EQ(runHub(), 1);
    // A single message and no main window: the check comes before anything that could report
    // something else.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Doppelter Programmaufruf");
    EXPECT_EQ(ui.messages()[0].text,
              "Der Vokari wurde bereits gestartet. Bitte wählen Sie im Systemmenü die Funktion "
              "WECHSELN ZU und klicken dann den Vokari für Windows an.");
    EXPECT_FALSE(ui.mainWindowSpec().has_value());
}

TEST_F(HubTest, MainWindowIsMaximisedTealWithTheMainMenu) {
    writeConfig(knownUser());
    EXPECT_EQ(runHub(), 0);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_TRUE(ui.mainWindowSpec().has_value());
    EXPECT_EQ(ui.mainWindowSpec()->title, "Vokari für Windows  1.13");
    EXPECT_EQ(ui.mainWindowSpec()->menu, HAUPTMENUE::name.text);
    EXPECT_TRUE(ui.mainWindowSpec()->maximised);
    // The paint log is asserted to be filled before its first entry is read; that entry is the
    // background colour.
    ASSERT_FALSE(ui.paintLog().empty());
    EXPECT_EQ(ui.paintLog()[0].color, (ui::Color{0, 128, 128}));
    EXPECT_EQ(ui.loadedLibraries(), std::vector<std::string>{"balken"});
    EXPECT_EQ(ui.specialKeys().at(0), "ç");
    // The hub claims the same name that the test for the second instance marks as running.
    EXPECT_TRUE(ui.claimed("voxlern"));
}

TEST_F(HubTest, GreetingStoresTheNameAndKeepsTheOtherLines) {
    // A configuration file of someone else's making: every line but the name must stay.
    std::vector<std::string> lines(73, "1");
    // This name stands for a user not yet known and brings up the greeting, just as an empty one
    // does.
    lines[0] = "Anwender";
    lines[14] = "0"; // no start directory stored at exit
    // Without a start directory there is nothing to enter or to report, and with the "0" above it
    // the line must come back empty.
    lines[15] = "";
    lines[16] = "C:\\VOKARI\\PICSHOW.EXE";
    lines[32] = EncipherPassword("");
    lines[47] = "Arial";
    lines[61] = "Times New Roman";
    std::string file;
    // Built by hand instead of with formatConfiguration(), so the test does not depend on the
    // writer it checks. The lines end in CR LF.
    for (const auto& l : lines)
        file += l + "\r\n";
    dir.write("voxlern.cfg", file);
    // A key table is provided because a start without one reports it, as the first test shows.
    dir.write("VOXLERN.SDZ", SpecialKeys().bytes());

    ui.dialog(GRUSSDIALOG::name)
        .type(GRUSSDIALOG::userName, "Maximilian Alexander von Habsburg-Lothringen")
        .press(GRUSSDIALOG::ok);
    ui.answer("Ein kurzer Tip", Reply::Ok);
    EXPECT_EQ(runHub(), 0);

    ASSERT_EQ(ui.dialogs().size(), 1u);
    // The name field has the focus on opening, so the user can type at once.
    EXPECT_EQ(ui.dialogs()[0].focus, GRUSSDIALOG::userName);
    std::vector<std::string> saved = dir.lines("voxlern.cfg");
    ASSERT_EQ(saved.size(), 73u);
    EXPECT_EQ(saved[0], "Maximilian Alexander von Habsb"); // cut to 30
    for (std::size_t i = 1; i < 73; ++i) {
        if (i == 33) continue; // the reserved line is the writer's choice
        EXPECT_EQ(saved[i], lines[i]) << "line " << i + 1;
    }
    // The tip after the greeting is the last message; it is a piece of information, not an error.
    EXPECT_EQ(ui.messages().back().icon, Icon::Information);
}

TEST_F(HubTest, EmptyNameIsStoredAsAnwender) {
    // A default configuration has no known user, so the greeting appears. Escape and then OK are
    // sent without a name being typed.
    writeConfig(Configuration{});
    ui.dialog(GRUSSDIALOG::name).escape().press(GRUSSDIALOG::ok);
    EXPECT_EQ(runHub(), 0);
    // The stored name is the one that brings up the greeting in the test above, so the hub will
    // greet again at the next start. An empty name saved from the quiz settings stays empty
    // instead.
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anwender");
    EXPECT_EQ(ui.messages().at(0).caption, "Ein kurzer Tip");
}

TEST_F(HubTest, InvalidStartDirectoryIsReportedAndTheHubGoesOn) {
    Configuration c = knownUser();
    // The parent exists but this directory is not created, so entering it fails.
    c.startDirectory = dir.path() + "/fehlt";
    writeConfig(c);
    ui.menu(HAUPTMENUE::programInfo);
    // Opening the info box shows that the hub still carries out commands after the message, and
    // the result is 0 as in a normal run.
    ui.dialog(INFOBOX::name).press(INFOBOX::ok);
    EXPECT_EQ(runHub(), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Startverzeichnis ungültig");
}

TEST_F(HubTest, StartDirectoryIsEnteredAndStoredAtExitWhenAsked) {
    // Writing a file into it creates the directory that the hub is to enter.
    dir.write("lektionen/a.vwd", "");
    Configuration c = knownUser();
    c.startDirectory = dir.path() + "/lektionen";
    c.updateStartDirectoryAtExit = true;
    writeConfig(c);
    EXPECT_EQ(runHub(), 0);
    // The stored path has no slash at its end, while currentDirectory() returns one. The hub
    // changes the directory of the whole process, which is why the test can still read it after
    // the run.
    EXPECT_EQ(dir.lines("voxlern.cfg").at(15), dir.path() + "/lektionen");
    EXPECT_EQ(currentDirectory(), dir.path() + "/lektionen/");
}

TEST_F(HubTest, InfoBoxShowsVersionAndDate) {
    writeConfig(knownUser());
    ui.menu(HAUPTMENUE::programInfo);
    ui.dialog(INFOBOX::name).press(INFOBOX::ok);
    runHub();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    // The same number as in the title of the main window; both have to be changed together.
    EXPECT_EQ(ui.dialogs()[0].opened.text(INFOBOX::version), "1.13");
    EXPECT_EQ(ui.dialogs()[0].opened.text(INFOBOX::versionDate), "Juli 1994");
}

TEST_F(HubTest, HelpIndexFromTheMenuAndHelpClosedAtTheEnd) {
    writeConfig(knownUser());
    ui.menu(HAUPTMENUE::helpIndex);
    runHub();
    EXPECT_EQ(ui.helpRequests(), (std::vector<std::string>{""}));
    // Help is closed once at the end; a run that did not open it expects the same.
    EXPECT_EQ(ui.helpCloses(), 1);
}

// The menu in the order and with the texts the users know.
TEST(MainMenu, HoldsEveryCommandInOrder) {
    auto source = resources::find("voxlern/menus/HAUPTMENUE.menu");
    // Asserted before the value is used; a missing resource ends the test here with a clear
    // failure.
    ASSERT_TRUE(source.has_value());
    ui::MenuParse parsed = ui::parseMenu(*source);
    // Puts the parser's own message into the failure, since a menu that can't be read would
    // otherwise show up as a long list of differences.
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Pairs of command and text, compared in order, so a missing, added or moved entry fails as
    // well as a changed text. The two font menus use the same texts; their numbers tell them
    // apart. Shortcut marks and the blank after "Lücken&text" count too.
    std::vector<std::pair<ui::ControlId, std::string>> expected = {
        {HAUPTMENUE::newVocabularyLesson, "&Vokabellektion anlegen"},
        {HAUPTMENUE::newShortTextLesson, "&Kurztext anlegen"},
        {HAUPTMENUE::newMultipleChoiceLesson, "&Multiple-Choice-Lektion anlegen"},
        {HAUPTMENUE::editLesson, "Lektion &bearbeiten"},
        {HAUPTMENUE::editClozeText, "&Lückentext bearbeiten"},
        {HAUPTMENUE::fileManager, "&Datei-Bearbeitung"},
        {HAUPTMENUE::quit, "&Programm beenden"},
        {HAUPTMENUE::quizLesson, "Einzelne &Lektion"},
        {HAUPTMENUE::quizLessonWithSuggestions, "Einzelne Lektion mit &Vorschlägen"},
        {HAUPTMENUE::quizSeveralLessons, "&Mehrere Lektionen"},
        {HAUPTMENUE::quizSeveralLessonsWithSuggestions, "Mehrere Lektionen mit V&orschlägen"},
        {HAUPTMENUE::clozeQuiz, "Lücken&text "},
        {HAUPTMENUE::resultsByPoints, "Sortiert nach &Punkten"},
        {HAUPTMENUE::resultsByDate, "Sortiert nach &Datum"},
        {HAUPTMENUE::printLessonStacked, "Ausdruck &untereinander"},
        {HAUPTMENUE::printLessonSideBySide, "Ausdruck &nebeneinander"},
        {HAUPTMENUE::printQuestionnaireStacked, "&Fragebogen untereinander"},
        {HAUPTMENUE::printQuestionnaireSideBySide, "F&ragebogen nebeneinander"},
        {HAUPTMENUE::printClozeWithGaps, "Text &mit Lücken"},
        {HAUPTMENUE::printClozeWithoutGaps, "Text &ohne Lücken"},
        {HAUPTMENUE::pageSetup, "Druckseite &einrichten"},
        {HAUPTMENUE::searchLessons, "Lektionen durch&suchen"},
        {HAUPTMENUE::searchClozeTexts, "&Lückentexte durchsuchen"},
        {HAUPTMENUE::findDuplicates, "&Doppelbedeutungen suchen"},
        {HAUPTMENUE::editSynonyms, "&Synonyme bearbeiten"},
        {HAUPTMENUE::enterPassword, "Paßwort &eingeben"},
        {HAUPTMENUE::changePassword, "Paßwort &ändern"},
        {HAUPTMENUE::deletePassword, "Paßwort &löschen"},
        {HAUPTMENUE::wordGame, "&Wortratespiel"},
        {HAUPTMENUE::editQuizSettings, "&Einstellungen"},
        {HAUPTMENUE::editLanguages, "Sprachen &für neue Lektionen"},
        {HAUPTMENUE::editPaths, "&Pfade und Dateinamen"},
        {HAUPTMENUE::editSpecialKeys, "&Tastenbelegung für Sonderzeichen"},
        {HAUPTMENUE::chooseClozeFont, "Schriftart &auswählen"},
        {HAUPTMENUE::resetClozeFont, "Schriftart &zurücksetzen"},
        {HAUPTMENUE::choosePrintFont, "Schriftart &auswählen"},
        {HAUPTMENUE::resetPrintFont, "Schriftart &zurücksetzen"},
        {HAUPTMENUE::loadConfiguration, "Konfiguration &laden"},
        {HAUPTMENUE::saveConfiguration, "Konfiguration &speichern"},
        {HAUPTMENUE::saveConfigurationAs, "Konfiguration speichern &unter"},
        {HAUPTMENUE::helpIndex, "&Handbuch lesen (Hilfe-Index)"},
        {HAUPTMENUE::programInfo, "&Programm-Info"}};
    // Holds the commands alone, without the popups that contain them. The texts are converted from
    // UTF-8 to code page 1252, the form in which the expected texts are compared.
    std::vector<std::pair<ui::ControlId, std::string>> actual;
    for (const ui::MenuItem* item : ui::commandItems(parsed.menu))
        actual.emplace_back(item->id, utf8ToCp1252(item->text));
    EXPECT_EQ(actual, expected);

    // The popups carry no command and are missing from the list above, so their texts and order
    // are tested separately at the top level of the menu.
    std::vector<std::string> popups;
    for (const ui::MenuItem& top : parsed.menu.items)
        popups.push_back(utf8ToCp1252(top.text));
    EXPECT_EQ(popups, (std::vector<std::string>{"&Datei", "&Abfragen", "&Drucken", "&Suchen",
                                                "&Zusätze", "&Konfiguration", "&Hilfe"}));
}

} // namespace
} // namespace vox::test
