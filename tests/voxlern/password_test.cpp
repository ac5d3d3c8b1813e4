// Password protection of the hub's commands, and entering, changing and deleting it.
#include "hub_fixture.h"

namespace vox::test {
namespace {

using ui::Icon;
using ui::Reply;

class PasswordTest : public HubTest {
protected:
    void withPassword(const std::string& password, bool withHints = true) {
        Configuration c = knownUser();
        c.password = password;
        c.withHints = withHints;
        writeConfig(c);
    }
    std::string storedPassword() { return DecipherPassword(dir.lines("voxlern.cfg").at(32)); }
};

TEST_F(PasswordTest, CancelledCheckStartsNothingAndSaysNothing) {
    withPassword("Geheim");
    ui.menu(106);
    ui.dialog("PASSWORTEINGABE").type(101, "geheim").escape();
    runHub();
    EXPECT_TRUE(ui.startedPrograms().empty());
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(ui.dialogs().at(0).helpKeyword, "Paßwort abfragen");
    EXPECT_EQ(ui.dialogs().at(0).focus, 101);
}

TEST_F(PasswordTest, WrongCaseIsRefusedAndTheDialogStaysOpenForAnotherTry) {
    withPassword("Geheim");
    ui.menu(105);
    ui.dialog("PASSWORTEINGABE").type(101, "GEHEIM").press(1).type(101, "Geheim").press(1);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Paßwort falsch");
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.startedPrograms().size(), 1u);
}

TEST_F(PasswordTest, EveryProtectedCommandAsksFirst) {
    withPassword("x");
    const int guarded[] = {101, 102, 103, 104, 105, 106, 501, 601, 602, 603, 604, 605, 607, 608, 611};
    for (int id : guarded) {
        ui.menu(id);
        ui.dialog("PASSWORTEINGABE").press(2);
    }
    ui.menu(606).answer("Konfiguration speichern", Reply::No); // not protected
    runHub();
    EXPECT_EQ(ui.dialogs().size(), std::size(guarded));
    EXPECT_TRUE(ui.startedPrograms().empty());
}

TEST_F(PasswordTest, EnteringAPasswordWarnsWithStarsAndSavesAfterTheQuestion) {
    withPassword("");
    ui.menu(502);
    ui.dialog("PASSWORTEINGABE").type(101, "Sesam123").press(1);
    ui.answer("Paßwort eingeben", Reply::Ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(ui.dialogs().at(0).opened.text(102), "Neues Paßwort:");
    EXPECT_EQ(ui.dialogs().at(0).helpKeyword, "Paßwort");
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Warning);
    EXPECT_EQ(ui.messages()[0].text,
              "Anna, Ihr zukünftiges Paßwort lautet: ********. Bitte merken Sie sich dieses Wort "
              "gut, ohne das Paßwort können Sie keine Lektionen mehr bearbeiten !!!!!");
    EXPECT_EQ(ui.messages()[1].icon, Icon::Question);
    EXPECT_EQ(storedPassword(), "Sesam123");
}

TEST_F(PasswordTest, EmptyNewPasswordIsNotAllowed) {
    withPassword("", false); // without hints the settings are saved without asking
    ui.menu(502);
    ui.dialog("PASSWORTEINGABE").press(1);
    runHub();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Anna, eine leeres Paßwort ist nicht zulässig. Es wurde "
                                     "daher kein Paßwort gespeichert.");
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(PasswordTest, ChangeThenCancelLeavesNoPasswordInMemoryButTheOldInTheFile) {
    withPassword("alt");
    ui.menu(503);
    ui.dialog("PASSWORTEINGABE").type(101, "alt").press(1);
    ui.answer("Neues Paßwort", Reply::Ok);
    ui.dialog("PASSWORTEINGABE").press(2);
    ui.menu(106); // no longer protected in this run
    runHub();
    EXPECT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.startedPrograms().size(), 1u);
    EXPECT_EQ(storedPassword(), "alt");
}

TEST_F(PasswordTest, ChangeAndDeleteWithoutPasswordAreRefused) {
    withPassword("");
    ui.menu(503).menu(504);
    runHub();
    ASSERT_EQ(ui.messages().size(), 2u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Paßwort bearbeiten");
        EXPECT_TRUE(m.beep);
    }
}

TEST_F(PasswordTest, DeletingSavesWithoutAskingWhenHintsAreOff) {
    withPassword("weg", false);
    ui.menu(504);
    ui.dialog("PASSWORTEINGABE").type(101, "weg").press(1);
    ui.answer("Paßwort löschen", Reply::Ok);
    runHub();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(storedPassword(), "");
}

TEST_F(PasswordTest, CharactersTheCipherNeedsCannotBeTyped) {
    withPassword("");
    ui.menu(502);
    ui.dialog("PASSWORTEINGABE").type(101, "a\x01" "b\x93").press(1);
    ui.answer("Paßwort eingeben", Reply::Ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(storedPassword(), "ab");
    EXPECT_GE(ui.beeps(), 1);
}

} // namespace
} // namespace vox::test
