// The searches' reading of lesson files: the same records, count and problems as the
// lesson reader, with every level of vector instructions; the search finds the records
// the reader's texts hold the term in.
#include "core/lesson_scan.h"

#include "core/lesson_search.h"
#include "core/term_find.h"
#include "fuzz_target.h"

#include <algorithm>
#include <memory>
#include <vector>

VOX_FUZZ_TARGET(lesson_scan) {
    using namespace vox;
    auto lesson = std::make_unique<Lesson>();
    const LessonRead expected = parseLessonInto(data, *lesson);
    LessonScanner scanner;
    for (Vectors vectors : availableVectors()) {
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
    // The search finds the records RecordMatches finds in what the reader read.
    std::vector<std::string> terms = {std::string(data.substr(0, 2))};
    if (expected.count > 0) {
        terms.push_back(lesson->record(1).side1[0]);
        terms.push_back(lesson->record(expected.count).side2[0].substr(0, 3));
        const LessonRecord& last = lesson->record(expected.count);
        terms.push_back(last.question.substr(last.question.size() / 2));
        terms.push_back(last.hint.substr(last.hint.size() / 3, 4));
    }
    // The duplicate search compares all terms with every meaning at once.
    for (int flags = 0; flags < 4; ++flags) {
        const bool matchCase = flags & 1, partWords = flags & 2;
        std::vector<DuplicateHit> wanted;
        for (int i = 1; i <= expected.count; ++i) {
            const LessonRecord& r = lesson->record(i);
            unsigned found = 0;
            for (std::size_t k = 0; k < terms.size(); ++k) {
                const TermFinder finder(terms[k], matchCase);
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
    // A file read the slow way is searched in the reader's own records, so there a few
    // settings suffice (each search then holds a whole lesson).
    LessonScanner probe;
    LessonRead probed;
    const bool located = probe.locate(data, probed);
    if (!located) terms.resize(1);
    for (const std::string& term : terms)
        for (int flags = 0; flags < (located ? 16 : 3); ++flags) {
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
}
