/*
 * Reads, writes and searches a lesson directory's synonym list. The file's bytes become either
 * lines, which can be written back, or word pairs, which SynonymOf searches in both directions.
 * Both routes cut a line at the same length, so they yield the same pairs. Read failures are
 * passed on to the caller unchanged.
 */
#include "synonyms.h"

#include "files.h"
#include "text.h"

namespace vox {
namespace {

std::string synonymPath(const std::string& directory) {
    return fileInDirectory(directory, synonymFileName);
}

// The pair of a line; nullopt without "=".
std::optional<SynonymPair> pairOf(std::string_view line) {
    // The first "=" divides the line: "a = b=c" gives "a" and "b=c". Blanks are dropped only next
    // to that sign; those at the outer ends of the line stay part of the words.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view left = line.substr(0, eq);
    std::string_view right = line.substr(eq + 1);
    while (!left.empty() && left.back() == ' ')
        left.remove_suffix(1);
    while (!right.empty() && right.front() == ' ')
        right.remove_prefix(1);
    return SynonymPair{std::string(left), std::string(right)};
}

Result<std::string> readSynonymFile(const std::string& directory) {
    return readFile(synonymPath(directory), synonymFileLimit);
}

} // namespace

std::vector<std::string> synonymLines(std::string_view data) {
    std::vector<std::string> lines;
    LineReader reader(data);
    while (std::optional<std::string> line = reader.next(synonymLineLength))
        lines.push_back(std::move(*line));
    return lines;
}

std::string formatSynonymLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

Result<std::vector<std::string>> readSynonymLines(const std::string& directory) {
    Result<std::string> data = readSynonymFile(directory);
    if (!data) return data.failure();
    return synonymLines(*data);
}

Status writeSynonymLines(const std::string& directory, const std::vector<std::string>& lines,
                         const FileSystem& files) {
    return writeFileAtomic(synonymPath(directory), formatSynonymLines(lines), files);
}

std::vector<SynonymPair> parseSynonymPairs(const std::vector<std::string>& lines) {
    std::vector<SynonymPair> pairs;
    for (const std::string& line : lines)
        if (std::optional<SynonymPair> pair = pairOf(line)) pairs.push_back(std::move(*pair));
    return pairs;
}

std::vector<SynonymPair> parseSynonymPairs(std::string_view data) {
    std::vector<SynonymPair> pairs;
    LineReader reader(data);
    // The cut comes before the search for "=", so a sign beyond the 80th character makes no pair,
    // just as when the lines come from synonymLines.
    while (std::optional<std::string_view> line = reader.next())
        if (std::optional<SynonymPair> pair = pairOf(line->substr(0, synonymLineLength)))
            pairs.push_back(std::move(*pair));
    return pairs;
}

Result<std::vector<SynonymPair>> readSynonymPairs(const std::string& directory) {
    Result<std::string> data = readSynonymFile(directory);
    if (!data) return data.failure();
    return parseSynonymPairs(*data);
}

// The first line that yields a partner decides. Ignoring case, "guten Tag" is looked up as
// "GUTEN_TAG", and the pair "Guten_Tag", "Hallo" gives "HALLO". A partner keeps its "_"
// characters, so a caller that shows it has to turn them back into blanks.
std::optional<std::string> SynonymOf(const std::vector<SynonymPair>& pairs, std::string_view word,
                                     bool caseSensitive) {
    std::string w(word);
    for (char& c : w)
        if (c == ' ') c = '_';
    if (!caseSensitive) w = UpperText(w);
    for (const SynonymPair& p : pairs) {
        std::string left = caseSensitive ? p.left : UpperText(p.left);
        std::string right = caseSensitive ? p.right : UpperText(p.right);
        std::string partner;
        if (left == w) partner = right;
        if (right == w) partner = left;
        // A line such as "Haus =" matches but has an empty partner, so the search goes on to later
        // lines.
        if (!partner.empty()) return partner;
    }
    return std::nullopt;
}

} // namespace vox
