#pragma once
// Comments on right answers: praise, mock suspicion and teasing, drawn at random.

#include "clock.h"
#include "quiz_random.h"

#include <string>
#include <string_view>

namespace vox {

// Re-seeds the generator from `now` and draws one of the comments; the user's
// name is put in where the texts name the learner. At most 255 characters.
std::string CommentText(QuizRandom& random, const LocalTime& now, std::string_view userName);

} // namespace vox
