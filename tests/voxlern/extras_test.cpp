// The synonym editor, the special-character keys and the configuration menu.
#include "hub_fixture.h"

#include "core/synonyms.h"

namespace vox::test {
namespace {

using ui::Reply;

TEST_F(HubTest, SynonymEditorStartsEmptyWithoutFileAndWritesSorted) {
    writeConfig(knownUser());
    ui.menu(501);
    ui.dialog("SYNONYMDIALOG")
        .type(101, "Wagen = Auto")
        .press(102)
        .type(101, "auto = PKW")
        .press(102)
        .type(101, "ohne Gleichheitszeichen")
        .press(102)
        .type(101, std::string(90, 'x'))
        .press(102)
        .press(1);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Synoymdatei laden");
    EXPECT_EQ(dir.read("voxlern.syn"), "auto = PKW\r\nohne Gleichheitszeichen\r\nWagen = Auto\r\n" +
                                           std::string(80, 'x') + "\r\n");
}

TEST_F(HubTest, SynonymEditorDeletesTheSelectionAndCancelWritesNothing) {
    writeConfig(knownUser());
    dir.write("voxlern.syn", "b = c\r\na = b\r\n");
    ui.menu(501).menu(501);
    ui.dialog("SYNONYMDIALOG").press(103).select(200, "b = c").press(103).press(1);
    ui.dialog("SYNONYMDIALOG").press(103).press(2);
    runHub();
    EXPECT_EQ(ui.dialogs()[0].opened.items(200), (std::vector<std::string>{"a = b", "b = c"}));
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Synonym löschen");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(ui.messages()[0].beep);
    EXPECT_EQ(dir.read("voxlern.syn"), "a = b\r\n");
}

TEST(Synonyms, PartnersBothWaysWithBlanksAndCase) {
    auto pairs = parseSynonymPairs({"Auto = Wagen", "zu Hause=da_heim", "kein Paar", "leer ="});
    EXPECT_EQ(SynonymOf(pairs, "Auto", true), "Wagen");
    EXPECT_EQ(SynonymOf(pairs, "Wagen", true), "Auto");
    EXPECT_EQ(SynonymOf(pairs, "auto", true), std::nullopt);
    EXPECT_EQ(SynonymOf(pairs, "auto", false), "WAGEN");
    EXPECT_EQ(SynonymOf(pairs, "da heim", true), "zu Hause");
    EXPECT_EQ(SynonymOf(pairs, "leer", true), std::nullopt); // an empty partner is none
    EXPECT_EQ(SynonymOf(pairs, "kein Paar", true), std::nullopt);
}

TEST_F(HubTest, SpecialKeysWithoutFileShowTheDefaultsAndOkWritesEightyBytes) {
    dir.write("voxlern.cfg", formatConfiguration(knownUser()));
    ui.menu(611);
    ui.dialog("SONDERZEICHEN").type(101, "abcde").type(120, "").press(1);
    runHub();
    // Missing at start and again when the dialog opens.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].caption, "Belegung der Funktionstasten");
    EXPECT_EQ(ui.dialogs()[0].opened.text(101), "ç");
    EXPECT_EQ(ui.dialogs()[0].opened.text(120), "ô");
    std::string sdz = dir.read("VOXLERN.SDZ");
    ASSERT_EQ(sdz.size(), 80u);
    EXPECT_EQ(sdz.substr(0, 4), "\x03" "abc");
    EXPECT_EQ(sdz[76], '\0');
    EXPECT_EQ(sdz.substr(4, 2), "\x01\xC7"); // Ç untouched
    EXPECT_EQ(ui.specialKeys().at(0), "abc");
}

TEST_F(HubTest, ShortKeyFileIsRefusedAndTheTableKept) {
    dir.write("voxlern.cfg", formatConfiguration(knownUser()));
    dir.write("VOXLERN.SDZ", std::string(79, '\x01'));
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Belegung der Funktionstasten");
    EXPECT_EQ(ui.specialKeys().at(19), "ô");
}

TEST_F(HubTest, KeyFileOfSomeoneElseIsUsedAsStored) {
    dir.write("voxlern.cfg", formatConfiguration(knownUser()));
    std::string sdz(80, '\0');
    sdz.replace(0, 4, "\x02\xE6\xF8?"); // "æø", the byte past the length is kept
    dir.write("voxlern.sdz", sdz);      // found whatever the case of its name
    ui.menu(611);
    ui.dialog("SONDERZEICHEN").press(1);
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.specialKeys().at(0), "\xE6\xF8");
    EXPECT_EQ(dir.read("voxlern.sdz"), sdz);
}

TEST_F(HubTest, ConfigurationLoadedFromAChosenFileAndSavedUnderANewName) {
    writeConfig(knownUser());
    Configuration other = knownUser();
    other.userName = "Bert";
    dir.write("andere.cfg", formatConfiguration(other));
    ui.menu(605).chooseFile(dir.file("andere.cfg"));
    ui.menu(607).chooseFile(dir.file("kopie.cfg"));
    ui.menu(605).cancelFile();
    runHub();
    EXPECT_EQ(ui.fileRequests().at(0).filters.at(0).patterns, "*.cfg");
    EXPECT_TRUE(ui.fileRequests().at(0).mustExist);
    EXPECT_TRUE(ui.fileRequests().at(1).overwritePrompt);
    EXPECT_EQ(dir.lines("kopie.cfg").at(0), "Bert");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anna");
}

TEST_F(HubTest, UnreadableChosenConfigurationPutsEverythingToDefaults) {
    Configuration c = knownUser();
    c.caseSensitive = true;
    writeConfig(c);
    ui.menu(605).chooseFile(dir.file("fehlt.cfg"));
    ui.menu(606).answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(ui.messages().at(0).caption, "Konfiguration laden");
    EXPECT_EQ(ui.messages().at(1).text, "Anwender, möchten Sie, daß die momentanen Einstellungen "
                                        "in der Konfigurationsdatei " +
                                            dir.file("fehlt.cfg") + " gespeichert werden ?");
    EXPECT_EQ(dir.lines("fehlt.cfg").at(1), "0");
}

} // namespace
} // namespace vox::test
