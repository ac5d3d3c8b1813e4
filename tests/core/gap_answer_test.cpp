// Judging an answer to a gap of a cloze text, link groups included, and the gap an
// open marker stands for.
#include "core/gap_answer.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// Takes plain ints so the tables below can write bare numbers. The casts are needed because braces
// refuse to narrow an int variable to int16_t.
GapRecord rec(int gap, int link, std::string solution) {
    return {static_cast<std::int16_t>(gap), static_cast<std::int16_t>(link), std::move(solution)};
}

// Gaps 1 to 3 alone; 4, 7 and 8 one link group (8 shares 7's solution); gap 9 has a
// solution of its own and one through group 2 with gap 10; gap 11's records name two
// groups, its last one none.
const std::vector<GapRecord> records = {
    rec(1, 0, "Hund"),   rec(1, 0, "Köter"),  rec(2, 0, "Katze"), rec(4, 1, "Zitrone"),
    rec(7, 1, "Orange"), rec(8, 1, "Orange"), rec(9, 0, "rot"),   rec(9, 2, "blau"),
    rec(10, 2, "grün"),  rec(11, 3, "eins"),  rec(11, 0, "zwei"), rec(12, 3, "drei"),
};

// Each row judges one answer against the shared records. In the outcome, the number is the gap the
// answer is credited to, which may be a partner of the one asked, and 0 when the answer is not
// right.
TEST(JudgeGapAnswer, Cases) {
    struct Case {
        const char* what;
        int gap;
        std::string answer;
        std::vector<int> answered;
        bool caseSensitive;
        GapAnswerOutcome outcome;
    };
    using enum GapAnswer;
    // Inside a group, answered gaps are passed over: "Orange" given at gap 4 goes to 7, or to 8
    // once 7 is answered. An answer that fits no open gap of the group gives TakenInGroup, even
    // "Apfel", which no record holds. Unlinked solutions ignore the answered list, so "rot" stays
    // right at gap 9 although 9 is in it. Gap 11 ends on a record with link 0 and counts as having
    // no group, so both "drei" and its own linked "eins" are Unknown.
    const Case cases[] = {
        {"own solution", 1, "Hund", {}, false, {Right, 1}},
        {"second solution", 1, "Köter", {}, false, {Right, 1}},
        {"umlaut folded", 1, "KÖTER", {}, false, {Right, 1}},
        {"case counts when the settings say so", 1, "hund", {}, true, {Unknown, 0}},
        {"exact answer with case counting", 1, "Hund", {}, true, {Right, 1}},
        {"a trailing blank is no match", 1, "Hund ", {}, false, {Unknown, 0}},
        {"another gap's solution", 1, "Katze", {}, false, {Unknown, 0}},
        {"empty answer", 1, "", {}, false, {Unknown, 0}},
        {"gap without records", 3, "Hund", {}, false, {Unknown, 0}},
        {"without a group answered gaps do not matter", 1, "Hund", {1}, false, {Right, 1}},
        {"group: own solution", 4, "Zitrone", {}, false, {Right, 4}},
        {"group: a partner's solution goes to the partner", 4, "orange", {}, false, {Right, 7}},
        {"group: the first open gap in file order", 4, "Orange", {7}, false, {Right, 8}},
        {"group: solution of an answered gap", 7, "Orange", {7, 8}, false, {TakenInGroup, 0}},
        {"group: own solution already given", 4, "Zitrone", {4}, false, {TakenInGroup, 0}},
        {"group: unknown answer", 4, "Apfel", {}, false, {TakenInGroup, 0}},
        {"mixed gap: unlinked solution", 9, "rot", {9}, false, {Right, 9}},
        {"mixed gap: linked solution through the group", 9, "blau", {}, false, {Right, 9}},
        {"mixed gap: group partner", 9, "GRÜN", {}, false, {Right, 10}},
        {"the gap's last record names the group", 11, "drei", {}, false, {Unknown, 0}},
        {"a linked solution outside the group is unknown", 11, "eins", {}, false, {Unknown, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeGapAnswer(records, c.gap, c.answer, c.answered, c.caseSensitive), c.outcome)
            << c.what;
}

// An answered gap hands over to the first open gap of its group in file order, and keeps its own
// number when there is none.
TEST(StandInGap, Cases) {
    struct Case {
        const char* what;
        int gap;
        std::vector<int> answered;
        int standIn;
    };
    // Gap 7 belongs to the group 4, 7, 8: with 7 answered the result is 4, with 7 and 4 answered
    // it is 8, with all three it is 7 again. For gap 11 the first record decides here, link 3,
    // which leads to gap 12, whereas judging an answer goes by the last one.
    const Case cases[] = {
        {"an open gap is its own", 7, {4}, 7},
        {"answered without a group", 1, {1}, 1},
        {"answered in a group: the group's first open gap", 7, {7}, 4},
        {"answered in a group: later open gaps", 7, {7, 4}, 8},
        {"the whole group answered", 7, {4, 7, 8}, 7},
        {"the gap's first record names the group", 11, {11}, 12},
        {"gap without records", 5, {5}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standInGap(records, c.gap, c.answered), c.standIn) << c.what;
}

} // namespace
} // namespace vox::test
