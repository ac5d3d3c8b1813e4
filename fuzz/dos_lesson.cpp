// DOS lessons (.VDA/.VGR) with hints: read only, in code page 850.
#include "core/dos_lesson.h"

#include "fuzz_target.h"

#include <memory>

VOX_FUZZ_TARGET(dos_lesson) {
    using namespace vox;
    // The same bytes as hint records too, so records find hints of every shape.
    std::map<int, DosHint> hints = parseDosHints(data);
    auto lesson = std::make_unique<Lesson>();
    DosRead read = parseDosLesson(data, *lesson, hints);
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
