/*
 * Finds and lists what one program sees: added entries first, then its own folder, then the common
 * one. Listing merges all three into a set of paths without their top folder, which sorts them and
 * drops duplicates.
 */
#include "resources.h"

#include <algorithm>
#include <array>
#include <set>

namespace vox::resources {

namespace {
constexpr std::string_view common = "common/";
}

std::optional<std::string_view> Catalog::find(std::string_view path) const {
    if (auto extra = added(path)) return extra;
    for (const std::string& full : fullPaths(path))
        if (auto found = resources::find(full)) return found;
    return std::nullopt;
}

std::array<std::string, 2> Catalog::fullPaths(std::string_view path) const {
    return {program_ + "/" + std::string(path), std::string(common) + std::string(path)};
}

std::optional<std::string_view> Catalog::added(std::string_view path) const {
    if (auto added = added_.find(path); added != added_.end()) return added->second;
    return std::nullopt;
}

std::vector<std::string> Catalog::list(std::string_view folder) const {
    std::set<std::string> names;
    for (const std::string& top : {program_ + "/", std::string(common)})
        for (std::string_view full : resources::list(top + std::string(folder)))
            names.emplace(full.substr(top.size()));
    for (const auto& [path, content] : added_)
        if (path.starts_with(folder)) names.insert(path);
    return {names.begin(), names.end()};
}

void Catalog::add(std::string path, std::string content) {
    // Adding a path again replaces its content, so views of the old content from find() or added()
    // must not be used afterwards.
    added_[std::move(path)] = std::move(content);
}

std::vector<std::string> programs() {
    std::set<std::string> names;
    for (std::string_view full : list("")) {
        std::string_view top = full.substr(0, full.find('/'));
        // A path without a slash is its own top, equal in size, and names no program.
        if (top.size() < full.size() && std::string(top) + "/" != common) names.emplace(top);
    }
    return {names.begin(), names.end()};
}

} // namespace vox::resources
