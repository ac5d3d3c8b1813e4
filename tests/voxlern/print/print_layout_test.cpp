// The layout of printed lines and lesson pages, without a printer: every
// character is one unit wide.
#include "voxlern/print/print_layout.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

using hub::PageFormat;
using hub::PageLine;
using hub::PageLines;

// Stands in for the printer's measuring of text: the width is the number of bytes, so widths in
// the tests can be counted off the strings.
int units(std::string_view text) {
    return static_cast<int>(text.size());
}

std::vector<std::string> lines(std::string_view text, int width) {
    return hub::printLines(text, width, units);
}

// A line that is too wide goes back to its last blank, which stays at the line's end. Without a
// blank just one character is printed. At width 4 "abcdefghij" gives a to f on lines of their own,
// until the remaining "ghij" fits as a whole.
TEST(PrintText, LineBreaks) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    // Sixty times "word " makes 300 characters. The first 249 hold 49 whole words, 245 characters,
    // and the start of another, so the break falls after character 245 and the last 55 fit on the
    // second line.
    const std::string words = [] {
        std::string w;
        for (int i = 0; i < 60; ++i)
            w += "word ";
        return w;
    }();
    const Case cases[] = {
        {"empty text: one empty line", "", 10, {""}},
        {"fits", "Haus", 10, {"Haus"}},
        {"exactly as wide at the end stays", "Haus", 4, {"Haus"}},
        {"the blank stays at the line's end", "abc def ghi", 8, {"abc def ", "ghi"}},
        {"back to the last blank", "abc defghi", 8, {"abc ", "defghi"}},
        {"a word wider than the line, one character a line",
         "abcdefghij",
         4,
         {"a", "b", "c", "d", "e", "f", "ghij"}},
        {"CR LF ends a line", "ab\r\ncd", 10, {"ab", "cd"}},
        {"a closing CR LF adds no line", "ab\r\n", 10, {"ab"}},
        {"only CR LF", "\r\n", 10, {""}},
        {"an empty paragraph", "ab\r\n\r\ncd", 10, {"ab", "", "cd"}},
        {"full width right before a CR LF", "abcd\r\nef", 4, {"abcd", "ef"}},
        {"a lone CR at the end", "ab\r", 10, {"ab"}},
        {"the CR takes the character after it", "ab\rXcd", 10, {"ab", "cd"}},
        {"249 characters at most, broken at a blank",
         words,
         10000,
         {words.substr(0, 245), words.substr(245)}},
        {"a width of nothing still moves on", "ab", 0, {"a", "b"}},
    };
    // The description is added to a failure, because all cases share this one check.
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.text, c.width), c.lines) << c.what;
}

TEST(PrintText, TheLengthLimitWithoutBlanksCutsOneCharacterALine) {
    const std::string text(300, 'x');
    std::vector<std::string> got = lines(text, 100000);
    // As long as more than 249 characters remain, the missing blank lets just one go on each line.
    // After 51 such lines exactly 249 are left and are printed together, which makes 52.
    ASSERT_EQ(got.size(), 52u);
    for (std::size_t i = 0; i < 51; ++i)
        EXPECT_EQ(got[i], "x") << i;
    EXPECT_EQ(got.back(), std::string(249, 'x'));
}

TEST(PrintText, MeasuresWithThePrintersWidths) {
    // Narrow blanks: the same characters break elsewhere than with equal widths.
    const auto narrowBlanks = [](std::string_view t) {
        // With blanks 1 wide and letters 3, "ab " takes 7 and the next letter would make 10, more
        // than 9. Counted by characters the whole text is 8 wide and stays on one line.
        int w = 0;
        for (char c : t)
            w += c == ' ' ? 1 : 3;
        return w;
    };
    EXPECT_EQ(hub::printLines("ab cd ef", 9, narrowBlanks),
              (std::vector<std::string>{"ab ", "cd ", "ef"}));
    EXPECT_EQ(lines("ab cd ef", 9), (std::vector<std::string>{"ab cd ef"}));
}

TEST(ClozePages, LinesPerPageAndTheEnd) {
    std::string text;
    for (int i = 1; i <= 5; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    // The format holds the width, the lines on a page and the measuring function. Five lines at
    // two a page fill two pages and leave one line for a third.
    auto pages = hub::clozePages(text, {100, 2, units});
    std::vector<PageLines> got;
    // The caller counts the pages and asks done() before each one. The closing CR LF must not lead
    // to an empty page after the last line.
    for (int page = 1; !pages->done(); ++page)
        got.push_back(pages->nextPage(page));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (PageLines{{1, "Zeile 1"}, {2, "Zeile 2"}}));
    EXPECT_EQ(got[2], (PageLines{{1, "Zeile 5"}}));

    // A setting of no lines still prints one line a page.
    auto zero = hub::clozePages("a\r\nb", {100, 0, units});
    EXPECT_EQ(zero->nextPage(1), (PageLines{{1, "a"}}));
    EXPECT_EQ(zero->nextPage(2), (PageLines{{1, "b"}}));
    EXPECT_TRUE(zero->done());
}

TEST(ClozePages, GapMarkersAreReplaced) {
    // The number is read from the four characters after the #, and the closing @ belongs to the
    // marker. "0001" gives 1; "x2yz" is no number and gives 0, so the marker is still replaced.
    const std::string text = "A @____________________#0001@ B @____________________#x2yz@ C";
    const std::string filled =
        hub::fillGapMarkers(text, [](int gap) { return "<" + std::to_string(gap) + ">"; });
    EXPECT_EQ(filled, "A <1> B <0> C");
    // A marker cut short by the end of the text goes whole.
    EXPECT_EQ(hub::fillGapMarkers("A @____________________#00", [](int) { return "_"; }), "A _");
}

TEST(PrintHeader, KindsAndLimit) {
    EXPECT_EQ(hub::printHeader(hub::SheetKind::Questionnaire, "HAUS.VWD", 3),
              " Fragebogen zur Datei HAUS.VWD, Seite: 3");
    EXPECT_EQ(hub::printHeader(hub::SheetKind::Listing, "HAUS.VWD", 1),
              " Ausdruck der Datei HAUS.VWD, Seite: 1");
    EXPECT_EQ(hub::printHeader(hub::SheetKind::AnswerSheet, "HAUS.VWD", 12),
              " Antwortbogen zur Datei HAUS.VWD, Seite: 12");
    // The name alone is longer than the limit of 80 characters, which holds for the whole header.
    // Just the length is checked here, not what is left of the text.
    EXPECT_EQ(hub::printHeader(hub::SheetKind::Listing, std::string(100, 'n'), 1).size(), 80u);
}

// A lesson of `count` vocabulary records "wN" / "tN" with the question "Q".
Lesson vocabulary(int count) {
    Lesson lesson;
    lesson.currentFileName = "L.VWD";
    lesson.recordCount = count;
    // Records are numbered from 1, so the loop includes count itself.
    for (int i = 1; i <= count; ++i) {
        LessonRecord& r = lesson.record(i);
        // All records share the question, which lets the tests see when it is printed again.
        r.question = "Q";
        r.side1[0] = "w" + std::to_string(i);
        r.side2[0] = "t" + std::to_string(i);
        r.language1 = 1;
        r.language2 = 2;
    }
    return lesson;
}

std::vector<PageLines> allPages(hub::PageSource& pages) {
    std::vector<PageLines> out;
    // The limit of 99 pages turns a source that never finishes into a failed comparison instead of
    // a test that hangs.
    for (int page = 1; !pages.done() && page < 100; ++page)
        out.push_back(pages.nextPage(page));
    return out;
}

TEST(LessonPages, ARecordTallerThanAPageRunsOverAndPrintingEnds) {
    Lesson lesson = vocabulary(2);
    // With question, word and translation the five hint lines make eight lines. Four fit on a page
    // below the header, so record 1 fills exactly two pages and record 2 starts on the third.
    lesson.record(1).hint = "h1\r\nh2\r\nh3\r\nh4\r\nh5";
    // Six lines a page: header, empty line, four for records.
    auto pages = hub::lessonPages(lesson, {}, {}, {100, 6, units}, {});
    std::vector<PageLines> got = allPages(*pages);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (PageLines{{1, " Ausdruck der Datei L.VWD, Seite: 1"},
                                 {3, "Q"},
                                 {4, "w1"},
                                 {5, "t1"},
                                 {6, "h1"}}));
    // The rest of a record continues directly below the header, without repeating its question or
    // word.
    EXPECT_EQ(got[1], (PageLines{{1, " Ausdruck der Datei L.VWD, Seite: 2"},
                                 {3, "h2"},
                                 {4, "h3"},
                                 {5, "h4"},
                                 {6, "h5"}}));
    // Record 2 begins the page after: its question comes again.
    EXPECT_EQ(
        got[2],
        (PageLines{{1, " Ausdruck der Datei L.VWD, Seite: 3"}, {3, "Q"}, {4, "w2"}, {5, "t2"}}));
}

TEST(LessonPages, FewerLinesThanTheHeaderNeedsStillPrintOneLineAPage) {
    Lesson lesson = vocabulary(2);
    // One line a page is less than the header and the empty line below it take up. Each page still
    // has to carry one line of a record, otherwise printing would not move on.
    auto pages = hub::lessonPages(lesson, {true, false}, {}, {100, 1, units}, {});
    std::vector<PageLines> got = allPages(*pages);
    ASSERT_EQ(got.size(), 2u);
    // The record line keeps its place at position 3, below the header and the empty line, although
    // the format allows just one line.
    EXPECT_EQ(got[1].back().position, 3);
    // Just the start is compared: it shows that the second page has reached record 2.
    EXPECT_EQ(got[1].back().text.substr(0, 2), "w2");
}

} // namespace
} // namespace vox::test
