// The balance and ranking a lesson's quizzes leave behind.
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "layout/voxlern/ABFRAGEENDE.h"
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "layout/voxlern/LOESUNGSDIALOG.h"
#include "layout/voxlern/VOKABELABFRAGE.h"
#include "voxlern/quiz/quiz_fixture.h"

namespace vox::test {
using namespace vox::layout::common;
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

// Plays the same three-word lesson twice and checks what the first quiz leaves for the second: the
// last balance, the ranking and the lines of L1.vvb. All menu choices, dialog steps and message
// replies are queued first, and runHub() then works through them. The expectations afterwards read
// the snapshots the run recorded, where opened(layout, n) picks the n-th opening of a layout
// across both quizzes.
TEST_F(QuizTest, TwoQuizzesLeaveTheirBalanceAndRanking) {
    Configuration c = quizConfig();
    // The fixture's configuration leaves the ranking list out, so without this no RANGDIALOG would
    // open and its queued steps would not fit.
    c.showRankingList = true;
    writeConfig(c);
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"}), vocabularyRecord("Baum", {"tree"}),
                           vocabularyRecord("Hund", {"dog"})});
    // The clock stays at this reading for both quizzes, which is why the stored balance shows
    // 10:00.
    clock.set(at(10, 0));

    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "house")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "tree")
        .press(VOKABELABFRAGE::checkAnswer)
        .type(VOKABELABFRAGE::answer, "dog")
        .press(VOKABELABFRAGE::checkAnswer);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok); // all known: no "Ende der Abfrage"
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);

    quizLesson("L1.vwd");
    ui.dialog(ABFRAGERICHTUNG::name).press(ABFRAGERICHTUNG::ok);
    // The steps of one quiz dialog stay in one script even when a press opens another dialog in
    // between. Here "Bilanz" is pressed after one answer, "three" misses "tree" and brings the
    // unknown-answer message, and the solution button then gives the second record up as not
    // known.
    ui.dialog(VOKABELABFRAGE::name)
        .type(VOKABELABFRAGE::answer, "house")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::balance)
        .press(VOKABELABFRAGE::help)
        .type(VOKABELABFRAGE::answer, "three")
        .press(VOKABELABFRAGE::checkAnswer)
        .press(VOKABELABFRAGE::solution)
        .type(VOKABELABFRAGE::answer, "dog")
        .press(VOKABELABFRAGE::checkAnswer);
    // This is the balance asked for in the middle of the quiz; the one queued after the solution
    // dialog belongs to its end.
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog(LOESUNGSDIALOG::name).press(LOESUNGSDIALOG::ok);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(ABFRAGEENDE::name).press(ABFRAGEENDE::cancel);
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
    runHub();

    EXPECT_EQ(ui.layouts(),
              layoutNames({ABFRAGERICHTUNG::name, VOKABELABFRAGE::name, BILANZDIALOG::name,
                           RANGDIALOG::name, ABFRAGERICHTUNG::name, VOKABELABFRAGE::name,
                           BILANZDIALOG::name, LOESUNGSDIALOG::name, BILANZDIALOG::name,
                           ABFRAGEENDE::name, RANGDIALOG::name}));
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Abfragen"});
    // The first quiz of a lesson has no earlier balance to compare with, and the dialog says so
    // instead of showing a date.
    EXPECT_EQ(opened(BILANZDIALOG::name).opened.text(BILANZDIALOG::lastBalanceGroup),
              "Letze Bearbeitung nicht ermittelbar.");
    EXPECT_EQ(opened(RANGDIALOG::name).opened.text(RANGDIALOG::rank1Marker), "=>");

    // "&Bilanz" during the second quiz: the counters so far, the first quiz as the last.
    const DialogSnapshot& midway = opened(BILANZDIALOG::name, 1).opened;
    EXPECT_EQ(midway.text(BILANZDIALOG::lastBalanceGroup), "Bilanz vom 01.07.1994, 10:00");
    EXPECT_EQ(midway.text(BILANZDIALOG::lastPointsNumber), "100");
    EXPECT_EQ(midway.text(BILANZDIALOG::currentUnknownNumber), "0");

    // 3 questions, 1 not known, 1 typed error: 100 - 33 - round(33 / 3) = 56 points.
    EXPECT_EQ(opened(BILANZDIALOG::name, 2).opened.text(BILANZDIALOG::currentPointsNumber), "56");
    const DialogSnapshot& ranking = opened(RANGDIALOG::name, 1).opened;
    // The marker follows the quiz just finished and not the best one: 100 points keep the first
    // place, and the 56 points of this quiz are marked in the second.
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Marker), "");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank2Marker), "=>");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Points), "100");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank2Points), "56");

    std::vector<std::string> lines = dir.lines("L1.vvb");
    // Stops the test here if the file is too short, because the iterator range and lines[20] below
    // would otherwise reach past the end.
    ASSERT_EQ(lines.size(), 68u);
    // Eight lines describe the latest quiz, and each ranking entry then takes six, from the name
    // to the points. Two entries for Anna end at 8 + 2 * 6 = 20, so lines[20] is the name of the
    // third.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 20),
        (std::vector<std::string>{"01.07.1994", "10:00",      "56",         "1", "0", "0", "0",
                                  "3",          "Anna",       "01.07.1994", "0", "0", "0", "100",
                                  "Anna",       "01.07.1994", "0",          "1", "0", "56"}));
    EXPECT_EQ(lines[20], "Mr.Unschlagbar");
}

} // namespace
} // namespace vox::test
