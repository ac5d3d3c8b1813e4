// Languages for new lessons (SPRACHENDIALOG): saved after the question.
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SPRACHENDIALOG.h"
#include "voxlern/settings/settings_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// Drives the dialog for the default languages and checks what it shows on opening, what reaches
// voxlern.cfg and what lasts only for the run. Each test writes two language codes with
// languages(), scripts the dialog and the answer to the save question, and runs the hub. Where
// nothing is saved, the dialog is opened a second time, because its opening state shows which
// values the hub holds. checkedButtons() turns such a recorded state into the list of selected
// languages.
class LanguagesTest : public SettingsTest {
protected:
    // Both own names are filled whatever the codes are, so a test can see whether they are shown
    // and kept even when neither side uses its own language.
    Configuration languages(std::uint8_t first, std::uint8_t second) {
        Configuration c = knownUser();
        c.defaultLanguage1 = first;
        c.defaultLanguage2 = second;
        c.ownLanguageName1 = "Klingonisch";
        c.ownLanguageName2 = "Elbisch";
        return c;
    }
    // Walks the button ids from the first language of group 1 to the last of group 2, so it relies
    // on these ids being consecutive. The result is in id order, with group 1 before group 2, and
    // a group without a selection adds nothing.
    static std::vector<ui::ControlId> checkedButtons(const DialogSnapshot& d) {
        std::vector<ui::ControlId> on;
        const int buttons =
            ui::distance(SPRACHENDIALOG::language1German, SPRACHENDIALOG::language2Own);
        // The distance leads to the last button itself, hence <= and not <; otherwise language2Own
        // would never be reported.
        for (int k = 0; k <= buttons; ++k)
            if (d.checked(ui::offset(SPRACHENDIALOG::language1German, k)))
                on.push_back(ui::offset(SPRACHENDIALOG::language1German, k));
        return on;
    }
};

TEST_F(LanguagesTest, OpensWithBothLanguagesAndSavesAfterYes) {
    // Code 3 is French and 7 the own language, so the dialog must open with these two buttons
    // checked.
    Configuration c = languages(3, 7);
    start(c);
    ui.menu(HAUPTMENUE::editLanguages);
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language1Italian)
        .check(SPRACHENDIALOG::language2German)
        .type(SPRACHENDIALOG::ownName1, "Esperanto")
        .type(SPRACHENDIALOG::ownName2, std::string(35, 'x'))
        .press(SPRACHENDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();

    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.opened.caption, "Sprachen festlegen");
    EXPECT_EQ(d.helpKeyword, "Sprachen festlegen");
    EXPECT_EQ(checkedButtons(d.opened), (std::vector<ui::ControlId>{SPRACHENDIALOG::language1French,
                                                                    SPRACHENDIALOG::language2Own}));
    EXPECT_EQ(d.opened.text(SPRACHENDIALOG::ownName1), "Klingonisch");
    EXPECT_EQ(d.opened.text(SPRACHENDIALOG::ownName2), "Elbisch");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
    EXPECT_EQ(ui.messages()[0].text, saveQuestion("Anna"));

    // Italian is code 5 and German code 1. The own names are saved as well, although neither side
    // now selects its own language.
    c.defaultLanguage1 = 5;
    c.defaultLanguage2 = 1;
    c.ownLanguageName1 = "Esperanto";
    // Of the 35 characters typed, 30 are kept.
    c.ownLanguageName2 = std::string(30, 'x');
    expectSaved(c);
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    EXPECT_EQ(lines.at(28), "5");
    EXPECT_EQ(lines.at(29), "1");
    EXPECT_EQ(lines.at(30), "Esperanto");
}

TEST_F(LanguagesTest, AnsweringNoKeepsTheChoiceForThisRunOnly) {
    start(languages(1, 2));
    // Both commands are queued ahead; the first dialog makes the change and the second only shows
    // what the hub has kept.
    ui.menu(HAUPTMENUE::editLanguages).menu(HAUPTMENUE::editLanguages);
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language1English)
        .check(SPRACHENDIALOG::language2English)
        .press(SPRACHENDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::No);
    ui.dialog(SPRACHENDIALOG::name).press(SPRACHENDIALOG::cancel);
    runHub();
    expectUnchanged();
    // The file still says 1 and 2, so English on both sides can only come from the values held in
    // memory.
    EXPECT_EQ(checkedButtons(ui.dialogs().at(1).opened),
              (std::vector<ui::ControlId>{SPRACHENDIALOG::language1English,
                                          SPRACHENDIALOG::language2English}));
}

TEST_F(LanguagesTest, BothSidesMayNameTheSameLanguage) {
    start(languages(1, 2));
    ui.menu(HAUPTMENUE::editLanguages);
    // The second group is set first, then the first to the same language. Neither choice may clear
    // or refuse the other, and both codes are saved as 3.
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language2French)
        .check(SPRACHENDIALOG::language1French)
        .press(SPRACHENDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_EQ(dir.lines("voxlern.cfg").at(28), "3");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(29), "3");
}

// A code outside 1..7 (from a file of someone else's making) checks no button and
// stays while its group is left alone.
TEST_F(LanguagesTest, AnUnknownCodeChecksNothingAndIsKept) {
    start(languages(9, 0));
    ui.menu(HAUPTMENUE::editLanguages);
    // Only the second group is touched. Its 0 becomes 4 for Spanish, while the first group has no
    // checked button and must keep its 9 instead of being given a default.
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language2Spanish)
        .press(SPRACHENDIALOG::ok);
    ui.answer("Konfiguration speichern", Reply::Yes);
    runHub();
    EXPECT_TRUE(checkedButtons(ui.dialogs().at(0).opened).empty());
    EXPECT_EQ(dir.lines("voxlern.cfg").at(28), "9");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(29), "4");
}

TEST_F(LanguagesTest, CancelChangesNothing) {
    start(languages(2, 6));
    ui.menu(HAUPTMENUE::editLanguages).menu(HAUPTMENUE::editLanguages);
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language1Own)
        .type(SPRACHENDIALOG::ownName1, "neu")
        .press(SPRACHENDIALOG::cancel);
    ui.dialog(SPRACHENDIALOG::name).press(SPRACHENDIALOG::cancel);
    runHub();
    // No message means that the save question is not asked after a cancel.
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
    // The second opening shows codes 2 and 6 again, English and Latin, so the discarded input did
    // not linger in memory either.
    EXPECT_EQ(checkedButtons(ui.dialogs().at(1).opened),
              (std::vector<ui::ControlId>{SPRACHENDIALOG::language1English,
                                          SPRACHENDIALOG::language2Latin}));
    EXPECT_EQ(ui.dialogs().at(1).opened.text(SPRACHENDIALOG::ownName1), "Klingonisch");
}

} // namespace
} // namespace vox::test
