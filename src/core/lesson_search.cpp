#include "lesson_search.h"

#include <algorithm>
#include <bit>

namespace vox {
namespace {

std::string_view compared(std::string_view text) {
    return text.substr(0, comparedLength);
}

} // namespace

bool RecordMatches(const RecordTexts& r, const SearchSettings& s, const TermFinder& term) {
    // Absent (empty) texts are skipped.
    auto hit = [&](std::string_view text) {
        return !text.empty() && (s.partWords ? term.occursIn(text) : term.equals(text));
    };
    if (s.inQuestions && hit(compared(r.question))) return true;
    for (const auto* side : {&r.side1, &r.side2})
        for (std::string_view meaning : *side)
            if (hit(compared(meaning))) return true;
    return s.partWords && s.inHints && hit(r.hint);
}

LessonSearch::LessonSearch(const SearchSettings& settings)
    : settings_(settings), term_(settings.term, settings.matchCase) {}

// In a located file the texts are pieces of its bytes: the term is in a text exactly when
// one of its places in the bytes lies within that text, and equals the text when it
// fills it. Which text a place lies in follows from the line feeds before it. When the
// place does not count, neither does any other before `resume`.
bool LessonSearch::holdsAt(std::string_view data, const RecordPlace& place, std::size_t at,
                           std::size_t& resume) const {
    const std::size_t m = term_.term().size();
    resume = place.end;
    if (at + m > place.nul) return false;
    const LineMap& lines = scanner_.lines();
    const std::size_t line = lines.lineFeeds(place.begin, at);
    const std::size_t previous = line == 0 ? LineMap::npos : lines.previousLineFeed(at);
    if (line >= 11) {
        // The hint runs from the eleventh line feed to the NUL, line feeds and all.
        if (!settings_.partWords || !settings_.inHints) return false;
        std::size_t hint = previous + 1;
        if (line > 11) {
            LineMap::Cursor lineFeeds(lines, place.begin);
            for (int i = 0; i < 11; ++i)
                hint = lineFeeds.next() + 1;
        }
        return at + m <= hint + std::min(place.nul - hint, maxHintLength);
    }
    // A text line, which ends before the NUL; a later place in it cannot count either.
    const std::size_t start = line == 0 ? place.begin : previous + 1;
    std::size_t end = lines.nextLineFeed(at);
    resume = end + 1;
    if (line == 0 && !settings_.inQuestions) return false;
    if (end > start && data[end - 1] == '\r') --end;
    const std::size_t length = std::min({end - start, maxTextLength, comparedLength});
    if (at + m > start + length) return false;
    return settings_.partWords || (at == start && length == m);
}

LessonHits LessonSearch::search(std::string_view data) {
    LessonHits hits;
    auto match = [&](const ScannedRecord& r) {
        if (RecordMatches(r.texts, settings_, term_)) hits.records.push_back(r.number);
    };
    if (term_.term().empty()) { // in every text: nothing to find in the bytes first
        hits.read = scanner_.scan(data, match);
        return hits;
    }
    if (!scanner_.locate(data, hits.read, vectors_)) {
        hits.read = scanner_.readSlowly(data, match);
        return hits;
    }
    // Every text is a piece of the file's bytes, so only where the bytes hold the term
    // need be looked at: from one place to the next, and to the next record once a
    // record is found. The search of a record starts behind its question unless
    // questions count.
    const std::vector<RecordPlace>& places = scanner_.places();
    auto place = places.begin();
    std::size_t from = 0;
    auto toRecord = [&](std::vector<RecordPlace>::const_iterator next) {
        place = next;
        from = place == places.end()   ? data.size()
               : settings_.inQuestions ? place->begin
                                       : scanner_.lines().nextLineFeed(place->begin) + 1;
    };
    toRecord(place);
    while (place != places.end()) {
        const std::size_t at = term_.find(data, from, vectors_);
        if (at == TermFinder::npos) break;
        while (place != places.end() && place->end <= at)
            ++place;
        if (place == places.end()) break;
        std::size_t resume = at + 1;
        if (holdsAt(data, *place, at, resume)) {
            hits.records.push_back(static_cast<int>(place - places.begin()) + 1);
            toRecord(place + 1);
        } else if (resume >= place->end) {
            toRecord(place + 1);
        } else {
            from = resume;
        }
    }
    return hits;
}

DuplicateSearch::DuplicateSearch(const std::vector<std::string>& terms, bool matchCase,
                                 bool partWords)
    : fold_(foldTable(matchCase)), partWords_(partWords) {
    // One bit per term: a record has ten meanings, far fewer than the bits.
    const std::size_t count = std::min<std::size_t>(terms.size(), sizeof(unsigned) * 8);
    for (std::size_t k = 0; k < count; ++k) {
        terms_.push_back(TermFinder(terms[k], matchCase).term());
        const std::string& term = terms_.back();
        const unsigned bit = 1u << k;
        if (term.empty()) {
            emptyTerms_ |= bit;
            continue;
        }
        if (term.size() > comparedLength) continue; // longer than any compared meaning
        for (int b = 0; b < 256; ++b)
            if (fold_[static_cast<std::size_t>(b)] == static_cast<unsigned char>(term[0]))
                startingWith_[static_cast<std::size_t>(b)] |= bit;
        ofLength_[term.size()] |= bit;
        for (std::size_t length = term.size(); length <= comparedLength; ++length)
            upToLength_[length] |= bit;
    }
}

bool DuplicateSearch::restMatches(const char* at, const std::string& term) const {
    for (std::size_t i = 1; i < term.size(); ++i)
        if (fold_[static_cast<unsigned char>(at[i])] != static_cast<unsigned char>(term[i]))
            return false;
    return true;
}

// Which terms the meaning equals or holds: only terms that begin with a byte of the
// meaning and fit there are compared, byte by byte as the comparison folds them.
unsigned DuplicateSearch::termsIn(std::string_view meaning) const {
    const std::size_t length = meaning.size();
    const char* m = meaning.data();
    auto each = [](unsigned candidates, auto&& matches) {
        unsigned found = 0;
        for (; candidates != 0; candidates &= candidates - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(candidates));
            if (matches(k)) found |= 1u << k;
        }
        return found;
    };
    if (!partWords_)
        return each(ofLength_[length] & startingWith_[static_cast<unsigned char>(m[0])],
                    [&](std::size_t k) { return restMatches(m, terms_[k]); });
    unsigned found = emptyTerms_;
    for (std::size_t p = 0; p < length; ++p)
        found |=
            each(startingWith_[static_cast<unsigned char>(m[p])] & upToLength_[length - p] & ~found,
                 [&](std::size_t k) { return restMatches(m + p, terms_[k]); });
    return found;
}

std::vector<DuplicateHit> DuplicateSearch::search(std::string_view data) {
    std::vector<DuplicateHit> hits;
    scanner_.scan(data, [&](const ScannedRecord& r) {
        unsigned found = 0;
        for (const auto* side : {&r.texts.side1, &r.texts.side2})
            for (std::string_view meaning : *side)
                if (!meaning.empty()) found |= termsIn(compared(meaning));
        if (found != 0) hits.push_back({r.number, found});
    });
    return hits;
}

} // namespace vox
