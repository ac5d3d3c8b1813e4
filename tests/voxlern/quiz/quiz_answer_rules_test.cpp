// What an answer in the vocabulary quiz leads to, as pure rules.
#include "voxlern/quiz/answer_rules.h"

#include <gtest/gtest.h>

namespace vox::hub {
namespace {

// Checks the decisions that follow an answer, without dialogs or files: whether it was right, what
// a right answer triggers, and where the quiz goes once a solution has been shown. The helper
// builds a record whose solution fields are filled from the first one on, the rest staying empty.
// Tables then feed records, progress flags and settings to the rule functions, which return a
// result and need no order of calls.
LessonRecord recordWith(std::initializer_list<const char*> solutions) {
    LessonRecord r;
    std::size_t k = 0;
    for (const char* s : solutions)
        r.side2[k++] = s;
    return r;
}

TEST(AnswerRules, TypedAnswer) {
    const std::vector<SynonymPair> pairs =
        parseSynonymPairs(std::vector<std::string>{"Auto = Wagen"});
    const AnswerRules rules{false, true, true};
    // Three solutions are filled. With two fields asked, building in the third no longer counts.
    // The empty answer must not match the unused fields, so it leads to a retry.
    const LessonRecord house = recordWith({"house", "home", "building"});
    struct Case {
        const char* name;
        const char* answer;
        int solutionFields;
        AnswerOutcome outcome;
    } cases[] = {
        {"first solution", "House", 5, AnswerOutcome::Right},
        {"third solution", "building", 5, AnswerOutcome::Right},
        {"solution beyond the fields asked", "building", 2, AnswerOutcome::Retry},
        {"nothing matches", "flat", 5, AnswerOutcome::Retry},
        {"empty answer", "", 5, AnswerOutcome::Retry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeTypedAnswer(c.answer, house, c.solutionFields, pairs, rules), c.outcome)
            << c.name;
    EXPECT_EQ(judgeTypedAnswer("ein Auto", recordWith({"ein Wagen"}), 5, pairs, rules),
              AnswerOutcome::Right)
        << "synonyms count";
    // The solution is cut to 100 characters before the comparison. Otherwise an answer of 100
    // characters could not equal one of 120.
    const std::string longSolution(120, 'x');
    EXPECT_EQ(judgeTypedAnswer(std::string(100, 'x'), recordWith({longSolution.c_str()}), 5, pairs,
                               rules),
              AnswerOutcome::Right)
        << "a stored solution is compared within the text limit";
}

TEST(AnswerRules, Choice) {
    EXPECT_EQ(judgeChoice(3, 3), AnswerOutcome::Right);
    // A wrong choice leads straight to the solution, whereas a wrong typed answer gets another
    // try.
    EXPECT_EQ(judgeChoice(2, 3), AnswerOutcome::ShowSolution);
}

TEST(AnswerRules, StepsAfterRightAnswer) {
    Configuration config;
    // These two settings differ so that the table can tell them apart: a tip keeps the record
    // marked, a wrong answer does not.
    config.rememberTips = true;
    config.rememberWrongAnswers = false;
    config.hintOnRightAnswer = true;
    LessonRecord r = recordWith({"house", "home"});
    r.hint = "Merke";
    r.hintWithSolution = true;
    struct Case {
        const char* name;
        // The three flags stand for a repetition, a tip taken and a wrong answer given, in that
        // order.
        RecordProgress progress;
        bool showSolutionsOnRight;
        RightAnswerSteps steps; // countKnown, unmark, showHint, showSolution
    } cases[] = {
        {"first try", {}, false, {true, true, true, false}},
        {"with the other solutions", {}, true, {true, true, true, true}},
        {"a tip keeps it marked", {false, true, false}, false, {true, false, true, false}},
        {"a wrong answer does not", {false, false, true}, false, {true, true, true, false}},
        {"a repetition counts nothing", {true, false, false}, true, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        const RightAnswerSteps s =
            stepsAfterRightAnswer(r, c.progress, c.showSolutionsOnRight, config);
        EXPECT_EQ(s.countKnown, c.steps.countKnown) << c.name;
        EXPECT_EQ(s.unmark, c.steps.unmark) << c.name;
        EXPECT_EQ(s.showHint, c.steps.showHint) << c.name;
        EXPECT_EQ(s.showSolution, c.steps.showSolution) << c.name;
    }
    // The changes to the record from here on build on each other. With the second solution gone
    // there is nothing further to show, even though showing is switched on.
    r.side2[1].clear();
    EXPECT_FALSE(stepsAfterRightAnswer(r, {}, true, config).showSolution)
        << "a single solution is not shown again";
    r.hintWithSolution = false;
    EXPECT_FALSE(stepsAfterRightAnswer(r, {}, false, config).showHint)
        << "a hint for the question is not shown with the solution";
}

TEST(AnswerRules, AfterSolution) {
    struct Case {
        const char* name;
        bool marked, rightAnswerContext, recordDone, repeatWrongAnswers;
        bool countsUnknown;
        AfterSolution next;
    } cases[] = {
        {"not known, no repetition", true, false, false, false, true, AfterSolution::NextRecord},
        {"not known, repeated", true, false, false, true, true, AfterSolution::Repeat},
        {"repeated and stored as a solution", true, false, true, true, true,
         AfterSolution::NextRecord},
        {"shown after a right answer", true, true, true, false, true, AfterSolution::Stay},
        {"known already", false, false, false, true, false, AfterSolution::Stay},
    };
    // An unmarked record or one shown after a right answer stays. Otherwise the quiz moves on if
    // the record is done or wrong answers are not repeated, and repeats the record if neither
    // holds.
    for (const Case& c : cases) {
        // The middle argument says whether this is a repetition. It is false for the table; the
        // checks after the loop cover true.
        EXPECT_EQ(solutionCountsUnknown(c.marked, false, c.repeatWrongAnswers), c.countsUnknown)
            << c.name;
        EXPECT_EQ(afterSolution(c.marked, c.rightAnswerContext, c.recordDone, c.repeatWrongAnswers),
                  c.next)
            << c.name;
    }
    EXPECT_FALSE(solutionCountsUnknown(true, true, true))
        << "a repetition's solution was counted with the wrong answer";
    // With repeating switched off the repetition flag has no effect, so the solution counts as
    // unknown.
    EXPECT_TRUE(solutionCountsUnknown(true, true, false));
}

} // namespace
} // namespace vox::hub
