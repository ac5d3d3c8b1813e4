// Comments on right answers: the draw follows the clock, the texts keep their wording.
#include "core/comments.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// 08:00:00 and the given hundredths: the seed that lands the draw on a chosen row.
LocalTime at(int hundredths) {
    LocalTime t;
    t.hour = 8;
    t.hundredths = hundredths;
    return t;
}

// A new generator for each call leaves the clock reading as the one input to the draw that a test
// varies, so the same hundredths reach the same row whatever ran before.
std::string comment(int hundredths, std::string_view name) {
    QuizRandom random;
    return CommentText(random, at(hundredths), name);
}

TEST(Comments, TheClockChoosesTheRow) {
    struct Row {
        const char* name;
        int hundredths; // the draw lands on the named row
        const char* text;
    };
    // A text proves its row only where the wordings differ: rows 28 and 34 share one text, and so
    // do rows 41, 45 and 49. Rows without a name in them, such as row 9, come out as they stand.
    const Row rows[] = {
        {"comment row 0", 15, "Anna, diesen Punktestand halten Sie niemals durch. Wetten ?"},
        {"comment row 3", 19,
         "Hey Anna, haben Sie etwa die Lösungen vor sich ? Oder warum sind Sie so gut ?"},
        {"comment row 9", 27,
         "Wenn Sie heute für eine Prüfung trainieren, können Sie ganz beruhigt sein: Diese "
         "Frage kann ruhig abgefragt werden...."},
        {"comment row 10", 60,
         "Wenn alle Annas so gebildet sind, möchte ich ab heute auch so heißen."},
        {"comment row 18", 6,
         "Anna, schicken Sie doch mal ein Bild von sich an den Vokari-Autor, damit der mal "
         "sehen kann, ob Sie genauso schön wie gebildet sind !"},
        {"comment row 21", 10, "Anna, das war absolut korrekt."},
        {"comment row 28", 51, "Woher wußten Sie das ?"},
        {"comment row 34", 59, "Woher wußten Sie das ?"},
        {"comment row 40", 3,
         "Hätte mein Programmierer es erlaubt, gäbe ich Ihnen jetzt einen Pluspunkt, aber "
         "dieser blö....."},
        {"comment row 41", 36, "Prima, Ihre Antwort stimmt."},
        {"comment row 45", 9, "Prima, Ihre Antwort stimmt."},
        {"comment row 49", 46, "Prima, Ihre Antwort stimmt."},
    };
    for (const Row& r : rows)
        EXPECT_EQ(comment(r.hundredths, "Anna"), r.text) << r.name;
}

TEST(Comments, AnEmptyNameLeavesItsPlaceEmpty) {
    EXPECT_EQ(comment(10, ""), ", das war absolut korrekt.");
    // Row 10 puts an s behind the name, Annas in the table above, so an empty name leaves the bare
    // s.
    EXPECT_EQ(comment(60, ""), "Wenn alle s so gebildet sind, möchte ich ab heute auch so heißen.");
}

TEST(Comments, EqualClockReadingsGiveTheSameText) {
    QuizRandom random;
    std::string first = CommentText(random, at(60), "Anna");
    // The generator moved on, but the clock re-seeds it.
    EXPECT_EQ(CommentText(random, at(60), "Anna"), first);
    // Hundredths 10 lead to row 21 and 60 to row 10, so the texts must differ.
    EXPECT_NE(CommentText(random, at(10), "Anna"), first);
}

TEST(Comments, LongResultsAreCutToACountedString) {
    std::string name(300, 'x');
    // Row 21 begins with the name, so its 300 letters fill all 255 places, the most a length byte
    // can count, and the rest of the sentence is lost.
    std::string text = comment(10, name);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text, name.substr(0, 255));
}

} // namespace
} // namespace vox::test
