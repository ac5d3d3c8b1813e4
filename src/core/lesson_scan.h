#pragma once
// Reading the texts of a lesson file's records where they stand in the bytes, without
// copying them: the searches walk thousands of lessons. It gives exactly the records,
// the count and the problems parseLessonInto gives for the same bytes.

#include "lesson.h"
#include "lesson_file.h"
#include "line_map.h"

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
};

// Where a record of a well-formed file stands: [begin, end), and the NUL behind its
// hint. Its eleven text lines end before the NUL, the hint runs from the eleventh line
// feed to it.
struct RecordPlace {
    std::size_t begin, nul, end;
};

// Keeps its buffers from one file to the next.
class LessonScanner {
public:
    LessonScanner();
    ~LessonScanner();
    LessonScanner(const LessonScanner&) = delete;
    LessonScanner& operator=(const LessonScanner&) = delete;

    // Where the records of a well-formed file stand (then places() and lines() describe
    // `data` until the next call); false when anything is unusual, and only reading it
    // the slow way gives what the reader gives.
    bool locate(std::string_view data, LessonRead& read, Vectors vectors = bestVectors());
    const std::vector<RecordPlace>& places() const { return places_; }
    const LineMap& lines() const { return lines_; }

    using Each = std::function<void(const ScannedRecord&)>;
    // Reads the file as the reader does and calls `each` for the records 1..count.
    LessonRead readSlowly(std::string_view data, const Each& each);

    // Calls `each` for the records 1..count in order, after the whole file was checked.
    template <class EachRecord>
    LessonRead scan(std::string_view data, EachRecord&& each, Vectors vectors = bestVectors()) {
        LessonRead read;
        if (!locate(data, read, vectors)) return readSlowly(data, each);
        ScannedRecord r;
        for (const RecordPlace& place : places_) {
            ++r.number;
            r.texts = textsAt(data, place);
            each(r);
        }
        return read;
    }

    // The texts of a record of the located file.
    RecordTexts textsAt(std::string_view data, const RecordPlace& place) const;

private:
    LineMap lines_;
    std::vector<RecordPlace> places_;
    std::vector<LessonRecord> records_; // the slow way's, as many as a file had so far
};

} // namespace vox
