// The searches' reading of lesson files: the same records, count and problems as the
// lesson reader, with and without vector instructions; a term found in a record's text
// is found in its bytes.
#include "core/lesson_scan.h"

#include "core/lesson_search.h"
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
            data, [&](const ScannedRecord& r) { records.push_back(r); }, {}, portable);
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
        // Only the wanted records, with their own numbers and texts.
        std::vector<ScannedRecord> some;
        bool odd = false;
        scanner.scan(
            data, [&](const ScannedRecord& r) { some.push_back(r); },
            [&](std::size_t begin, std::size_t end) {
                VOX_FUZZ_CHECK(begin < end);
                return odd = !odd;
            },
            portable);
        for (const ScannedRecord& r : some) {
            VOX_FUZZ_CHECK(r.number >= 1 && r.number <= read.count);
            const LessonRecord& e = lesson->record(r.number);
            VOX_FUZZ_CHECK(r.texts.question == e.question && r.texts.hint == e.hint);
        }
    }
    // The search finds the records RecordMatches finds in what the reader read.
    std::vector<std::string> terms = {std::string(data.substr(0, 2))};
    if (expected.count > 0) {
        terms.push_back(lesson->record(1).side1[0]);
        terms.push_back(lesson->record(expected.count).side2[0].substr(0, 3));
    }
    for (const std::string& term : terms)
        for (int flags = 0; flags < 16; ++flags) {
            SearchSettings s;
            s.term = term;
            s.matchCase = flags & 1;
            s.partWords = flags & 2;
            s.inQuestions = flags & 4;
            s.inHints = flags & 8;
            const TermFinder finder(term, s.matchCase);
            std::vector<int> wanted;
            for (int i = 1; i <= expected.count; ++i) {
                const LessonRecord& r = lesson->record(i);
                RecordTexts t{r.question, {}, {}, r.hint};
                for (std::size_t k = 0; k < 5; ++k) {
                    t.side1[k] = r.side1[k];
                    t.side2[k] = r.side2[k];
                }
                if (RecordMatches(t, s, finder)) wanted.push_back(i);
            }
            VOX_FUZZ_CHECK(LessonSearch(s).search(data).records == wanted);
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
