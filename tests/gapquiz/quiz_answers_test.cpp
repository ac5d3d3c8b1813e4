// Answering the gaps of a cloze text: right, wrong and case-folded answers, link
// groups, tips and the solutions shown.
#include "core/comments.h"
#include "gapquiz_fixture.h"
#include "layout/gapquiz/ABFRAGEDIALOG.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "layout/gapquiz/ZUSATZLOESUNGEN.h"

using namespace vox::layout::gapquiz;

namespace vox::test {
namespace {

// Sets up one cloze text with three gaps, the first of which accepts two solutions. A test queues
// keys, dialog input and window checks first; run() then plays them in that order, so counters,
// messages and the shown text mean something only after it. Changes to config have to come before
// run() too.
class AnswersTest : public GapQuizTest {
protected:
    AnswersTest() {
        writeText("tiere",
                  "Der " + marker(1) + " bellt,\r\ndie " + marker(2) + " miaut, der " + marker(3) +
                      " singt.",
                  {{1, {"Hund", "Köter"}}, {2, {"Katze"}}, {3, {"Vogel"}}});
    }
};

TEST_F(AnswersTest, RightAnswerFillsTheFirstMarkerAndTheNextGapIsTheFollowingOne) {
    open("tiere.vwl");
    answer("Hund");
    nextGap().press(ABFRAGEDIALOG::cancel); // skipped: stays open
    // Queued like a key press, so it runs after the second dialog, while that gap's marker is
    // still selected. The selection is a pair of offsets into the text, and the range between them
    // must be exactly the marker of gap 2.
    ui.inMainWindow([](ui::MainWindow& w) {
        const std::string text = w.text(GAPQUIZ::clozeText);
        const ui::TextRange s = w.selection(GAPQUIZ::clozeText);
        EXPECT_EQ(text.substr(static_cast<std::size_t>(s.start),
                              static_cast<std::size_t>(s.end - s.start)),
                  GapMarker(2));
    });
    run();
    EXPECT_EQ(shownText(),
              "Der Hund bellt,\r\ndie " + marker(2) + " miaut, der " + marker(3) + " singt.");
    EXPECT_EQ(quiz.quiz().rightCount, 1);
    EXPECT_EQ(quiz.quiz().wrongCount, 0);
    EXPECT_EQ(quiz.answeredGaps().numbers(), std::vector<int>{1});
    // In the top right corner of the 640-pixel screen.
    EXPECT_EQ(ui.dialogs().at(0).opened.frame, (ui::Rect{640 - 320 - 10, 2, 320, 200}));
    EXPECT_EQ(ui.dialogs().at(0).focus, ABFRAGEDIALOG::answer);
    EXPECT_TRUE(ui.messages().empty());
}

// Puts one answer per case to gap 1. Folding ignores case, even for Ö, but nothing else: the blank
// in "Hund " makes it wrong. "Katze" belongs to gap 2 and is refused here, as these gaps share no
// link group.
TEST_F(AnswersTest, AnswersAreComparedAsTheSettingsSay) {
    struct Case {
        const char* name;
        std::string answer;
        bool caseSensitive, keepAnswerField;
        bool right;
    };
    for (const Case& c : std::vector<Case>{
             {"case folded", "hUND", false, false, true},
             {"the accented letters fold too", "KÖTER", false, false, true},
             {"case kept", "hund", true, false, false},
             {"trailing blank", "Hund ", false, false, false},
             {"another gap's solution", "Katze", false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // An interface and a quiz for each case keep counters, messages and sounds from adding up
        // over the loop. config is shared between the passes, so both switches are assigned every
        // time.
        ScriptedUi local("gapquiz");
        config.caseSensitive = c.caseSensitive;
        config.keepAnswerField = c.keepAnswerField;
        config.soundOn = true;
        config.soundRightAnswer = "richtig.wav";
        config.soundWrongAnswer = "falsch.wav";
        // This quiz is not started through the fixture's run(), and it is given the directory
        // rather than config, so the settings have to be written to the file here.
        dir.write("voxlern.cfg", formatConfiguration(config));
        gapquiz::GapQuiz localQuiz(local, clock, bin.path() + "/", {dir.path()}, temporary.path());
        local.key("F3").chooseFile(dir.file("tiere.vwl"));
        local.key("Alt+L");
        DialogScript& d = local.dialog(ABFRAGEDIALOG::name)
                              .type(ABFRAGEDIALOG::answer, c.answer)
                              .press(ABFRAGEDIALOG::ok);
        // A wrong answer leaves the dialog open for another try, so the script must cancel it; a
        // right one closes it with OK.
        if (!c.right) d.press(ABFRAGEDIALOG::cancel);
        endingBalance(local, config);
        localQuiz.run();
        const ControlState& field = local.dialogs().at(0).closed.control(ABFRAGEDIALOG::answer);
        EXPECT_EQ(local.announcedTexts(), std::vector<std::string>{c.right ? "Richtig" : "Falsch"});
        if (c.right) {
            // 4 is the length of "Der ". substr and size both count bytes, so "KÖTER" is compared
            // whole.
            EXPECT_EQ(
                local.windowControls().text(GAPQUIZ::clozeText).substr(0, 4 + c.answer.size()),
                "Der " + c.answer); // as typed
            EXPECT_EQ(localQuiz.quiz().rightCount, 1);
            EXPECT_TRUE(local.messages().empty());
            ASSERT_FALSE(local.sounds().empty());
            EXPECT_NE(local.sounds()[0].path.find("richtig.wav"), std::string::npos);
            EXPECT_EQ(local.dialogs().at(0).result, ui::okButton);
        } else {
            EXPECT_EQ(localQuiz.quiz().wrongCount, 1);
            ASSERT_EQ(local.messages().size(), 1u);
            EXPECT_EQ(local.messages()[0].caption, "Unbekannte Antwort");
            EXPECT_EQ(local.messages()[0].icon, ui::Icon::Warning);
            EXPECT_FALSE(local.messages()[0].beep);
            EXPECT_EQ(local.messages()[0].text,
                      "Hoppla, diese Antwort ist dem Vokari bisher noch nicht untergekommen. "
                      "Bitte versuchen Sie das doch noch einmal.");
            ASSERT_FALSE(local.sounds().empty());
            EXPECT_NE(local.sounds()[0].path.find("falsch.wav"), std::string::npos);
            // The field as it was when the dialog closed: a wrong answer empties it unless the
            // settings keep it, as with "Katze" in the last case.
            EXPECT_EQ(field.text, c.keepAnswerField ? c.answer : "");
            EXPECT_EQ(localQuiz.answeredGaps().numbers(), std::vector<int>{});
        }
    }
}

TEST_F(AnswersTest, RightAnswersAreConfirmedWithAComment) {
    config.confirmRightAnswers = true;
    open("tiere.vwl");
    answer("Hund");
    run();
    // A fresh generator repeats the draw the quiz made, so the expected comment can be computed
    // here. That works as long as both generators start alike and the clock has not moved in
    // between.
    QuizRandom random;
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Richtige Antwort");
    EXPECT_EQ(ui.messages()[0].text, CommentText(random, clock.now(), "Anna"));
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Warning);
    EXPECT_FALSE(ui.messages()[0].beep);
}

// Gaps 4 and 7 of one link group: each accepts the other's solution once.
TEST_F(AnswersTest, LinkGroupAcceptsTheSolutionsOfItsGapsNotYetAnswered) {
    // The third value puts gaps 4 and 7 into link group 1; gap 5 has none. The markers stand in
    // the order 4, 7, 5, and this order, not the numbers, decides which gap is asked next.
    writeText("obst",
              "Die " + marker(4) + " ist sauer, die " + marker(7) + " ist süß, " + marker(5) + ".",
              {{4, {"Zitrone"}, 1}, {5, {"Apfel"}}, {7, {"Orange"}, 1}});
    open("obst.vwl");
    answer("Orange"); // at gap 4
    nextGap()
        .press(ABFRAGEDIALOG::tip) // tip at gap 7: gap 4's solution
        .type(ABFRAGEDIALOG::answer, "Orange")
        .press(ABFRAGEDIALOG::ok) // already used in the group
        .type(ABFRAGEDIALOG::answer, "Zitrone")
        .press(ABFRAGEDIALOG::ok); // right
    run();
    EXPECT_EQ(shownText(), "Die Orange ist sauer, die Zitrone ist süß, " + marker(5) + ".");
    // Recorded is the gap whose solution was used, not the gap that was filled: "Orange" at gap 4
    // records 7, "Zitrone" at gap 7 records 4. A recorded number therefore does not mean that this
    // gap's marker is gone; gap 7 was still asked with 7 in the list.
    EXPECT_EQ(quiz.answeredGaps().numbers(), (std::vector<int>{7, 4}));
    EXPECT_EQ(quiz.quiz().rightCount, 2);
    EXPECT_EQ(quiz.quiz().wrongCount, 1);
    EXPECT_EQ(ui.announcedTexts(), (std::vector<std::string>{"Richtig", "Falsch", "Richtig"}));
    ASSERT_EQ(ui.captions(),
              (std::vector<std::string>{"Ein Tip zur Lösung", "Doppelte/unbekannte Antwort"}));
    // A first tip goes from 10 to 20 per cent: 1.4 of the seven letters of "Zitrone", rounded to
    // one. "Orange" is used up, so the tip comes from the solution left in the group.
    EXPECT_EQ(ui.messages()[0].text, "Eine der Lösungen beginnt mit: Z");
    EXPECT_EQ(ui.messages()[1].text,
              "Nun denn, die Antwort ist entweder dem Vokari nicht bekannt oder wurde im Rahmen "
              "des Verbundes bereits eingegeben.");
    EXPECT_EQ(ui.messages()[1].icon, ui::Icon::Warning);
    EXPECT_FALSE(ui.messages()[1].beep);
}

TEST_F(AnswersTest, TipsUncoverMoreUpToTheMaximumAndShortSolutionsNone) {
    config.maxTipPercent = 40;
    config.soundOn = true;
    config.soundTip = "tip.wav";
    // "Donaudampfschiff" has sixteen letters: 20, 30 and 40 per cent are 3.2, 4.8 and 6.4 of them,
    // rounded to 3, 5 and 6. The fourth tip stays at 40 per cent and repeats the six letters.
    writeText("schiff", marker(1) + " und " + marker(2),
              {{1, {"Donaudampfschiff"}}, {2, {"Kahn"}}});
    open("schiff.vwl");
    nextGap()
        .press(ABFRAGEDIALOG::tip)
        .press(ABFRAGEDIALOG::tip)
        .press(ABFRAGEDIALOG::tip)
        .press(ABFRAGEDIALOG::tip)
        .press(ABFRAGEDIALOG::cancel);
    run();
    std::vector<std::string> texts;
    for (const MessageRecord& m : ui.messages()) {
        EXPECT_EQ(m.caption, "Ein Tip zur Lösung");
        EXPECT_EQ(m.icon, ui::Icon::Information);
        EXPECT_FALSE(m.beep);
        texts.push_back(m.text.substr(m.text.find(':') + 2));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Don", "Donau", "Donaud", "Donaud"}));
    // The fourth tip is not counted because it goes no further, yet its message and its sound
    // still come.
    EXPECT_EQ(quiz.quiz().tipCount, 3);
    EXPECT_EQ(quiz.quiz().currentGap, 1);
    EXPECT_EQ(std::count_if(
                  ui.sounds().begin(), ui.sounds().end(),
                  [](const SoundRecord& r) { return r.path.find("tip.wav") != std::string::npos; }),
              4);
}

TEST_F(AnswersTest, ShortSolutionsGetNoTipButEachTipBelowTheMaximumCounts) {
    open("tiere.vwl");
    answer("Hund");
    nextGap().press(ABFRAGEDIALOG::tip).press(ABFRAGEDIALOG::tip).press(ABFRAGEDIALOG::cancel);
    run();
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1].text, "Auf so eine kurze Antwort kommen Sie auch ohne Tip !");
    // "Katze" has five letters, one too few for a tip. Both requests count all the same and move
    // the share from 10 to 20 and then 30 per cent.
    EXPECT_EQ(quiz.quiz().tipCount, 2);
    // A filled gap starts the next one's tips from the beginning.
    EXPECT_EQ(quiz.quiz().tipPercent, 30);
}

TEST_F(AnswersTest, SolutionsShownFillTheGapWithTheFirstOne) {
    config.soundOn = true;
    config.soundSolutions = "loesung.wav";
    // With this on, gaps 2 and 3, still open at the end, would be added to shownCount and make it
    // 3.
    config.cancelCountsAsError = false;
    open("tiere.vwl");
    nextGap().press(ABFRAGEDIALOG::solution);
    ui.dialog(ZUSATZLOESUNGEN::name).press(ZUSATZLOESUNGEN::ok);
    run();
    EXPECT_EQ(shownText().substr(0, 8), "Der Hund");
    // Dialog 0 asks for the answer; dialog 1 is the list its solution button opens. The list has
    // both solutions, the text gets the first.
    EXPECT_EQ(ui.dialogs().at(1).opened.items(ZUSATZLOESUNGEN::solutionList),
              (std::vector<std::string>{"Hund", "Köter"}));
    EXPECT_EQ(quiz.quiz().shownCount, 1);
    EXPECT_EQ(ui.announcedTexts(), std::vector<std::string>{"Lösung: Hund"});
    EXPECT_EQ(quiz.quiz().rightCount, 0);
    EXPECT_EQ(quiz.answeredGaps().numbers(), std::vector<int>{1});
    ASSERT_FALSE(ui.sounds().empty());
    EXPECT_NE(ui.sounds()[0].path.find("loesung.wav"), std::string::npos);
}

TEST_F(AnswersTest, AnswerNotRecordedWhenTheTemporaryFileCannotBeWritten) {
    // An ordinary file stands where the temporary directory is expected, so no file can be created
    // below it.
    temporary.write("kein-verzeichnis", "");
    gapquiz::GapQuiz blocked(ui, clock, bin.path() + "/", {dir.path()},
                             temporary.file("kein-verzeichnis"));
    dir.write("voxlern.cfg", formatConfiguration(config));
    // open() and answer() queue their steps on ui, which blocked shares with the fixture's quiz;
    // only blocked is run here.
    open("tiere.vwl");
    answer("Hund");
    endingBalance(ui, config);
    blocked.run();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Temporärdatei anlegen");
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(shownText().substr(0, 8), "Der Hund");
    // The failure costs just the record of the answer: the gap is filled and counted as usual.
    EXPECT_EQ(blocked.quiz().rightCount, 1);
    EXPECT_TRUE(blocked.answeredGaps().numbers().empty());
}

TEST_F(AnswersTest, MissingGapContentsCountNoWrongAnswer) {
    // Takes away the solutions but leaves the text with its markers, so the quiz still opens and
    // asks.
    std::filesystem::remove(fsName(dir.file("tiere.vld")));
    open("tiere.vwl");
    nextGap()
        .type(ABFRAGEDIALOG::answer, "Hund")
        .press(ABFRAGEDIALOG::ok)
        .press(ABFRAGEDIALOG::tip)
        .press(ABFRAGEDIALOG::cancel);
    run();
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Lückeninhalte laden", "Lückeninhalte laden",
                                                       "Ein Tip zur Lösung"}));
    // Without solutions to compare with, "Hund" is neither right nor wrong. The tip works on an
    // empty solution, which is below six letters and gives the text for short answers.
    EXPECT_EQ(quiz.quiz().wrongCount, 0);
    EXPECT_EQ(quiz.quiz().rightCount, 0);
    EXPECT_EQ(ui.messages()[2].text, "Auf so eine kurze Antwort kommen Sie auch ohne Tip !");
}

} // namespace
} // namespace vox::test
