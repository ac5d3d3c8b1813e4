#pragma once
// Records the tests write files from; plain data, so the core tests use it too.

#include "core/gap_contents.h"
#include "core/lesson.h"
#include "core/lesson_file.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vox::test {

// The bytes of a gap-contents file holding these records in this order.
inline std::string gapContentsBytes(std::initializer_list<GapRecord> records) {
    std::string bytes;
    for (const GapRecord& r : records)
        bytes += formatGapRecord(r);
    return bytes;
}

// The bytes of a lesson file holding these records in this order.
inline std::string lessonBytes(const std::vector<LessonRecord>& records) {
    std::string bytes;
    for (const LessonRecord& r : records)
        bytes += formatRecord(r);
    return bytes;
}

// A record of languages 1 and 2 with the first meanings of each side.
inline LessonRecord lessonRecord(std::string question, const std::vector<std::string>& side1,
                                 const std::vector<std::string>& side2) {
    LessonRecord r;
    r.question = std::move(question);
    for (std::size_t k = 0; k < side1.size() && k < r.side1.size(); ++k)
        r.side1[k] = side1[k];
    for (std::size_t k = 0; k < side2.size() && k < r.side2.size(); ++k)
        r.side2[k] = side2[k];
    r.language1 = 1;
    r.language2 = 2;
    return r;
}

} // namespace vox::test
