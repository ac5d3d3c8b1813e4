// The pronunciation in the quiz settings: on/off and speed in ABFRAGEOPTIONEN, a voice
// per language in STIMMEN; stored in aussprache.cfg, never in voxlern.cfg.
#include "layout/voxlern/ABFRAGEOPTIONEN.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/STIMMEN.h"
#include "voxlern/settings/settings_fixture.h"

#include <filesystem>

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

// Checks that the pronunciation options go to aussprache.cfg and leave voxlern.cfg as it was.
// settingsDialog() queues the menu command and hands back the script of the quiz settings, to
// which each test adds its steps; the voices dialog opens from within it and gets a script of its
// own. The installed voices are set up before the hub runs, since they decide whether there is
// anything to choose. The remaining tests cover cancelling, a missing synthesizer, a file that
// cannot be written and languages without a choice.
class PronunciationSettingsTest : public SettingsTest {
protected:
    // Returns the script by reference, so the steps chained by the caller belong to the dialog
    // just queued.
    DialogScript& settingsDialog() {
        ui.menu(HAUPTMENUE::editQuizSettings);
        return ui.dialog(ABFRAGEOPTIONEN::name);
    }
};

TEST_F(PronunciationSettingsTest, OffSlowAndAVoiceGoToTheirOwnFile) {
    start(knownUser());
    // Each voice has a name and a label. The dialog lists the label, such as en-us, while the file
    // stores the name, English_(America).
    ui.installVoices("en", {{"English", "English (en-gb)"}, {"English_(America)", "en-us"}});
    ui.installVoices("fr", {{"French", "fr-fr"}, {"French_(Belgium)", "fr-be"}});
    // The steps run in order, so these checks see the defaults before the script changes anything:
    // with no aussprache.cfg yet, pronunciation is on and the speed normal.
    settingsDialog()
        .run([](ui::Dialog& d) {
            EXPECT_TRUE(d.isChecked(ABFRAGEOPTIONEN::pronunciationOn));
            EXPECT_TRUE(d.isChecked(ABFRAGEOPTIONEN::speedNormal));
        })
        .check(ABFRAGEOPTIONEN::pronunciationOn, false)
        .check(ABFRAGEOPTIONEN::speedSlow)
        .press(ABFRAGEOPTIONEN::voices)
        .press(ABFRAGEOPTIONEN::ok);
    // Changing the language refills the voice list. French was given no voice, so its first entry
    // is selected.
    ui.dialog(STIMMEN::name)
        .select(STIMMEN::voices, 1) // English, the first language: en-us
        .select(STIMMEN::languages, "Französisch")
        .run([](ui::Dialog& d) {
            EXPECT_EQ(d.listItem(STIMMEN::voices, 1), "fr-be");
            EXPECT_EQ(d.listSelection(STIMMEN::voices), 0);
        })
        .press(STIMMEN::ok);
    runHub();

    // Index 0 is the quiz settings dialog, index 1 the voices dialog opened from it.
    const DialogSnapshot& voices = ui.dialogs().at(1).opened;
    // Only languages with a choice: German and the others have one voice each.
    EXPECT_EQ(voices.items(STIMMEN::languages),
              (std::vector<std::string>{"Englisch", "Französisch"}));
    // French was looked at but not changed, so only English gets a line.
    EXPECT_EQ(dir.read("aussprache.cfg"),
              "aussprache=aus\r\ntempo=langsam\r\nstimme.en=English_(America)\r\n");
    expectSaved(knownUser()); // voxlern.cfg: its 73 lines as before
}

TEST_F(PronunciationSettingsTest, CancelledVoicesAndAnUnchangedDialogWriteNothing) {
    start(knownUser());
    ui.installVoices("en", {{"a", "a"}, {"b", "b"}});
    // The outer dialog is confirmed, yet the voice picked in the cancelled inner dialog must not
    // be saved with it.
    settingsDialog().press(ABFRAGEOPTIONEN::voices).press(ABFRAGEOPTIONEN::ok);
    ui.dialog(STIMMEN::name).select(STIMMEN::voices, 1).press(STIMMEN::cancel);
    runHub();
    EXPECT_FALSE(dir.exists("aussprache.cfg"));
}

TEST_F(PronunciationSettingsTest, WithoutSynthesizerTheVoicesAreToldAndGreyed) {
    start(knownUser());
    ui.removeSynthesizer();
    // The press brings the message, and the button must be disabled right after it. The speed can
    // still be changed and saved without a synthesizer.
    settingsDialog()
        .press(ABFRAGEOPTIONEN::voices)
        .run([](ui::Dialog& d) { EXPECT_FALSE(d.isEnabled(ABFRAGEOPTIONEN::voices)); })
        .check(ABFRAGEOPTIONEN::speedSlow)
        .press(ABFRAGEOPTIONEN::ok);
    ui.answer("Aussprache", Reply::Ok);
    runHub();
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Aussprache"});
    // The untouched on/off setting is written along with the speed, but no voice line appears.
    EXPECT_EQ(dir.read("aussprache.cfg"), "aussprache=an\r\ntempo=langsam\r\n");
}

TEST_F(PronunciationSettingsTest, AFileThatCannotBeWrittenIsToldAndTheRestIsSaved) {
    start(knownUser());
    std::filesystem::create_directory(dir.file("aussprache.cfg")); // a rename cannot replace it
    settingsDialog().check(ABFRAGEOPTIONEN::speedSlow).press(ABFRAGEOPTIONEN::ok);
    ui.answer("Aussprache speichern", Reply::Ok);
    runHub();
    // One message only: the failed write is reported once, and the run goes on to its end.
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Aussprache speichern"});
    expectSaved(knownUser());
}

TEST_F(PronunciationSettingsTest, NoLanguageWithAChoiceIsSaid) {
    start(knownUser());
    // No second voice was installed for a language, so the button leads to a message and no script
    // for the voices dialog is needed.
    settingsDialog().press(ABFRAGEOPTIONEN::voices).press(ABFRAGEOPTIONEN::cancel);
    ui.answer("Aussprache", Reply::Ok);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    // Having nothing to choose is a notice, not an error.
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Information);
}

} // namespace
} // namespace vox::test
