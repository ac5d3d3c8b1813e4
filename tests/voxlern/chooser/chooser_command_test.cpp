// The quiz of several lessons: from the chosen lessons through the number of
// questions to the quiz over the mixed lesson.
#include "layout/voxlern/ABFRAGERICHTUNG.h"
#include "layout/voxlern/ABFRAGEZAHL.h"
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/OEFFNEN.h"
#include "voxlern/chooser/chooser_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

// Checks how the typed text becomes a number. 0 stands for text that gives no usable count, -1 for
// a number below 1 that was typed as such, and a value above 100 is lowered to 100 with tooMany
// set.
TEST(QuestionCount, TypedTexts) {
    struct Case {
        const char* name;
        const char* typed;
        int count;
        bool tooMany;
    };
    // The text is cut to ten characters before it is converted. "00000000012" becomes "0000000001"
    // and so counts as 1, not 12. "1e2" is not read as 100, nor as the 1 it starts with.
    const Case cases[] = {
        {"a number", "7", 7, false},
        {"blanks around it", " 12 ", 12, false},
        {"the most", "100", 100, false},
        {"one too many", "101", 100, true},
        {"far too many", "250", 100, true},
        {"letters", "abc", 0, false},
        {"nothing typed", "", 0, false},
        {"exponent", "1e2", 0, false},
        {"zero", "0", 0, false},
        {"below 1: the command ends", "-3", -1, false},
        {"cut to ten characters, still too many", "12345678901", 100, true},
        {"cut to ten characters, leading zeros", "00000000012", 1, false},
    };
    for (const Case& c : cases) {
        const hub::QuestionCount result = hub::questionCountOf(c.typed);
        EXPECT_EQ(result.count, c.count) << c.name;
        EXPECT_EQ(result.tooMany, c.tooMany) << c.name;
    }
}

// The same input is confirmed once and cancelled once. Cancel returns 0 and skips the check of the
// number, so there is one message for two dialogs.
TEST_F(ChooserTest, TooManyQuestionsAreCutToAHundredWithAMessage) {
    ui.dialog(ABFRAGEZAHL::name).type(ABFRAGEZAHL::count, "250").press(ABFRAGEZAHL::ok);
    ui.dialog(ABFRAGEZAHL::name).type(ABFRAGEZAHL::count, "250").press(ABFRAGEZAHL::cancel);
    EXPECT_EQ(hub::AskQuestionCount(*ctx), 100);
    EXPECT_EQ(hub::AskQuestionCount(*ctx), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Zu viele Datensätze");
    EXPECT_EQ(ui.messages()[0].text,
              "Sie können leider nicht so viele Fragen auf einmal laden. Ihre Eingabe wurde daher "
              "auf die maximal mögliche Anzahl herabgesetzt.");
    // The field starts empty and has the focus, so the user can type at once.
    EXPECT_EQ(ui.dialogs()[0].opened.text(ABFRAGEZAHL::count), "");
    EXPECT_EQ(ui.dialogs()[0].focus, ABFRAGEZAHL::count);
}

// Runs both commands, without and with suggestions, up to the question for the direction, which
// shows that the mixed lesson reached the quiz.
TEST_F(ChooserTest, MixedQuizStartsOnTheDrawnRecords) {
    writeQuizConfig();
    writeLesson("a.vwd", 20, 1, 2);
    writeLesson("b.vwd", 20, 1, 2);
    ui.menu(HAUPTMENUE::quizSeveralLessons).menu(HAUPTMENUE::quizSeveralLessonsWithSuggestions);
    // One round for each of the two menu commands. Each opens three dialogs, so the direction
    // dialogs are at index 2 and 5 below.
    for (int round = 0; round < 2; ++round) {
        // selectMore takes an index: 1 adds b.vwd, which follows a.vwd in the list.
        ui.dialog(OEFFNEN::name)
            .select(OEFFNEN::fileList, "a.vwd")
            .selectMore(OEFFNEN::fileList, 1)
            .press(OEFFNEN::ok);
        ui.dialog(ABFRAGEZAHL::name).type(ABFRAGEZAHL::count, "10").press(ABFRAGEZAHL::ok);
        ui.dialog(ABFRAGERICHTUNG::name)
            .press(ABFRAGERICHTUNG::cancel); // the quiz asks the direction, then ends
    }
    EXPECT_EQ(runHub(), 0);

    EXPECT_TRUE(ui.messages().empty());
    const DialogRecord& plain = ui.dialogs().at(2);
    const DialogRecord& suggestions = ui.dialogs().at(5);
    // The layout is confirmed before its controls are read, as a shift in the dialog order would
    // put another dialog at this index.
    ASSERT_EQ(plain.layout, ABFRAGERICHTUNG::name.text);
    EXPECT_EQ(plain.opened.text(ABFRAGERICHTUNG::firstToSecond), "Deutsch - Englisch (&1)");
    EXPECT_TRUE(plain.opened.visible(ABFRAGERICHTUNG::mixed));
    // With suggestions the mixed direction is not offered: the flag reached the quiz,
    // and ten records were enough for suggestions.
    ASSERT_EQ(suggestions.layout, ABFRAGERICHTUNG::name.text);
    EXPECT_FALSE(suggestions.opened.visible(ABFRAGERICHTUNG::mixed));
    // A Querbeet quiz writes no balance.
    EXPECT_FALSE(dir.exists("a.vvb"));
    EXPECT_FALSE(dir.exists("b.vvb"));
}

// Four attempts end early: one in the lesson choice, three at the number of questions with text,
// zero and a negative number. None may lead to a quiz or a message.
TEST_F(ChooserTest, CancelOrNoCountEndsTheCommand) {
    writeQuizConfig();
    writeLesson("a.vwd", 20);
    writeLesson("b.vwd", 20);
    // The removeSound id, sent to the hub's main window, opens the lesson choice too, as the
    // expected layouts below show. That gives four runs for the four scripted choices.
    ui.menu(HAUPTMENUE::quizSeveralLessons)
        .menu(EINGABEMENUE::removeSound)
        .menu(EINGABEMENUE::removeSound)
        .menu(EINGABEMENUE::removeSound);
    ui.dialog(OEFFNEN::name).press(OEFFNEN::cancel);
    for (const char* typed : {"abc", "0", "-5"}) {
        ui.dialog(OEFFNEN::name)
            .select(OEFFNEN::fileList, "a.vwd")
            .selectMore(OEFFNEN::fileList, 1)
            .press(OEFFNEN::ok);
        ui.dialog(ABFRAGEZAHL::name).type(ABFRAGEZAHL::count, typed).press(ABFRAGEZAHL::ok);
    }
    EXPECT_EQ(runHub(), 0);
    // The first lesson choice is cancelled and has no count dialog after it; the other three have
    // one. No direction dialog follows, so no quiz began.
    EXPECT_EQ(ui.layouts(),
              layoutNames({OEFFNEN::name, OEFFNEN::name, ABFRAGEZAHL::name, OEFFNEN::name,
                           ABFRAGEZAHL::name, OEFFNEN::name, ABFRAGEZAHL::name}));
    EXPECT_TRUE(ui.messages().empty());
}

// The lessons fit together when chosen but not when the records are drawn, so the build itself has
// to notice the difference and stop the command.
TEST_F(ChooserTest, AFailedBuildStartsNoQuiz) {
    writeQuizConfig();
    writeLesson("a.vwd", 20, 1, 2);
    writeLesson("b.vwd", 20, 1, 2);
    ui.menu(HAUPTMENUE::quizSeveralLessons);
    // Chosen alike, then b becomes a short-text lesson before the records are drawn.
    ui.dialog(OEFFNEN::name)
        .select(OEFFNEN::fileList, "a.vwd")
        .selectMore(OEFFNEN::fileList, 1)
        .press(OEFFNEN::ok);
    // The callback rewrites b.vwd while the count dialog is open, which is after the choice was
    // accepted and before the build reads the file.
    ui.dialog(ABFRAGEZAHL::name)
        .run([this](ui::Dialog&) { writeLesson("b.vwd", 20, 8, 9); })
        .type(ABFRAGEZAHL::count, "10")
        .press(ABFRAGEZAHL::ok);
    EXPECT_EQ(runHub(), 0);
    // The list ends with the count dialog: no question for the direction means that the quiz was
    // not started.
    EXPECT_EQ(ui.layouts(), layoutNames({OEFFNEN::name, ABFRAGEZAHL::name}));
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Querbeetdatei erstellen"});
}

} // namespace
} // namespace vox::test
