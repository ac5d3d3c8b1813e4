/*
 * Draws a word in nested random steps: a lesson file, a record in it, a side of the record, then
 * one meaning. PickWord drives the search, loading one file at a time into the caller's lesson.
 * TakeWordFromRecord judges a single record, and an empty string from it keeps the search going.
 */
#include "word_pick.h"

#include "shared/directory_list.h"
#include "shared/lesson_io.h"
#include "word_rules.h"

#include <algorithm>

namespace vox::wordhunt {
namespace {

const std::array<std::string, 5>& sideOf(const LessonRecord& r, int side) {
    return side == 0 ? r.side1 : r.side2;
}

} // namespace

ClockSeededRandom::ClockSeededRandom(const Clock& clock) {
    const LocalTime t = clock.now();
    std::seed_seq seed{t.year, t.month, t.day, t.hour, t.minute, t.second, t.hundredths};
    engine_.seed(seed);
}

int ClockSeededRandom::below(int n) {
    // The distribution needs an upper bound of at least 0; n = 1 gives 0 without using up a draw.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::string TakeWordFromRecord(const LessonRecord& record, int language, GameRandom& random,
                               PickedWord& picked) {
    int side = 0;
    if (language == 0) {
        // Draws 3 and 4 of 0..4 take side 2, so side 1 comes up three times in five.
        side = random.below(5) > 2 ? 1 : 0;
    } else if (record.language1 == language) {
        side = 0;
    } else if (record.language2 == language) {
        side = 1;
    } else {
        return {}; // neither side is in the game's language
    }
    const std::array<std::string, 5>& meanings = sideOf(record, side);
    // Counting stops at the first empty meaning, so one behind a gap is not drawn.
    int present = 0;
    while (present < 5 && !meanings[static_cast<std::size_t>(present)].empty())
        ++present;
    if (present == 0) return {};
    const int chosen = present == 1 ? 0 : random.below(present);
    std::string word = meanings[static_cast<std::size_t>(chosen)];

    // Set before the word is judged, so a refused record leaves its values here until a later one
    // overwrites them.
    picked.wordSide = side;
    picked.wordLanguage = side == 0 ? record.language1 : record.language2;
    picked.translationLanguage = side == 0 ? record.language2 : record.language1;
    if (!playableWord(word)) return {};
    return word;
}

bool PickWord(ui::Ui& ui, Lesson& lesson, int language, GameRandom& random, PickedWord& picked) {
    const std::vector<std::string> files = listFiles("*.vwd", true);
    if (files.empty()) return false;
    std::string word;
    const int tries = 3 * static_cast<int>(files.size());
    for (int attempt = 0; attempt < tries && word.empty(); ++attempt) {
        InitRecords(lesson, nullptr, false, false);
        lesson.currentFileName =
            files[static_cast<std::size_t>(random.below(static_cast<int>(files.size())))];
        LoadLesson(ui, lesson);
        const int count = lesson.recordCount;
        if (count == 0 || (lesson.record(1).language1 > 7 && lesson.record(1).language2 > 7)) {
            FreeRecords(lesson);
            continue;
        }
        int chosen = 1;
        // Seven records allow three draws; a single record still gets one.
        for (int n = 0; n < std::max(1, count / 2) && word.empty(); ++n) {
            chosen = random.below(count) + 1;
            word = TakeWordFromRecord(lesson.record(chosen), language, random, picked);
        }
        // The inner loop stops at the first word found, so chosen is still its record. The
        // meanings are copied before the records are freed.
        const LessonRecord& r = lesson.record(chosen);
        for (std::size_t k = 0; k < 5; ++k) {
            picked.meanings[k] = r.side1[k];
            picked.meanings[k + 5] = r.side2[k];
        }
        FreeRecords(lesson);
    }
    picked.word = word;
    return !word.empty();
}

} // namespace vox::wordhunt
