#pragma once
// A vocabulary list as an exchange file holds it (CSV, TSV, KVTML), before it
// becomes lessons: columns (languages), entries with one text per column, and the
// lesson containers of the file. Every text is UTF-8 and plain (no markup).

#include "text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

// One column: a CSV column, a KVTML identifier.
struct VocabColumn {
    std::string name;   // header cell or identifier name; may be empty
    std::string locale; // "de", "en_GB", ...; empty when the file names none
    bool meta = false;  // tags, deck, note type: no side of a record by default
};

// The text of one entry in one column, with what KVTML keeps beside it.
struct VocabText {
    std::string text;
    std::string comment;
    std::string pronunciation;
    std::vector<std::string> synonyms;
    std::string sound; // a file name or address
    friend bool operator==(const VocabText&, const VocabText&) = default;
};

struct VocabEntry {
    int source = 0;               // the line it starts on (CSV) or its place (KVTML), from 1
    std::vector<VocabText> texts; // by column; may be shorter than the columns
};

// A lesson container of the file (KVTML): its name and the entries it holds.
struct VocabGroup {
    std::string name;
    std::vector<std::size_t> entries; // indices into VocabTable::entries
};

// What a reader could not take: where (as VocabEntry::source) and what, in German.
struct VocabProblem {
    int source = 0;
    std::string what; // Windows-1252
};

// A file's text as a note shows it: cut, so a 50 MB field or a lesson name of nested
// containers does not make a 50 MB report.
inline std::string noteExcerpt(std::string_view text1252) {
    constexpr std::size_t shown = 40;
    return text1252.size() > shown ? cut(text1252, shown) + "..." : std::string(text1252);
}

struct VocabTable {
    enum class Source { Line, Entry }; // what VocabEntry::source counts
    Source sourceKind = Source::Line;
    std::vector<VocabColumn> columns;
    std::vector<VocabEntry> entries;
    std::vector<VocabGroup> groups;
    std::vector<VocabProblem> problems;
    std::string title;
};

} // namespace vox
