#include "lesson_search.h"

#include <algorithm>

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

LessonHits LessonSearch::search(std::string_view data) {
    LessonHits hits;
    // Every text is a piece of the file's bytes, so a record whose bytes do not hold the
    // term cannot hold it in a text; only the others are looked at closely.
    const bool everywhere = term_.term().empty();
    if (!everywhere) term_.findAll(data, found_);
    auto next = found_.begin();
    hits.read = scanner_.scan(data, [&](const ScannedRecord& r) {
        if (r.spanKnown && !everywhere) {
            next = std::lower_bound(next, found_.end(), r.begin);
            if (next == found_.end() || *next >= r.end) return;
        }
        if (RecordMatches(r.texts, settings_, term_)) hits.records.push_back(r.number);
    });
    return hits;
}

DuplicateSearch::DuplicateSearch(const std::vector<std::string>& terms, bool matchCase,
                                 bool partWords)
    : partWords_(partWords) {
    terms_.reserve(terms.size());
    for (const std::string& t : terms)
        terms_.emplace_back(t, matchCase);
}

std::vector<DuplicateHit> DuplicateSearch::search(std::string_view data) {
    std::vector<DuplicateHit> hits;
    scanner_.scan(data, [&](const ScannedRecord& r) {
        unsigned found = 0;
        for (const auto* side : {&r.texts.side1, &r.texts.side2})
            for (std::string_view meaning : *side) {
                if (meaning.empty()) continue;
                meaning = compared(meaning);
                for (std::size_t i = 0; i < terms_.size(); ++i)
                    if (partWords_ ? terms_[i].occursIn(meaning) : terms_[i].equals(meaning))
                        found |= 1u << i;
            }
        if (found != 0) hits.push_back({r.number, found});
    });
    return hits;
}

} // namespace vox
