// BILANZDIALOG, RANGDIALOG and the balance file through the scripted platform.
#include "core/files.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "shared/balance.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

using namespace vox::layout::common;

// The date is fixed to 2 March 2024, which the file and the dialogs write as "02.03.2024". The 45
// seconds are there to be ignored: at(10, 9) is saved as "10:09" and counts as 9 whole minutes
// from 10:00.
LocalTime at(int hour, int minute) {
    LocalTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 2;
    t.hour = hour;
    t.minute = minute;
    t.second = 45;
    return t;
}

// The hand-made 68 lines of a balance file.
std::string balanceFile(const LastBalance& last, const RankingList& ranking = {}) {
    // Eight lines for the last balance and six for each of the ten places give 8 + 10 * 6 = 68.
    // Without a second argument the ranking consists of ten default entries.
    return formatBalanceFile({last, ranking});
}

// Each test gets its own directory, clock, scripted platform and Balance. The input describes a
// lesson in that directory, so a test places or inspects "L1.vvb" beside it to control what the
// left column shows.
class BalanceDialogTest : public ::testing::Test {
protected:
    // The body runs after the member balance has been built, and the dialogs still show the name
    // set here. Balance therefore works on the fixture's config and clock themselves, and a test
    // may change them between two calls.
    BalanceDialogTest() {
        config.userName = "Anna";
        config.soundOn = true;
        config.soundBalance = "bilanz.wav";
        config.soundFirstPlace = "erster.wav";
        clock.set(at(10, 9));
        // 20 questions, 5 not known, 4 tips, 3 typed errors: 68 points.
        input.lessonName = dir.file("L1.vwd");
        // 5 of 20 not known is 25 %, 4 tips are 20 % and cost 20 / 10 = 2, 3 typed errors are 15 %
        // and cost 15 / 3 = 5. That makes 100 - 25 - 2 - 5 = 68. Changing one of these counts
        // changes the expected values in nearly all tests below.
        input.questionCount = 20;
        input.unknownCount = 5;
        input.tipCount = 4;
        input.errorCount = 3;
        input.startHour = 10;
        input.startMinute = 0;
        // With the clock at 10:09 and the start at 10:00, 9 of 12 minutes are used, so no points
        // are deducted unless a test moves the clock.
        input.allowedMinutes = 12;
    }

    void showBalance() {
        // The press on OK has to be scripted before ShowBalance opens the dialog. Each call
        // scripts one press for one opening.
        ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
        balance.ShowBalance(input);
    }
    // The index counts all dialogs in the order they were opened, whatever their kind: after
    // showBalance and ShowRanking, 0 is the balance and 1 the ranking list. The snapshot holds the
    // texts as they stood on opening.
    const DialogSnapshot& opened(std::size_t i) const { return ui.dialogs().at(i).opened; }
    // Paths are reduced to their file names, so the expectations do not depend on the directory in
    // which a sound is looked for.
    std::vector<std::string> soundNames() const {
        std::vector<std::string> out;
        for (const SoundRecord& s : ui.sounds())
            out.push_back(toFsPath(s.path).filename().string());
        return out;
    }

    TempDir dir;
    FixedClock clock;
    Configuration config;
    ScriptedUi ui;
    // Must stay below ui, clock and config: members are built in the order of their declaration,
    // and Balance is given all three.
    Balance balance{ui, clock, config};
    BalanceInput input;
};

// No balance file exists yet, so the left column has no source. The group title says so and its
// eight controls stay empty, while the right column is computed from the input and the clock
// alone.
TEST_F(BalanceDialogTest, FirstBalanceFillsTheCurrentColumnOnly) {
    showBalance();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    const DialogSnapshot& d = opened(0);
    EXPECT_EQ(d.caption, "Bilanz");
    EXPECT_EQ(d.text(BILANZDIALOG::lessonName), dir.file("L1.vwd"));
    EXPECT_EQ(d.text(BILANZDIALOG::userName), "Anna");
    EXPECT_EQ(d.text(BILANZDIALOG::lastBalanceGroup), "Letze Bearbeitung nicht ermittelbar.");
    namespace D = BILANZDIALOG;
    // Empty text is expected here, not "0": a zero would look like a real earlier result, as the
    // next test shows for a balance with 0 points.
    for (ui::ControlId id :
         {D::lastPointsMeter, D::lastUnknownMeter, D::lastTipsMeter, D::lastTimeMeter,
          D::lastPointsNumber, D::lastUnknownNumber, D::lastTipsNumber, D::lastTimeNumber})
        EXPECT_EQ(d.text(id), "") << id;
    // The meters take percentages and the number fields the plain counts: 5 / 20 = 25 %, 4 / 20 =
    // 20 % and 9 / 12 = 75 %. Points are the same in both because they already lie on a scale of
    // 100.
    const std::pair<ui::ControlId, const char*> current[] = {
        {BILANZDIALOG::currentPointsMeter, "68"},
        {BILANZDIALOG::currentPointsNumber, "68"},
        {BILANZDIALOG::currentUnknownMeter, "25"},
        {BILANZDIALOG::currentUnknownNumber, "5"},
        {BILANZDIALOG::currentTipsMeter, "20"},
        {BILANZDIALOG::currentTipsNumber, "4"},
        {BILANZDIALOG::currentTimeMeter, "75"},
        {BILANZDIALOG::currentTimeNumber, "9 Min. (Max: 12 Min.)"}};
    for (auto [id, text] : current)
        EXPECT_EQ(d.text(id), text) << id;
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(soundNames(), std::vector<std::string>{"bilanz.wav"});
    EXPECT_FALSE(ui.sounds().at(0).wait);
    EXPECT_EQ(balance.points(), 68);
}

// One Balance object opens the dialog three times with a different file before each opening. That
// works because ShowBalance reads the file anew each time and does not write it.
TEST_F(BalanceDialogTest, PreviousBalanceFillsTheLeftColumn) {
    // The values are date, time, points, not known, tips, minutes, allowed minutes and questions,
    // in the order of the file's first eight lines.
    dir.write("L1.vvb", balanceFile({"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20}));
    showBalance();
    // Only questions not known: still a previous balance. Its time text is cut.
    dir.write("L1.vvb", balanceFile({"06.07.1994", "23:59", 0, 20, 0, 12345, 99999, 20}));
    showBalance();
    // Past midnight: no time row.
    dir.write("L1.vvb", balanceFile({"07.07.1994", "00:15", 40, 0, 0, -1, 20, 0}));
    showBalance();

    // The old balance is converted with its own question count and time limit, not those of the
    // current input: 3 / 20 = 15 %, 2 / 20 = 10 %, 14 / 20 = 70 %.
    const std::pair<ui::ControlId, const char*> first[] = {
        {BILANZDIALOG::lastBalanceGroup, "Bilanz vom 05.07.1994, 09:05"},
        {BILANZDIALOG::lastPointsMeter, "55"},
        {BILANZDIALOG::lastPointsNumber, "55"},
        {BILANZDIALOG::lastUnknownMeter, "15"},
        {BILANZDIALOG::lastUnknownNumber, "3"},
        {BILANZDIALOG::lastTipsMeter, "10"},
        {BILANZDIALOG::lastTipsNumber, "2"},
        {BILANZDIALOG::lastTimeMeter, "70"},
        {BILANZDIALOG::lastTimeNumber, "14 Min. (Max: 20 Min.)"}};
    for (auto [id, text] : first)
        EXPECT_EQ(opened(0).text(id), text) << id;
    EXPECT_EQ(opened(1).text(BILANZDIALOG::lastBalanceGroup), "Bilanz vom 06.07.1994, 23:59");
    // Zero points do not make the balance count as missing. The 20 unknown answers out of 20
    // questions still fill the column, here with 100 %.
    EXPECT_EQ(opened(1).text(BILANZDIALOG::lastPointsMeter), "0");
    EXPECT_EQ(opened(1).text(BILANZDIALOG::lastUnknownMeter), "100");
    // 12345 / 99999 is 12.3 %, shown as 12.
    EXPECT_EQ(opened(1).text(BILANZDIALOG::lastTimeMeter), "12");
    // The text ends after 22 characters, which drops " Min.)". The ordinary "14 Min. (Max: 20
    // Min.)" is exactly 22 long and just fits.
    EXPECT_EQ(opened(1).text(BILANZDIALOG::lastTimeNumber), "12345 Min. (Max: 99999");
    EXPECT_EQ(opened(2).text(BILANZDIALOG::lastPointsMeter), "40");
    EXPECT_EQ(opened(2).text(BILANZDIALOG::lastUnknownMeter), "0"); // no questions: no quotient
    // The stored -1 stands for an unknown duration. Both time controls are left empty instead of
    // showing a negative value, although a limit of 20 minutes is present.
    EXPECT_EQ(opened(2).text(BILANZDIALOG::lastTimeMeter), "");
    EXPECT_EQ(opened(2).text(BILANZDIALOG::lastTimeNumber), "");
    // The current column does not depend on the file.
    EXPECT_EQ(opened(2).text(BILANZDIALOG::currentPointsMeter), "68");
}

// 10:00 to 10:19 is 19 minutes against 12 allowed. The excess of 7 falls into the step from 6 to 9
// minutes, which costs 10 points, so 68 becomes 58.
TEST_F(BalanceDialogTest, OverTimeCostsPointsEachTimeTheDialogOpens) {
    clock.set(at(10, 19)); // 7 minutes over
    showBalance();
    showBalance();
    // Two openings give two messages, because the deduction is worked out and announced again on
    // each call.
    ASSERT_EQ(ui.messages().size(), 2u);
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Punktabzug");
        EXPECT_EQ(m.text, "Sie haben prima durchgehalten, aber leider zu lange gebraucht. Das "
                          "bedeudet einen Abzug von 10 Punkten !");
        EXPECT_EQ(m.icon, ui::Icon::Warning);
        EXPECT_FALSE(m.beep);
    }
    // The second opening still shows 58 and not 48: the points are computed afresh from the input,
    // so deductions do not add up.
    EXPECT_EQ(opened(1).text(BILANZDIALOG::currentPointsMeter), "58");
    EXPECT_EQ(opened(1).text(BILANZDIALOG::currentPointsNumber), "58");
    // The time meter may go beyond 100: 19 / 12 is 158.3 %, shown as 158.
    EXPECT_EQ(opened(1).text(BILANZDIALOG::currentTimeMeter), "158");
    EXPECT_EQ(opened(1).text(BILANZDIALOG::currentTimeNumber), "19 Min. (Max: 12 Min.)");
    EXPECT_EQ(balance.points(), 58);
}

// An empty time row and a deduction are separate matters. The row needs a known duration and a
// limit above zero, whereas the deduction depends on the minutes beyond the limit, even when that
// limit is 0.
TEST_F(BalanceDialogTest, WithoutKnownTimeOrLimitTheTimeRowStaysEmpty) {
    struct Case {
        const char* what;
        int startHour, startMinute;
        LocalTime now;
        long allowed;
        const char* points;
        std::size_t messages;
    };
    // From 23:50 to 0:10 the time of day runs backwards, so the duration is unknown and costs
    // nothing. With a limit of 0, the start minute itself is 0 over and free, but one minute later
    // is 1 over and costs 2 points: 68 - 2 = 66.
    const Case cases[] = {
        {"past midnight", 23, 50, at(0, 10), 12, "68", 0},
        {"no limit, in the first minute", 10, 0, at(10, 0), 0, "68", 0},
        {"no limit, one minute", 10, 0, at(10, 1), 0, "66", 1},
    };
    for (const Case& c : cases) {
        // A fresh platform and Balance for each case keep its dialog at index 0 and its message
        // count apart from the others. The clock is shared, so it has to be set before
        // ShowBalance.
        ScriptedUi caseUi;
        Balance caseBalance(caseUi, clock, config);
        input.startHour = c.startHour;
        input.startMinute = c.startMinute;
        input.allowedMinutes = c.allowed;
        clock.set(c.now);
        caseUi.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
        caseBalance.ShowBalance(input);
        const DialogSnapshot& d = caseUi.dialogs().at(0).opened;
        EXPECT_EQ(d.text(BILANZDIALOG::currentPointsMeter), c.points) << c.what;
        EXPECT_EQ(d.text(BILANZDIALOG::currentTimeMeter), "") << c.what;
        EXPECT_EQ(d.text(BILANZDIALOG::currentTimeNumber), "") << c.what;
        // The balance sound stays away together with the time row, although the fixture switches
        // sound on and names a file.
        EXPECT_TRUE(caseUi.sounds().empty()) << c.what;
        ASSERT_EQ(caseUi.messages().size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(caseUi.messages()[0].text,
                      "Sie haben prima durchgehalten, aber leider zu lange gebraucht. Das "
                      "bedeudet einen Abzug von 2 Punkten !");
        }
    }
}

// A valid file for L1 is present and the input names that lesson, so only acrossLessons can keep
// the old balance out of the left column.
TEST_F(BalanceDialogTest, QuerbeetReadsAndWritesNoFile) {
    const std::string old = balanceFile({"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20});
    dir.write("L1.vvb", old);
    input.acrossLessons = true;
    showBalance();
    EXPECT_EQ(opened(0).text(BILANZDIALOG::lessonName), "Verschiedene im Querbeet-Modus");
    EXPECT_EQ(opened(0).text(BILANZDIALOG::lastBalanceGroup),
              "Letze Bearbeitung nicht ermittelbar.");
    EXPECT_EQ(opened(0).text(BILANZDIALOG::currentPointsMeter), "68");
    // The balance held in memory keeps its defaults as well, so nothing of the old file has been
    // taken over.
    EXPECT_EQ(balance.file(), BalanceFile{});
    balance.EnterRanking();
    balance.SaveBalance();
    // Entering a rank and saving must leave the lesson's own results byte for byte as they were.
    // The directory listing after it also rules out a new file under another name.
    EXPECT_EQ(dir.read("L1.vvb"), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"L1.vvb"});
}

// Saving twice shows that the last balance and the ranking list are filled at different moments:
// ShowBalance provides the first eight lines, and the user's place appears after EnterRanking.
TEST_F(BalanceDialogTest, SavedBeforeAndAfterTheRankingList) {
    showBalance();
    balance.SaveBalance();
    std::vector<std::string> lines = dir.lines("L1.vvb");
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{"02.03.2024", "10:09", "68", "5", "4", "9", "12", "20",
                                        "Mr.Unschlagbar"}));

    clock.set(at(10, 10)); // the ranking takes the minutes at its own time
    // 68 points beat the ten default entries of 1 point each, so the result takes place 1 and the
    // defaults move down. At 10:10 the 10 minutes are still within the limit and the points stay
    // 68.
    balance.EnterRanking();
    EXPECT_EQ(balance.rankPosition(), 1);
    // Help is pressed before OK: it records a request for a topic and leaves the dialog open, so
    // the next press can close it.
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::help).press(RANGDIALOG::ok);
    balance.ShowRanking();
    balance.SaveBalance();

    const DialogSnapshot& r = opened(1);
    EXPECT_EQ(r.caption, "Rangliste");
    const std::pair<ui::ControlId, const char*> top[] = {
        {RANGDIALOG::rank1Marker, "=>"},           {RANGDIALOG::rank1Name, "Anna"},
        {RANGDIALOG::rank1Date, "02.03.2024"},     {RANGDIALOG::rank1Minutes, "10"},
        {RANGDIALOG::rank1Unknown, "5"},           {RANGDIALOG::rank1Tips, "4"},
        {RANGDIALOG::rank1Points, "68"},           {RANGDIALOG::rank2Marker, ""},
        {RANGDIALOG::rank2Name, "Mr.Unschlagbar"}, {RANGDIALOG::rank2Date, "01.01.1901"},
        {RANGDIALOG::rank2Minutes, "1"},           {RANGDIALOG::rank10Points, "1"}};
    for (auto [id, text] : top)
        EXPECT_EQ(r.text(id), text) << id;
    // The second sound belongs to place 1. The test for lower places expects it to be missing.
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"bilanz.wav", "erster.wav"}));
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Abfragen"});

    const std::string file = dir.read("L1.vvb");
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    lines = dir.lines("L1.vvb");
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 15),
        (std::vector<std::string>{"02.03.2024", "10:10", "68", "5", "4", "10", "12", "20", "Anna",
                                  "02.03.2024", "10", "5", "4", "68", "Mr.Unschlagbar"}));
}

TEST_F(BalanceDialogTest, LowerPlacesShowTheMarkerThereWithoutFanfare) {
    // The places hold 100, 90, ..., 10 points. 68 lies between P4 with 70 and P5 with 60, so the
    // result goes to place 5, P5 to P9 move down one and P10 drops out.
    RankingList ranking;
    for (int i = 0; i < 10; ++i)
        ranking[static_cast<std::size_t>(i)] = {
            "P" + std::to_string(i + 1), "01.02.2003", "5", 0, 0, 100 - 10 * i};
    dir.write("L1.vvb", balanceFile({"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20}, ranking));
    showBalance();
    balance.EnterRanking();
    EXPECT_EQ(balance.rankPosition(), 5); // below 70, above 60
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
    balance.ShowRanking();
    balance.SaveBalance();

    const DialogSnapshot& r = opened(1);
    // The marker ids follow one another in the order of the places, so an offset from the first
    // reaches all ten. Exactly one of them may carry the arrow.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(r.text(ui::offset(RANGDIALOG::rank1Marker, k)), k + 1 == 5 ? "=>" : "") << k;
    EXPECT_EQ(r.text(RANGDIALOG::rank4Name), "P4");
    EXPECT_EQ(r.text(RANGDIALOG::rank5Name), "Anna");
    EXPECT_EQ(r.text(RANGDIALOG::rank6Name), "P5");
    EXPECT_EQ(r.text(RANGDIALOG::rank10Name), "P9");
    EXPECT_EQ(soundNames(), std::vector<std::string>{"bilanz.wav"});

    std::optional<BalanceFile> saved = parseBalanceFile(dir.read("L1.vvb"));
    ASSERT_TRUE(saved);
    // The array counts from 0, so place 5 is index 4.
    EXPECT_EQ(saved->ranking[4].name, "Anna");
    EXPECT_EQ(saved->ranking[9].name, "P9");
    EXPECT_EQ(saved->last.points, 68);
}

// The directory "fehlt" does not exist, so the file cannot be created. ShowBalance accepts the
// missing file silently; the single message comes from SaveBalance.
TEST_F(BalanceDialogTest, WriteFailureIsReported) {
    input.lessonName = dir.file("fehlt/L1.vwd");
    showBalance();
    balance.SaveBalance();
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRecord& m = ui.messages()[0];
    EXPECT_EQ(m.caption, "Problem");
    EXPECT_EQ(m.text, "Sorry, es ist ein Fehler beim Speichern der Bilanzdatei aufgetreten. Bitte "
                      "prüfen Sie, ob auf den aktuellen Datenträger geschrieben werden kann ?");
    EXPECT_EQ(m.icon, ui::Icon::Error);
    EXPECT_TRUE(m.beep);
    // The failed save must neither create the missing directory nor leave a partial file behind.
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(BalanceDialogTest, DamagedFileGivesDefaultsAndIsReplaced) {
    std::string damaged = balanceFile({"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20});
    // The file ends in "1", CR and LF. Cutting these three characters leaves the points of place
    // 10 without a number, which makes the whole file invalid, including the intact balance at its
    // top.
    damaged.resize(damaged.size() - 3); // the last line cut
    dir.write("L1.vvb", damaged);
    showBalance();
    EXPECT_EQ(opened(0).text(BILANZDIALOG::lastBalanceGroup),
              "Letze Bearbeitung nicht ermittelbar.");
    EXPECT_EQ(balance.file(), BalanceFile{});
    balance.SaveBalance();
    EXPECT_EQ(dir.lines("L1.vvb").size(), 68u);
    // Damage is treated like a missing file: it is neither reported on reading nor does it stop
    // the save that replaces it.
    EXPECT_TRUE(ui.messages().empty());
}

// The name derived from "L1.vwd" is "L1.vvb", but the file present is "L1.VVB". Reading and saving
// must both settle on the existing spelling, or a second balance file would appear where case
// matters.
TEST_F(BalanceDialogTest, FileInAnotherCaseIsReadAndReplaced) {
    dir.write("L1.VVB", balanceFile({"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20}));
    showBalance();
    EXPECT_EQ(opened(0).text(BILANZDIALOG::lastBalanceGroup), "Bilanz vom 05.07.1994, 09:05");
    balance.SaveBalance();
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"L1.VVB"});
    EXPECT_EQ(dir.lines("L1.VVB").at(1), "10:09");
}

} // namespace
} // namespace vox::test
