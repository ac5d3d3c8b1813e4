/*
 * Turns and reorders a lesson's records in place while a quiz runs, and builds the sets of
 * suggested answers from them. Slots count from 1, and the notes of a slot travel with its record,
 * so the undo steps work wherever a record has ended up. rememberOrder has to run before the first
 * shuffle or compaction, because restoreOrder sorts by the slots it noted; exchangeForDirection
 * marks what it turns and exchangeBack reads that mark. The suggestion functions leave the lesson
 * alone and copy records into a SuggestionSet.
 */
#include "voxlern/quiz/quiz_order.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vox::hub {

void QuizDeck::swapSlots(int a, int b) {
    std::swap(lesson.record(a), lesson.record(b));
    std::swap(note(a), note(b));
}

// The exchange is its own inverse: a second call with the same field count restores the record,
// while another count would leave some texts on the wrong side. With fields = 2 only the texts at
// index 0 and 1 change places, and those at 2 to 4 stay.
void exchangeSides(LessonRecord& record, int fields) {
    for (int k = 0; k < fields && k < 5; ++k)
        std::swap(record.side1[static_cast<std::size_t>(k)],
                  record.side2[static_cast<std::size_t>(k)]);
    std::swap(record.language1, record.language2);
}

void exchangeBack(QuizDeck& deck, int last, int fields) {
    for (int i = 1; i <= last && i <= maxRecords; ++i) {
        // Records that were not turned must be skipped, since exchanging them here would turn
        // them. Clearing the note makes a second call do nothing.
        if (!deck.note(i).sidesSwapped) continue;
        exchangeSides(deck.lesson.record(i), fields);
        deck.note(i).sidesSwapped = false;
    }
}

void exchangeForDirection(QuizDeck& deck, int direction, int fields, QuizRandom& random,
                          const Clock& clock) {
    random.seed(clock.now());
    for (int i = 1; i <= deck.lesson.recordCount; ++i) {
        // Direction 2 turns a record without a draw, direction 3 draws once per record, and any
        // other value leaves all records as they are.
        if (direction == 2 || (direction == 3 && random.from1(2) == 1)) {
            exchangeSides(deck.lesson.record(i), fields);
            deck.note(i).sidesSwapped = true;
        }
    }
}

void shuffleRecords(QuizDeck& deck, QuizRandom& random, const Clock& clock) {
    random.seed(clock.now());
    const int n = deck.lesson.recordCount;
    if (n < 2) return;
    // Seven records give three exchanges. At least two records exist here, so a q different from p
    // can be drawn. One record may take part in several exchanges.
    for (int k = 0; k < n / 2; ++k) {
        int p = random.from1(n);
        int q = 0;
        do {
            q = random.from1(n);
        } while (q == p);
        deck.swapSlots(p, q);
    }
}

void compactUnknown(QuizDeck& deck) {
    Lesson& lesson = deck.lesson;
    int front = 1;
    for (int i = 1; i <= lesson.recordCount; ++i) {
        if (!lesson.record(i).selected) continue;
        // The slots from front to i - 1 hold only unselected records, so the swap fills the first
        // of them and loses nothing. With A B C D and only B and D selected, the result is B D C A
        // and a count of 2; the unselected ones may change their order.
        if (i != front) deck.swapSlots(i, front);
        ++front;
    }
    lesson.recordCount = front - 1;
}

int countSelected(const Lesson& lesson) {
    int n = 0;
    for (int i = 1; i <= lesson.recordCount; ++i)
        n += lesson.record(i).selected ? 1 : 0;
    return n;
}

void rememberOrder(QuizDeck& deck) {
    for (int i = 1; i <= deck.lesson.recordCount && i <= maxRecords; ++i)
        deck.note(i).loadedAt = i;
}

void restoreOrder(QuizDeck& deck, int last) {
    // A last of 0 or less leaves the vectors empty, so nothing moves.
    last = std::clamp(last, 0, maxRecords);
    std::vector<int> from(static_cast<std::size_t>(last));
    std::iota(from.begin(), from.end(), 1);
    // Slot numbers are sorted, not records: notes of 3, 1, 2 in slots 1 to 3 give the order 2, 3,
    // 1. Records with equal notes keep their present order.
    std::stable_sort(from.begin(), from.end(),
                     [&](int a, int b) { return deck.note(a).loadedAt < deck.note(b).loadedAt; });
    // Everything is moved out before anything is written back; direct assignment would overwrite
    // records still waiting to be moved.
    std::vector<LessonRecord> records;
    std::vector<SlotNotes> notes;
    records.reserve(from.size());
    notes.reserve(from.size());
    for (int i : from) {
        records.push_back(std::move(deck.lesson.record(i)));
        notes.push_back(deck.note(i));
    }
    for (int i = 1; i <= last; ++i) {
        deck.lesson.record(i) = std::move(records[static_cast<std::size_t>(i - 1)]);
        deck.note(i) = notes[static_cast<std::size_t>(i - 1)];
    }
}

int PickDistractor(const Lesson& lesson, int shown, const std::vector<int>& excluded,
                   QuizRandom& random, const Clock& clock) {
    random.seed(clock.now());
    const int count = lesson.recordCount;
    auto taken = [&](int r) {
        return r == shown || std::find(excluded.begin(), excluded.end(), r) != excluded.end();
    };
    // Without any record left to offer the draws would never end.
    bool any = false;
    for (int r = 1; r <= count && !any; ++r)
        any = !taken(r);
    if (!any) return 0;
    const bool verb = lesson.record(shown).isVerb;
    for (int draws = 1;; ++draws) {
        int r = random.below(count + 1);
        if (r == 0 || taken(r)) continue;
        // Rejected draws count as well. With 10 records the kind must match up to the fifth draw,
        // and from the sixth on any free record is accepted, so a lesson without a second verb
        // cannot hold up the loop.
        if (lesson.record(r).isVerb == verb || draws > count / 2) return r;
    }
}

SuggestionSet vocabularySuggestions(const Lesson& lesson, int shown, QuizRandom& random,
                                    const Clock& clock) {
    SuggestionSet set;
    std::vector<int> drawn;
    for (std::size_t i = 0; i < set.suggestions.size(); ++i) {
        int r = PickDistractor(lesson, shown, drawn, random, clock);
        // When the lesson runs out of other records, the shown one fills the place, so that
        // record(0) is never copied.
        if (r == 0) r = shown;
        drawn.push_back(r);
        set.suggestions[i] = lesson.record(r);
    }
    random.seed(clock.now());
    set.correctOption = random.from1(5);
    // The shown record replaces whatever was drawn for this position, which leaves four drawn
    // places beside it.
    set.suggestions[static_cast<std::size_t>(set.correctOption - 1)] = lesson.record(shown);
    set.optionCount = 5;
    return set;
}

SuggestionSet multipleChoiceSuggestions(const LessonRecord& shown, QuizRandom& random,
                                        const Clock& clock) {
    SuggestionSet set;
    int n = 0;
    // Counting stops at the first empty text, so filled, filled, empty, filled gives two options.
    while (n < 4 && !shown.side2[static_cast<std::size_t>(n)].empty())
        ++n;
    LessonRecord& copy = set.suggestions[0];
    copy = shown;
    set.correctOption = 1;
    set.optionCount = n;
    random.seed(clock.now());
    if (n == 0) return set;
    for (int k = 0; k < 2; ++k) {
        int p = random.from1(n);
        int q = random.from1(n);
        std::swap(copy.side2[static_cast<std::size_t>(p - 1)],
                  copy.side2[static_cast<std::size_t>(q - 1)]);
        // The position of the right answer follows the exchange. Starting at 1, draws of 1 and 3
        // move it to 3, and then 2 and 3 move it to 2. Equal draws change nothing.
        if (set.correctOption == p)
            set.correctOption = q;
        else if (set.correctOption == q)
            set.correctOption = p;
    }
    return set;
}

const std::string& optionText(const SuggestionSet& set, int position, bool vocabulary) {
    // Positions outside 1 to 5 are pulled to the nearest end. The returned reference points into
    // the set, which must outlive it.
    const std::size_t i = static_cast<std::size_t>(std::clamp(position, 1, 5) - 1);
    return vocabulary ? set.suggestions[i].side2[0] : set.suggestions[0].side2[i];
}

} // namespace vox::hub
