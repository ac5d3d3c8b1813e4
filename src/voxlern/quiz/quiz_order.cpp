#include "voxlern/quiz/quiz_order.h"

#include <algorithm>
#include <utility>

namespace vox::hub {

void exchangeSides(LessonRecord& record, int fields) {
    for (int k = 0; k < fields && k < 5; ++k)
        std::swap(record.side1[static_cast<std::size_t>(k)],
                  record.side2[static_cast<std::size_t>(k)]);
    std::swap(record.language1, record.language2);
    record.sidesSwapped = true;
}

void exchangeBack(Lesson& lesson, int last, int fields) {
    for (int i = 1; i <= last && i <= maxRecords; ++i) {
        LessonRecord& r = lesson.record(i);
        if (!r.sidesSwapped) continue;
        exchangeSides(r, fields);
        r.sidesSwapped = false;
    }
}

void exchangeForDirection(Lesson& lesson, int direction, int fields, QuizRandom& random,
                          const Clock& clock) {
    random.seed(clock.now());
    for (int i = 1; i <= lesson.recordCount; ++i)
        if (direction == 2 || (direction == 3 && random.from1(2) == 1))
            exchangeSides(lesson.record(i), fields);
}

void shuffleRecords(Lesson& lesson, QuizRandom& random, const Clock& clock) {
    random.seed(clock.now());
    const int n = lesson.recordCount;
    if (n < 2) return;
    for (int k = 0; k < n / 2; ++k) {
        int p = random.from1(n);
        int q = 0;
        do {
            q = random.from1(n);
        } while (q == p);
        std::swap(lesson.record(p), lesson.record(q));
    }
}

void compactUnknown(Lesson& lesson) {
    int front = 1;
    for (int i = 1; i <= lesson.recordCount; ++i) {
        if (!lesson.record(i).selected) continue;
        if (i != front) std::swap(lesson.record(i), lesson.record(front));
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

void rememberOrder(Lesson& lesson) {
    for (int i = 1; i <= lesson.recordCount && i <= maxRecords; ++i)
        lesson.record(i).loadedAt = i;
}

void restoreOrder(Lesson& lesson, int last) {
    auto first = lesson.records.begin() + 1;
    std::stable_sort(
        first, first + std::clamp(last, 0, maxRecords),
        [](const LessonRecord& a, const LessonRecord& b) { return a.loadedAt < b.loadedAt; });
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
        if (lesson.record(r).isVerb == verb || draws > count / 2) return r;
    }
}

SuggestionSet vocabularySuggestions(const Lesson& lesson, QuizRandom& random, const Clock& clock) {
    SuggestionSet set;
    const int shown = lesson.currentRecord;
    std::vector<int> drawn;
    for (std::size_t i = 0; i < set.suggestions.size(); ++i) {
        int r = PickDistractor(lesson, shown, drawn, random, clock);
        if (r == 0) r = shown;
        drawn.push_back(r);
        set.suggestions[i] = lesson.record(r);
    }
    random.seed(clock.now());
    set.correctOption = random.from1(5);
    set.suggestions[static_cast<std::size_t>(set.correctOption - 1)] = lesson.record(shown);
    set.optionCount = 5;
    return set;
}

SuggestionSet multipleChoiceSuggestions(const LessonRecord& shown, QuizRandom& random,
                                        const Clock& clock) {
    SuggestionSet set;
    int n = 0;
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
        if (set.correctOption == p)
            set.correctOption = q;
        else if (set.correctOption == q)
            set.correctOption = p;
    }
    return set;
}

const std::string& optionText(const SuggestionSet& set, int position, bool vocabulary) {
    const std::size_t i = static_cast<std::size_t>(std::clamp(position, 1, 5) - 1);
    return vocabulary ? set.suggestions[i].side2[0] : set.suggestions[0].side2[i];
}

} // namespace vox::hub
