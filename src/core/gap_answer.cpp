/*
 * Judges a typed answer against the gap records and finds the gap an open marker now asks for.
 * Neither function keeps state: judgeGapAnswer names the gap that was filled, and the caller's
 * `answered` list has to carry that number, since both pass over the answered gaps of a link group
 * by it.
 */
#include "gap_answer.h"

#include "text.h"

#include <algorithm>

namespace vox {
namespace {

bool contains(const std::vector<int>& numbers, int n) {
    return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

} // namespace

bool SameAnswer(std::string_view solution, std::string_view answer, bool caseSensitive) {
    return caseSensitive ? answer == solution : UpperText(answer) == UpperText(solution);
}

GapAnswerOutcome judgeGapAnswer(const std::vector<GapRecord>& records, int gap,
                                std::string_view answer, const std::vector<int>& answered,
                                bool caseSensitive) {
    // A gap of a link group takes its own solutions only through the group below.
    int link = 0;
    for (const GapRecord& r : records) {
        if (r.gapNumber != gap) continue;
        if (r.linkNumber == 0 && SameAnswer(r.solution, answer, caseSensitive))
            return {GapAnswer::Right, gap};
        link = r.linkNumber;
    }
    if (link == 0) return {GapAnswer::Unknown, 0};
    for (const GapRecord& r : records) {
        // If gaps 3 and 4 share a link and hold "rot" and "blau", "blau" typed at 3 gives Right
        // with gap 4; once 4 is answered, "blau" gives TakenInGroup.
        if (r.linkNumber != link || contains(answered, r.gapNumber)) continue;
        if (SameAnswer(r.solution, answer, caseSensitive)) return {GapAnswer::Right, r.gapNumber};
    }
    return {GapAnswer::TakenInGroup, 0};
}

int standInGap(const std::vector<GapRecord>& records, int gap, const std::vector<int>& answered) {
    if (!contains(answered, gap)) return gap;
    // LinkNumberOf takes the link of the gap's first record, judgeGapAnswer that of the last; they
    // agree while a gap's records share one number, as relinkGap leaves them.
    const int link = LinkNumberOf(records, gap);
    if (link == 0) return gap;
    for (const GapRecord& r : records)
        if (r.linkNumber == link && !contains(answered, r.gapNumber)) return r.gapNumber;
    return gap;
}

} // namespace vox
