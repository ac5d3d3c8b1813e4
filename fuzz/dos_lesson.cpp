// DOS lessons (.VDA/.VGR) with hints: read only, in code page 850.
// max_len: 16384
// (room for 300 records and the hints of a few)
#include "core/dos_lesson.h"

#include "fuzz_target.h"
#include "reused_lesson.h"

VOX_FUZZ_TARGET(dos_lesson) {
    using namespace vox;
    // The same bytes as hint records too, so records find hints of every shape.
    std::map<int, DosHint> hints = parseDosHints(data);
    // Built once: the harness's own state across inputs, not the program's.
    static fuzz::ReusedLesson slots;
    Lesson* lesson = &slots.fresh();
    DosRead read = parseDosLesson(data, *lesson, hints);
    slots.filled(read.count);
    VOX_FUZZ_CHECK(read.count >= 0 && read.count <= maxRecords);
    for (int i = 1; i <= read.count; ++i) {
        const LessonRecord& r = lesson->record(i);
        VOX_FUZZ_CHECK(r.question.size() <= maxTextLength && r.hint.size() <= maxHintLength);
        for (const std::string& t : r.side1)
            VOX_FUZZ_CHECK(t.size() <= maxTextLength);
        for (const std::string& t : r.side2)
            VOX_FUZZ_CHECK(t.size() <= maxTextLength);
    }
}
