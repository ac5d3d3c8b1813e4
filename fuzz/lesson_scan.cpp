// The searches' reading of lesson files: the same records, count and problems as the
// lesson reader, at every level of vector instructions (the searches themselves:
// lesson_search).
// max_len: 8192
#include "core/lesson_scan.h"

#include "fuzz_target.h"
#include "reused_lesson.h"

#include <vector>

VOX_FUZZ_TARGET(lesson_scan) {
    using namespace vox;
    // Built once: the harness's own state across inputs, not the program's.
    static fuzz::ReusedLesson slots;
    Lesson* lesson = &slots.fresh();
    const LessonRead expected = parseLessonInto(data, *lesson);
    slots.filled(expected.count);
    LessonScanner scanner;
    // One level of vector instructions per input, which the last byte chooses: so an
    // input stays cheap, and the fuzzer reaches every level through that byte.
    const std::vector<Vectors> levels = availableVectors();
    const unsigned last = data.empty() ? 0u : static_cast<unsigned char>(data.back());
    for (Vectors vectors : {levels[last % levels.size()]}) {
        std::vector<ScannedRecord> records;
        const LessonRead read = scanner.scan(
            data, [&](const ScannedRecord& r) { records.push_back(r); }, vectors);
        VOX_FUZZ_CHECK(read.count == expected.count && read.damaged == expected.damaged &&
                       read.tooMany == expected.tooMany);
        VOX_FUZZ_CHECK(records.size() == static_cast<std::size_t>(read.count));
        for (const ScannedRecord& r : records) {
            const LessonRecord& e = lesson->record(r.number);
            VOX_FUZZ_CHECK(r.texts.question == e.question && r.texts.hint == e.hint);
            for (std::size_t i = 0; i < 5; ++i)
                VOX_FUZZ_CHECK(r.texts.side1[i] == e.side1[i] && r.texts.side2[i] == e.side2[i]);
        }
        LessonRead located;
        if (!scanner.locate(data, located, vectors)) continue;
        // The records follow each other from the start, each text inside its record.
        std::size_t next = 0;
        for (const RecordPlace& place : scanner.places()) {
            VOX_FUZZ_CHECK(place.begin == next && place.begin < place.nul &&
                           place.nul < place.end && place.end <= data.size());
            next = place.end;
            const RecordTexts t = scanner.textsAt(data, place);
            for (std::string_view text : {t.question, t.side1[0], t.side2[4], t.hint})
                VOX_FUZZ_CHECK(text.empty() ||
                               (text.data() >= data.data() + place.begin &&
                                text.data() + text.size() <= data.data() + place.nul));
        }
        // The line map answers as the bytes do.
        const LineMap& lines = scanner.lines();
        for (std::size_t at : {std::size_t{0}, data.size() / 3, data.size() / 2, data.size()}) {
            const std::size_t lf = data.find('\n', at), nul = data.find('\0', at);
            VOX_FUZZ_CHECK(lines.nextLineFeed(at) == lf && lines.nextNul(at) == nul);
            VOX_FUZZ_CHECK(lines.previousLineFeed(at) ==
                           (at == 0 ? LineMap::npos : data.rfind('\n', at - 1)));
        }
    }
}
