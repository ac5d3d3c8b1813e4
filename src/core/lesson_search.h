#pragma once
// Searching the records of lesson files for a term, and for the meanings of another
// record (duplicates). Works on the bytes of a file as LoadLesson would read it.

#include "lesson_file.h"
#include "lesson_scan.h"
#include "term_find.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

struct SearchSettings {
    std::string term;
    bool matchCase = false;   // off: compared after UpperText
    bool partWords = true;    // the term may stand anywhere in a text; off: a text must equal it
    bool inQuestions = false; // the question is searched too
    bool inHints = true;      // the hint is searched too (only with partWords)
    bool searchClozeTexts = false;
};

// Question and meanings count in their first 255 characters, the hint whole.
inline constexpr std::size_t comparedLength = 255;

// Whether the record holds the term by the settings' rules; `term` was made from them.
bool RecordMatches(const RecordTexts& record, const SearchSettings& settings,
                   const TermFinder& term);

struct LessonHits {
    LessonRead read;          // what reading the file found (for LoadLesson's messages)
    std::vector<int> records; // the record numbers that hold the term, ascending
};

// One term over many lessons; keeps its buffers from one file to the next.
class LessonSearch {
public:
    explicit LessonSearch(const SearchSettings& settings);
    LessonHits search(std::string_view data);

private:
    // Whether the term found at `at` lies in a text of the record that counts by the
    // settings (the file was located); when not, the term need not be looked for again
    // before `resume`.
    bool holdsAt(std::string_view data, const RecordPlace& place, std::size_t at,
                 std::size_t& resume) const;

    SearchSettings settings_;
    TermFinder term_;
    Vectors vectors_ = bestVectors(); // asked once, not for every file and place
    LessonScanner scanner_;
};

struct DuplicateHit {
    int record = 0;
    unsigned terms = 0; // bit i: terms[i] equals (or, with part words, is in) a meaning
};

// Several terms (the meanings of one record; at most as many as `unsigned` has bits)
// compared with the ten meanings of every record of a lesson, in one reading of it.
class DuplicateSearch {
public:
    DuplicateSearch(const std::vector<std::string>& terms, bool matchCase, bool partWords);
    std::vector<DuplicateHit> search(std::string_view data);

private:
    unsigned termsIn(std::string_view meaning) const;
    // Whether `term` stands at `at`, its first byte known to fit.
    bool restMatches(const char* at, const std::string& term) const;

    std::vector<std::string> terms_; // folded
    std::array<unsigned char, 256> fold_;
    bool partWords_;
    // Bit k for term k: the terms that begin with what a byte folds to, the terms of each
    // length and of at most each length, and the empty ones.
    std::array<unsigned, 256> startingWith_{};
    std::array<unsigned, comparedLength + 1> ofLength_{}, upToLength_{};
    unsigned emptyTerms_ = 0;
    LessonScanner scanner_;
};

} // namespace vox
