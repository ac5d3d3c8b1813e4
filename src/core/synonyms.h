#pragma once
// The synonym list voxlern.syn of a lesson directory: lines "word = synonym",
// blanks inside a word written as "_".

#include "result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr std::size_t synonymLineLength = 80;
inline constexpr std::string_view synonymFileName = "voxlern.syn";

// The file's lines, each cut to 80 characters. Error: no file in the directory.
Result<std::vector<std::string>> readSynonymLines(const std::string& directory);
// Writes the lines (CR LF) as the directory's list, replacing the old file.
Status writeSynonymLines(const std::string& directory, const std::vector<std::string>& lines);
bool synonymFileExists(const std::string& directory);

struct SynonymPair {
    std::string left, right; // as in the file: left without trailing, right without leading blanks
};

// The pairs of the lines that hold "=".
std::vector<SynonymPair> parseSynonymPairs(const std::vector<std::string>& lines);

// The partner of a word (its blanks looked up as "_"), as written in the file and
// upper-cased when case does not count; nullopt when none. The later line with the
// word on its right wins over a left match of the same line.
std::optional<std::string> SynonymOf(const std::vector<SynonymPair>& pairs, std::string_view word,
                                     bool caseSensitive);

} // namespace vox
