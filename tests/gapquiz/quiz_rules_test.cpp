// The cloze quiz's small rules: the time a text allows, tips and how far they go.
#include "gapquiz/quiz_rules.h"

#include <gtest/gtest.h>

namespace vox::gapquiz {
namespace {

// The time is gaps times seconds, turned into minutes and rounded to the nearest: 1 x 30 seconds
// is half a minute and gives 1, 1 x 29 gives 0. Either factor may be zero.
TEST(QuizRules, AllowedMinutesRoundHalvesUp) {
    struct Case {
        const char* what;
        int gaps, seconds;
        long minutes;
    } cases[] = {
        {"a half rounds up", 1, 30, 1}, {"below a half rounds down", 1, 29, 0},
        {"whole minutes", 12, 15, 3},   {"many gaps", 400, 99, 660},
        {"no time per gap", 12, 0, 0},  {"no gaps", 0, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllowedMinutes(c.gaps, c.seconds), c.minutes) << c.what;
}

// The number of letters is length times per cent, rounded: 16 letters at 20 per cent are 3.2, so
// 3; at 30 per cent 4.8, so 5. Below six letters the share does not matter. The introduction takes
// 31 characters, counting ö as one, which leaves 224 of the 300 letters in the longest case.
TEST(QuizRules, TipsUncoverTheirShareOfTheSolution) {
    struct Case {
        const char* what;
        std::string solution;
        int percent;
        std::string text;
    } cases[] = {
        {"a share, rounded", "Donaudampfschiff", 20, "Eine der Lösungen beginnt mit: Don"},
        {"a half letter rounds up", "Donaudampfschiff", 30, "Eine der Lösungen beginnt mit: Donau"},
        {"nothing yet", "Zitrone", 0, "Eine der Lösungen beginnt mit: "},
        {"six letters get a tip", "Orange", 50, "Eine der Lösungen beginnt mit: Ora"},
        {"five letters are too short", "Katze", 90,
         "Auf so eine kurze Antwort kommen Sie auch ohne Tip !"},
        {"an empty solution is too short", "", 10,
         "Auf so eine kurze Antwort kommen Sie auch ohne Tip !"},
        {"the text is cut to 255 characters", std::string(300, 'x'), 100,
         "Eine der Lösungen beginnt mit: " + std::string(255 - 31, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TipText(c.solution, c.percent), c.text) << c.what;
}

// Only a share below the maximum is raised, by a full 10 and without being cut back: 30 with a
// maximum of 35 becomes 40. From there the share stays put, and the flag turns false so that the
// tip is not counted.
TEST(QuizRules, EachTipGoesTenPerCentFurtherUpToTheMaximum) {
    struct Case {
        const char* what;
        int percent, maximum;
        NextTip next;
    } cases[] = {
        {"below the maximum", 10, 40, {20, true}},
        {"up to the maximum", 30, 40, {40, true}},
        {"at the maximum: not counted", 40, 40, {40, false}},
        {"a maximum between steps is passed once", 30, 35, {40, true}},
        {"above the maximum: not counted", 40, 35, {40, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextTip(c.percent, c.maximum), c.next) << c.what;
}

} // namespace
} // namespace vox::gapquiz
