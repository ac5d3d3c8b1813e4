// The double-click rule of multi-line edits: words between blanks, pieces whole.
#include "platform/edit_words.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ui::TextRange;

// A piece is recognised by this prefix of 22 characters and by its total length; the number and
// the closing "@" make up the other 5 of the 27.
constexpr std::string_view prefix = "@____________________#";
constexpr int length = 27;
const std::string gap = std::string(prefix) + "0001@";

TEST(DoubleClickSelection, APieceIsTakenExactlyWhateverFollowsIt) {
    // Punctuation directly behind a piece would belong to a word under the blank rule, so each of
    // these must be left outside the selection. The byte 84 is a low quotation mark in
    // Windows-1252.
    for (const char* behind : {".", ",", "!", "?", ")", "\"", "\x84", "\r\nweiter", "", " und"}) {
        SCOPED_TRACE(behind);
        const std::string text = "Der " + gap + behind;
        // "Der " puts the piece at 4 to 31. Position 31 is already behind it and still selects it.
        for (int pos : {4, 5, 15, 26, 29, 31}) // the first "@" to behind the last
            EXPECT_EQ(ui::doubleClickSelection(text, pos, {prefix, length}), (TextRange{4, 31}))
                << pos;
    }
}

TEST(DoubleClickSelection, WordsBetweenBlanksAndLineEnds) {
    struct Case {
        const char* name;
        std::string text;
        int pos;
        TextRange want;
    };
    // The first piece is 0 to 27 and the second 27 to 54, so position 27 touches both.
    const std::string two = gap + gap;
    // A word takes the blanks behind it along: "Hund" is 4 to 8 and its two blanks extend the
    // range to 10. Line ends are never included. A position beyond the text is moved to its end,
    // so 99 in "Hund" acts as 4. The cut piece lacks its closing "@" and has 26 characters, so the
    // blank rule applies.
    const Case cases[] = {
        {"with the blanks behind it", "Der Hund  bellt", 5, {4, 10}},
        {"the last word", "Der Hund  bellt", 12, {10, 15}},
        {"a line end ends the word", "ab\r\ncd", 1, {0, 2}},
        {"the word after a line end", "ab\r\ncd", 5, {4, 6}},
        {"blanks only", "  ", 1, {1, 2}},
        {"empty text", "", 0, {0, 0}},
        {"the caret kept in the text", "Hund", 99, {0, 4}},
        {"the caret between two pieces: the second", two, 27, {27, 54}},
        {"inside the second piece", two, 30, {27, 54}},
        {"a piece cut short is a word", "@____________________#0001", 3, {0, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::doubleClickSelection(c.text, c.pos, {prefix, length}), c.want);
    }
    // Without pieces a marker is a word like any other, the full stop with it.
    EXPECT_EQ(ui::doubleClickSelection("Der " + gap + ".", 10, {}), (TextRange{4, 32}));
}

} // namespace
} // namespace vox::test
