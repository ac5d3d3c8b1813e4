// The searches' reading of lesson files: the same records, count and problems as the
// lesson reader, with and without vector instructions; a term found in a record's text
// is found in its bytes.
#include "core/lesson_scan.h"

#include "core/term_find.h"
#include "fuzz_target.h"

#include <memory>
#include <vector>

VOX_FUZZ_TARGET(lesson_scan) {
    using namespace vox;
    auto lesson = std::make_unique<Lesson>();
    const LessonRead expected = parseLessonInto(data, *lesson);
    for (bool portable : {false, true}) {
        LessonScanner scanner;
        std::vector<ScannedRecord> records;
        const LessonRead read = scanner.scan(
            data, [&](const ScannedRecord& r) { records.push_back(r); }, portable);
        VOX_FUZZ_CHECK(read.count == expected.count && read.damaged == expected.damaged &&
                       read.tooMany == expected.tooMany);
        VOX_FUZZ_CHECK(records.size() == static_cast<std::size_t>(read.count));
        for (const ScannedRecord& r : records) {
            const LessonRecord& e = lesson->record(r.number);
            VOX_FUZZ_CHECK(r.texts.question == e.question && r.texts.hint == e.hint);
            for (std::size_t i = 0; i < 5; ++i)
                VOX_FUZZ_CHECK(r.texts.side1[i] == e.side1[i] && r.texts.side2[i] == e.side2[i]);
            if (!r.spanKnown) continue;
            VOX_FUZZ_CHECK(r.begin <= r.end && r.end <= data.size());
            // Each text stands inside the record's bytes.
            const std::string_view bytes = data.substr(r.begin, r.end - r.begin);
            VOX_FUZZ_CHECK(bytes.find(e.question) != std::string_view::npos);
            VOX_FUZZ_CHECK(bytes.find(e.hint) != std::string_view::npos);
        }
    }
    // The vector search finds what the plain one finds.
    if (data.size() >= 2) {
        const std::string_view term =
            data.substr(0, std::min<std::size_t>(data[0] & 7, data.size() - 1) + 1);
        for (bool matchCase : {false, true}) {
            TermFinder finder(term, matchCase);
            std::vector<std::size_t> fast, plain;
            finder.findAll(data, fast);
            finder.findAll(data, plain, true);
            VOX_FUZZ_CHECK(fast == plain && !fast.empty());
        }
    }
}
