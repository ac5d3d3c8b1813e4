#pragma once
// One guessed letter of the word in play, as a rule: what it uncovers, what it costs
// and whether it ends the round. The window shows the outcome.

#include "word_rules.h"

#include <array>
#include <string>
#include <string_view>

namespace vox::wordhunt {

// The word being guessed.
struct WordInPlay {
    std::string lessonWord;                         // as the lesson holds it
    std::string matchWord;                          // accents folded, as letters are matched
    std::string mask;                               // what the player sees
    std::array<bool, choosableLetters + 1> tried{}; // letters 1..30 chosen for it
};

// A new word: its first letter shown. It is worth 10 points a letter, added at once.
WordInPlay startWord(std::string_view lessonWord, Score& score);

enum class Guess {
    AlreadyTried, // chosen before for this word (or no letter to choose): nothing happens
    Hit,          // the letter occurs; the word is not complete yet
    Miss,         // it does not; an attempt and 5 points are gone
    RoundWon,     // the letter completed the word
    RoundLost,    // a miss with no attempt or no points left
};

// Letter number 1..30 chosen for the word.
Guess guessLetter(WordInPlay& word, Score& score, int letter);

// The painted field in words, for screen readers: the word with its covered places, the
// letters chosen so far and the attempts left.
std::string describeField(const WordInPlay& word, const Score& score);

// What a hit or a miss of letter number 1..30 says to a screen reader, which hears no
// sound difference and sees no picture: the verdict, then the field. Empty for the other
// outcomes, which a message tells.
std::string guessVerdict(Guess guess, int letter, const WordInPlay& word, const Score& score);

} // namespace vox::wordhunt
