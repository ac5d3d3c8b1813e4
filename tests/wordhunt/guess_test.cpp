// A guessed letter as a rule: hit, miss, already tried, the round won or lost, with
// the mask and score it leaves.
#include "wordhunt/guess.h"

#include <gtest/gtest.h>
#include <vector>

namespace vox::wordhunt {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Guess and outside the unnamed one. The enumerator's value indexes the table, so the names
// must keep the enum's order, and a new enumerator needs a name here.
void PrintTo(Guess g, std::ostream* out) {
    constexpr const char* names[] = {"AlreadyTried", "Hit", "Miss", "RoundWon", "RoundLost"};
    *out << names[static_cast<int>(g)];
}

namespace {

// The points are added to what the score already holds: 25 + 4 × 10 = 65 for "café", with the
// attempts untouched. An empty word has no first letter to show and adds nothing, so the score
// stays at 65.
TEST(Guess, ANewWordShowsItsFirstLetterAndIsWorthTenPointsALetter) {
    Score score{12, 25};
    const WordInPlay word = startWord("café", score);
    EXPECT_EQ(word.mask, "c...");
    EXPECT_EQ(word.matchWord, "cafE");
    EXPECT_EQ(word.lessonWord, "café");
    EXPECT_EQ(score.points, 65);
    EXPECT_EQ(score.attemptsLeft, 12);
    EXPECT_EQ(startWord("", score).mask, "");
    EXPECT_EQ(score.points, 65);
}

TEST(Guess, SequencesOfLetters) {
    using enum Guess;
    struct Case {
        const char* what;
        std::string word;
        // "Eis" with -25 therefore starts play at 30 - 25 = 5 points. The miss on x takes them to
        // 0 and the attempts to 11; y then finds no points left, costs one more attempt and loses
        // the round.
        Score start;         // before the word's own points
        std::string letters; // chosen in this order
        std::vector<Guess> outcomes;
        std::string mask;
        Score end;
    };
    const Case cases[] = {
        {"hits complete the word", "Anna", {12, 0}, "an", {Hit, RoundWon}, "Anna", {12, 40}},
        {"first letter: a hit", "Haus", {12, 0}, "h", {Hit}, "H...", {12, 40}},
        {"a miss: attempt and 5 points", "Haus", {12, 0}, "x", {Miss}, "H...", {11, 35}},
        {"again after a miss", "Haus", {12, 0}, "xx", {Miss, AlreadyTried}, "H...", {11, 35}},
        {"again after a hit", "Haus", {12, 0}, "aa", {Hit, AlreadyTried}, "Ha..", {12, 40}},
        {"e uncovers é", "café", {12, 0}, "efa", {Hit, Hit, RoundWon}, "café", {12, 40}},
        {"umlaut is no plain vowel", "Straße", {12, 0}, "äa", {Miss, Hit}, "S..a..", {11, 55}},
        {"sharp s is a letter", "Straße", {12, 0}, "ß", {Hit}, "S...ß.", {12, 60}},
        {"last attempt gone", "Haus", {1, 0}, "xy", {Miss, RoundLost}, "H...", {0, 35}},
        {"points run out", "Eis", {12, -25}, "xy", {Miss, RoundLost}, "E..", {10, 0}},
        {"no points, attempts left", "Ei", {12, -20}, "x", {RoundLost}, "E.", {11, 0}},
    };
    for (const Case& c : cases) {
        Score score = c.start;
        WordInPlay word = startWord(c.word, score);
        std::vector<Guess> outcomes;
        // Each char is one guess, which works because ä and ß are single bytes in the game's
        // character set.
        for (char letter : c.letters)
            outcomes.push_back(guessLetter(word, score, letterNumber(letter)));
        EXPECT_EQ(outcomes, c.outcomes) << c.what;
        EXPECT_EQ(word.mask, c.mask) << c.what;
        EXPECT_EQ(score.attemptsLeft, c.end.attemptsLeft) << c.what;
        EXPECT_EQ(score.points, c.end.points) << c.what;
    }
}

TEST(Guess, OnlyTheThirtyLettersOnTheButtonsCanBeChosen) {
    Score score{12, 0};
    WordInPlay word = startWord("Haus", score);
    // The buttons cover the numbers 1 to 30. Numbers outside that range, among them é with 35, are
    // answered like a repeated letter, so they cost nothing.
    for (int letter : {0, -1, choosableLetters + 1, letterNumber('\xE9' /* é */)})
        EXPECT_EQ(guessLetter(word, score, letter), Guess::AlreadyTried) << letter;
    EXPECT_EQ(score.attemptsLeft, 12);
    EXPECT_EQ(guessLetter(word, score, choosableLetters), Guess::Miss); // sharp s
}

TEST(Guess, TheFieldInWords) {
    Score score{2, 0};
    WordInPlay word = startWord("Haus", score);
    EXPECT_EQ(describeField(word, score),
              "Ratewort mit 4 Zeichen: H, Lücke, Lücke, Lücke. Noch 2 Versuche.");
    guessLetter(word, score, letterNumber('s'));
    // The s was a hit and cost nothing; this miss takes the second-last attempt, which brings out
    // the singular "Versuch".
    guessLetter(word, score, letterNumber('x'));
    EXPECT_EQ(describeField(word, score),
              "Ratewort mit 4 Zeichen: H, Lücke, Lücke, s. Gewählt: s, x. Noch 1 Versuch.");
    EXPECT_EQ(describeField(WordInPlay{}, score), "Kein Ratewort");
}

TEST(Guess, OnlyHitsAndMissesAreAnnouncedWithTheirLetter) {
    Score score{3, 50};
    WordInPlay word = startWord("Haus", score);
    // guessVerdict only words an outcome it is handed and makes no guess, so one field text serves
    // both verdicts, and the same letter can be reported as right and as wrong.
    const std::string field = describeField(word, score);
    const int a = letterNumber('a');
    EXPECT_EQ(guessVerdict(Guess::Hit, a, word, score), "Richtig: a kommt vor. " + field);
    EXPECT_EQ(guessVerdict(Guess::Miss, a, word, score), "Falsch: a kommt nicht vor. " + field);
    for (Guess told : {Guess::AlreadyTried, Guess::RoundWon, Guess::RoundLost})
        EXPECT_EQ(guessVerdict(told, a, word, score), "");
}

} // namespace
} // namespace vox::wordhunt
