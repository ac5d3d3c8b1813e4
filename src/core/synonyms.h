#pragma once
// The synonym list voxlern.syn of a lesson directory: lines "word = synonym",
// blanks inside a word written as "_".

#include "file_system.h"
#include "result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr std::size_t synonymLineLength = 80;
inline constexpr std::string_view synonymFileName = "voxlern.syn";

// Far above any real list (lines of at most 80 characters); a larger file is not
// read, so it cannot fill the memory at every quiz start.
inline constexpr std::uintmax_t synonymFileLimit = 2u * 1024u * 1024u;

// The lines of a list's bytes, each cut to 80 characters, and the bytes of lines.
std::vector<std::string> synonymLines(std::string_view data);
std::string formatSynonymLines(const std::vector<std::string>& lines);

// The file's lines. Error: no file in the directory (NotFound), one above
// synonymFileLimit (TooLarge), or one that cannot be read.
Result<std::vector<std::string>> readSynonymLines(const std::string& directory);
// Writes the lines (CR LF) as the directory's list, replacing the old file.
// `files` makes the calls that replace the file (see writeFileAtomic).
Status writeSynonymLines(const std::string& directory, const std::vector<std::string>& lines,
                         const FileSystem& files = FileSystem{});

struct SynonymPair {
    std::string left, right; // as in the file: left without trailing, right without leading blanks
};

// The pairs of the lines that hold "=".
std::vector<SynonymPair> parseSynonymPairs(const std::vector<std::string>& lines);
// The same straight from a list's bytes: only the pairs are kept.
std::vector<SynonymPair> parseSynonymPairs(std::string_view data);
// The pairs of the directory's list; errors as readSynonymLines.
Result<std::vector<SynonymPair>> readSynonymPairs(const std::string& directory);

// The partner of a word (its blanks looked up as "_"), as written in the file and
// upper-cased when case does not count; nullopt when none. The later line with the
// word on its right wins over a left match of the same line.
std::optional<std::string> SynonymOf(const std::vector<SynonymPair>& pairs, std::string_view word,
                                     bool caseSensitive);

} // namespace vox
