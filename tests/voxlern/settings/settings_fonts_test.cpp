// The fonts of the cloze programs and of printouts: choosing, saving, resetting.
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxlern/ABFRAGEOPTIONEN.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/PFADDIALOG.h"
#include "layout/voxlern/SPRACHENDIALOG.h"
#include "voxlern/settings/settings.h"
#include "voxlern/settings/settings_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::FontChoice;
using ui::Icon;
using ui::Reply;

// Runs the hub against scripted dialogs and checks how the cloze and print fonts travel between
// voxlern.cfg, the font dialog and the running program. The FontMapping tests call the two
// conversions directly, fontChoiceOf for stored to chosen and fontDescriptionOf for the way back.
// The FontsTest cases write a configuration with start(), queue menu commands and replies, run the
// hub and only then compare the file, the messages and the font requests. The last test leaves
// fonts aside in part: it checks that the password guard stands before the settings commands. The
// equality below lets these tests compare whole font choices.
bool operator==(const FontChoice& a, const FontChoice& b) {
    return a.face == b.face && a.pointSize == b.pointSize && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut;
}

// The two fonts differ in size, weight, style and face, so a mix-up of the two settings shows. The
// non-zero numbers before the face name have no counterpart in FontChoice; they reveal whether a
// font that should stay alone was rewritten.
const FontDescription times{-16, 0, 0, 0, 700, 1, 0, 0, 0, 3, 2, 1, 18, "Times New Roman"};
const FontDescription courier{-13, 0, 0, 0, 400, 0, 1, 1, 0, 0, 0, 0, 49, "Courier New"};

// The 14 lines of a font description in voxlern.cfg.
std::vector<std::string> fontLines(const std::vector<std::string>& file, int firstLine) {
    return {file.begin() + firstLine - 1, file.begin() + firstLine + 13};
}

TEST(FontMapping, StoredFontToTheDialogsChoice) {
    struct Case {
        const char* name;
        FontDescription font;
        FontChoice choice;
    };
    // The expected sizes are height times 72/96, rounded, with the sign ignored: -16 gives 12, -13
    // gives 9.75 and so 10, 20 gives 15, -67 gives 50.25 and so 50. An empty description stays at
    // size 0 instead of being raised to the minimum. Weight 0 becomes 400, weight 1200 is capped
    // at 1000, and an italic value of 2 counts as set.
    const Case cases[] = {
        {"bold italic", times, {"Times New Roman", 12, 700, true, false, false}},
        {"9.75 points", courier, {"Courier New", 10, 400, false, true, true}},
        {"none chosen", {}, {"", 0, 400, false, false, false}},
        {"positive height and any italic flag",
         {20, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, "Arial"},
         {"Arial", 15, 400, true, false, false}},
        {"size and weight at their limits",
         {-67, 0, 0, 0, 1200, 0, 0, 0, 0, 0, 0, 0, 0, "X"},
         {"X", 50, 1000, false, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(hub::fontChoiceOf(c.font) == c.choice) << c.name;
}

TEST(FontMapping, ChoiceToTheStoredFont) {
    Result<FontDescription> arial = hub::fontDescriptionOf({"Arial", 12, 700, true, true, false});
    ASSERT_TRUE(arial.ok());
    // Fields that a FontChoice cannot express are written as 0. The parentheses around the
    // expected value are needed because the preprocessor would split the macro argument at the
    // commas inside the braces.
    EXPECT_EQ(*arial, (FontDescription{-16, 0, 0, 0, 700, 1, 1, 0, 0, 0, 0, 0, 0, "Arial"}));

    // Sizes outside 10..50 are brought into the range; "don't care" weight is normal.
    EXPECT_EQ(hub::fontDescriptionOf({"A", 8, 0, false, false, false})->height, -13);
    // 72 points is first lowered to 50, and 50 * 96/72 = 66.7 rounds to 67. In the same way 8
    // points is raised to 10, which gives 13.
    EXPECT_EQ(hub::fontDescriptionOf({"A", 72, 0, false, false, false})->height, -67);
    EXPECT_EQ(hub::fontDescriptionOf({"A", 8, 0, false, false, false})->weight, 400);

    // Rounding to whole height units must not lose a point size. The height is off by at most half
    // a unit, which is 0.375 points, so rounding back finds the same number: 11 points gives
    // 14.67, stored as 15, and 15 gives 11.25, read as 11.
    for (int points = hub::minFontPoints; points <= hub::maxFontPoints; ++points) {
        FontChoice choice{"Arial", points, 400, false, false, false};
        EXPECT_TRUE(hub::fontChoiceOf(*hub::fontDescriptionOf(choice)) == choice) << points;
    }
}

TEST(FontMapping, AFaceNameLongerThanTheFieldIsRefusedNotCut) {
    // 31 characters is the longest face name accepted; the next length must fail.
    EXPECT_TRUE(hub::fontDescriptionOf({std::string(31, 'n'), 12, 400, false, false, false}).ok());
    Result<FontDescription> tooLong =
        hub::fontDescriptionOf({std::string(32, 'n'), 12, 400, false, false, false});
    // Stops here if the conversion succeeded, since the checks below read the failure.
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.errorKind(), ErrorKind::TooLong);
    // The failure carries the complete name, and the message text must contain it too, so the user
    // can tell which font was refused.
    EXPECT_EQ(tooLong.failure().detail, std::string(32, 'n'));
    EXPECT_NE(tooLong.error().find(std::string(32, 'n')), std::string::npos);
}

class FontsTest : public SettingsTest {
protected:
    // Starts from knownUser(), whose name Anna appears in the save question, and fills both font
    // blocks so that neither compares equal by being empty.
    Configuration withFonts() {
        Configuration c = knownUser();
        c.clozeFont = times;
        c.printFont = courier;
        return c;
    }
};

TEST_F(FontsTest, EachCommandChangesItsOwnFontAfterTheQuestion) {
    struct Command {
        const char* name;
        ui::ControlId id;
        int firstLine;      // of the font changed
        int otherFirstLine; // of the font left alone
        FontChoice before;
    };
    // The two rows mirror each other: the block one command changes is the block the other must
    // leave alone. The print font's 9.75 points are expected as 10 in the dialog.
    const Command commands[] = {
        {"cloze font",
         HAUPTMENUE::chooseClozeFont,
         35,
         49,
         {"Times New Roman", 12, 700, true, false, false}},
        {"print font",
         HAUPTMENUE::choosePrintFont,
         49,
         35,
         {"Courier New", 10, 400, false, true, true}},
    };
    for (const Command& cmd : commands) {
        SCOPED_TRACE(cmd.name);
        // Writes the file anew in each round, so the second command does not start from the font
        // saved by the first.
        start(withFonts());
        std::vector<std::string> before = dir.lines("voxlern.cfg");
        // A fresh script per command, used instead of the fixture's ui, keeps the counts of
        // requests and messages below at one for each round.
        ScriptedUi run;
        run.menu(cmd.id).chooseFont({"DejaVu Sans", 14, 400, false, true, false});
        run.answer("Konfiguration speichern", Reply::Yes);
        hub::Hub(run, clock, programDirectory()).run();

        ASSERT_EQ(run.fontRequests().size(), 1u);
        // The dialog must open with the font from the file, already converted, and with the size
        // limits the conversion enforces.
        EXPECT_TRUE(run.fontRequests()[0].current == cmd.before);
        EXPECT_EQ(run.fontRequests()[0].minPoints, 10);
        EXPECT_EQ(run.fontRequests()[0].maxPoints, 50);
        ASSERT_EQ(run.messages().size(), 1u);
        EXPECT_EQ(run.messages()[0].text, saveQuestion("Anna"));
        std::vector<std::string> after = dir.lines("voxlern.cfg");
        // 14 points * 96/72 = 18.67, so the stored height is -19. The single 1 is the underline
        // flag.
        EXPECT_EQ(fontLines(after, cmd.firstLine),
                  (std::vector<std::string>{"-19", "0", "0", "0", "400", "0", "1", "0", "0", "0",
                                            "0", "0", "0", "DejaVu Sans"}));
        // Compared as raw lines, so a conversion there and back would show: it would set the
        // fields unknown to FontChoice to 0.
        EXPECT_EQ(fontLines(after, cmd.otherFirstLine), fontLines(before, cmd.otherFirstLine));
    }
}

TEST_F(FontsTest, CancelledFontDialogChangesNothingAndAsksNothing) {
    start(withFonts());
    ui.menu(HAUPTMENUE::chooseClozeFont).cancelFont();
    ui.menu(HAUPTMENUE::choosePrintFont).cancelFont();
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
}

TEST_F(FontsTest, DecliningTheSaveKeepsTheFontForThisRunOnly) {
    Configuration c = withFonts();
    start(c);
    ui.menu(HAUPTMENUE::chooseClozeFont).chooseFont({"Arial", 20, 700, false, false, false});
    ui.answer("Konfiguration speichern", Reply::No);
    // The second visit chooses nothing; it exists only because the request records the font the
    // hub holds at that moment.
    ui.menu(HAUPTMENUE::chooseClozeFont).cancelFont();
    runHub();
    expectUnchanged();
    // Request 0 still showed the font from the file; request 1 must show the declined one. Its 20
    // points also survive rounding: height 27 reads back as 20.25, so 20.
    EXPECT_TRUE(ui.fontRequests().at(1).current ==
                (FontChoice{"Arial", 20, 700, false, false, false}));
}

TEST_F(FontsTest, AFaceNameTooLongForTheFileIsReportedAndNothingChanges) {
    start(withFonts());
    ui.menu(HAUPTMENUE::choosePrintFont)
        .chooseFont({std::string(40, 'L'), 12, 400, false, false, false});
    runHub();
    // The error is the only message, so the save question must not follow a refused font.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].icon, Icon::Error);
    EXPECT_EQ(ui.messages()[0].caption, "Schriftart auswählen");
    expectUnchanged();
}

TEST_F(FontsTest, ResetNeedsNoPasswordAndSavesWithoutFurtherQuestion) {
    Configuration c = withFonts();
    // With a password set, a guarded command would open the password dialog; the empty dialog list
    // below proves that resetting does not.
    c.password = "Geheim";
    start(c);
    ui.menu(HAUPTMENUE::resetClozeFont).answer("Schriftart zurücksetzen", Reply::Yes);
    // The print font's reset is declined in the same run, so its block must still hold the
    // original font.
    ui.menu(HAUPTMENUE::resetPrintFont).answer("Schriftart zurücksetzen", Reply::No);
    runHub();

    EXPECT_TRUE(ui.dialogs().empty());
    // Question and confirmation for the first command, then only the question for the declined
    // one. A question about saving would make it four.
    ASSERT_EQ(ui.messages().size(), 3u);
    const std::string question =
        "Diese Funktion setzt die ausgewählte Schriftart zurück. Möchten Sie das ?";
    EXPECT_EQ(ui.messages()[0].icon, Icon::Question);
    EXPECT_EQ(ui.messages()[0].text, question);
    EXPECT_EQ(ui.messages()[1].icon, Icon::Information);
    EXPECT_EQ(ui.messages()[1].caption, "Schriftart zurücksetzen");
    EXPECT_EQ(ui.messages()[1].text, "Die Schriftart wurde zurückgesetzt.");
    EXPECT_EQ(ui.messages()[2].text, question);

    // Only the cloze font is cleared in the expected configuration; the full comparison therefore
    // also covers the print font and the password.
    c.clozeFont = {};
    expectSaved(c);
    EXPECT_EQ(fontLines(dir.lines("voxlern.cfg"), 35),
              (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                        "0", ""}));
}

// The settings commands run the password guard first; the right password opens the
// dialog, a cancelled check opens nothing.
TEST_F(SettingsTest, SettingsCommandsOpenOnlyAfterTheRightPassword) {
    Configuration c = knownUser();
    c.password = "x";
    start(c);
    const std::pair<ui::ControlId, ui::LayoutName> guarded[] = {
        {HAUPTMENUE::editQuizSettings, ABFRAGEOPTIONEN::name},
        {HAUPTMENUE::editLanguages, SPRACHENDIALOG::name},
        {HAUPTMENUE::editPaths, PFADDIALOG::name}};
    // Each command is given twice: once with the right password, which opens its dialog, and once
    // with the check cancelled, after which no layout may follow.
    for (auto [id, layout] : guarded) {
        ui.menu(id);
        ui.dialog(PASSWORTEINGABE::name)
            .type(PASSWORTEINGABE::password, "x")
            .press(PASSWORTEINGABE::ok);
        ui.dialog(layout).press(ui::cancelButton);
        ui.menu(id);
        ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    }
    // The font dialog has no layout and is recorded under fontRequests() instead, so these
    // commands add nothing but password dialogs to the list.
    for (ui::ControlId id : {HAUPTMENUE::chooseClozeFont, HAUPTMENUE::choosePrintFont}) {
        ui.menu(id).cancelFont();
        ui.dialog(PASSWORTEINGABE::name)
            .type(PASSWORTEINGABE::password, "x")
            .press(PASSWORTEINGABE::ok);
        ui.menu(id);
        ui.dialog(PASSWORTEINGABE::name).press(PASSWORTEINGABE::cancel);
    }
    runHub();
    std::vector<std::string> opened;
    for (const DialogRecord& d : ui.dialogs())
        opened.push_back(d.layout);
    // Three commands give password, layout, password; the two font commands give two password
    // dialogs each. That makes 3 * 3 + 2 * 2 = 13 entries in the order of opening.
    EXPECT_EQ(opened,
              layoutNames({PASSWORTEINGABE::name, ABFRAGEOPTIONEN::name, PASSWORTEINGABE::name,
                           PASSWORTEINGABE::name, SPRACHENDIALOG::name, PASSWORTEINGABE::name,
                           PASSWORTEINGABE::name, PFADDIALOG::name, PASSWORTEINGABE::name,
                           PASSWORTEINGABE::name, PASSWORTEINGABE::name, PASSWORTEINGABE::name,
                           PASSWORTEINGABE::name}));
    // Four font commands were given, but only the two with the right password may reach the font
    // dialog.
    EXPECT_EQ(ui.fontRequests().size(), 2u);
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
}

} // namespace
} // namespace vox::test
