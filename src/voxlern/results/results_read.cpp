// The last result of each lesson, from the first lines of its balance file.
#include "core/files.h"
#include "core/text.h"
#include "shared/directory_list.h"
#include "voxlern/results/results.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace vox::hub {
namespace {

constexpr std::size_t dateLength = 255;

// The balance file of a lesson: its last three characters replaced by "vvb".
std::string balanceName(std::string_view lessonFile) {
    std::string name(
        lessonFile.substr(0, lessonFile.size() - std::min<std::size_t>(3, lessonFile.size())));
    return name + "vvb";
}

// The files of one directory listing, looked up as findCaseInsensitive does (the
// exact name first, else the smallest name equal ignoring case) without reading
// the directory again for every lesson.
class FileIndex {
public:
    explicit FileIndex(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            exact_.insert(name);
            auto [it, added] = folded_.emplace(UpperText(name), name);
            if (!added && name < it->second) it->second = name;
        }
    }
    std::optional<std::string> find(const std::string& name) const {
        if (exact_.count(name)) return name;
        auto it = folded_.find(UpperText(name));
        if (it == folded_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::unordered_set<std::string> exact_;
    std::unordered_map<std::string, std::string> folded_;
};

} // namespace

LastResult parseLastResult(std::string_view balanceFile) {
    LineReader reader(balanceFile);
    std::optional<std::string> date = reader.next(dateLength);
    reader.next();
    std::optional<std::string_view> pointsLine = reader.next();
    if (!date || !pointsLine) return {};
    std::optional<long> points = parseNumber(*pointsLine);
    // The points were a 16-bit number; anything else is no result.
    if (!points || *points < std::numeric_limits<std::int16_t>::min() ||
        *points > std::numeric_limits<std::int16_t>::max())
        return {};
    return {std::move(*date), static_cast<int>(*points)};
}

LastResult readBalanceFile(const std::string& name) {
    Result<std::string> data = readFile(name);
    return data ? parseLastResult(*data) : LastResult{};
}

std::vector<ListedResult> lessonResults(const BalanceReader& readBalance) {
    const std::vector<std::string> files = listFiles("*.*", true);
    const FileIndex index(files);
    std::vector<ListedResult> results;
    for (const std::string& name : files) {
        if (!matchesPattern(name, "*.vwd")) continue;
        std::optional<std::string> balance = index.find(balanceName(name));
        results.push_back({name, balance ? readBalance(*balance) : LastResult{}});
    }
    return results;
}

} // namespace vox::hub
