// Marking a selection of a cloze text as a gap: when it may, what the marker
// replaces and the solution the gap is given.
#include "core/cloze_text.h"
#include "core/gap_marking.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// Trailing blanks are cut off the selection, while leading ones stay in it and are counted, so
// that the caller can put them back. The solution has neither.
TEST(MarkGap, WhatTheMarkerReplacesAndTheSolutionItKeeps) {
    struct Case {
        const char* what;
        std::string text;
        int start, end;
        TextSelection selection;
        std::string solution;
        int leadingBlanks;
    };
    const std::string m3 = GapMarker(3);
    // In "Der  Hund" the selection 3 to 9 starts with two blanks: the marker replaces all of it,
    // the solution is "Hund" and leadingBlanks is 2. Blanks alone are all trailing, so the
    // selection collapses to {1, 1} and still becomes a gap. A marker is 27 characters long; with
    // blanks before it, it is not recognised and turns into an ordinary solution.
    const Case cases[] = {
        {"a word", "Der Hund bellt", 4, 8, {4, 8}, "Hund", 0},
        {"trailing blanks stay outside", "Der Hund  bellt", 4, 10, {4, 8}, "Hund", 0},
        {"leading blanks go with the marker", "Der  Hund", 3, 9, {3, 9}, "Hund", 2},
        {"blanks only: an empty gap", "a   b", 1, 4, {1, 1}, "", 0},
        {"a marker behind blanks is a word", "Der  " + m3, 3, 32, {3, 32}, m3, 2},
    };
    for (const Case& c : cases) {
        // The text is named, the next free number is 5 and numbers are left, so nothing but the
        // selection varies between the rows.
        const GapMarkingOutcome out = markGap(c.text, c.start, c.end, true, 5, false);
        EXPECT_EQ(out.marking, GapMarking::Mark) << c.what;
        EXPECT_EQ(out.gapNumber, 5) << c.what;
        EXPECT_EQ(out.selection, c.selection) << c.what;
        EXPECT_EQ(out.solution, c.solution) << c.what;
        EXPECT_EQ(out.leadingBlanks, c.leadingBlanks) << c.what;
        EXPECT_FALSE(out.lastNumber) << c.what;
    }
}

// More than one reason can apply at once, and the order decides which one is reported: an unnamed
// text comes before used-up numbers, and these before an empty selection.
TEST(MarkGap, Refusals) {
    struct Case {
        const char* what;
        std::string text;
        int start, end;
        bool named, usedUp;
        GapMarking marking;
        TextSelection selection;
    };
    using enum GapMarking;
    const std::string m3 = GapMarker(3);
    // AlreadyGap is the one refusal here that hands back a selection. It has lost its trailing
    // blank, 4 to 32 becoming 4 to 31. Three characters from the start of a marker are enough to
    // be refused.
    const Case cases[] = {
        {"unnamed text", "Der Hund", 4, 8, false, false, TextUnnamed, {}},
        {"unnamed comes before used up", "Der Hund", 4, 8, false, true, TextUnnamed, {}},
        {"numbers used up", "Der Hund", 4, 8, true, true, NumbersUsedUp, {}},
        {"used up before an empty selection", "Hund", 2, 2, true, true, NumbersUsedUp, {}},
        {"nothing selected", "Der Hund", 4, 4, true, false, NothingSelected, {}},
        {"a marker, narrowed", "Der " + m3 + " bellt", 4, 32, true, false, AlreadyGap, {4, 31}},
        {"part of a marker", m3, 0, 3, true, false, AlreadyGap, {0, 3}},
    };
    for (const Case& c : cases) {
        const GapMarkingOutcome out = markGap(c.text, c.start, c.end, c.named, 5, c.usedUp);
        EXPECT_EQ(out.marking, c.marking) << c.what;
        EXPECT_EQ(out.selection, c.selection) << c.what;
        // A refusal gives out no number, although 5 was offered as the next one.
        EXPECT_EQ(out.gapNumber, 0) << c.what;
    }
}

TEST(MarkGap, TheHighestNumberIsTheLast) {
    // The flag is set for maxGapNumber itself and not for the number before it, so the highest
    // number can still be given.
    for (int next : {1, maxGapNumber - 1, maxGapNumber})
        EXPECT_EQ(markGap("Haus", 0, 4, true, next, false).lastNumber, next == maxGapNumber)
            << next;
}

TEST(MarkGap, TheSolutionIsCutTo255Characters) {
    const std::string text = std::string(300, 'x');
    // The solution is limited to what a record can hold, but the marker still replaces all 300
    // selected characters.
    const GapMarkingOutcome out = markGap(text, 0, 300, true, 1, false);
    EXPECT_EQ(out.selection, (TextSelection{0, 300}));
    EXPECT_EQ(out.solution, std::string(255, 'x'));
}

} // namespace
} // namespace vox::test
