// Password protection of the hub's commands, and entering, changing and deleting it.
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "voxlern/hub_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// Adds a stored password to the hub fixture. Tests set it up before the run with withPassword and
// read the file back afterwards with storedPassword, so they check what was saved and not what the
// hub holds in memory.
class PasswordTest : public HubTest {
protected:
    // An empty password means no protection. withHints decides whether the hub asks before it
    // saves the settings; with false a test must not expect the "Konfiguration speichern"
    // question.
    void withPassword(const std::string& password, bool withHints = true) {
        Configuration c = knownUser();
        c.password = password;
        c.withHints = withHints;
        writeConfig(c);
    }
    // The password is stored enciphered on the line with index 32 of the configuration, counted
    // from 0. A change to the order of the lines in that file has to be followed here.
    std::string storedPassword() { return DecipherPassword(dir.lines("voxlern.cfg").at(32)); }
};

TEST_F(PasswordTest, CancelledCheckStartsNothingAndSaysNothing) {
    withPassword("Geheim");
    ui.menu(HAUPTMENUE::fileManager);
    // The text typed is wrong in its case, but Escape leaves the dialog before it is compared, so
    // no message about a wrong password appears.
    ui.dialog(PASSWORTEINGABE::name).type(PASSWORTEINGABE::password, "geheim").escape();
    runHub();
    EXPECT_TRUE(ui.startedPrograms().empty());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.dialogs().at(0).helpKeyword, "Paßwort abfragen");
    EXPECT_EQ(ui.dialogs().at(0).focus, PASSWORTEINGABE::password);
}

TEST_F(PasswordTest, WrongCaseIsRefusedAndTheDialogStaysOpenForAnotherTry) {
    withPassword("Geheim");
    ui.menu(HAUPTMENUE::editClozeText);
    // All four steps belong to one dialog script: the refused OK must leave the same dialog open,
    // otherwise the second attempt would have nowhere to go.
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "GEHEIM")
        .press(PASSWORTEINGABE::ok)
        .type(PASSWORTEINGABE::password, "Geheim")
        .press(PASSWORTEINGABE::ok);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Paßwort falsch");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    // The started program shows that the command went on after the second, correct attempt.
    EXPECT_EQ(ui.startedPrograms().size(), 1u);
}

TEST_F(PasswordTest, EveryProtectedCommandAsksFirst) {
    withPassword("x");
    // A newly protected command needs only an entry here, since the expected number of dialogs is
    // taken from the size of this array.
    const ui::ControlId guarded[] = {HAUPTMENUE::newVocabularyLesson,
                                     HAUPTMENUE::newShortTextLesson,
                                     HAUPTMENUE::newMultipleChoiceLesson,
                                     HAUPTMENUE::editLesson,
                                     HAUPTMENUE::editClozeText,
                                     HAUPTMENUE::fileManager,
                                     HAUPTMENUE::editSynonyms,
                                     HAUPTMENUE::editQuizSettings,
                                     HAUPTMENUE::editLanguages,
                                     HAUPTMENUE::chooseClozeFont,
                                     HAUPTMENUE::choosePrintFont,
                                     HAUPTMENUE::loadConfiguration,
                                     HAUPTMENUE::saveConfigurationAs,
                                     HAUPTMENUE::editPaths,
                                     HAUPTMENUE::editSpecialKeys};
    // Each command is paired with one cancelled password dialog. Cancelling ends the command at
    // once, so none of them needs a script for its own dialogs or file choices.
    for (ui::ControlId id : guarded) {
        ui.menu(id);
        ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    }
    ui.menu(HAUPTMENUE::saveConfiguration)
        .answer("Konfiguration speichern", Reply::No); // not protected
    runHub();
    // Equal numbers prove both halves: every listed command asked once, and the unprotected save
    // at the end did not ask.
    EXPECT_EQ(ui.dialogs().size(), std::size(guarded));
    EXPECT_TRUE(ui.startedPrograms().empty());
}

TEST_F(PasswordTest, EnteringAPasswordWarnsWithStarsAndSavesAfterTheQuestion) {
    // With no password stored there is nothing to check first, so the first dialog is already the
    // one for the new password.
    withPassword("");
    ui.menu(HAUPTMENUE::enterPassword);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "Sesam123")
        .press(PASSWORTEINGABE::ok);
    ui.answer("Paßwort eingeben", Reply::Ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(ui.dialogs().at(0).opened.text(PASSWORTEINGABE::passwordGroup), "Neues Paßwort:");
    EXPECT_EQ(ui.dialogs().at(0).helpKeyword, "Paßwort");
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Warning);
    // The message shows one star for each character, eight for "Sesam123", and not the password
    // itself.
    EXPECT_EQ(ui.messages()[0].text,
              "Anna, Ihr zukünftiges Paßwort lautet: ********. Bitte merken Sie sich dieses Wort "
              "gut, ohne das Paßwort können Sie keine Lektionen mehr bearbeiten !!!!!");
    EXPECT_EQ(ui.messages()[1].icon, Icon::Question);
    // The file is written after the second message is answered with Yes; the first one only
    // announces the new password.
    EXPECT_EQ(storedPassword(), "Sesam123");
}

TEST_F(PasswordTest, EmptyNewPasswordIsNotAllowed) {
    withPassword("", false); // without hints the settings are saved without asking
    ui.menu(HAUPTMENUE::enterPassword);
    ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::ok);
    runHub();
    // The refusal is the only message. No announcement with stars follows, and the stored password
    // stays empty.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Anna, eine leeres Paßwort ist nicht zulässig. Es wurde "
                                     "daher kein Paßwort gespeichert.");
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(PasswordTest, ChangeThenCancelLeavesNoPasswordInMemoryButTheOldInTheFile) {
    withPassword("alt");
    ui.menu(HAUPTMENUE::changePassword);
    // Changing takes two dialogs: this one checks the old password, the one further down asks for
    // the new one, with a message between them.
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "alt")
        .press(PASSWORTEINGABE::ok);
    ui.answer("Neues Paßwort", Reply::Ok);
    ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    ui.menu(HAUPTMENUE::fileManager); // no longer protected in this run
    runHub();
    // Two dialogs belong to the change, so the file manager started without a third. The old
    // password is dropped from memory once it has been checked, before a new one is entered.
    EXPECT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.startedPrograms().size(), 1u);
    // Cancelling skips the save, so the file still holds the password that the running hub has
    // already forgotten.
    EXPECT_EQ(storedPassword(), "alt");
}

TEST_F(PasswordTest, ChangeAndDeleteWithoutPasswordAreRefused) {
    withPassword("");
    // No dialog is scripted, because with no password stored both commands end with the same
    // beeping message.
    ui.menu(HAUPTMENUE::changePassword).menu(HAUPTMENUE::deletePassword);
    runHub();
    ASSERT_EQ(ui.messages().size(), 2u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Paßwort bearbeiten");
        EXPECT_TRUE(m.beep);
    }
}

TEST_F(PasswordTest, DeletingSavesWithoutAskingWhenHintsAreOff) {
    withPassword("weg", false);
    ui.menu(HAUPTMENUE::deletePassword);
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "weg")
        .press(PASSWORTEINGABE::ok);
    ui.answer("Paßwort löschen", Reply::Ok);
    runHub();
    // The one message is the confirmation of the deletion. With hints off, the save that follows
    // does not ask.
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(PasswordTest, CharactersTheCipherNeedsCannotBeTyped) {
    withPassword("");
    ui.menu(HAUPTMENUE::enterPassword);
    // The literal is split so that the b is not read as a further digit of the hex escape before
    // it.
    ui.dialog(PASSWORTEINGABE::name)
        .type(PASSWORTEINGABE::password, "a\x01"
                                         "b\x93")
        .press(PASSWORTEINGABE::ok);
    ui.answer("Paßwort eingeben", Reply::Ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    // Both control characters are dropped while typing and the letters around them stay, so the
    // stored password is shorter than what was typed.
    EXPECT_EQ(storedPassword(), "ab");
    EXPECT_GE(ui.beeps(), 1);
}

} // namespace
} // namespace vox::test
