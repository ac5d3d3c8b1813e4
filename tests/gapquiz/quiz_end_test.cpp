// Counting, completing and ending a cloze quiz: the balance, the ranking list and
// the balance file of the text.
#include "gapquiz_fixture.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "layout/gapquiz/ABFRAGEDIALOG.h"
#include "layout/gapquiz/HAUPTMENUE.h"
#include "layout/gapquiz/ZUSATZLOESUNGEN.h"

#include <gmock/gmock.h>

using namespace vox::layout::common;
using namespace vox::layout::gapquiz;

namespace vox::test {
namespace {

// A text of `count` gaps numbered from 1, each with the solution "Wort<n>".
std::string textWithGaps(int count, std::vector<Gap>& gaps) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        text += "Satz " + std::to_string(n) + ": " + GapMarker(n) + ".\r\n";
        // Appended to what the list already holds, so callers pass an empty one. A count of 0
        // leaves both the list and the text empty.
        gaps.push_back({n, {"Wort" + std::to_string(n)}});
    }
    return text;
}

// Supplies texts of any number of gaps with predictable solutions, so that a test can steer how
// many gaps are answered, shown or left open when the quiz ends. What happened is then read from
// three places: the counters of the quiz, the recorded dialogs and the balance file beside the
// text.
class EndTest : public GapQuizTest {
protected:
    void writeGaps(const std::string& name, int count) {
        std::vector<Gap> gaps;
        // Built in a statement of its own because it also fills gaps. Inside the call below, the
        // order in which arguments are evaluated is not fixed, and gaps could be handed on while
        // still empty.
        const std::string text = textWithGaps(count, gaps);
        writeText(name, text, gaps);
    }
};

TEST_F(EndTest, CompletionShowsBalanceAndRankingAndWritesTheBalanceFile) {
    config.withHints = true;
    clock.set({1994, 7, 1, 10, 0, 0, 0});
    writeGaps("kapitel", 4);
    open("kapitel.vwl");
    nextGap()
        .press(ABFRAGEDIALOG::tip)
        .type(ABFRAGEDIALOG::answer, "falsch")
        .press(ABFRAGEDIALOG::ok)
        .type(ABFRAGEDIALOG::answer, "Wort1")
        .press(ABFRAGEDIALOG::ok);
    nextGap().press(ABFRAGEDIALOG::solution);
    ui.dialog(ZUSATZLOESUNGEN::name).press(ZUSATZLOESUNGEN::ok);
    answer("Wort3");
    // The clock has to move as a step of the script. Set directly, it would already stand at 10:01
    // before run() starts, and the quiz would have taken no time at all.
    ui.inMainWindow([this](ui::MainWindow&) { clock.set({1994, 7, 1, 10, 1, 0, 0}); });
    answer("wort4");
    // Filling the last gap does not complete the quiz; the search for another one does. It finds
    // none, reports success and goes on to the balance and the ranking.
    ui.key("Alt+L"); // no gap left
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
    ui.answer("Abfrage beenden", ui::Reply::Yes); // at the end: no second balance
    run(false);

    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Ein Tip zur Lösung", "Unbekannte Antwort",
                                                       "Lücken suchen", "Abfrage beenden"}));
    EXPECT_EQ(ui.messages()[2].text, "Anna, es ist geschafft. Sie haben alle Fragen beantwortet. "
                                     "Die Bilanz Ihres Erfolges wird nach einem Tastendruck "
                                     "serviert !");
    EXPECT_EQ(ui.messages()[2].icon, ui::Icon::Information);
    // 4 gaps, 1 shown, 1 tip, 1 wrong answer, 1 of 1 allowed minute:
    // 100 - 25 - round(25 / 10) - round(25 / 3) = 64.
    ASSERT_EQ(ui.dialogs().size(), 7u);
    // Four answer dialogs and the list of solutions for gap 2 take places 0 to 4, so the balance
    // is number 5 and the ranking number 6.
    const DialogSnapshot& balance = ui.dialogs().at(5).opened;
    EXPECT_EQ(ui.dialogs().at(5).layout, BILANZDIALOG::name.text);
    EXPECT_EQ(balance.text(BILANZDIALOG::lessonName), dir.file("kapitel.vwl"));
    EXPECT_EQ(balance.text(BILANZDIALOG::currentPointsNumber), "64");
    EXPECT_EQ(balance.text(BILANZDIALOG::currentUnknownNumber), "1");
    EXPECT_EQ(balance.text(BILANZDIALOG::currentTipsNumber), "1");
    EXPECT_EQ(balance.text(BILANZDIALOG::currentTimeNumber), "1 Min. (Max: 1 Min.)");
    const DialogSnapshot& ranking = ui.dialogs().at(6).opened;
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Marker), "=>");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Name), "Anna");
    EXPECT_EQ(ranking.text(RANGDIALOG::rank1Points), "64");

    const std::vector<std::string> lines = balanceLines("kapitel");
    ASSERT_EQ(lines.size(), 68u);
    // The name at index 8 already opens the first ranking entry: name, date, three counts and
    // points, six lines up to index 13. The next entry starts with its name at 14. Eight lines of
    // balance and ten entries of six make the 68.
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + 9),
        (std::vector<std::string>{"01.07.1994", "10:01", "64", "1", "1", "1", "1", "4", "Anna"}));
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.begin() + 15),
              (std::vector<std::string>{"01.07.1994", "1", "1", "1", "64", "Mr.Unschlagbar"}));
    EXPECT_TRUE(quiz.quiz().finished);
    // Fifteen characters: "Satz 1: " has 8, "Wort1" 5, then the full stop and the carriage return.
    EXPECT_EQ(shownText().substr(0, 15), "Satz 1: Wort1.\r");
}

TEST_F(EndTest, EndingEarlyCountsTheOpenGapsAsShownWhenTheSettingsSaySo) {
    for (bool countsAsError : {true, false}) {
        SCOPED_TRACE(countsAsError);
        ScriptedUi local("gapquiz");
        config.cancelCountsAsError = countsAsError;
        config.showRankingList = false;
        dir.write("voxlern.cfg", formatConfiguration(config));
        writeGaps("zehn", 10);
        // This local object hides the fixture's run() inside the loop, so run.run() below starts
        // the local quiz on the local interface.
        gapquiz::GapQuiz run(local, clock, bin.path() + "/", {dir.path()}, temporary.path());
        local.key("F3").chooseFile(dir.file("zehn.vwl"));
        for (int n = 1; n <= 7; ++n) {
            local.key("Alt+L");
            // Of ten gaps five are answered, two have their solutions shown and three are never
            // asked.
            if (n <= 5) {
                local.dialog(ABFRAGEDIALOG::name)
                    .type(ABFRAGEDIALOG::answer, "Wort" + std::to_string(n))
                    .press(ABFRAGEDIALOG::ok);
            } else {
                local.dialog(ABFRAGEDIALOG::name).press(ABFRAGEDIALOG::solution);
                local.dialog(ZUSATZLOESUNGEN::name).press(ZUSATZLOESUNGEN::ok);
            }
        }
        local.menu(HAUPTMENUE::end);
        local.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
        run.run();
        // The three open gaps are added to the two shown when the setting is on, 2 + 3 = 5;
        // otherwise they are left out. The dialog and the fourth line of the balance file must
        // give the same number.
        EXPECT_EQ(run.quiz().shownCount, countsAsError ? 5 : 2);
        EXPECT_EQ(local.dialogs().back().opened.text(BILANZDIALOG::currentUnknownNumber),
                  countsAsError ? "5" : "2");
        EXPECT_EQ(dir.lines("zehn.vlb").at(3), countsAsError ? "5" : "2");
        EXPECT_TRUE(local.windowClosedByProgram());
        EXPECT_FALSE(run.quiz().finished);
    }
}

TEST_F(EndTest, EndingAfterCompletionShowsNoSecondBalanceUnlessTheRankingWasNotShown) {
    for (bool ranking : {true, false}) {
        SCOPED_TRACE(ranking);
        ScriptedUi local("gapquiz");
        config.showRankingList = ranking;
        config.withHints = true;
        dir.write("voxlern.cfg", formatConfiguration(config));
        writeGaps("eins", 1);
        gapquiz::GapQuiz run(local, clock, bin.path() + "/", {dir.path()}, temporary.path());
        local.key("F3").chooseFile(dir.file("eins.vwl"));
        local.key("Alt+L");
        local.dialog(ABFRAGEDIALOG::name)
            .type(ABFRAGEDIALOG::answer, "Wort1")
            .press(ABFRAGEDIALOG::ok);
        local.key("Alt+L");
        local.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
        // Completion brings the balance in both passes, but finished is set only if the ranking
        // follows it. Without the ranking the quiz still counts as running, so ending it brings
        // the balance a second time, after the question. The order of the queued steps has to
        // match this.
        if (ranking) local.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
        local.answer("Abfrage beenden", ui::Reply::Yes);
        if (!ranking)
            local.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok); // shown and saved again
        run.run();
        EXPECT_THAT(local.layouts(),
                    ::testing::ElementsAre(ABFRAGEDIALOG::name.text, BILANZDIALOG::name.text,
                                           (ranking ? RANGDIALOG::name : BILANZDIALOG::name).text));
        EXPECT_EQ(local.messages().back().caption, "Abfrage beenden");
        EXPECT_EQ(local.messages().back().icon, ui::Icon::Question);
        EXPECT_EQ(run.quiz().finished, ranking);
    }
}

TEST_F(EndTest, NoAnswerToTheQuestionKeepsTheQuizRunning) {
    config.withHints = true;
    writeGaps("zwei", 2);
    open("zwei.vwl");
    ui.menu(HAUPTMENUE::end);
    ui.answer("Abfrage beenden", ui::Reply::No);
    // The first reply belongs to the menu command and keeps the window open. The second is used
    // when the window is closed at the end of the script; that close does not come from the
    // program, hence the false below, but it still saves the balance.
    ui.answer("Abfrage beenden", ui::Reply::Yes);
    run();
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Abfrage beenden", "Abfrage beenden"}));
    EXPECT_FALSE(ui.windowClosedByProgram());
    EXPECT_TRUE(dir.exists("zwei.vlb"));
}

TEST_F(EndTest, TextWithoutGapsEndsAtOnceWithoutBalance) {
    config.withHints = true;
    writeText("leer", "Ein Text ohne Lücken.", {});
    open("leer.vwl");
    ui.key("Alt+L");
    // With no gaps there is nothing to balance: the command opens no dialog and adds no message,
    // so the captions below show just the search and the closing question.
    ui.key("F4");
    ui.answer("Abfrage beenden", ui::Reply::Yes);
    run(false);
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Lücken suchen", "Abfrage beenden"}));
    EXPECT_TRUE(ui.dialogs().empty());
    EXPECT_FALSE(dir.exists("leer.vlb"));
}

TEST_F(EndTest, OpenGapsAreCountedAndTheTimeAllowedFollowsTheGaps) {
    writeGaps("zwoelf", 12);
    open("zwoelf.vwl");
    ui.key("Alt+Z");
    answer("Wort1");
    // The menu command and Alt+Z do the same count. It goes down by one for the answered gap and
    // by one for the shown gap, while the total stays at 12.
    ui.menu(HAUPTMENUE::countGaps);
    nextGap().press(ABFRAGEDIALOG::solution); // a gap whose solutions were shown is no longer open
    ui.dialog(ZUSATZLOESUNGEN::name).press(ZUSATZLOESUNGEN::ok);
    ui.key("Alt+Z");
    // Asking for the balance in between does not end the quiz.
    ui.key("F4");
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    run();
    ASSERT_EQ(ui.captions(),
              (std::vector<std::string>{"Zahl der Lücken", "Zahl der Lücken", "Zahl der Lücken"}));
    EXPECT_EQ(ui.messages()[0].text,
              "Es stehen jetzt noch 12 Fragen offen, insgesamt beinhaltet der Text 12 Fragen.");
    EXPECT_EQ(ui.messages()[1].text,
              "Es stehen jetzt noch 11 Fragen offen, insgesamt beinhaltet der Text 12 Fragen.");
    EXPECT_EQ(ui.messages()[2].text,
              "Es stehen jetzt noch 10 Fragen offen, insgesamt beinhaltet der Text 12 Fragen.");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(quiz.quiz().allowedMinutes, 3); // 12 x 15 seconds
}

TEST_F(EndTest, FourHundredGapsAtNinetyNineSecondsAllowSixHundredSixtyMinutes) {
    // The seconds depend on the size of the text, and 400 gaps use the entry at index 3. 400 x 99
    // = 39600 seconds, which is 660 minutes exactly.
    config.secondsPerQuestion[3] = 99;
    writeGaps("lang", 400);
    open("lang.vwl");
    run();
    EXPECT_EQ(quiz.quiz().gapCount, 400);
    EXPECT_EQ(quiz.quiz().allowedMinutes, 660);
    EXPECT_EQ(gapquiz::AllowedMinutes(1, 30), 1); // a half rounds up
    EXPECT_EQ(gapquiz::AllowedMinutes(1, 29), 0);
    // The seventh line of the balance file holds the minutes allowed.
    EXPECT_EQ(dir.lines("lang.vlb").at(6), "660");
}

TEST_F(EndTest, OpeningAnotherTextDropsTheRunningQuizWithoutBalance) {
    writeGaps("erst", 2);
    writeGaps("dann", 3);
    open("erst.vwl");
    answer("Wort1");
    ui.key("Alt+L");
    // Leaves a counted tip and a raised share behind, besides the right answer, so that the zeros
    // and the 10 per cent checked below prove a reset and not just an untouched start.
    ui.dialog(ABFRAGEDIALOG::name).press(ABFRAGEDIALOG::tip).press(ABFRAGEDIALOG::cancel);
    open("dann.vwl");
    run();
    EXPECT_FALSE(dir.exists("erst.vlb"));
    EXPECT_TRUE(dir.exists("dann.vlb"));
    EXPECT_EQ(quiz.quiz().gapCount, 3);
    EXPECT_EQ(quiz.quiz().rightCount, 0);
    EXPECT_EQ(quiz.quiz().tipCount, 0);
    EXPECT_EQ(quiz.quiz().tipPercent, 10);
    EXPECT_TRUE(quiz.answeredGaps().numbers().empty());
    EXPECT_EQ(ui.windowTitle(), "Lückentexte abfragen - [" + dir.file("dann.vwl") + "]");
}

} // namespace
} // namespace vox::test
