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

// Swaps side1[k] and side2[k] for the first `fields` texts and the two language
// codes, and marks the record as exchanged.
void exchangeSides(LessonRecord& record, int fields);
// Every exchanged record of slots 1..last back to its sides, its mark cleared.
void exchangeBack(Lesson& lesson, int last, int fields);
// Direction 2 exchanges every record, 3 each with a draw from {1, 2} (1 exchanges).
void exchangeForDirection(Lesson& lesson, int direction, int fields, QuizRandom& random,
                          const Clock& clock);
// recordCount div 2 exchanges of whole records at two different drawn places.
void shuffleRecords(Lesson& lesson, QuizRandom& random, const Clock& clock);
// The selected records move to the front in their order; recordCount becomes their
// number. The others stay behind it, so the whole lesson can still be saved.
void compactUnknown(Lesson& lesson);
int countSelected(const Lesson& lesson);
// Notes each record's slot in loadedAt, so that restoreOrder can put it back there.
void rememberOrder(Lesson& lesson);
// Slots 1..last in the order rememberOrder found them: the lesson is the teacher's, its
// order is saved as it was loaded.
void restoreOrder(Lesson& lesson, int last);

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
SuggestionSet vocabularySuggestions(const Lesson& lesson, QuizRandom& random, const Clock& clock);
// The shown record's leading filled alternatives (at most four), mixed by two drawn
// exchanges; the right one is side2[1] of the record.
SuggestionSet multipleChoiceSuggestions(const LessonRecord& shown, QuizRandom& random,
                                        const Clock& clock);
// The text of an option: side2[1] of a vocabulary suggestion, the alternative at
// that position of the multiple-choice copy.
const std::string& optionText(const SuggestionSet& set, int position, bool vocabulary);

} // namespace vox::hub
