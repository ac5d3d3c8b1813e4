// The balance and ranking a lesson's quizzes leave behind.
#include "quiz_fixture.h"

namespace vox::test {
namespace {

using ui::Reply;

// The first quiz is all right and gives 100 points, the second gives 56; the balance file must
// keep the later balance and both ranking entries. The clock is set once, so both quizzes carry
// the same date and time.
TEST_F(QuizTest, TwoQuizzesLeaveTheirBalanceAndRanking) {
    Configuration c = quizConfig();
    c.showRankingList = true;
    writeConfig(c);
    writeLesson("L1.vwd", {vocabularyRecord("Haus", {"house"}), vocabularyRecord("Baum", {"tree"}),
                           vocabularyRecord("Hund", {"dog"})});
    clock.set(at(10, 0));

    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    ui.dialog("VOKABELABFRAGE")
        .type(110, "house")
        .press(1)
        .type(110, "tree")
        .press(1)
        .type(110, "dog")
        .press(1);
    ui.dialog("BILANZDIALOG").press(1); // all known: no "Ende der Abfrage"
    ui.dialog("RANGDIALOG").press(1);

    quizLesson("L1.vwd");
    ui.dialog("ABFRAGERICHTUNG").press(1);
    // In the second question 120 opens the balance and 998 the help. Both leave the quiz dialog
    // open, so "three" can still be typed; 118 then gives the record up.
    ui.dialog("VOKABELABFRAGE")
        .type(110, "house")
        .press(1)
        .press(120)
        .press(998)
        .type(110, "three")
        .press(1)
        .press(118)
        .type(110, "dog")
        .press(1);
    ui.dialog("BILANZDIALOG").press(1);
    ui.answer("Unbekannte Antwort", Reply::Ok);
    ui.dialog("LOESUNGSDIALOG").press(1);
    ui.dialog("BILANZDIALOG").press(1);
    ui.dialog("ABFRAGEENDE").press(2);
    ui.dialog("RANGDIALOG").press(1);
    runHub();

    EXPECT_EQ(ui.layouts(), (std::vector<std::string>{
                                "ABFRAGERICHTUNG", "VOKABELABFRAGE", "BILANZDIALOG", "RANGDIALOG",
                                "ABFRAGERICHTUNG", "VOKABELABFRAGE", "BILANZDIALOG",
                                "LOESUNGSDIALOG", "BILANZDIALOG", "ABFRAGEENDE", "RANGDIALOG"}));
    EXPECT_EQ(ui.helpRequests(), std::vector<std::string>{"Abfragen"});
    // No earlier quiz has left a balance for this lesson yet.
    EXPECT_EQ(opened("BILANZDIALOG").opened.text(120), "Letze Bearbeitung nicht ermittelbar.");
    EXPECT_EQ(opened("RANGDIALOG").opened.text(101), "=>");

    // "&Bilanz" during the second quiz: the counters so far, the first quiz as the last.
    const DialogSnapshot& midway = opened("BILANZDIALOG", 1).opened;
    EXPECT_EQ(midway.text(120), "Bilanz vom 01.07.1994, 10:00");
    EXPECT_EQ(midway.text(111), "100");
    EXPECT_EQ(midway.text(116), "0");

    // 3 questions, 1 not known, 1 typed error: 100 - 33 - round(33 / 3) = 56 points.
    EXPECT_EQ(opened("BILANZDIALOG", 2).opened.text(115), "56");
    const DialogSnapshot& ranking = opened("RANGDIALOG", 1).opened;
    // The mark moves to the second rank, since 56 points come below the 100 of the first quiz.
    EXPECT_EQ(ranking.text(101), "");
    EXPECT_EQ(ranking.text(102), "=>");
    EXPECT_EQ(ranking.text(161), "100");
    EXPECT_EQ(ranking.text(162), "56");

    std::vector<std::string> lines = dir.lines("L1.vvb");
    // 68 lines fit 8 for the balance and ten ranking entries of 6. The first quiz survives only as
    // an entry; entries stand by points, 100 before 56, and both come ahead of the one starting at
    // lines[20].
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 20),
        (std::vector<std::string>{"01.07.1994", "10:00",      "56",         "1", "0", "0", "0",
                                  "3",          "Anna",       "01.07.1994", "0", "0", "0", "100",
                                  "Anna",       "01.07.1994", "0",          "1", "0", "56"}));
    EXPECT_EQ(lines[20], "Mr.Unschlagbar");
}

} // namespace
} // namespace vox::test
