#include "guess.h"

namespace vox::wordhunt {

WordInPlay startWord(std::string_view lessonWord, Score& score) {
    score.points += 10 * static_cast<int>(lessonWord.size());
    WordInPlay word;
    word.lessonWord = lessonWord;
    word.matchWord = FoldAccents(lessonWord);
    word.mask = initialMask(lessonWord);
    return word;
}

Guess guessLetter(WordInPlay& word, Score& score, int letter) {
    if (letter < 1 || letter > choosableLetters) return Guess::AlreadyTried;
    bool& tried = word.tried[static_cast<std::size_t>(letter)];
    if (tried) return Guess::AlreadyTried;
    tried = true;
    const char c = letterOf(letter);
    if (letterOccurs(word.matchWord, c)) {
        RevealLetter(word.mask, word.matchWord, word.lessonWord, c);
        return wordComplete(word.mask, word.lessonWord) ? Guess::RoundWon : Guess::Hit;
    }
    return chargeWrongLetter(score) ? Guess::Miss : Guess::RoundLost;
}

} // namespace vox::wordhunt
