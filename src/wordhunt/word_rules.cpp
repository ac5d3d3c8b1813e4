/*
 * Numbers the letters and applies the rules of a round to plain strings and a Score that the
 * caller owns. The lesson's word, its folded form and the mask have the same length, because
 * folding and uncovering replace single bytes; index i therefore means the same place in all
 * three. Matching looks at the folded form, while the characters shown come from the lesson's
 * word.
 */
#include "word_rules.h"

#include "core/text.h"

namespace vox::wordhunt {
namespace {

// abcdefghijklmnopqrstuvwxyzäüößáàâçéèêíìîóòôúùû in Windows-1252, written as bytes so that
// every compiler reads the same letters.
constexpr std::string_view letters =
    "abcdefghijklmnopqrstuvwxyz"
    "\xE4\xFC\xF6\xDF\xE1\xE0\xE2\xE7\xE9\xE8\xEA\xED\xEC\xEE\xF3\xF2\xF4\xFA\xF9\xFB";
static_assert(letters.size() == alphabetLetters);

// Index 0 is the picture for no letter, so letter n stands at index n here but at n - 1 in
// letters. Both tables must keep the same order.
constexpr std::string_view pictures[] = {
    "STRICH", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",
    "L",      "M",  "N",  "O",  "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",
    "X",      "Y",  "Z",  "AE", "UE", "OE", "SZ", "A1", "A2", "A3", "C1", "E1",
    "E2",     "E3", "I1", "I2", "I3", "O1", "O2", "O3", "U1", "U2", "U3"};
static_assert(std::size(pictures) == alphabetLetters + 1);

// The accented letters a played word may hold besides A-Z, a-z and sharp s.
// àáâçèéêìíîòóôùúû
constexpr std::string_view accented =
    "\xE0\xE1\xE2\xE7\xE8\xE9\xEA\xEC\xED\xEE\xF2\xF3\xF4\xF9\xFA\xFB";

char upperAsciiLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Upper-casing first lets é and É share one case. A character without an accent to fold comes back
// unchanged, in its own case.
char folded(char c) {
    switch (UpperLetter(c)) {
    case '\xC1' /* Á */:
    case '\xC0' /* À */:
    case '\xC2' /* Â */:
        return 'A';
    case '\xC9' /* É */:
    case '\xC8' /* È */:
    case '\xCA' /* Ê */:
        return 'E';
    case '\xCD' /* Í */:
    case '\xCC' /* Ì */:
    case '\xCE' /* Î */:
        return 'I';
    case '\xD3' /* Ó */:
    case '\xD2' /* Ò */:
    case '\xD4' /* Ô */:
        return 'O';
    case '\xDA' /* Ú */:
    case '\xD9' /* Ù */:
    case '\xDB' /* Û */:
        return 'U';
    case '\xC7' /* Ç */:
        return 'C';
    default:
        return c;
    }
}

} // namespace

std::string_view alphabet() {
    return letters;
}

char letterOf(int number) {
    return number >= 1 && number <= alphabetLetters ? letters[static_cast<std::size_t>(number - 1)]
                                                    : '\0';
}

int letterNumber(char c) {
    const std::string upper = UpperText(std::string_view(&c, 1));
    // 'c' and 'C' are both found at position 2 and give number 3.
    const std::size_t at = UpperText(letters).find(upper[0]);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string_view letterPicture(int number) {
    return number >= 0 && number <= alphabetLetters ? pictures[number] : pictures[0];
}

// An empty word passes, since no character fails the test. Umlauts are in neither set, so a word
// with one is refused.
bool playableWord(std::string_view word) {
    if (word.size() > longestWord) return false;
    for (char c : word) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\xDF' /* ß */;
        if (!plain && accented.find(c) == std::string_view::npos) return false;
    }
    return true;
}

std::string FoldAccents(std::string_view word) {
    std::string out(word);
    for (char& c : out)
        c = folded(c);
    return out;
}

std::string initialMask(std::string_view word) {
    std::string mask(word.size(), coveredPlace);
    if (!mask.empty()) mask[0] = word[0];
    return mask;
}

// The first place counts too: 'h' occurs in "haus" although it uncovers nothing there.
bool letterOccurs(std::string_view matchWord, char letter) {
    const std::string wanted = UpperText(std::string_view(&letter, 1));
    return UpperText(matchWord).find(wanted[0]) != std::string::npos;
}

void RevealLetter(std::string& mask, std::string_view matchWord, std::string_view lessonWord,
                  char letter) {
    // Place 0 is shown from the start. For "café", folded to "cafE", the letter 'e' matches at i =
    // 3 and the mask receives 'é'.
    for (std::size_t i = 1; i < matchWord.size() && i < mask.size() && i < lessonWord.size(); ++i)
        if (upperAsciiLetter(matchWord[i]) == upperAsciiLetter(letter)) mask[i] = lessonWord[i];
}

bool wordComplete(std::string_view mask, std::string_view lessonWord) {
    return UpperText(mask) == UpperText(lessonWord);
}

// The checks come before each deduction, so a charge that uses up the last attempt still returns
// true: 1 attempt and 10 points become 0 and 5, and the next wrong letter returns false. With no
// points left the attempt is still taken.
bool chargeWrongLetter(Score& score) {
    if (score.attemptsLeft <= 0) return false;
    --score.attemptsLeft;
    if (score.points <= 0) return false;
    score.points -= 5;
    return true;
}

int attemptsPercent(int attemptsLeft, int attempts) {
    if (attempts <= 0) return 0;
    // Adding half the divisor rounds to the nearest: 2 of 3 attempts give (400 + 3) / 6 = 67.
    return (attemptsLeft * 200 + attempts) / (2 * attempts);
}

bool translationMatches(std::string_view answer, const std::array<std::string, 5>& meanings) {
    // Absent meanings are empty strings, so an empty answer must not get as far as the comparison.
    if (answer.empty()) return false;
    const std::string wanted = UpperText(answer);
    for (const std::string& meaning : meanings)
        if (!meaning.empty() && UpperText(meaning) == wanted) return true;
    return false;
}

} // namespace vox::wordhunt
