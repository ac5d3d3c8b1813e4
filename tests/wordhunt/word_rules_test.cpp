// The word rules: which words are played, letters and their pictures, uncovering,
// points and attempts, the translation check.
#include "wordhunt/word_rules.h"

#include <gtest/gtest.h>

namespace vox::wordhunt {
namespace {

// Length and characters are judged separately: "Kö" is short enough but fails on its umlaut. Small
// accented letters are accepted, the accented capital É is not. The empty word passes because it
// has no character that could break a rule, so callers that need a real word must check for that
// themselves.
TEST(WordRules, OnlyWordsOfTheGamesCharacterSetArePlayed) {
    struct Case {
        const char* name;
        std::string_view word;
        bool played;
    } cases[] = {
        {"ß", "Straße", true},
        {"accent", "café", true},
        {"cedilla", "garçon", true},
        {"18 letters", "ABCDEFGHIJKLMNOPQR", true},
        {"19 letters", "ABCDEFGHIJKLMNOPQRS", false},
        {"umlaut", "Häuser", false},
        {"hyphen", "Fußball-Spiel", false},
        {"blank", "New York", false},
        {"accented capital", "Élan", false},
        {"short word with an umlaut", "Kö", false},
        {"digits", "B52", false},
        {"tilde", "señor", false},
        {"diaeresis", "naïve", false},
        {"empty word", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playableWord(c.word), c.played) << c.name;
}

// Folding replaces one character by one character, so a position in the folded word is the same
// position in the lesson word; uncovering relies on that. Umlauts and ß are letters of their own
// and pass through unchanged, as do plain letters in either case.
TEST(WordRules, AccentsFoldToPlainCapitals) {
    EXPECT_EQ(FoldAccents("café"), "cafE");
    EXPECT_EQ(FoldAccents("àáâçèéêìíîòóôùúû"), "AAACEEEIIIOOOUUU");
    EXPECT_EQ(FoldAccents("ÉtÀ"), "EtA");
    EXPECT_EQ(FoldAccents("Straßeäöü"), "Straßeäöü");
}

// Numbers 1 to 26 are the plain letters, 27 to 29 are ä, ü and ö in that order, 30 is ß, and 31 to
// 46 are the accented letters. Capital and small forms share a number. Whatever is not in the
// alphabet gets 0, whose picture is the bar for a covered place.
TEST(WordRules, LettersNameTheirPictures) {
    struct Case {
        const char* name;
        char c;
        int number;
        std::string_view picture;
    } cases[] = {
        {"first letter", 'a', 1, "A"},
        {"last plain letter, capital", 'Z', 26, "Z"},
        {"first umlaut", '\xE4' /* ä */, 27, "AE"},
        {"umlaut, capital", '\xDC' /* Ü */, 28, "UE"},
        {"last umlaut", '\xF6' /* ö */, 29, "OE"},
        {"ß", '\xDF' /* ß */, 30, "SZ"},
        {"first accented letter", '\xE1' /* á */, 31, "A1"},
        {"cedilla, capital", '\xC7' /* Ç */, 34, "C1"},
        {"acute", '\xE9' /* é */, 35, "E1"},
        {"grave, capital", '\xC8' /* È */, 36, "E2"},
        {"circumflex", '\xEE' /* î */, 40, "I3"},
        {"last accented letter", '\xFB' /* û */, 46, "U3"},
        {"full stop", '.', 0, "STRICH"},
        {"hyphen", '-', 0, "STRICH"},
        {"letter not in the game", '\xF1' /* ñ */, 0, "STRICH"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterNumber(c.c), c.number) << c.name;
        EXPECT_EQ(letterPicture(c.number), c.picture) << c.name;
    }
    EXPECT_EQ(letterOf(1), 'a');
    EXPECT_EQ(letterOf(30), '\xDF' /* ß */);
    EXPECT_EQ(alphabet().size(), 46u);
}

TEST(WordRules, ALetterUncoversEveryPlaceAfterTheFirst) {
    const std::string lessonWord = "café", match = FoldAccents(lessonWord);
    std::string mask = initialMask(lessonWord);
    EXPECT_EQ(mask, "c...");
    EXPECT_TRUE(letterOccurs(match, 'e'));
    // The place is found in the folded word but the character is taken from the lesson word: e
    // matches the E at index 3 of "cafE" and uncovers é.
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
    // The letter matches both the capital at index 0, which is already shown, and the a at index
    // 3. The two n stay covered, so the word is not complete.
    RevealLetter(anna, "Anna", "Anna", 'a');
    EXPECT_EQ(anna, "A..a");
    EXPECT_FALSE(wordComplete(anna, "Anna"));
    EXPECT_FALSE(letterOccurs("Straße", '\xE4' /* ä */));
    EXPECT_TRUE(letterOccurs("Straße", '\xDF' /* ß */));
    EXPECT_EQ(initialMask(""), "");
}

// With no attempt left nothing is charged and the round ends. Otherwise an attempt is taken first,
// and only then are the points looked at: at zero or below the round ends without a deduction,
// else five are taken and play goes on. That is why {3, 1} may go on with -4 points and is stopped
// only by the next wrong letter.
TEST(WordRules, WrongLettersCostAttemptsAndPoints) {
    struct Case {
        const char* name;
        Score before;
        bool goesOn;
        Score after;
    } cases[] = {
        {"an attempt and five points", {12, 60}, true, {11, 55}},
        {"the last attempt", {1, 5}, true, {0, 0}},
        {"no attempt left", {0, 100}, false, {0, 100}},
        {"points below zero", {5, 3}, true, {4, -2}},
        {"no points left, even with attempts", {4, -2}, false, {3, -2}},
        {"zero points", {7, 0}, false, {6, 0}},
        {"a single point", {3, 1}, true, {2, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Score s = c.before;
        EXPECT_EQ(chargeWrongLetter(s), c.goesOn);
        EXPECT_EQ(s.attemptsLeft, c.after.attemptsLeft);
        EXPECT_EQ(s.points, c.after.points);
    }
}

// The result is rounded to the nearest whole number, not cut off: 11 of 12 is 91.67 and gives 92,
// while 7 of 12 is 58.33 and gives 58.
TEST(WordRules, TheBarShowsTheAttemptsLeftInPerCent) {
    EXPECT_EQ(attemptsPercent(12, 12), 100);
    EXPECT_EQ(attemptsPercent(0, 12), 0);
    EXPECT_EQ(attemptsPercent(7, 12), 58);
    EXPECT_EQ(attemptsPercent(11, 12), 92);
    EXPECT_EQ(attemptsPercent(1, 12), 8);
    EXPECT_EQ(attemptsPercent(1, 8), 13); // 12.5 rounds up
    EXPECT_EQ(attemptsPercent(13, 15), 87);
}

// Unlike the guessing of letters, this check keeps accents significant: "ÉTÉ" equals "été" but
// "ete" does not. Blanks are not trimmed.
TEST(WordRules, TranslationsMatchIgnoringCaseWithAccents) {
    const std::array<std::string, 5> meanings{"été", "Sommer", "", "", ""};
    EXPECT_TRUE(translationMatches("ÉTÉ", meanings));
    EXPECT_TRUE(translationMatches("sommer", meanings));
    EXPECT_FALSE(translationMatches("ete", meanings));
    // The unused meanings are empty strings, so an empty answer has to be refused explicitly or it
    // would match one of them.
    EXPECT_FALSE(translationMatches("", meanings));
    EXPECT_FALSE(translationMatches("", {"", "", "", "", ""}));
    EXPECT_FALSE(translationMatches(" Sommer", meanings));
}

} // namespace
} // namespace vox::wordhunt
