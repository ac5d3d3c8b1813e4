#pragma once
// Sample lessons of the demo directory, written by us.

#include "core/lesson.h"

#include <string>
#include <vector>

namespace demo {

struct SampleLesson {
    const char* fileName;
    std::vector<vox::LessonRecord> records;
};

std::vector<SampleLesson> sampleLessons();

// The demo directory's voxlern.syn: pairs that apply to the sample lessons' solutions.
std::string sampleSynonyms();

} // namespace demo
