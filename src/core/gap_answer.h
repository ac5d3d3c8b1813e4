#pragma once
// How the cloze quiz judges a typed answer to one gap. A gap of a link group takes
// the solutions of every gap of its group not answered yet, so the gap recorded as
// answered may be another than the marker's; a marker whose own gap went to another
// marker of the group stands in for the group's next open gap.

#include "gap_contents.h"

#include <string_view>
#include <vector>

namespace vox {

// Whether a typed answer is the solution: exactly, or without regard to case (the
// accented letters too) when case does not count.
bool SameAnswer(std::string_view solution, std::string_view answer, bool caseSensitive);

enum class GapAnswer {
    Right,        // a solution matched; `gap` is the gap it belongs to
    Unknown,      // the gap has no link group and none of its solutions matched
    TakenInGroup, // no open gap of the link group has the answer: unknown or given before
};

struct GapAnswerOutcome {
    GapAnswer answer = GapAnswer::Unknown;
    int gap = 0; // Right: the gap to fill and record
    friend bool operator==(const GapAnswerOutcome&, const GapAnswerOutcome&) = default;
};

// The answer to the marker of `gap` (a marker's number, not 0), given the records of
// the gap-contents file and the gaps answered so far. The gap's own solutions count
// when it has no link group; the link group is the one of the gap's last record.
GapAnswerOutcome judgeGapAnswer(const std::vector<GapRecord>& records, int gap,
                                std::string_view answer, const std::vector<int>& answered,
                                bool caseSensitive);

// The gap an open marker asks for: its own, or, when that was answered through
// another marker of its link group, the group's first gap not answered yet.
int standInGap(const std::vector<GapRecord>& records, int gap, const std::vector<int>& answered);

} // namespace vox
