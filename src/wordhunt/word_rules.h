#pragma once
// The word rules of the game as pure functions: the alphabet and its letter pictures,
// which words may be played, folding accents, uncovering letters, points and
// attempts, and the translation check.

#include <array>
#include <string>
#include <string_view>

namespace vox::wordhunt {

// Letters 1..30 (a..z, the three umlauts and sharp s) can be chosen; 31..46 are the
// accented letters that only appear when uncovered.
inline constexpr int choosableLetters = 30;
inline constexpr int alphabetLetters = 46;
inline constexpr std::size_t longestWord = 18;

// The game's alphabet, 46 Windows-1252 bytes.
std::string_view alphabet();
// The lower-case letter of number 1..46.
char letterOf(int number);
// The number of a character: its position in the alphabet after upper-casing both;
// 0 for any other character (the '.' of a covered place too).
int letterNumber(char c);
// The picture of a letter number: "STRICH" for 0, "A".."Z", "AE", "UE", "OE", "SZ",
// "A1".."U3".
std::string_view letterPicture(int number);

// Whether a word of a lesson can be played: at most 18 characters, all of them from
// A-Z, a-z, sharp s and the lower-case accented letters the game draws.
bool playableWord(std::string_view word);

// The word as letters are matched against it: accented letters become their plain
// capitals ("café" -> "cafE").
std::string FoldAccents(std::string_view word);

// What the player sees at first: the first letter, then coveredPlace per covered place.
inline constexpr char coveredPlace = '.';
std::string initialMask(std::string_view word);

// Whether the letter occurs anywhere in the folded word (case ignored).
bool letterOccurs(std::string_view matchWord, char letter);
// Uncovers every place from the second on where the folded word holds the letter,
// with the character of the lesson's word.
void RevealLetter(std::string& mask, std::string_view matchWord, std::string_view lessonWord,
                  char letter);
// Whether nothing is covered any more.
bool wordComplete(std::string_view mask, std::string_view lessonWord);

// Points and attempts of one game.
struct Score {
    int attemptsLeft = 0;
    int points = 0;
};
// A wrong letter costs an attempt and 5 points; false when the round is lost
// instead (no attempt left, or no points left).
bool chargeWrongLetter(Score& score);
// The attempts left in per cent of the attempts of a game, rounded.
int attemptsPercent(int attemptsLeft, int attempts);

// Whether a translation matches one of the meanings of the other side: not empty,
// equal after upper-casing both, accented letters included.
bool translationMatches(std::string_view answer, const std::array<std::string, 5>& meanings);

} // namespace vox::wordhunt
