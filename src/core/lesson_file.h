#pragma once
// The lesson file format (.VWD): per record 18 lines, CR LF; line 12 is the hint
// followed by a NUL. No header, no count, no end marker.

#include "lesson.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vox {

// The record in the file layout. Texts are written as the reader keeps them (cut to
// their limits, no line breaks in one-line texts, no NUL in the hint), so the layout
// holds whatever a caller left in the record.
std::string formatRecord(const LessonRecord& record);
// The same at the end of `out`, for many records without a string each.
void appendRecord(std::string& out, const LessonRecord& record);

struct LessonRead {
    int count = 0;        // records stored into slots 1..count
    bool tooMany = false; // data remained after 300 records
    bool damaged = false; // a number line without a number, or the file ended inside a record
                          // (before the sound line, which the last record may lack)
};

// Reads records into slots first.. of `lesson` (at most up to slot 300). Only the
// stored fields are set; the working flags stay as the slots were initialised.
LessonRead parseLessonInto(std::string_view data, Lesson& lesson, int first = 1);
// The same reading into the record `slot(k)` gives for the k-th record (from 0), at
// most `limit` records; for a caller that keeps no lesson of 300 slots.
LessonRead parseRecords(std::string_view data, int limit,
                        const std::function<LessonRecord&(int)>& slot);

// Reads the record starting at `reader` position into `record`; false (and `damaged`
// set) when the data ended inside it or a number line held no number. What was read
// stays; a hint whose NUL is missing is not kept.
class LineReader;
bool readRecord(LineReader& reader, LessonRecord& record, bool& damaged);
// Reads over one record.
void skipRecord(LineReader& reader);
// Whether only line ends (or the old end-of-file byte) remain.
bool onlyLineEndsLeft(const LineReader& reader, std::string_view data);

// Number of records in the bytes of a lesson file.
int countRecordsIn(std::string_view data);
// The bytes of a lesson file that records are appended to: up to the end of its last
// record, whose missing last line end is added. nullopt when the data ends inside a
// record before its last line (a cut-off hint, say): appended records would join it.
std::optional<std::string> appendBase(std::string_view data);

} // namespace vox
