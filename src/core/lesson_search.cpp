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

// Where the texts are pieces of the file's bytes, the term is in a text exactly when one
// of its places in the bytes lies within that text; equal when it fills the text.
bool LessonSearch::matchesAt(const ScannedRecord& r, const std::size_t* first,
                             const std::size_t* last) const {
    const std::size_t m = term_.term().size();
    auto holds = [&](std::string_view text) {
        if (text.empty()) return false;
        const auto begin = static_cast<std::size_t>(text.data() - base_);
        const std::size_t* p = std::lower_bound(first, last, begin);
        if (p == last || *p + m > begin + text.size()) return false;
        return settings_.partWords || (*p == begin && text.size() == m);
    };
    if (settings_.inQuestions && holds(compared(r.texts.question))) return true;
    for (const auto* side : {&r.texts.side1, &r.texts.side2})
        for (std::string_view meaning : *side)
            if (holds(compared(meaning))) return true;
    return settings_.partWords && settings_.inHints && holds(r.texts.hint);
}

LessonHits LessonSearch::search(std::string_view data) {
    LessonHits hits;
    base_ = data.data();
    // Every text is a piece of the file's bytes, so a record whose bytes do not hold the
    // term cannot hold it in a text; only the others are looked at closely.
    const bool everywhere = term_.term().empty();
    if (!everywhere) term_.findAll(data, found_);
    const std::size_t* next = found_.data();
    const std::size_t* const last = found_.data() + found_.size();
    LessonScanner::Wanted wanted;
    if (!everywhere)
        wanted = [&](std::size_t begin, std::size_t end) {
            next = std::lower_bound(next, last, begin);
            return next != last && *next < end;
        };
    hits.read = scanner_.scan(
        data,
        [&](const ScannedRecord& r) {
            bool match = false;
            if (!r.spanKnown || everywhere)
                match = RecordMatches(r.texts, settings_, term_);
            else
                match = matchesAt(r, next, std::lower_bound(next, last, r.end));
            if (match) hits.records.push_back(r.number);
        },
        wanted);
    return hits;
}

DuplicateSearch::DuplicateSearch(const std::vector<std::string>& terms, bool matchCase,
                                 bool partWords)
    : fold_(foldTable(matchCase)), partWords_(partWords) {
    for (const std::string& t : terms)
        terms_.push_back(TermFinder(t, matchCase).term());
}

std::vector<DuplicateHit> DuplicateSearch::search(std::string_view data) {
    std::vector<DuplicateHit> hits;
    char folded[comparedLength];
    scanner_.scan(data, [&](const ScannedRecord& r) {
        unsigned found = 0;
        for (const auto* side : {&r.texts.side1, &r.texts.side2})
            for (std::string_view meaning : *side) {
                if (meaning.empty()) continue;
                // Each meaning is folded once for all terms.
                meaning = compared(meaning);
                for (std::size_t i = 0; i < meaning.size(); ++i)
                    folded[i] = static_cast<char>(fold_[static_cast<unsigned char>(meaning[i])]);
                const std::string_view text(folded, meaning.size());
                for (std::size_t i = 0; i < terms_.size(); ++i)
                    if (partWords_ ? text.find(terms_[i]) != std::string_view::npos
                                   : text == terms_[i])
                        found |= 1u << i;
            }
        if (found != 0) hits.push_back({r.number, found});
    });
    return hits;
}

} // namespace vox
