#pragma once
// The lesson a target reads into, built once for all inputs: its 300 slots cost more
// to build and free under the sanitizers than most inputs cost to read. Each input
// gets the slots the previous one filled emptied again, so none sees another's texts.

#include "core/lesson.h"

namespace vox::fuzz {

class ReusedLesson {
public:
    // The lesson with every slot as a new one has it.
    Lesson& fresh() {
        for (int i = 1; i <= used_; ++i)
            lesson_.record(i) = LessonRecord{};
        used_ = 0;
        return lesson_;
    }
    // Slots 1..count may have been written.
    void filled(int count) { used_ = count; }

private:
    Lesson lesson_;
    int used_ = maxRecords; // unknown before the first use
};

} // namespace vox::fuzz
