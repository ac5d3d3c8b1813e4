#pragma once
// Querbeet: a quiz over several lessons. The learner picks 2 to 50 lessons of one
// kind and language pair in OEFFNEN and the number of questions in ABFRAGEZAHL;
// an equal share of records is then drawn at random from each lesson into the
// hub's lesson, which exists only in memory.

#include "voxlern/hub.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::hub {

inline constexpr int minMixedLessons = 2;
inline constexpr int maxMixedLessons = 50;
inline constexpr int maxMixedQuestions = 100;

// The main menu's quiz of several lessons, with suggestions or without.
void QuizSeveralLessons(HubContext& ctx, bool withSuggestions);

// OEFFNEN: the chosen file names in list order, relative to the current directory
// (which the learner may have changed); none when cancelled.
std::vector<std::string> ChooseLessons(HubContext& ctx, std::string_view filePattern,
                                       std::string_view directoryPattern);

// The typed number of questions: 0 when it is no number; cut to 100 with
// `tooMany` set above that.
struct QuestionCount {
    int count = 0;
    bool tooMany = false;
};
QuestionCount questionCountOf(std::string_view typed);
// ABFRAGEZAHL: the number of questions, 0 when cancelled.
int AskQuestionCount(HubContext& ctx);

// Draws `total` records, total div n from each of the n lessons (at most half of a
// lesson's records), into ctx.lesson from slot 1 on, lesson after lesson. The
// caller has initialised the slots for a quiz. False after a message when fewer
// than two lessons are named or the records are of different kinds.
bool BuildMixedLesson(HubContext& ctx, const std::vector<std::string>& names, int total);

} // namespace vox::hub
