// The word rules: which words are played, letters and their pictures, uncovering,
// points and attempts, the translation check.
#include "wordhunt/word_rules.h"

#include <gtest/gtest.h>

namespace vox::wordhunt {
namespace {

TEST(WordRules, OnlyWordsOfTheGamesCharacterSetArePlayed) {
    struct Case {
        std::string_view word;
        bool played;
    } cases[] = {
        {"Straße", true},
        {"café", true},
        {"garçon", true},
        {"ABCDEFGHIJKLMNOPQR", true},   // 18 letters
        {"ABCDEFGHIJKLMNOPQRS", false}, // 19 letters
        {"Häuser", false},
        {"Fußball-Spiel", false},
        {"New York", false},
        {"Élan", false},
        {"Kö", false},
        {"B52", false},
        {"señor", false},
        {"naïve", false},
        {"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playableWord(c.word), c.played) << c.word;
}

TEST(WordRules, AccentsFoldToPlainCapitals) {
    EXPECT_EQ(FoldAccents("café"), "cafE");
    EXPECT_EQ(FoldAccents("àáâçèéêìíîòóôùúû"), "AAACEEEIIIOOOUUU");
    EXPECT_EQ(FoldAccents("ÉtÀ"), "EtA");
    EXPECT_EQ(FoldAccents("Straßeäöü"), "Straßeäöü");
}

TEST(WordRules, LettersNameTheirPictures) {
    struct Case {
        char c;
        int number;
        std::string_view picture;
    } cases[] = {
        {'a', 1, "A"},      {'Z', 26, "Z"},     {'ä', 27, "AE"},    {'Ü', 28, "UE"},
        {'ö', 29, "OE"},    {'ß', 30, "SZ"},    {'á', 31, "A1"},    {'Ç', 34, "C1"},
        {'é', 35, "E1"},    {'È', 36, "E2"},    {'î', 40, "I3"},    {'û', 46, "U3"},
        {'.', 0, "STRICH"}, {'-', 0, "STRICH"}, {'ñ', 0, "STRICH"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterNumber(c.c), c.number) << c.c;
        EXPECT_EQ(letterPicture(c.number), c.picture) << c.c;
    }
    EXPECT_EQ(letterOf(1), 'a');
    EXPECT_EQ(letterOf(30), 'ß');
    EXPECT_EQ(alphabet().size(), 46u);
}

TEST(WordRules, ALetterUncoversEveryPlaceAfterTheFirst) {
    const std::string lessonWord = "café", match = FoldAccents(lessonWord);
    std::string mask = initialMask(lessonWord);
    EXPECT_EQ(mask, "c...");
    EXPECT_TRUE(letterOccurs(match, 'e'));
    RevealLetter(mask, match, lessonWord, 'e');
    EXPECT_EQ(mask, "c..é");
    // The first letter counts as a hit and uncovers nothing.
    EXPECT_TRUE(letterOccurs(match, 'c'));
    RevealLetter(mask, match, lessonWord, 'c');
    EXPECT_EQ(mask, "c..é");
    RevealLetter(mask, match, lessonWord, 'a');
    RevealLetter(mask, match, lessonWord, 'f');
    EXPECT_TRUE(wordComplete(mask, lessonWord));

    std::string anna = initialMask("Anna");
    RevealLetter(anna, "Anna", "Anna", 'a');
    EXPECT_EQ(anna, "A..a");
    EXPECT_FALSE(wordComplete(anna, "Anna"));
    EXPECT_FALSE(letterOccurs("Straße", 'ä'));
    EXPECT_TRUE(letterOccurs("Straße", 'ß'));
    EXPECT_EQ(initialMask(""), "");
}

TEST(WordRules, WrongLettersCostAttemptsAndPoints) {
    struct Case {
        Score before;
        bool goesOn;
        Score after;
    } cases[] = {
        {{12, 60}, true, {11, 55}},
        {{1, 5}, true, {0, 0}},
        {{0, 100}, false, {0, 100}}, // no attempt left
        {{5, 3}, true, {4, -2}},
        {{4, -2}, false, {3, -2}}, // no points left, even with attempts
        {{7, 0}, false, {6, 0}},
        {{3, 1}, true, {2, -4}},
    };
    for (const Case& c : cases) {
        Score s = c.before;
        EXPECT_EQ(chargeWrongLetter(s), c.goesOn)
            << c.before.attemptsLeft << "/" << c.before.points;
        EXPECT_EQ(s.attemptsLeft, c.after.attemptsLeft);
        EXPECT_EQ(s.points, c.after.points);
    }
}

TEST(WordRules, TheBarShowsTheAttemptsLeftInPerCent) {
    EXPECT_EQ(attemptsPercent(12, 12), 100);
    EXPECT_EQ(attemptsPercent(0, 12), 0);
    EXPECT_EQ(attemptsPercent(7, 12), 58);
    EXPECT_EQ(attemptsPercent(11, 12), 92);
    EXPECT_EQ(attemptsPercent(1, 12), 8);
    EXPECT_EQ(attemptsPercent(1, 8), 13); // 12.5 rounds up
    EXPECT_EQ(attemptsPercent(13, 15), 87);
}

TEST(WordRules, TranslationsMatchIgnoringCaseWithAccents) {
    const std::array<std::string, 5> meanings{"été", "Sommer", "", "", ""};
    EXPECT_TRUE(translationMatches("ÉTÉ", meanings));
    EXPECT_TRUE(translationMatches("sommer", meanings));
    EXPECT_FALSE(translationMatches("ete", meanings));
    EXPECT_FALSE(translationMatches("", meanings));
    EXPECT_FALSE(translationMatches("", {"", "", "", "", ""}));
    EXPECT_FALSE(translationMatches(" Sommer", meanings));
}

} // namespace
} // namespace vox::wordhunt
