// Finding a word: the lessons of the current directory, text lessons skipped, the
// language rules, the limits of the search.
#include "game_fixture.h"
#include "wordhunt/word_pick.h"

namespace vox::wordhunt {
namespace {

// The tests set language and the scripted draws first and then call pick(), which hands these
// members to PickWord. Each test gets a fresh fixture, but within a test picked keeps its content
// between calls.
class PickTest : public GameTest {
protected:
    bool pick() { return PickWord(ui, lesson, language, random, picked); }
    Lesson lesson;
    int language = 1;
    PickedWord picked;
};

TEST_F(PickTest, TextLessonsAreSkippedAndMeaningsKept) {
    LessonRecord text = vocabulary("Satz", "Lösung", 8, 9);
    writeLesson("a_text.vwd", {text, text});
    LessonRecord r = vocabulary("Haus", "house", 1, 2);
    r.side1[1] = "Gebäude";
    r.side2[1] = "building";
    writeLesson("b_haus.VWD", {r});
    dir.write("c_other.txt", "x");
    random.draws = {0, 1, 0, 0}; // the text lesson, then the second one, record 1, meaning 1
    ASSERT_TRUE(pick());
    // Both lessons count in the first two ranges, whatever the case of their extension, while the
    // .txt file does not. The 1 is the single record, and the last 2 stands for the two meanings
    // on side 1.
    EXPECT_EQ(random.ranges, (std::vector<int>{2, 2, 1, 2}));
    EXPECT_EQ(picked.word, "Haus");
    EXPECT_EQ(picked.wordSide, 0);
    EXPECT_EQ(picked.wordLanguage, 1);
    EXPECT_EQ(picked.translationLanguage, 2);
    EXPECT_EQ(picked.meanings[1], "Gebäude");
    // The meanings of side 1 come first and those of side 2 start at index 5, so side2[1] is found
    // at 5 + 1 = 6.
    EXPECT_EQ(picked.meanings[6], "building");
    EXPECT_EQ(picked.meanings[9], "");
}

TEST_F(PickTest, TheSearchEndsAfterThreeTriesPerLesson) {
    // Four records with umlauts: two record draws per try, three tries for one file.
    writeLesson("Haeuser.vwd", {vocabulary("Häuser", "houses"), vocabulary("Bäume", "trees"),
                                vocabulary("Füße", "feet"), vocabulary("Öl", "oil")});
    EXPECT_FALSE(pick());
    // One try is a draw among one file and two draws among four records, so three tries make nine
    // draws. Finding no suitable word is not an error and shows no message.
    EXPECT_EQ(random.ranges, (std::vector<int>{1, 4, 4, 1, 4, 4, 1, 4, 4}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PickTest, TheGamesLanguageChoosesTheSide) {
    LessonRecord r = vocabulary("Sommer", "été", 1, 3);
    struct Case {
        const char* name;
        int language;
        std::deque<int> draws;
        std::string word;
    } cases[] = {
        {"French on side 2", 3, {0, 0}, "été"},
        {"German on side 1", 1, {0, 0}, "Sommer"},
        {"neither side is English", 2, {0, 0}, ""},
        {"mixed: 0..2 is side 1", 0, {0, 0, 2}, "Sommer"},
        {"mixed: 3 is side 2", 0, {0, 0, 3}, "été"},
    };
    writeLesson("Jahr.vwd", {r});
    for (const Case& c : cases) {
        random.draws = c.draws;
        language = c.language;
        // Without this reset the "neither side is English" row would still see "Sommer" from the
        // row before.
        picked = {};
        EXPECT_EQ(pick(), !c.word.empty()) << c.name;
        EXPECT_EQ(picked.word, c.word) << c.name;
    }
}

TEST_F(PickTest, LongWordsAndOddCharactersAreNeverTaken) {
    LessonRecord r = vocabulary("Kraftfahrzeugsteuer", "tax"); // 19 letters
    r.side1[1] = "New York";
    r.side1[2] = "Straße";
    writeLesson("Wort.vwd", {r});
    // Meaning 0 is one letter over the limit of 18 and meaning 1 contains a blank, so both are
    // refused although the same record also holds a playable word.
    for (int meaning : {0, 1}) {
        random.draws = {0, 0, meaning};
        EXPECT_FALSE(pick());
    }
    random.draws = {0, 0, 2};
    ASSERT_TRUE(pick());
    EXPECT_EQ(picked.word, "Straße");
}

TEST_F(PickTest, ALessonThatCannotBeReadGivesNoWord) {
    dir.write("kaputt.vwd", "Frage\r\nnur\r\n");
    EXPECT_FALSE(pick());
    // The assertion ends the test here if there is no message, because the next line reads element
    // 0.
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages()[0].caption, "Datei laden");
}

} // namespace
} // namespace vox::wordhunt
