// The synonym editor, the special-character keys and the configuration menu.
#include "core/synonyms.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SONDERZEICHEN.h"
#include "layout/voxlern/SYNONYMDIALOG.h"
#include "voxlern/hub_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

// writeConfig supplies the configuration and key table but no synonym file, so opening the editor
// reports that file once and starts with an empty list. Each saved entry is typed into the same
// field, and OK writes the collected list. The entry without an equals sign is kept as typed, and
// the one of 90 characters is cut to 80.
TEST_F(HubTest, SynonymEditorStartsEmptyWithoutFileAndWritesSorted) {
    writeConfig(knownUser());
    ui.menu(HAUPTMENUE::editSynonyms);
    ui.dialog(SYNONYMDIALOG::name)
        .type(SYNONYMDIALOG::newEntry, "Wagen = Auto")
        .press(SYNONYMDIALOG::saveEntry)
        .type(SYNONYMDIALOG::newEntry, "auto = PKW")
        .press(SYNONYMDIALOG::saveEntry)
        .type(SYNONYMDIALOG::newEntry, "ohne Gleichheitszeichen")
        .press(SYNONYMDIALOG::saveEntry)
        .type(SYNONYMDIALOG::newEntry, std::string(90, 'x'))
        .press(SYNONYMDIALOG::saveEntry)
        .press(SYNONYMDIALOG::ok);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Synoymdatei laden");
    // The order ignores case: a, o, W, x. Sorting by byte value would put "Wagen" first, because
    // capitals come before small letters there.
    EXPECT_EQ(dir.read("voxlern.syn"), "auto = PKW\r\nohne Gleichheitszeichen\r\nWagen = Auto\r\n" +
                                           std::string(80, 'x') + "\r\n");
}

TEST_F(HubTest, SynonymEditorDeletesTheSelectionAndCancelWritesNothing) {
    writeConfig(knownUser());
    dir.write("voxlern.syn", "b = c\r\na = b\r\n");
    // Both menu choices are queued before the hub runs, and the two dialog scripts below are used
    // in that order: the first visit ends with OK, the second with cancel.
    ui.menu(HAUPTMENUE::editSynonyms).menu(HAUPTMENUE::editSynonyms);
    ui.dialog(SYNONYMDIALOG::name)
        .press(SYNONYMDIALOG::deleteEntry)
        .select(SYNONYMDIALOG::entries, "b = c")
        .press(SYNONYMDIALOG::deleteEntry)
        .press(SYNONYMDIALOG::ok);
    ui.dialog(SYNONYMDIALOG::name).press(SYNONYMDIALOG::deleteEntry).press(SYNONYMDIALOG::cancel);
    runHub();
    // The snapshot taken at opening already shows the list sorted, although the file holds "b = c"
    // first.
    EXPECT_EQ(ui.dialogs()[0].opened.items(SYNONYMDIALOG::entries),
              (std::vector<std::string>{"a = b", "b = c"}));
    // One warning comes from each visit, where delete is pressed with nothing selected. Deleting
    // the selected "b = c" adds no message.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Synonym löschen");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(ui.messages()[0].beep);
    EXPECT_EQ(dir.read("voxlern.syn"), "a = b\r\n");
}

TEST(Synonyms, PartnersBothWaysWithBlanksAndCase) {
    // Blanks around the equals sign do not count, and an underscore stands for a blank inside a
    // term, so "da_heim" is found as "da heim". The last two entries form no pair: one has no
    // equals sign, the other nothing after it.
    auto pairs = parseSynonymPairs({"Auto = Wagen", "zu Hause=da_heim", "kein Paar", "leer ="});
    EXPECT_EQ(SynonymOf(pairs, "Auto", true), "Wagen");
    EXPECT_EQ(SynonymOf(pairs, "Wagen", true), "Auto");
    // The last argument decides whether case matters. With true, "auto" does not match "Auto";
    // with false it does, and the partner comes back in capitals, so callers have to compare it
    // without regard to case as well.
    EXPECT_EQ(SynonymOf(pairs, "auto", true), std::nullopt);
    EXPECT_EQ(SynonymOf(pairs, "auto", false), "WAGEN");
    EXPECT_EQ(SynonymOf(pairs, "da heim", true), "zu Hause");
    EXPECT_EQ(SynonymOf(pairs, "leer", true), std::nullopt); // an empty partner is none
    EXPECT_EQ(SynonymOf(pairs, "kein Paar", true), std::nullopt);
}

TEST_F(HubTest, SpecialKeysWithoutFileShowTheDefaultsAndOkWritesEightyBytes) {
    // Written directly rather than through writeConfig, which would also create the key table
    // whose absence is tested here.
    dir.write("voxlern.cfg", formatConfiguration(knownUser()));
    ui.menu(HAUPTMENUE::editSpecialKeys);
    ui.dialog(SONDERZEICHEN::name)
        .type(SONDERZEICHEN::shiftF2, "abcde")
        .type(SONDERZEICHEN::ctrlF12, "")
        .press(SONDERZEICHEN::ok);
    runHub();
    // Missing at start and again when the dialog opens.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].caption, "Belegung der Funktionstasten");
    EXPECT_EQ(ui.dialogs()[0].opened.text(SONDERZEICHEN::shiftF2), "ç");
    EXPECT_EQ(ui.dialogs()[0].opened.text(SONDERZEICHEN::ctrlF12), "ô");
    std::string sdz = dir.read("VOXLERN.SDZ");
    // Twenty keys take four bytes each: a length byte and room for three characters. Key n
    // therefore starts at byte 4 * n.
    ASSERT_EQ(sdz.size(), 80u);
    // "abcde" is cut to three characters. The literal is split because a hex escape takes in all
    // hex digits that follow it, and a, b and c are such digits.
    EXPECT_EQ(sdz.substr(0, 4), "\x03"
                                "abc");
    // Ctrl+F12 is the last key, index 19, so its length byte is at 19 * 4 = 76. Zero there means
    // the key is empty.
    EXPECT_EQ(sdz[76], '\0');
    EXPECT_EQ(sdz.substr(4, 2), "\x01\xC7"); // Ç untouched
    // OK also changes the table in use, so the new text works without a restart.
    EXPECT_EQ(ui.specialKeys().at(0), "abc");
}

TEST_F(HubTest, ShortKeyFileIsRefusedAndTheTableKept) {
    dir.write("voxlern.cfg", formatConfiguration(knownUser()));
    // One byte short of the full table. The file is refused as a whole, and even the last key
    // keeps its default instead of being filled from part of the data.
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
    ui.menu(HAUPTMENUE::editSpecialKeys);
    ui.dialog(SONDERZEICHEN::name).press(SONDERZEICHEN::ok);
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.specialKeys().at(0), "\xE6\xF8");
    // Confirming the untouched dialog must leave the file identical byte for byte, including the
    // question mark that lies behind the two characters in use.
    EXPECT_EQ(dir.read("voxlern.sdz"), sdz);
}

TEST_F(HubTest, ConfigurationLoadedFromAChosenFileAndSavedUnderANewName) {
    writeConfig(knownUser());
    Configuration other = knownUser();
    other.userName = "Bert";
    dir.write("andere.cfg", formatConfiguration(other));
    // Loading makes Bert's settings current, so the save that follows writes them to kopie.cfg.
    // The cancelled third request changes nothing.
    ui.menu(HAUPTMENUE::loadConfiguration).chooseFile(dir.file("andere.cfg"));
    ui.menu(HAUPTMENUE::saveConfigurationAs).chooseFile(dir.file("kopie.cfg"));
    ui.menu(HAUPTMENUE::loadConfiguration).cancelFile();
    runHub();
    EXPECT_EQ(ui.fileRequests().at(0).filters.at(0).patterns, "*.cfg");
    EXPECT_TRUE(ui.fileRequests().at(0).mustExist);
    EXPECT_TRUE(ui.fileRequests().at(1).overwritePrompt);
    EXPECT_EQ(dir.lines("kopie.cfg").at(0), "Bert");
    // Neither loading another file nor saving under a new name writes to the configuration the hub
    // started with.
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anna");
}

TEST_F(HubTest, UnreadableChosenConfigurationPutsEverythingToDefaults) {
    Configuration c = knownUser();
    // Set away from its default, so that the "0" read back at the end proves a reset and not a
    // value that was there all along.
    c.caseSensitive = true;
    writeConfig(c);
    ui.menu(HAUPTMENUE::loadConfiguration).chooseFile(dir.file("fehlt.cfg"));
    // The failed load still makes the chosen name the current one. The save therefore asks about
    // fehlt.cfg and creates it, and the question addresses "Anwender" because the user's name was
    // reset too.
    ui.menu(HAUPTMENUE::saveConfiguration).answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(ui.messages().at(0).caption, "Konfiguration laden");
    EXPECT_EQ(ui.messages().at(1).text, "Anwender, möchten Sie, daß die momentanen Einstellungen "
                                        "in der Konfigurationsdatei " +
                                            dir.file("fehlt.cfg") + " gespeichert werden ?");
    EXPECT_EQ(dir.lines("fehlt.cfg").at(1), "0");
}

} // namespace
} // namespace vox::test
