// Lesson files (.VWD): read, write the records read, read again: the same records.
// max_len: 8192
// (301 records of empty lines fit, so a file with too many records is reachable.)
#include "core/lesson_file.h"
#include "core/text.h"
#include "fuzz_target.h"
#include "reused_lesson.h"

VOX_FUZZ_TARGET(lesson) {
    using namespace vox;
    // Built once: the harness's own state across inputs, not the program's.
    static fuzz::ReusedLesson firstSlots, secondSlots;
    Lesson* first = &firstSlots.fresh();
    LessonRead read = parseLessonInto(data, *first);
    firstSlots.filled(read.count);
    VOX_FUZZ_CHECK(read.count >= 0 && read.count <= maxRecords);
    std::string written;
    for (int i = 1; i <= read.count; ++i) {
        const LessonRecord& r = first->record(i);
        VOX_FUZZ_CHECK(r.question.size() <= maxTextLength && r.hint.size() <= maxHintLength &&
                       r.soundFile.size() <= maxSoundFileLength);
        written += formatRecord(r);
    }
    VOX_FUZZ_CHECK(countRecordsIn(written) == read.count);
    Lesson* second = &secondSlots.fresh();
    LessonRead again = parseLessonInto(written, *second);
    secondSlots.filled(again.count);
    VOX_FUZZ_CHECK(again.count == read.count && !again.damaged && !again.tooMany);
    for (int i = 1; i <= read.count; ++i) {
        const LessonRecord& a = first->record(i);
        const LessonRecord& b = second->record(i);
        VOX_FUZZ_CHECK(a.question == b.question && a.side1 == b.side1 && a.side2 == b.side2);
        VOX_FUZZ_CHECK(a.hint == b.hint && a.soundFile == b.soundFile);
        VOX_FUZZ_CHECK(a.isVerb == b.isVerb && a.hintWithSolution == b.hintWithSolution &&
                       a.hintForSide1 == b.hintForSide1);
        VOX_FUZZ_CHECK(a.language1 == b.language1 && a.language2 == b.language2);
    }
    // Appending to the file: either refused, or the old records stay and start anew.
    if (std::optional<std::string> base = appendBase(data)) {
        VOX_FUZZ_CHECK(base->size() <= data.size() + 2);
        VOX_FUZZ_CHECK(countRecordsIn(*base + written) == countRecordsIn(*base) + read.count);
    }
}
