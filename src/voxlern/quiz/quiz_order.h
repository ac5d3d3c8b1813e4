#pragma once
// The order and sides of a quiz's records and the suggestion sets: exchanging the
// sides, shuffling, moving the records not known to the front, drawing the
// suggested answers. Every random step re-seeds the generator from the clock.

#include "core/clock.h"
#include "core/lesson.h"
#include "core/quiz_random.h"

#include <array>
#include <vector>

namespace vox::hub {

// What the quiz notes of a slot while it turns and reorders the lesson's records.
// The notes move with their record and are never saved.
struct SlotNotes {
    bool sidesSwapped = false; // the quiz exchanged the record's sides
    int loadedAt = 0;          // its slot before the quiz reordered the records
};

// The lesson as the quiz asks it: the records, the quiz's notes beside them and the
// shown slot.
struct QuizDeck {
    explicit QuizDeck(Lesson& l) : lesson(l) {}
    Lesson& lesson;
    std::array<SlotNotes, maxRecords + 1> notes{}; // slot 0 unused
    int current = 1;

    LessonRecord& shown() { return lesson.record(current); }
    const LessonRecord& shown() const { return lesson.record(current); }
    bool shownSwapped() const { return notes[static_cast<std::size_t>(current)].sidesSwapped; }
    SlotNotes& note(int slot) { return notes[static_cast<std::size_t>(slot)]; }
    // Exchanges two slots' records together with their notes.
    void swapSlots(int a, int b);
};

// Swaps side1[k] and side2[k] for the first `fields` texts and the two language codes.
void exchangeSides(LessonRecord& record, int fields);
// Every exchanged record of slots 1..last back to its sides, its note cleared.
void exchangeBack(QuizDeck& deck, int last, int fields);
// Direction 2 exchanges every record, 3 each with a draw from {1, 2} (1 exchanges).
void exchangeForDirection(QuizDeck& deck, int direction, int fields, QuizRandom& random,
                          const Clock& clock);
// recordCount div 2 exchanges of whole records at two different drawn places.
void shuffleRecords(QuizDeck& deck, QuizRandom& random, const Clock& clock);
// The selected records move to the front in their order; recordCount becomes their
// number. The others stay behind it, so the whole lesson can still be saved.
void compactUnknown(QuizDeck& deck);
int countSelected(const Lesson& lesson);
// Notes each record's slot, so that restoreOrder can put it back there.
void rememberOrder(QuizDeck& deck);
// Slots 1..last in the order rememberOrder found them: the lesson is the teacher's, its
// order is saved as it was loaded.
void restoreOrder(QuizDeck& deck, int last);

// A record to offer beside the shown one: never the shown record or an excluded
// one, preferably one of the same kind (verb or not); after more than
// recordCount div 2 draws any other record is taken. 0 when there is none at all.
int PickDistractor(const Lesson& lesson, int shown, const std::vector<int>& excluded,
                   QuizRandom& random, const Clock& clock);

struct SuggestionSet {
    std::array<LessonRecord, 5> suggestions; // [0] is suggestion 1
    int correctOption = 1;                   // 1-based
    int optionCount = 0;                     // options that show a text
};

// Five records drawn as distractors, the shown one put at a drawn position.
SuggestionSet vocabularySuggestions(const Lesson& lesson, int shown, QuizRandom& random,
                                    const Clock& clock);
// The shown record's leading filled alternatives (at most four), mixed by two drawn
// exchanges; the right one is side2[1] of the record.
SuggestionSet multipleChoiceSuggestions(const LessonRecord& shown, QuizRandom& random,
                                        const Clock& clock);
// The text of an option: side2[1] of a vocabulary suggestion, the alternative at
// that position of the multiple-choice copy.
const std::string& optionText(const SuggestionSet& set, int position, bool vocabulary);

} // namespace vox::hub
