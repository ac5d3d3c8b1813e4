// Quiz settings (ABFRAGEOPTIONEN): check boxes, tip, times and name, saved at once.
#include "settings_fixture.h"
#include "voxlern/settings.h"

namespace vox::test {
namespace {

using ui::Icon;
using ui::Reply;

// Compared as a whole with the message, including the blank at its end.
constexpr std::string_view invalidTime = "Sie haben in einem der Eingabefelder einen ungültigen "
                                         "Wert eingegeben. Dieser Wert wurde nicht übernommen. ";

// Links a control number with a line of the file and a member of Configuration. Lines count from
// 1, so the tests subtract 1 before they index.
struct Box {
    int id;
    int line;                     // in voxlern.cfg
    bool Configuration::*setting; // nullptr: "Ohne Hinweise", the inverse of withHints
};

const Box boxes[] = {
    {101, 2, &Configuration::caseSensitive},
    {102, 7, &Configuration::rememberWrongAnswers},
    {103, 6, &Configuration::rememberTips},
    {104, 4, &Configuration::cancelCountsAsError},
    {105, 3, &Configuration::mixQuestions},
    {106, 8, &Configuration::hintOnRightAnswer},
    {107, 9, &Configuration::solutionsOnRightAnswer},
    {108, 5, &Configuration::confirmRightAnswers},
    {109, 10, &Configuration::repeatWrongAnswers},
    {110, 11, &Configuration::keepAnswerField},
    {120, 12, &Configuration::useSynonyms},
    {121, 13, &Configuration::ignorePunctuation},
    {122, 14, &Configuration::showRankingList},
    {123, 71, &Configuration::soundOn},
    {124, 72, &Configuration::speechAlways},
    {125, 73, nullptr},
};

// The null pointer must be tested before it is used to reach a member; that entry shows the
// opposite of withHints.
bool shown(const Configuration& c, const Box& b) {
    return b.setting ? c.*b.setting : !c.withHints;
}

class QuizSettingsTest : public SettingsTest {};

// Each box in turn differs from the defaults: the dialog shows exactly that one
// differently, and unchecking or checking it back rewrites exactly its line.
TEST_F(QuizSettingsTest, EveryBoxShowsAndStoresItsOwnSetting) {
    // Starts from knownUser() again for each box, so exactly one setting differs from the defaults
    // in any pass.
    for (const Box& box : boxes) {
        SCOPED_TRACE("control " + std::to_string(box.id));
        Configuration c = knownUser();
        if (box.setting)
            c.*box.setting = !(c.*box.setting);
        else
            c.withHints = false;
        start(c);
        // Taken between start() and the run: the comparison below needs the file as the hub finds
        // it, with the flipped setting in it.
        std::vector<std::string> before = dir.lines("voxlern.cfg");

        ScriptedUi run;
        run.menu(601);
        // Menu command 601 opens the dialog and button 1 is OK. The box is set to the opposite of
        // what it shows; a box that opens checked is cleared, and its line goes from "1" to "0".
        run.dialog("ABFRAGEOPTIONEN").check(box.id, !shown(c, box)).press(1);
        hub::Hub(run, clock, programDirectory()).run();

        // The dialog must show all sixteen states correctly at once, which also uncovers two boxes
        // that have changed places.
        for (const Box& other : boxes)
            EXPECT_EQ(run.dialogs().at(0).opened.checked(other.id), shown(c, other))
                << "control " << other.id;
        EXPECT_TRUE(run.messages().empty());
        std::vector<std::string> after = dir.lines("voxlern.cfg");
        ASSERT_EQ(after.size(), 73u);
        for (int line = 1; line <= 73; ++line) {
            const std::string& was = before.at(line - 1);
            if (line == box.line)
                EXPECT_EQ(after.at(line - 1), was == "1" ? "0" : "1");
            else
                EXPECT_EQ(after.at(line - 1), was) << "line " << line;
        }
    }
}

TEST_F(QuizSettingsTest, OpensWithTipTimesAndNameAndSavesWithoutAsking) {
    Configuration c = knownUser();
    c.maxTipPercent = 50;
    // The lowest and the highest time allowed. Controls 115 to 118 show secondsPerQuestion[0] to
    // [3] in order, so these two appear in 115 and 118.
    c.secondsPerQuestion[0] = 0;
    c.secondsPerQuestion[3] = 99;
    start(c);
    ui.menu(601);
    ui.dialog("ABFRAGEOPTIONEN").check(114).type(117, " 7").type(119, "Bea Müller").press(1);
    runHub();

    // The record has the state on opening: tip button 113 for 50 percent and "5" in control 117,
    // although the script went on to choose 114 and to type " 7".
    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.helpKeyword, "Einstellungen");
    EXPECT_FALSE(d.opened.checked(112));
    EXPECT_TRUE(d.opened.checked(113));
    EXPECT_FALSE(d.opened.checked(114));
    EXPECT_EQ(d.opened.text(115), "0");
    EXPECT_EQ(d.opened.text(116), "20");
    EXPECT_EQ(d.opened.text(117), "5");
    EXPECT_EQ(d.opened.text(118), "99");
    EXPECT_EQ(d.opened.text(119), "Anna");
    EXPECT_TRUE(ui.messages().empty());

    // Turns c into the expected result, with the blank before the 7 gone, for the comparison with
    // the saved configuration.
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
    Configuration c = knownUser();
    // Distinct values, so that a refused field can be seen to keep its own old time and not
    // another one's.
    c.secondsPerQuestion[0] = 30;
    c.secondsPerQuestion[1] = 40;
    c.secondsPerQuestion[2] = 50;
    c.secondsPerQuestion[3] = 60;
    start(c);
    ui.menu(601);
    ui.dialog("ABFRAGEOPTIONEN")
        .type(115, "99")
        .type(116, "100")
        .type(117, "-1")
        .type(118, "8a")
        .check(101)
        .type(119, "Bea")
        .press(1);
    runHub();

    // One message for each refused field; the 99 in control 115 brings none.
    ASSERT_EQ(ui.messages().size(), 3u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Abfrage Einstellungen");
        EXPECT_EQ(m.text, invalidTime);
        EXPECT_EQ(m.icon, Icon::Error);
        EXPECT_TRUE(m.beep);
    }
    std::vector<std::string> lines = dir.lines("voxlern.cfg");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 24, lines.begin() + 28),
              (std::vector<std::string>{"99", "40", "50", "60"}));
    // The name and the check box are saved although three times were refused: a wrong time does
    // not hold back the rest of the dialog.
    EXPECT_EQ(lines.at(0), "Bea");
    EXPECT_EQ(lines.at(1), "1");
}

TEST(SecondsField, TakesZeroToNinetyNineOnly) {
    struct Case {
        std::string_view text;
        std::optional<int> seconds;
    };
    // An empty optional means refused. The length counts as well as the value: "00099" gives 99
    // with its five characters, one more zero in front is too long, and "99999" fits in length but
    // not in range.
    const Case cases[] = {
        {"0", 0},      {"99", 99},    {" 7", 7},      {"7 ", 7}, {"+5", 5}, {"-0", 0},
        {"100", {}},   {"-1", {}},    {"8a", {}},     {"", {}},  {" ", {}}, {"a8", {}},
        {"1 2", {}},   {"00099", 99}, {"000099", {}}, // longer than the field holds
        {"99999", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hub::secondsFromField(c.text), c.seconds) << '"' << c.text << '"';
}

TEST_F(QuizSettingsTest, CancelChangesNothingInTheFileOrInMemory) {
    start(knownUser());
    // Two openings in one run; the second reveals whether the cancelled input stayed in memory.
    ui.menu(601).menu(601);
    ui.dialog("ABFRAGEOPTIONEN")
        .check(101)
        .check(112)
        .type(115, "8a")
        .type(116, "3")
        .type(119, "Bea")
        .press(2);
    ui.dialog("ABFRAGEOPTIONEN").escape();
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
    const DialogSnapshot& again = ui.dialogs().at(1).opened;
    EXPECT_FALSE(again.checked(101));
    // Button 114 is the tip of 60 percent that knownUser() has; the 112 chosen before Cancel has
    // left no trace.
    EXPECT_TRUE(again.checked(114));
    EXPECT_EQ(again.text(116), "20");
    EXPECT_EQ(again.text(119), "Anna");
}

TEST_F(QuizSettingsTest, ATipOfAnotherValueChecksNoButtonAndStaysUntilOneIsChosen) {
    Configuration c = knownUser();
    // No button stands for 45, so none may be checked and the first OK must leave the value alone.
    c.maxTipPercent = 45;
    start(c);
    ui.menu(601).menu(601);
    ui.dialog("ABFRAGEOPTIONEN").press(1);
    ui.dialog("ABFRAGEOPTIONEN").check(112).press(1);
    runHub();
    // If the first OK had replaced 45 by one of the three choices, the second opening would show
    // it here.
    for (int i = 0; i < 2; ++i)
        for (int id : {112, 113, 114})
            EXPECT_FALSE(ui.dialogs().at(i).opened.checked(id));
    EXPECT_EQ(dir.lines("voxlern.cfg").at(23), "40");
}

TEST_F(QuizSettingsTest, CaptionNamesTheConfigurationFileInAtMost55Characters) {
    Configuration c = knownUser();
    // These 54 characters are more than the 37 that remain after "Einstellungen aus ", so the
    // caption is cut whatever the test directory is called.
    const std::string deep = "ein/recht/langer/pfad/zu/den/einstellungen/voxlern.cfg";
    dir.write(deep, formatConfiguration(c));
    dir.write("kurz.cfg", formatConfiguration(c));
    start(c);
    // Command 605 loads a configuration; each load stands before the opening whose caption it is
    // to change.
    ui.menu(601).menu(605).chooseFile(dir.file(deep)).menu(601);
    ui.menu(605).chooseFile("kurz.cfg").menu(601);
    // The first two openings are cancelled, so the only change comes from the third and must land
    // in kurz.cfg.
    ui.dialog("ABFRAGEOPTIONEN").press(2);
    ui.dialog("ABFRAGEOPTIONEN").press(2);
    ui.dialog("ABFRAGEOPTIONEN").check(101).press(1);
    runHub();
    EXPECT_EQ(ui.dialogs().at(0).opened.caption,
              ("Einstellungen aus " + configPath()).substr(0, 55));
    EXPECT_EQ(ui.dialogs().at(1).opened.caption,
              ("Einstellungen aus " + dir.file(deep)).substr(0, 55));
    EXPECT_EQ(ui.dialogs().at(1).opened.caption.size(), 55u);
    EXPECT_EQ(ui.dialogs().at(2).opened.caption, "Einstellungen aus kurz.cfg");
    // Saved to the configuration in use, found in the program directory.
    EXPECT_EQ(dir.lines("kurz.cfg").at(1), "1");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(1), "0");
}

TEST_F(QuizSettingsTest, AnEmptyNameIsStoredAndTheNextStartGreetsAgain) {
    start(knownUser());
    ui.menu(601);
    ui.dialog("ABFRAGEOPTIONEN").type(119, "").press(1);
    runHub();
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "");

    // A second hub on the same directory: it reads the empty name from the file and has to greet.
    // Its own script keeps the counts of the two runs apart.
    ScriptedUi next;
    next.dialog("GRUSSDIALOG").type(101, "Anna").press(1);
    next.answer("Ein kurzer Tip", Reply::Ok);
    hub::Hub(next, clock, programDirectory()).run();
    ASSERT_EQ(next.dialogs().size(), 1u);
    EXPECT_EQ(dir.lines("voxlern.cfg").at(0), "Anna");
}

TEST_F(QuizSettingsTest, WithoutHintsLaterChangesAreSavedWithoutAsking) {
    start(knownUser());
    // Command 601 must run before 602, because box 125 has to be in force by the time the language
    // is stored.
    ui.menu(601).menu(602);
    ui.dialog("ABFRAGEOPTIONEN").check(125).press(1);
    ui.dialog("SPRACHENDIALOG").check(104).press(1); // no question follows
    runHub();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dir.lines("voxlern.cfg").at(72), "1");
    EXPECT_EQ(dir.lines("voxlern.cfg").at(28), "4");
}

} // namespace
} // namespace vox::test
