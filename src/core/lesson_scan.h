#pragma once
// Reading the texts of a lesson file's records where they stand in the bytes, without
// copying them: the searches walk thousands of lessons. It gives exactly the records,
// the count and the problems parseLessonInto gives for the same bytes.

#include "lesson.h"
#include "lesson_file.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vox {

// The searched texts of one record, as the reader keeps them (cut to their limits).
struct RecordTexts {
    std::string_view question;
    std::array<std::string_view, 5> side1, side2;
    std::string_view hint;
};

struct ScannedRecord {
    int number = 0; // 1-based, as the slot LoadLesson reads it into
    RecordTexts texts;
    // Where the record stands in the bytes: [begin, end). Unknown for a file that had to
    // be read the slow way; the texts may then differ from the bytes there (a carriage
    // return alone inside a line is dropped), so nothing may be concluded from them.
    std::size_t begin = 0, end = 0;
    bool spanKnown = true;
};

// Keeps its buffers from one file to the next.
class LessonScanner {
public:
    LessonScanner();
    ~LessonScanner();
    LessonScanner(const LessonScanner&) = delete;
    LessonScanner& operator=(const LessonScanner&) = delete;

    using Each = std::function<void(const ScannedRecord&)>;
    // Whether a record standing in [begin, end) of the bytes is wanted at all.
    using Wanted = std::function<bool(std::size_t begin, std::size_t end)>;

    // Calls `each` for the records 1..count in order, after the whole file was checked;
    // with `wanted`, only for the records it wants where their place is known (the
    // others' texts are not even looked at). `portable` leaves out the vector
    // instructions (tests compare both ways).
    LessonRead scan(std::string_view data, const Each& each, const Wanted& wanted = {},
                    bool portable = false);

private:
    // Where each record of a well-formed file stands: false when anything is unusual.
    bool findRecords(std::string_view data, LessonRead& read, bool portable);
    LessonRead scanSlow(std::string_view data, const Each& each);

    struct Place {
        std::size_t begin, nul, end; // the record, and the NUL behind its hint
    };
    std::vector<Place> places_;
    std::unique_ptr<Lesson> lesson_; // for the slow way, made when first needed
};

} // namespace vox
