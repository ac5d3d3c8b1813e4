// The order and sides of a quiz's records and the drawing of distractors.
#include "support/fixtures.h"
#include "voxlern/quiz/quiz_order.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace vox::hub {
namespace {

// Checks the random generator against fixed numbers, then the operations that shuffle, exchange,
// restore and compact a deck of records. A small lesson is built in memory, changed through its
// QuizDeck and compared with a freshly built one. Where the result depends on draws, a second
// generator seeded from the same fixed clock works out the expected outcome independently.
std::unique_ptr<Lesson> lessonOf(int count) {
    auto lesson = std::make_unique<Lesson>();
    for (int i = 1; i <= count; ++i) {
        LessonRecord& r = lesson->record(i);
        r.side1[0] = "a" + std::to_string(i);
        r.side2[0] = "b" + std::to_string(i);
        r.language1 = 1;
        r.language2 = 2;
        r.selected = true;
    }
    // Both counts must match the records filled in above, since the operations take the size of
    // the lesson from it and not from a parameter.
    lesson->recordCount = lesson->loadedCount = count;
    return lesson;
}

// The count is passed in and not read from the lesson, because compaction lowers recordCount while
// the records behind it are still to be looked at.
std::vector<std::string> order(const Lesson& lesson, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(lesson.record(i).side1[0]);
    return out;
}

// The hour and minute stay fixed; seconds and hundredths alone give each test its seed.
LocalTime at(int second, int hundredths) {
    LocalTime t;
    t.hour = 14;
    t.minute = 25;
    t.second = second;
    t.hundredths = hundredths;
    return t;
}

// Values worked out by hand from state x 134775813 + 1 (mod 2^32), so that a
// changed multiplier, seed layout or scaling of a draw shows here.
TEST(QuizRandom, SeedFromTheTimeOfDayAndExactDraws) {
    QuizRandom r;
    r.seed(at(31, 7)); // 14:25:31.07
    // The seed holds one byte each for second, hundredths, hour and minute: 31 = 1F, 7 = 07, 14 =
    // 0E, 25 = 19.
    EXPECT_EQ(r.state(), 0x1F070E19u);
    // A draw first advances the state and then scales it to the range. 0x77302A7E is about 0.4656
    // of 2^32, and 50 times that is 23.28, cut to 23.
    EXPECT_EQ(r.below(50), 23);
    EXPECT_EQ(r.state(), 0x77302A7Eu);
    EXPECT_EQ(r.below(50), 21);
    EXPECT_EQ(r.below(50), 15);
    EXPECT_EQ(r.below(1000), 498);
    EXPECT_EQ(r.from1(2), 1);
    // With a range of 65536 the draw is the upper half of the state: 0x5E20 = 24096.
    EXPECT_EQ(r.below(65536), 24096);
    EXPECT_EQ(r.state(), 0x5E203723u);
}

TEST(QuizOrder, ShuffleMakesHalfTheCountOfDrawnExchanges) {
    test::FixedClock clock(at(31, 7));
    auto lesson = lessonOf(7);
    QuizRandom random;
    QuizDeck deck(*lesson);
    shuffleRecords(deck, random, clock);

    std::vector<std::string> expected = order(*lessonOf(7), 7);
    QuizRandom r;
    r.seed(clock.now());
    // Seven records give 7 / 2 = 3 exchanges. The second place is drawn again until it differs
    // from the first, and each repeat uses up a number, so the expected order needs the same loop.
    for (int k = 0; k < 3; ++k) {
        int p = r.from1(7), q = 0;
        do
            q = r.from1(7);
        while (q == p);
        std::swap(expected[static_cast<std::size_t>(p - 1)],
                  expected[static_cast<std::size_t>(q - 1)]);
    }
    EXPECT_EQ(order(*lesson, 7), expected);
    EXPECT_NE(expected, order(*lessonOf(7), 7)); // this seed does change the order
}

TEST(QuizOrder, MixedDirectionExchangesByDrawAndBackAgain) {
    test::FixedClock clock(at(5, 93));
    auto lesson = lessonOf(12);
    QuizRandom random;
    QuizDeck deck(*lesson);
    // Direction 3 is the mixed one: each record gets its own draw.
    exchangeForDirection(deck, 3, 5, random, clock);
    QuizRandom r;
    r.seed(clock.now());
    int exchanged = 0;
    for (int i = 1; i <= 12; ++i) {
        // One seed serves the whole lesson with one draw per record in ascending order, and a 1
        // means exchanged.
        const bool swapped = r.from1(2) == 1;
        const LessonRecord& rec = lesson->record(i);
        EXPECT_EQ(deck.note(i).sidesSwapped, swapped) << i;
        EXPECT_EQ(rec.side1[0], (swapped ? "b" : "a") + std::to_string(i));
        EXPECT_EQ(rec.language1, swapped ? 2 : 1);
        exchanged += swapped ? 1 : 0;
    }
    // Makes sure this seed yields both cases; otherwise the loop above would prove only one of
    // them.
    EXPECT_GT(exchanged, 0);
    EXPECT_LT(exchanged, 12);
    exchangeBack(deck, 12, 5);
    auto original = lessonOf(12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(lesson->record(i), original->record(i)) << i;
        EXPECT_FALSE(deck.note(i).sidesSwapped) << i;
    }
}

TEST(QuizOrder, RecordsReturnToTheirSlotsWithTheirNotes) {
    test::FixedClock clock(at(31, 7));
    auto lesson = lessonOf(9);
    QuizDeck deck(*lesson);
    // The slots must be noted before the shuffle, or restoreOrder() would have nothing to go back
    // to.
    rememberOrder(deck);
    exchangeSides(lesson->record(2), 5);
    // exchangeSides() works on the record alone, so the note is set by hand. exchangeBack() needs
    // it to find the record again.
    deck.note(2).sidesSwapped = true;
    QuizRandom random;
    shuffleRecords(deck, random, clock);
    ASSERT_NE(order(*lesson, 9), order(*lessonOf(9), 9));
    // The exchanged record kept its note wherever the shuffle put it.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(deck.note(i).sidesSwapped, lesson->record(i).side1[0] == "b2") << i;
    restoreOrder(deck, 9);
    exchangeBack(deck, 9, 5);
    auto original = lessonOf(9);
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(lesson->record(i), original->record(i)) << i;
}

TEST(QuizOrder, CompactionKeepsTheOrderOfBothParts) {
    auto lesson = lessonOf(6);
    for (int i : {1, 3, 4})
        lesson->record(i).selected = false;
    QuizDeck deck(*lesson);
    compactUnknown(deck);
    EXPECT_EQ(lesson->recordCount, 3);
    EXPECT_EQ(order(*lesson, 3), (std::vector<std::string>{"a2", "a5", "a6"}));
    // The known records stay behind, so the whole lesson can be saved again.
    std::vector<std::string> all = order(*lesson, 6);
    // Sorting the rear part means that only its members are checked here, while the three in front
    // must stand in exactly this order.
    std::sort(all.begin() + 3, all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"a2", "a5", "a6", "a1", "a3", "a4"}));
    EXPECT_EQ(countSelected(*lesson), 3);
}

TEST(QuizOrder, DistractorsAvoidTheShownAndExcludedRecords) {
    auto lesson = lessonOf(10);
    lesson->record(4).isVerb = true;
    lesson->record(9).isVerb = true;
    QuizRandom random;
    for (int second = 0; second < 60; ++second) {
        test::FixedClock clock(at(second, second * 3 % 100));
        // Record 4 is shown and 1 and 2 are excluded, so 3 and 5 to 10 remain. Sixty different
        // seeds are tried to cover many sequences.
        int r = PickDistractor(*lesson, 4, {1, 2}, random, clock);
        EXPECT_TRUE(r >= 3 && r <= 10 && r != 4) << r;
    }
    // Only records of the other kind left: one of them after enough draws.
    test::FixedClock clock(at(1, 2));
    EXPECT_EQ(PickDistractor(*lesson, 4, {1, 2, 3, 5, 6, 7, 8, 9}, random, clock), 10);
    // Nothing left at all: no endless drawing.
    EXPECT_EQ(PickDistractor(*lesson, 4, {1, 2, 3, 5, 6, 7, 8, 9, 10}, random, clock), 0);
}

} // namespace
} // namespace vox::hub
