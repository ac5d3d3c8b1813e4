/*
 * Checks how a selection in a cloze text is narrowed and read, once as a gap marker and once as
 * plain text. Both functions drop trailing blanks and return the narrowed selection with their
 * result, and both look at no more than the first 255 characters. For a marker the result is its
 * gap number, or 0 when the selection is none.
 */
#include "core/cloze_text.h"
#include "core/gap_selection.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

const std::string m12 = GapMarker(12);

struct SelectionCase {
    const char* what;
    std::string text;
    int start, end;
    int gapNumber;
    TextSelection narrowed;
};

TEST(GapNumberOfSelection, Cases) {
    const std::string prefix(gapMarkerPrefix);
    // "@" first, "#" at 249, digits at 250..253 of the first 255 characters.
    std::string cutToLength = "@" + std::string(247, 'x') + "#0042" + std::string(60, 'y');
    // Positions count from 0 with the end excluded, so a marker of 27 characters at 4 ends at 31.
    // Swapped or outlying positions are put right first: 1 to 500 becomes 1 to 28. The four places
    // of the number are read as a whole number, so "-001" gives -1 and callers cannot take every
    // result other than 0 for a positive gap. The cut at 255 affects the reading alone; the
    // selection returned still ends at 300.
    const SelectionCase cases[] = {
        {"exactly the marker", "Das " + m12 + " ist", 4, 31, 12, {4, 31}},
        {"trailing blanks are dropped", "Das " + m12 + "   ist", 4, 33, 12, {4, 31}},
        {"marker, blank and word", "Das " + m12 + " ist", 4, 35, 0, {4, 35}},
        {"a word", "Das Haus", 4, 8, 0, {4, 8}},
        {"digits that are none", prefix + "00x2@", 0, 27, 0, {0, 27}},
        {"empty selection stays as it is", m12 + "  ", 29, 29, 0, {29, 29}},
        {"marker ending the text: NUL behind", "Das " + m12, 4, 31, 12, {4, 31}},
        {"marker followed by a letter", m12 + "Haus", 0, 27, 12, {0, 27}},
        {"marker without its closing @", m12 + " ", 0, 26, 0, {0, 26}},
        {"closing @ is not examined", prefix + "0012x", 0, 27, 12, {0, 27}},
        {"a sign is part of a whole number", prefix + "-001@", 0, 27, -1, {0, 27}},
        {"blanks only collapse the selection", "a    b", 1, 5, 0, {1, 1}},
        {"only the first 255 characters count", cutToLength, 0, 300, 42, {0, 300}},
        {"without the cut no number", cutToLength, 0, 250, 0, {0, 250}},
        {"positions outside the text are clamped", "x" + m12, 1, 500, 12, {1, 28}},
        {"start and end swapped", "x" + m12, 28, 1, 12, {1, 28}},
        {"empty text", "", 0, 3, 0, {0, 0}},
    };
    for (const SelectionCase& c : cases) {
        GapSelection g = GapNumberOfSelection(c.text, c.start, c.end);
        EXPECT_EQ(g.gapNumber, c.gapNumber) << c.what;
        EXPECT_EQ(g.selection, c.narrowed) << c.what;
    }
}

TEST(SelectedText, TrailingBlanksGoAndOnlyAnEmptySelectionIsReported) {
    std::string text = "Bild: haus.bmp   weiter";
    // The selection 6 to 17 takes in the three blanks behind "haus.bmp" and shrinks to 6 to 14.
    SelectedTextResult r = SelectedText(text, 6, 17);
    EXPECT_EQ(r.text, "haus.bmp");
    EXPECT_EQ(r.selection, (TextSelection{6, 14}));
    EXPECT_FALSE(r.emptySelection);

    // emptySelection tells a selection of no length from one that became empty by dropping blanks.
    // The text is "" in both cases, so callers need the flag to tell them apart.
    r = SelectedText(text, 5, 5);
    EXPECT_TRUE(r.emptySelection);
    EXPECT_EQ(r.text, "");

    r = SelectedText(text, 14, 17); // blanks only: empty, no message
    EXPECT_FALSE(r.emptySelection);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.selection, (TextSelection{14, 14}));

    std::string longText(400, 'a');
    EXPECT_EQ(SelectedText(longText, 0, 400).text, std::string(255, 'a'));
}

} // namespace
} // namespace vox::test
