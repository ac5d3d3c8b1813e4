/*
 * Applies the rules for guessing one word and puts its state into words, without touching the
 * window. startWord prepares the word, guessLetter changes it and the score together, and the two
 * text functions only read them. The caller owns both objects and keeps the score across words.
 */
#include "guess.h"

namespace vox::wordhunt {

WordInPlay startWord(std::string_view lessonWord, Score& score) {
    // The points are credited at the start, before a letter is guessed: a word of size 7 adds 70.
    score.points += 10 * static_cast<int>(lessonWord.size());
    WordInPlay word;
    word.lessonWord = lessonWord;
    // Letters are looked up in this copy with folded accents, while lessonWord supplies the
    // original spelling when a place is uncovered.
    word.matchWord = FoldAccents(lessonWord);
    word.mask = initialMask(lessonWord);
    return word;
}

Guess guessLetter(WordInPlay& word, Score& score, int letter) {
    if (letter < 1 || letter > choosableLetters) return Guess::AlreadyTried;
    bool& tried = word.tried[static_cast<std::size_t>(letter)];
    if (tried) return Guess::AlreadyTried;
    // Marked before the lookup, so a miss counts as tried as well and cannot be charged twice.
    tried = true;
    const char c = letterOf(letter);
    if (letterOccurs(word.matchWord, c)) {
        RevealLetter(word.mask, word.matchWord, word.lessonWord, c);
        return wordComplete(word.mask, word.lessonWord) ? Guess::RoundWon : Guess::Hit;
    }
    return chargeWrongLetter(score) ? Guess::Miss : Guess::RoundLost;
}

// For three places with just the middle one open it starts "Ratewort mit 3 Zeichen: Lücke, a,
// Lücke", then adds the chosen letters, if there are some, and the attempts left.
std::string describeField(const WordInPlay& word, const Score& score) {
    if (word.mask.empty()) return "Kein Ratewort";
    std::string text = "Ratewort mit " + std::to_string(word.mask.size()) + " Zeichen:";
    for (std::size_t i = 0; i < word.mask.size(); ++i) {
        text += i == 0 ? " " : ", ";
        if (word.mask[i] == coveredPlace)
            text += "Lücke";
        else
            text += word.mask[i];
    }
    std::string chosen;
    for (int n = 1; n <= choosableLetters; ++n)
        if (word.tried[static_cast<std::size_t>(n)])
            chosen += (chosen.empty() ? "" : ", ") + std::string(1, letterOf(n));
    if (!chosen.empty()) text += ". Gewählt: " + chosen;
    text += ". Noch " + std::to_string(score.attemptsLeft) +
            (score.attemptsLeft == 1 ? " Versuch." : " Versuche.");
    return text;
}

std::string guessVerdict(Guess guess, int letter, const WordInPlay& word, const Score& score) {
    const std::string shown(1, letterOf(letter));
    switch (guess) {
    case Guess::Hit:
        return "Richtig: " + shown + " kommt vor. " + describeField(word, score);
    case Guess::Miss:
        return "Falsch: " + shown + " kommt nicht vor. " + describeField(word, score);
    case Guess::AlreadyTried:
    case Guess::RoundWon:
    case Guess::RoundLost:
        break;
    }
    // Other results give an empty text; GuessLetter asks for a verdict only after a hit or a miss.
    return {};
}

} // namespace vox::wordhunt
