#pragma once
// Resources compiled into the programs: dialog layouts, menus, help pages, icons.
// Paths are relative to the resources folder, e.g. "dialogs/INFOBOX.ui".

#include <optional>
#include <string_view>
#include <vector>

namespace vox::resources {

std::optional<std::string_view> find(std::string_view path);
// All paths below a folder ("dialogs/"), sorted.
std::vector<std::string_view> list(std::string_view folder);

} // namespace vox::resources
