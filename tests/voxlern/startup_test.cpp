// The hub's start-up, main window, greeting and end.
#include "hub_fixture.h"

#include "platform/menu.h"
#include "platform/resources.h"
#include "core/codepage.h"
#include "core/files.h"

namespace vox::test {
namespace {

using ui::Icon;
using ui::Reply;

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
    writeConfig(knownUser());
    ui.setRunning("voxlern");
    EXPECT_EQ(runHub(), 1);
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
    EXPECT_EQ(ui.mainWindowSpec()->menu, "HAUPTMENUE");
    EXPECT_TRUE(ui.mainWindowSpec()->maximised);
    ASSERT_FALSE(ui.paintLog().empty());
    EXPECT_EQ(ui.paintLog()[0].color, (ui::Color{0, 128, 128}));
    EXPECT_EQ(ui.loadedLibraries(), std::vector<std::string>{"balken"});
    EXPECT_EQ(ui.specialKeys().at(0), "ç");
    EXPECT_TRUE(ui.claimed("voxlern"));
}

TEST_F(HubTest, GreetingStoresTheNameAndKeepsTheOtherLines) {
    // A configuration file of someone else's making: every line but the name must stay.
    std::vector<std::string> lines(73, "1");
    lines[0] = "Anwender";
    lines[14] = "0"; // no start directory stored at exit
    lines[15] = "";
    lines[16] = "C:\\VOKARI\\PICSHOW.EXE";
    lines[32] = EncipherPassword("");
    lines[47] = "Arial";
    lines[61] = "Times New Roman";
    std::string file;
    for (const auto& l : lines) file += l + "\r\n";
    dir.write("voxlern.cfg", file);
    dir.write("VOXLERN.SDZ", SpecialKeys().bytes());

    ui.dialog("GRUSSDIALOG").type(101, "Maximilian Alexander von Habsburg-Lothringen").press(1);
    ui.answer("Ein kurzer Tip", Reply::Ok);
    EXPECT_EQ(runHub(), 0);

    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].focus, 101);
    std::vector<std::string> saved = dir.lines("voxlern.cfg");
    ASSERT_EQ(saved.size(), 73u);
    EXPECT_EQ(saved[0], "Maximilian Alexander von Habsb"); // cut to 30
    for (std::size_t i = 1; i < 73; ++i) {
        if (i == 33) continue; // the reserved line is the writer's choice
        EXPECT_EQ(saved[i], lines[i]) << "line " << i + 1;
    }
    EXPECT_EQ(ui.messages().back().icon, Icon::Information);
}

TEST_F(HubTest, EmptyNameIsStoredAsAnwender) {
    writeConfig(Configuration{});
    ui.dialog("GRUSSDIALOG").escape().press(1);
    EXPECT_EQ(runHub(), 0);
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anwender");
    EXPECT_EQ(ui.messages().at(0).caption, "Ein kurzer Tip");
}

TEST_F(HubTest, InvalidStartDirectoryIsReportedAndTheHubGoesOn) {
    Configuration c = knownUser();
    c.startDirectory = dir.path() + "/fehlt";
    writeConfig(c);
    ui.menu(703);
    ui.dialog("INFOBOX").press(1);
    EXPECT_EQ(runHub(), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Startverzeichnis ungültig");
}

TEST_F(HubTest, StartDirectoryIsEnteredAndStoredAtExitWhenAsked) {
    dir.write("lektionen/a.vwd", "");
    Configuration c = knownUser();
    c.startDirectory = dir.path() + "/lektionen";
    c.updateStartDirectoryAtExit = true;
    writeConfig(c);
    EXPECT_EQ(runHub(), 0);
    EXPECT_EQ(dir.lines("voxlern.cfg").at(15), dir.path() + "/lektionen");
    EXPECT_EQ(currentDirectory(), dir.path() + "/lektionen/");
}

TEST_F(HubTest, InfoBoxShowsVersionAndDate) {
    writeConfig(knownUser());
    ui.menu(703);
    ui.dialog("INFOBOX").press(1);
    runHub();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].opened.text(101), "1.13");
    EXPECT_EQ(ui.dialogs()[0].opened.text(102), "Juli 1994");
}

TEST_F(HubTest, HelpIndexFromTheMenuAndHelpClosedAtTheEnd) {
    writeConfig(knownUser());
    ui.menu(701);
    runHub();
    EXPECT_EQ(ui.helpRequests(), (std::vector<std::string>{""}));
    EXPECT_EQ(ui.helpCloses(), 1);
}

// The menu in the order and with the texts the users know.
TEST(MainMenu, HoldsEveryCommandInOrder) {
    auto source = resources::find("voxlern/menus/HAUPTMENUE.menu");
    ASSERT_TRUE(source.has_value());
    ui::MenuParse parsed = ui::parseMenu(*source);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    std::vector<std::pair<int, std::string>> expected = {
        {101, "&Vokabellektion anlegen"}, {102, "&Kurztext anlegen"},
        {103, "&Multiple-Choice-Lektion anlegen"}, {104, "Lektion &bearbeiten"},
        {105, "&Lückentext bearbeiten"}, {106, "&Datei-Bearbeitung"}, {107, "&Programm beenden"},
        {201, "Einzelne &Lektion"}, {202, "Einzelne Lektion mit &Vorschlägen"},
        {203, "&Mehrere Lektionen"}, {204, "Mehrere Lektionen mit V&orschlägen"},
        {205, "Lücken&text "}, {206, "Sortiert nach &Punkten"}, {207, "Sortiert nach &Datum"},
        {301, "Ausdruck &untereinander"}, {302, "Ausdruck &nebeneinander"},
        {303, "&Fragebogen untereinander"}, {304, "F&ragebogen nebeneinander"},
        {305, "Text &mit Lücken"}, {306, "Text &ohne Lücken"}, {307, "Druckseite &einrichten"},
        {401, "Lektionen durch&suchen"}, {402, "&Lückentexte durchsuchen"},
        {403, "&Doppelbedeutungen suchen"}, {501, "&Synonyme bearbeiten"},
        {502, "Paßwort &eingeben"}, {503, "Paßwort &ändern"}, {504, "Paßwort &löschen"},
        {505, "&Wortratespiel"}, {601, "&Einstellungen"}, {602, "Sprachen &für neue Lektionen"},
        {608, "&Pfade und Dateinamen"}, {611, "&Tastenbelegung für Sonderzeichen"},
        {603, "Schriftart &auswählen"}, {609, "Schriftart &zurücksetzen"},
        {604, "Schriftart &auswählen"}, {610, "Schriftart &zurücksetzen"},
        {605, "Konfiguration &laden"}, {606, "Konfiguration &speichern"},
        {607, "Konfiguration speichern &unter"}, {701, "&Handbuch lesen (Hilfe-Index)"},
        {703, "&Programm-Info"}};
    std::vector<std::pair<int, std::string>> actual;
    for (const ui::MenuItem* item : ui::commandItems(parsed.menu))
        actual.emplace_back(item->id, utf8ToCp1252(item->text));
    EXPECT_EQ(actual, expected);

    std::vector<std::string> popups;
    for (const ui::MenuItem& top : parsed.menu.items) popups.push_back(utf8ToCp1252(top.text));
    EXPECT_EQ(popups, (std::vector<std::string>{"&Datei", "&Abfragen", "&Drucken", "&Suchen",
                                                "&Zusätze", "&Konfiguration", "&Hilfe"}));
}

} // namespace
} // namespace vox::test
