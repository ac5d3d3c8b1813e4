/*
 * Table tests for the integer rounding of roundedQuotient and percentOf. Each table runs in a loop
 * with EXPECT_EQ and prints the row's text on failure, so one wrong row does not hide the rows
 * after it.
 */
#include "core/rounding.h"

#include <climits>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

TEST(Rounding, QuotientsRoundHalvesAwayFromZero) {
    struct Case {
        const char* what;
        long numerator, denominator, expected;
    };
    // The last three rows catch overflow in the rounding step. LONG_MAX is odd, so its half ends
    // in .5 and goes up to LONG_MAX / 2 + 1, while LONG_MIN halves exactly. A zero denominator has
    // to yield 0 instead of dividing.
    const Case cases[] = {
        {"half up", 5, 2, 3},
        {"negative half away from zero", -5, 2, -3},
        {"negative denominator", 5, -2, -3},
        {"both negative", -5, -2, 3},
        {"above a half", 200, 3, 67},
        {"below a half", 100, 3, 33},
        {"exact", 120, 60, 2},
        {"zero denominator", 7, 0, 0},
        {"zero numerator", 0, 7, 0},
        {"largest numerator", LONG_MAX, 2, LONG_MAX / 2 + 1},
        {"smallest numerator", LONG_MIN, 2, LONG_MIN / 2},
        {"largest denominator", LONG_MAX / 2 + 1, LONG_MAX, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundedQuotient(c.numerator, c.denominator), c.expected) << c.what;
}

TEST(Rounding, PercentagesRoundTheSameWay) {
    struct Case {
        const char* what;
        long value, count, expected;
    };
    // 1 of 8 is 12.5 percent and gives 13, -1 of 8 gives -13. A count of 0 gives 0.
    const Case cases[] = {
        {"an eighth", 1, 8, 13},       {"two thirds", 2, 3, 67},  {"a third", 1, 3, 33},
        {"all", 12, 12, 100},          {"none of none", 0, 0, 0}, {"over the whole", 3, 2, 150},
        {"negative time", -1, 8, -13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentOf(c.value, c.count), c.expected) << c.what;
}

} // namespace
} // namespace vox::test
