/*
 * Turns answers, progress and settings into decisions without changing any of them. A judge
 * function gives the outcome first; for a right answer stepsAfterRightAnswer then says what to
 * count, unmark and show, while solutionCountsUnknown and afterSolution settle what a shown
 * solution means.
 */
#include "voxlern/quiz/answer_rules.h"

#include "core/text.h"

namespace vox::hub {

AnswerOutcome judgeTypedAnswer(std::string_view answer, const LessonRecord& shown,
                               int solutionFields, const std::vector<SynonymPair>& pairs,
                               const AnswerRules& rules) {
    // The second bound keeps the index at 4 or below, however large solutionFields is. Empty
    // solutions do no harm, since AnswerMatches refuses them.
    for (int k = 0; k < solutionFields && k < 5; ++k) {
        const std::string& solution = shown.side2[static_cast<std::size_t>(k)];
        if (AnswerMatches(answer, cut(solution, maxTextLength), pairs, rules))
            return AnswerOutcome::Right;
    }
    return AnswerOutcome::Retry;
}

AnswerOutcome judgeChoice(int position, int correctOption) {
    return position == correctOption ? AnswerOutcome::Right : AnswerOutcome::ShowSolution;
}

RightAnswerSteps stepsAfterRightAnswer(const LessonRecord& shown, const RecordProgress& progress,
                                       bool showSolutionsOnRight, const Configuration& config) {
    RightAnswerSteps steps;
    steps.countKnown = !progress.repeating;
    // A record answered with a tip under rememberTips is thus counted as known and still stays
    // marked.
    const bool keep = (config.rememberTips && progress.tipUsed) ||
                      (config.rememberWrongAnswers && progress.wrongGiven);
    steps.unmark = !progress.repeating && !keep;
    steps.showHint = config.hintOnRightAnswer && shown.hintWithSolution && !shown.hint.empty();
    steps.showSolution = showSolutionsOnRight && !progress.repeating && !shown.side2[1].empty();
    return steps;
}

bool solutionCountsUnknown(bool marked, bool repeating, bool repeatWrongAnswers) {
    return marked && !(repeatWrongAnswers && repeating);
}

AfterSolution afterSolution(bool marked, bool rightAnswerContext, bool recordDone,
                            bool repeatWrongAnswers) {
    if (!marked || rightAnswerContext) return AfterSolution::Stay;
    // Repeat is left for a marked record that is not done, with repeatWrongAnswers on.
    return !repeatWrongAnswers || recordDone ? AfterSolution::NextRecord : AfterSolution::Repeat;
}

} // namespace vox::hub
