// Quiz settings (ABFRAGEOPTIONEN): check boxes, tip, times and name, saved at once.
#include "layout/voxlern/ABFRAGEOPTIONEN.h"
#include "layout/voxlern/GRUSSDIALOG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SPRACHENDIALOG.h"
#include "voxlern/settings/settings.h"
#include "voxlern/settings/settings_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// The test compares whole strings, so the blank at the end belongs to the expected text and must
// stay.
constexpr std::string_view invalidTime = "Sie haben in einem der Eingabefelder einen ungültigen "
                                         "Wert eingegeben. Dieser Wert wurde nicht übernommen. ";

struct Box {
    ui::ControlId id;
    int line;                     // in voxlern.cfg
    bool Configuration::*setting; // nullptr: "Ohne Hinweise", the inverse of withHints
};

const Box boxes[] = {
    {ABFRAGEOPTIONEN::caseSensitive, 2, &Configuration::caseSensitive},
    {ABFRAGEOPTIONEN::rememberWrongAnswers, 7, &Configuration::rememberWrongAnswers},
    {ABFRAGEOPTIONEN::rememberTips, 6, &Configuration::rememberTips},
    {ABFRAGEOPTIONEN::cancelCountsAsError, 4, &Configuration::cancelCountsAsError},
    {ABFRAGEOPTIONEN::mixQuestions, 3, &Configuration::mixQuestions},
    {ABFRAGEOPTIONEN::hintOnRightAnswer, 8, &Configuration::hintOnRightAnswer},
    {ABFRAGEOPTIONEN::solutionsOnRightAnswer, 9, &Configuration::solutionsOnRightAnswer},
    {ABFRAGEOPTIONEN::confirmRightAnswers, 5, &Configuration::confirmRightAnswers},
    {ABFRAGEOPTIONEN::repeatWrongAnswers, 10, &Configuration::repeatWrongAnswers},
    {ABFRAGEOPTIONEN::keepAnswerField, 11, &Configuration::keepAnswerField},
    {ABFRAGEOPTIONEN::useSynonyms, 12, &Configuration::useSynonyms},
    {ABFRAGEOPTIONEN::ignorePunctuation, 13, &Configuration::ignorePunctuation},
    {ABFRAGEOPTIONEN::showRankingList, 14, &Configuration::showRankingList},
    {ABFRAGEOPTIONEN::soundOn, 71, &Configuration::soundOn},
    {ABFRAGEOPTIONEN::speechAlways, 72, &Configuration::speechAlways},
    {ABFRAGEOPTIONEN::withoutHints, 73, nullptr},
};

// Gives the check state the dialog should show for a configuration. The entry without a member
// pointer is read from withHints and turned round: withHints false means the box is checked.
bool shown(const Configuration& c, const Box& b) {
    return b.setting ? c.*b.setting : !c.withHints;
}

class QuizSettingsTest : public SettingsTest {};

// Each box in turn differs from the defaults: the dialog shows exactly that one
// differently, and unchecking or checking it back rewrites exactly its line.
TEST_F(QuizSettingsTest, EveryBoxShowsAndStoresItsOwnSetting) {
    // One pass per box, each with a fresh configuration, so a flipped setting does not leak into
    // the next pass. The trace names the control when an expectation inside the loop fails.
    for (const Box& box : boxes) {
        SCOPED_TRACE("control " + std::to_string(ui::number(box.id)));
        Configuration c = knownUser();
        if (box.setting)
            c.*box.setting = !(c.*box.setting);
        else
            c.withHints = false;
        start(c);
        // Read after start() and before the hub runs, so it holds the flipped setting and serves
        // as the base for the comparison line by line.
        std::vector<std::string> before = dir.lines("voxlern.cfg");

        // A new script for each pass keeps dialogs().at(0) and messages() free of records from the
        // boxes before.
        ScriptedUi run;
        run.menu(HAUPTMENUE::editQuizSettings);
        run.dialog(ABFRAGEOPTIONEN::name).check(box.id, !shown(c, box)).press(ABFRAGEOPTIONEN::ok);
        hub::Hub(run, clock, programDirectory()).run();

        // Looks at all boxes and not just the flipped one, so two controls wired to each other's
        // setting are noticed. The opened record holds the state before the script touched the
        // dialog.
        for (const Box& other : boxes)
            EXPECT_EQ(run.dialogs().at(0).opened.checked(other.id), shown(c, other))
                << "control " << other.id;
        EXPECT_TRUE(run.messages().empty());
        std::vector<std::string> after = dir.lines("voxlern.cfg");
        // Checked with ASSERT because the loop below reads 73 lines; with a shorter file at()
        // would throw instead of giving a readable failure.
        ASSERT_EQ(after.size(), 73u);
        for (int line = 1; line <= 73; ++line) {
            const std::string& was = before.at(line - 1);
            // The expected value is derived from the old line, so the same test covers boxes that
            // are on by default and boxes that are off.
            if (line == box.line)
                EXPECT_EQ(after.at(line - 1), was == "1" ? "0" : "1");
            else
                EXPECT_EQ(after.at(line - 1), was) << "line " << line;
        }
    }
}

// Two things are tested in one run: what the dialog shows on opening, and what the file holds
// after OK. No answer is scripted, and the empty message list proves that no question came.
TEST_F(QuizSettingsTest, OpensWithTipTimesAndNameAndSavesWithoutAsking) {
    Configuration c = knownUser();
    c.maxTipPercent = 50;
    // 0 and 99 are the ends of the accepted range. The times at 1 and 2 keep the values of
    // knownUser(), which the dialog shows below as 20 and 5.
    c.secondsPerQuestion[0] = 0;
    c.secondsPerQuestion[3] = 99;
    start(c);
    ui.menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name)
        .check(ABFRAGEOPTIONEN::maxTip60)
        .type(ABFRAGEOPTIONEN::suggestionSeconds, " 7")
        .type(ABFRAGEOPTIONEN::userName, "Bea Müller")
        .press(ABFRAGEOPTIONEN::ok);
    runHub();

    // The snapshot is taken before the scripted input, so suggestionSeconds still reads "5" here
    // although " 7" was typed, and the tip is still 50.
    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.helpKeyword, "Einstellungen");
    EXPECT_FALSE(d.opened.checked(ABFRAGEOPTIONEN::maxTip40));
    EXPECT_TRUE(d.opened.checked(ABFRAGEOPTIONEN::maxTip50));
    EXPECT_FALSE(d.opened.checked(ABFRAGEOPTIONEN::maxTip60));
    EXPECT_EQ(d.opened.text(ABFRAGEOPTIONEN::vocabularySeconds), "0");
    EXPECT_EQ(d.opened.text(ABFRAGEOPTIONEN::shortTextSeconds), "20");
    EXPECT_EQ(d.opened.text(ABFRAGEOPTIONEN::suggestionSeconds), "5");
    EXPECT_EQ(d.opened.text(ABFRAGEOPTIONEN::gapSeconds), "99");
    EXPECT_EQ(d.opened.text(ABFRAGEOPTIONEN::userName), "Anna");
    EXPECT_TRUE(ui.messages().empty());

    // From here on c is the expected result and no longer the input: the three changed fields are
    // brought up to date, then the saved configuration is compared with it.
    c.maxTipPercent = 60;
    c.secondsPerQuestion[2] = 7;
    c.userName = "Bea Müller";
    expectSaved(c);
    EXPECT_EQ(dir.lines("voxlern.cfg").at(23), "60");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(26), "7");
}

// 99 is taken; 100, -1 and 8a each keep their old value with one message of their
// own, while the rest of the dialog is taken.
TEST_F(QuizSettingsTest, WrongTimesKeepTheirOldValuesWithOneMessageEach) {
    // Four different times, none of them a default seen elsewhere in these tests, so a kept value
    // can't be mistaken for a reset one or for that of a neighbouring field.
    Configuration c = knownUser();
    c.secondsPerQuestion[0] = 30;
    c.secondsPerQuestion[1] = 40;
    c.secondsPerQuestion[2] = 50;
    c.secondsPerQuestion[3] = 60;
    start(c);
    ui.menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name)
        .type(ABFRAGEOPTIONEN::vocabularySeconds, "99")
        .type(ABFRAGEOPTIONEN::shortTextSeconds, "100")
        .type(ABFRAGEOPTIONEN::suggestionSeconds, "-1")
        .type(ABFRAGEOPTIONEN::gapSeconds, "8a")
        .check(ABFRAGEOPTIONEN::caseSensitive)
        .type(ABFRAGEOPTIONEN::userName, "Bea")
        .press(ABFRAGEOPTIONEN::ok);
    runHub();

    ASSERT_EQ(ui.messages().size(), 3u);
    // The three refused fields bring the same text; the message does not say which field was
    // wrong, so the test can tell them apart by their number only.
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Abfrage Einstellungen");
        EXPECT_EQ(m.text, invalidTime);
        EXPECT_EQ(m.icon, Icon::Error);
        EXPECT_TRUE(m.beep);
    }
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    // Indexes 24 to 27, the end iterator being exclusive. The first time is taken over as 99, the
    // other three are still 40, 50 and 60.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 24, lines.begin() + 28),
              (std::vector<std::string>{"99", "40", "50", "60"}));
    EXPECT_EQ(lines.at(0), "Bea");
    EXPECT_EQ(lines.at(1), "1");
}

// Calls the conversion directly, without dialog or hub, to cover more spellings than the dialog
// test does. An empty optional stands for a refused text.
TEST(SecondsField, TakesZeroToNinetyNineOnly) {
    struct Case {
        const char* name;
        std::string_view text;
        std::optional<int> seconds;
    };
    // Two limits work together. "00099" has five characters and gives 99, but "000099" is refused
    // for its length although its number would fit; "99999" has an allowed length and is refused
    // for its value. Blanks are accepted around the number, not inside it.
    const Case cases[] = {
        {"zero", "0", 0},
        {"the largest", "99", 99},
        {"leading blank", " 7", 7},
        {"trailing blank", "7 ", 7},
        {"plus sign", "+5", 5},
        {"minus zero", "-0", 0},
        {"one too many", "100", {}},
        {"negative", "-1", {}},
        {"letter behind", "8a", {}},
        {"empty", "", {}},
        {"blank only", " ", {}},
        {"letter in front", "a8", {}},
        {"two numbers", "1 2", {}},
        {"leading zeros", "00099", 99},
        {"longer than the field holds", "000099", {}},
        {"far too many", "99999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hub::secondsFromField(c.text), c.seconds) << c.name;
}

TEST_F(QuizSettingsTest, CancelChangesNothingInTheFileOrInMemory) {
    start(knownUser());
    // Both menu commands are queued before the run, and the two dialog scripts are used in the
    // same order. The second opening is there to show what the hub holds in memory after the first
    // was cancelled.
    ui.menu(HAUPTMENUE::editQuizSettings).menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name)
        .check(ABFRAGEOPTIONEN::caseSensitive)
        .check(ABFRAGEOPTIONEN::maxTip40)
        .type(ABFRAGEOPTIONEN::vocabularySeconds, "8a")
        .type(ABFRAGEOPTIONEN::shortTextSeconds, "3")
        .type(ABFRAGEOPTIONEN::userName, "Bea")
        .press(ABFRAGEOPTIONEN::cancel);
    ui.dialog(ABFRAGEOPTIONEN::name).escape();
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
    // The file alone would not prove enough: values taken over in memory but not saved would show
    // up in this second opening.
    const DialogSnapshot& again = ui.dialogs().at(1).opened;
    EXPECT_FALSE(again.checked(ABFRAGEOPTIONEN::caseSensitive));
    EXPECT_TRUE(again.checked(ABFRAGEOPTIONEN::maxTip60));
    EXPECT_EQ(again.text(ABFRAGEOPTIONEN::shortTextSeconds), "20");
    EXPECT_EQ(again.text(ABFRAGEOPTIONEN::userName), "Anna");
}

TEST_F(QuizSettingsTest, ATipOfAnotherValueChecksNoButtonAndStaysUntilOneIsChosen) {
    Configuration c = knownUser();
    // 45 matches none of the three buttons, so the dialog opens with none checked and OK has no
    // choice to take over.
    c.maxTipPercent = 45;
    start(c);
    ui.menu(HAUPTMENUE::editQuizSettings).menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name).press(ABFRAGEOPTIONEN::ok);
    ui.dialog(ABFRAGEOPTIONEN::name).check(ABFRAGEOPTIONEN::maxTip40).press(ABFRAGEOPTIONEN::ok);
    runHub();
    // The second opening is the proof that the first OK kept the odd value: had it stored 40, 50
    // or 60, one of the buttons would be checked now.
    for (int i = 0; i < 2; ++i)
        for (ui::ControlId id :
             {ABFRAGEOPTIONEN::maxTip40, ABFRAGEOPTIONEN::maxTip50, ABFRAGEOPTIONEN::maxTip60})
            EXPECT_FALSE(ui.dialogs().at(i).opened.checked(id));
    EXPECT_EQ(dir.lines("voxlern.cfg").at(23), "40");
}

TEST_F(QuizSettingsTest, CaptionNamesTheConfigurationFileInAtMost55Characters) {
    Configuration c = knownUser();
    // Long enough to be cut wherever the test directory lies: "Einstellungen aus " takes 18
    // characters, which leaves 37 of the 55, and this part of the path alone has 54.
    const std::string deep = "ein/recht/langer/pfad/zu/den/einstellungen/voxlern.cfg";
    dir.write(deep, formatConfiguration(c));
    dir.write("kurz.cfg", formatConfiguration(c));
    start(c);
    // The settings are opened three times, with a different configuration loaded before the second
    // and the third, so the caption has to follow the file in use.
    ui.menu(HAUPTMENUE::editQuizSettings)
        .menu(HAUPTMENUE::loadConfiguration)
        .chooseFile(dir.file(deep))
        .menu(HAUPTMENUE::editQuizSettings);
    ui.menu(HAUPTMENUE::loadConfiguration)
        .chooseFile("kurz.cfg")
        .menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name).press(ABFRAGEOPTIONEN::cancel);
    ui.dialog(ABFRAGEOPTIONEN::name).press(ABFRAGEOPTIONEN::cancel);
    ui.dialog(ABFRAGEOPTIONEN::name)
        .check(ABFRAGEOPTIONEN::caseSensitive)
        .press(ABFRAGEOPTIONEN::ok);
    runHub();
    // substr() returns the whole string when it is shorter than 55, so this holds for a short test
    // directory as well as for a long one.
    EXPECT_EQ(ui.dialogs().at(0).opened.caption,
              ("Einstellungen aus " + configPath()).substr(0, 55));
    EXPECT_EQ(ui.dialogs().at(1).opened.caption,
              ("Einstellungen aus " + dir.file(deep)).substr(0, 55));
    EXPECT_EQ(ui.dialogs().at(1).opened.caption.size(), 55u);
    EXPECT_EQ(ui.dialogs().at(2).opened.caption, "Einstellungen aus kurz.cfg");
    // Saved to the configuration in use, found in the program directory.
    EXPECT_EQ(dir.lines("kurz.cfg").at(1), "1");
    // The first file keeps its "0": a change made after loading another configuration must not
    // reach the one the hub started with.
    EXPECT_EQ(dir.lines("voxlern.cfg").at(1), "0");
}

TEST_F(QuizSettingsTest, AnEmptyNameIsStoredAndTheNextStartGreetsAgain) {
    start(knownUser());
    ui.menu(HAUPTMENUE::editQuizSettings);
    ui.dialog(ABFRAGEOPTIONEN::name).type(ABFRAGEOPTIONEN::userName, "").press(ABFRAGEOPTIONEN::ok);
    runHub();
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "");

    // The second start gets its own script but reads the same directory, so it finds the empty
    // name just stored, and its records do not mix with those of the first run.
    ScriptedUi next;
    next.dialog(GRUSSDIALOG::name).type(GRUSSDIALOG::userName, "Anna").press(GRUSSDIALOG::ok);
    next.answer("Ein kurzer Tip", Reply::Ok);
    hub::Hub(next, clock, programDirectory()).run();
    // One dialog, the greeting, and nothing from the first run; the name typed there replaces the
    // empty line.
    ASSERT_EQ(next.dialogs().size(), 1u);
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anna");
}

TEST_F(QuizSettingsTest, WithoutHintsLaterChangesAreSavedWithoutAsking) {
    start(knownUser());
    // The order matters: the quiz settings come first, so that hints are already off when the
    // language is changed.
    ui.menu(HAUPTMENUE::editQuizSettings).menu(HAUPTMENUE::editLanguages);
    ui.dialog(ABFRAGEOPTIONEN::name)
        .check(ABFRAGEOPTIONEN::withoutHints)
        .press(ABFRAGEOPTIONEN::ok);
    ui.dialog(SPRACHENDIALOG::name)
        .check(SPRACHENDIALOG::language1Spanish)
        .press(SPRACHENDIALOG::ok); // no question follows
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dir.lines("voxlern.cfg").at(72), "1");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(28), "4");
}

} // namespace
} // namespace vox::test
