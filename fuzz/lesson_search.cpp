// The lesson search and the duplicate search over lesson files: they find the records
// the reader's texts hold the terms in, and the vector search finds what the plain one
// finds.
// max_len: 8192
#include "core/lesson_search.h"

#include "core/lesson_file.h"
#include "core/lesson_scan.h"
#include "core/term_find.h"
#include "fuzz_target.h"
#include "reused_lesson.h"

#include <algorithm>
#include <vector>

VOX_FUZZ_TARGET(lesson_search) {
    using namespace vox;
    // Built once: the harness's own state across inputs, not the program's.
    static fuzz::ReusedLesson slots;
    Lesson* lesson = &slots.fresh();
    const LessonRead expected = parseLessonInto(data, *lesson);
    slots.filled(expected.count);
    // The search finds the records RecordMatches finds in what the reader read.
    std::vector<std::string> terms = {std::string(data.substr(0, 2))};
    if (expected.count > 0) {
        terms.push_back(lesson->record(1).side1[0]);
        terms.push_back(lesson->record(expected.count).side2[0].substr(0, 3));
        const LessonRecord& last = lesson->record(expected.count);
        terms.push_back(last.question.substr(last.question.size() / 2));
        terms.push_back(last.hint.substr(last.hint.size() / 3, 4));
    }
    // The duplicate search compares all terms with every meaning at once, here under
    // one of its four settings, which the last byte but one chooses.
    const int duplicateFlags =
        data.size() < 2 ? 0 : static_cast<unsigned char>(data[data.size() - 2]) & 3;
    for (int flags : {duplicateFlags}) {
        const bool matchCase = flags & 1, partWords = flags & 2;
        std::vector<TermFinder> finders;
        for (const std::string& term : terms)
            finders.emplace_back(term, matchCase);
        std::vector<DuplicateHit> wanted;
        for (int i = 1; i <= expected.count; ++i) {
            const LessonRecord& r = lesson->record(i);
            unsigned found = 0;
            for (std::size_t k = 0; k < terms.size(); ++k) {
                const TermFinder& finder = finders[k];
                for (const auto* side : {&r.side1, &r.side2})
                    for (const std::string& meaning : *side)
                        if (!meaning.empty() &&
                            (partWords ? finder.occursIn(meaning) : finder.equals(meaning)))
                            found |= 1u << k;
            }
            if (found != 0) wanted.push_back({i, found});
        }
        const std::vector<DuplicateHit> hits =
            DuplicateSearch(terms, matchCase, partWords).search(data);
        VOX_FUZZ_CHECK(hits.size() == wanted.size());
        for (std::size_t i = 0; i < hits.size() && i < wanted.size(); ++i)
            VOX_FUZZ_CHECK(hits[i].record == wanted[i].record && hits[i].terms == wanted[i].terms);
    }
    // One term under one of the sixteen settings, which the last two bytes choose: so an
    // input stays cheap, and the fuzzer reaches every term and setting through those
    // bytes. A file read the slow way is searched in the reader's own records, so there
    // the first term and the first three settings suffice.
    LessonScanner probe;
    LessonRead probed;
    const bool located = probe.locate(data, probed);
    const unsigned last = data.empty() ? 0u : static_cast<unsigned char>(data.back());
    const unsigned before =
        data.size() < 2 ? 0u : static_cast<unsigned char>(data[data.size() - 2]);
    const std::string searched = located ? terms[(before >> 2) % terms.size()] : terms.front();
    const int flags = located ? static_cast<int>(last & 15) : static_cast<int>(last % 3);
    {
        SearchSettings s;
        s.term = searched;
        s.matchCase = flags & 1;
        s.partWords = flags & 2;
        s.inQuestions = flags & 4;
        s.inHints = flags & 8;
        const TermFinder finder(searched, s.matchCase);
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
        // Case folding or not, as a bit of the first byte says.
        const bool matchCase = (data[0] & 8) != 0;
        TermFinder finder(term, matchCase);
        auto everyPlace = [&](Vectors vectors) {
            std::vector<std::size_t> found;
            for (std::size_t p = finder.find(data, 0, vectors); p != TermFinder::npos;
                 p = finder.find(data, p + 1, vectors))
                found.push_back(p);
            return found;
        };
        const std::vector<std::size_t> plain = everyPlace(Vectors::None);
        VOX_FUZZ_CHECK(!plain.empty() && plain.front() == 0);
        for (Vectors vectors : availableVectors())
            VOX_FUZZ_CHECK(everyPlace(vectors) == plain);
    }
}
