#pragma once
// Finding a word to guess: a random lesson of the current directory, a random
// record of it, a random meaning of the record's side in the game's language.

#include "core/clock.h"
#include "core/lesson.h"
#include "platform/ui.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace vox::wordhunt {

// Every random choice of the game; tests inject their own draws.
class GameRandom {
public:
    virtual ~GameRandom() = default;
    // A uniform draw from 0 to n - 1 (n >= 1).
    virtual int below(int n) = 0;
};

// The program's generator, seeded from the clock.
class ClockSeededRandom final : public GameRandom {
public:
    explicit ClockSeededRandom(const Clock& clock);
    int below(int n) override;

private:
    std::mt19937 engine_;
};

// The word found and where it came from.
struct PickedWord {
    std::string word;
    int wordSide = 0; // 0: side 1 of the record, 1: side 2
    std::uint8_t wordLanguage = 1, translationLanguage = 1;
    // Meanings 1..5 are side 1, 6..10 side 2 (index 0..9 here); absent ones empty.
    std::array<std::string, 10> meanings;
};

// The word of one record for the game's language (0 mixed), or "" when the record
// gives none. Sets the side and the two language codes in `picked`.
std::string TakeWordFromRecord(const LessonRecord& record, int language, GameRandom& random,
                               PickedWord& picked);

// Searches the lessons (*.vwd) of the current directory; false when no word was found.
// `lesson` is scratch space; the loader's messages go to `ui`.
bool PickWord(ui::Ui& ui, Lesson& lesson, int language, GameRandom& random, PickedWord& picked);

} // namespace vox::wordhunt
