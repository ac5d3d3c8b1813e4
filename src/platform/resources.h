#pragma once
// Resources compiled into the programs: dialog layouts, menus, accelerators, help
// pages, icons. Each program has a folder of its own beside "common"
// ("voxlern/dialogs/X.ui", "common/icons/denker.svg"); a program sees its own
// folder first, then the common one, so equal names of two programs never collide.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox::resources {

// By full path below the resources folder ("common/help/index.txt").
std::optional<std::string_view> find(std::string_view path);
// All full paths that begin with `prefix`, sorted.
std::vector<std::string_view> list(std::string_view prefix);

// The resources one program sees.
class Catalog {
public:
    explicit Catalog(std::string program) : program_(std::move(program)) {}

    const std::string& program() const { return program_; }
    // By path within a folder ("dialogs/INFOBOX.ui"): the program's own, else common.
    std::optional<std::string_view> find(std::string_view path) const;
    // The paths within a folder ("dialogs/") the program sees, sorted; an own
    // resource hides a common one of the same name.
    std::vector<std::string> list(std::string_view folder) const;
    // A resource in front of the compiled-in ones (tests of the Qt backend).
    void add(std::string path, std::string content);
    // The full paths of `path` in the order they are looked for: the program's own, then
    // the common one ("voxlern/dialogs/X.ui", "common/dialogs/X.ui").
    std::array<std::string, 2> fullPaths(std::string_view path) const;
    // Such a resource alone; nullopt for the compiled-in ones.
    std::optional<std::string_view> added(std::string_view path) const;

private:
    std::string program_;
    std::map<std::string, std::string, std::less<>> added_;
};

// Every program folder below the resources (not "common"), sorted.
std::vector<std::string> programs();

} // namespace vox::resources
