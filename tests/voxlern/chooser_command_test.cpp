// Menu commands 203 and 204: from the chosen lessons through the number of
// questions to the quiz over the mixed lesson.
#include "chooser_fixture.h"

namespace vox::test {
namespace {

constexpr int files = 102;
constexpr int count = 100;

TEST(QuestionCount, TypedTexts) {
    struct Case {
        const char* typed;
        int count;
        bool tooMany;
    };
    const Case cases[] = {
        {"7", 7, false},
        {" 12 ", 12, false},
        {"100", 100, false},
        {"101", 100, true},
        {"250", 100, true},
        {"abc", 0, false},
        {"", 0, false},
        {"1e2", 0, false},
        {"0", 0, false},
        {"-3", -1, false},          // below 1: the command ends
        {"12345678901", 100, true}, // cut to ten characters, still too many
        {"00000000012", 1, false},  // cut to "0000000001"
    };
    for (const Case& c : cases) {
        const hub::QuestionCount result = hub::questionCountOf(c.typed);
        EXPECT_EQ(result.count, c.count) << '"' << c.typed << '"';
        EXPECT_EQ(result.tooMany, c.tooMany) << '"' << c.typed << '"';
    }
}

TEST_F(ChooserTest, TooManyQuestionsAreCutToAHundredWithAMessage) {
    ui.dialog("ABFRAGEZAHL").type(count, "250").press(1);
    ui.dialog("ABFRAGEZAHL").type(count, "250").press(2);
    EXPECT_EQ(hub::AskQuestionCount(*ctx), 100);
    EXPECT_EQ(hub::AskQuestionCount(*ctx), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Zu viele Datensätze");
    EXPECT_EQ(ui.messages()[0].text,
              "Sie können leider nicht so viele Fragen auf einmal laden. Ihre Eingabe wurde daher "
              "auf die maximal mögliche Anzahl herabgesetzt.");
    EXPECT_EQ(ui.dialogs()[0].opened.text(count), "");
    EXPECT_EQ(ui.dialogs()[0].focus, count);
}

TEST_F(ChooserTest, MixedQuizStartsOnTheDrawnRecords) {
    writeQuizConfig();
    writeLesson("a.vwd", 20, 1, 2);
    writeLesson("b.vwd", 20, 1, 2);
    ui.menu(203).menu(204);
    for (int round = 0; round < 2; ++round) {
        ui.dialog("OEFFNEN").select(files, "a.vwd").selectMore(files, 1).press(1);
        ui.dialog("ABFRAGEZAHL").type(count, "10").press(1);
        ui.dialog("ABFRAGERICHTUNG").press(2); // the quiz asks the direction, then ends
    }
    EXPECT_EQ(runHub(), 0);

    EXPECT_TRUE(ui.messages().empty());
    const DialogRecord& plain = ui.dialogs().at(2);
    const DialogRecord& suggestions = ui.dialogs().at(5);
    ASSERT_EQ(plain.layout, "ABFRAGERICHTUNG");
    EXPECT_EQ(plain.opened.text(101), "Deutsch - Englisch (&1)");
    EXPECT_TRUE(plain.opened.visible(103));
    // With suggestions the mixed direction is not offered: the flag reached the quiz,
    // and ten records were enough for suggestions.
    ASSERT_EQ(suggestions.layout, "ABFRAGERICHTUNG");
    EXPECT_FALSE(suggestions.opened.visible(103));
    // A Querbeet quiz writes no balance.
    EXPECT_FALSE(dir.exists("a.vvb"));
    EXPECT_FALSE(dir.exists("b.vvb"));
}

TEST_F(ChooserTest, CancelOrNoCountEndsTheCommand) {
    writeQuizConfig();
    writeLesson("a.vwd", 20);
    writeLesson("b.vwd", 20);
    ui.menu(203).menu(203).menu(203).menu(203);
    ui.dialog("OEFFNEN").press(2);
    for (const char* typed : {"abc", "0", "-5"}) {
        ui.dialog("OEFFNEN").select(files, "a.vwd").selectMore(files, 1).press(1);
        ui.dialog("ABFRAGEZAHL").type(count, typed).press(1);
    }
    EXPECT_EQ(runHub(), 0);
    EXPECT_EQ(ui.layouts(),
              (std::vector<std::string>{"OEFFNEN", "OEFFNEN", "ABFRAGEZAHL", "OEFFNEN",
                                        "ABFRAGEZAHL", "OEFFNEN", "ABFRAGEZAHL"}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ChooserTest, AFailedBuildStartsNoQuiz) {
    writeQuizConfig();
    writeLesson("a.vwd", 20, 1, 2);
    writeLesson("b.vwd", 20, 1, 2);
    ui.menu(203);
    // Chosen alike, then b becomes a short-text lesson before the records are drawn.
    ui.dialog("OEFFNEN").select(files, "a.vwd").selectMore(files, 1).press(1);
    ui.dialog("ABFRAGEZAHL")
        .run([this](ui::Dialog&) { writeLesson("b.vwd", 20, 8, 9); })
        .type(count, "10")
        .press(1);
    EXPECT_EQ(runHub(), 0);
    EXPECT_EQ(ui.layouts(), (std::vector<std::string>{"OEFFNEN", "ABFRAGEZAHL"}));
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Querbeetdatei erstellen"});
}

} // namespace
} // namespace vox::test
