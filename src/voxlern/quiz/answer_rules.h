#pragma once
// What an answer in the vocabulary quiz leads to. Pure rules on the shown record,
// the learner's answer and the settings; the quiz dialog turns their outcomes into
// sounds, messages, counters and the next record.

#include "core/configuration.h"
#include "core/lesson.h"
#include "core/synonyms.h"
#include "voxlern/quiz/answer_check.h"

#include <string_view>
#include <vector>

namespace vox::hub {

enum class AnswerOutcome {
    Right,        // counts as known; the quiz goes on to the next open record
    Retry,        // a typed answer that matches nothing: the learner tries again
    ShowSolution, // a wrong suggestion: the solution is shown
};

// A typed answer is right when it matches one of the first solutionFields
// solutions (each cut to the text limit); otherwise the learner tries again.
AnswerOutcome judgeTypedAnswer(std::string_view answer, const LessonRecord& shown,
                               int solutionFields, const std::vector<SynonymPair>& pairs,
                               const AnswerRules& rules);
// A chosen suggestion (1-based) is right or leads to the solution.
AnswerOutcome judgeChoice(int position, int correctOption);

// What happened to the shown record before this answer.
struct RecordProgress {
    bool repeating = false;  // asked once more after its solution was shown
    bool tipUsed = false;    // a tip was taken
    bool wrongGiven = false; // an answer matched nothing
};

// The steps after a right answer, in the order the quiz takes them.
struct RightAnswerSteps {
    bool countKnown = false;   // a repetition was counted already
    bool unmark = false;       // not asked again in the next round
    bool showHint = false;     // the hint that belongs to the solution
    bool showSolution = false; // the other stored solutions
};
RightAnswerSteps stepsAfterRightAnswer(const LessonRecord& shown, const RecordProgress& progress,
                                       bool showSolutionsOnRight, const Configuration& config);

// Whether showing the solution of a record still marked as open counts it as not
// known; a repetition of a wrong answer was counted when it was given.
bool solutionCountsUnknown(bool marked, bool repeating, bool repeatWrongAnswers);

// Where the quiz goes after the solution dialog.
enum class AfterSolution {
    Stay,       // the record was known (or answered right): the right answer moves on
    NextRecord, // the next open record
    Repeat,     // the same record once more, to be remembered
};
AfterSolution afterSolution(bool marked, bool rightAnswerContext, bool recordDone,
                            bool repeatWrongAnswers);

} // namespace vox::hub
