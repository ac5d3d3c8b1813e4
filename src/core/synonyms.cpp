#include "synonyms.h"

#include "files.h"
#include "text.h"

namespace vox {
namespace {

std::string synonymPath(const std::string& directory) {
    return fileInDirectory(directory, synonymFileName);
}

} // namespace

bool synonymFileExists(const std::string& directory) {
    return FileExists(synonymPath(directory));
}

Result<std::vector<std::string>> readSynonymLines(const std::string& directory) {
    Result<std::string> data = readFile(synonymPath(directory));
    if (!data) return Error{data.error()};
    std::vector<std::string> lines;
    LineReader reader(*data);
    while (std::optional<std::string> line = reader.next(synonymLineLength))
        lines.push_back(std::move(*line));
    return lines;
}

Status writeSynonymLines(const std::string& directory, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines)
        bytes += l + "\r\n";
    return writeFileAtomic(synonymPath(directory), bytes);
}

std::vector<SynonymPair> parseSynonymPairs(const std::vector<std::string>& lines) {
    std::vector<SynonymPair> pairs;
    for (const std::string& line : lines) {
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string left = line.substr(0, eq);
        std::string right = line.substr(eq + 1);
        while (!left.empty() && left.back() == ' ')
            left.pop_back();
        right.erase(0, right.find_first_not_of(' ') == std::string::npos
                           ? right.size()
                           : right.find_first_not_of(' '));
        pairs.push_back({std::move(left), std::move(right)});
    }
    return pairs;
}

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
        if (!partner.empty()) return partner;
    }
    return std::nullopt;
}

} // namespace vox
