// The quiz of several lessons: lessons, number of questions, the mixed lesson, the quiz.
#include "voxlern/chooser/chooser.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {

void QuizSeveralLessons(HubContext& ctx, bool withSuggestions) {
    const std::vector<std::string> names = ChooseLessons(ctx, "*.vwd", "*.*");
    if (names.empty()) return;
    const int count = AskQuestionCount(ctx);
    if (count < 1) return;
    InitRecords(ctx.lesson, &ctx.settings.config, true, false);
    if (!BuildMixedLesson(ctx, names, count)) {
        // The records read before the failure are not asked.
        FreeRecords(ctx.lesson);
        ctx.lesson.recordCount = 0;
        return;
    }
    StartQuiz(ctx, withSuggestions, count);
}

} // namespace vox::hub
