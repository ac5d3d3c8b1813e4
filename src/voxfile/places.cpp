/*
 * Builds the list of directories offered in place of drives. With drive letters each letter is
 * probed; otherwise the root and the home directory come first, then the mount table is read, its
 * lines are reduced to unescaped mount points below the media roots, and these become further
 * entries. Every candidate passes through one gate that drops repeated entries and paths that are
 * not directories now. An unreadable mount table merely costs the removable media; no error
 * reaches the caller.
 */
#include "places.h"

#include "core/files.h"

#include <algorithm>
#include <filesystem>

namespace vox::voxfile {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t mountTableLimit = 1024 * 1024;

// The escapes of the mount table: a backslash and three octal digits.
std::string unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Needs three more characters after the backslash; a shorter or non-octal tail is copied
        // as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            std::string_view digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(),
                            [](char c) { return c >= '0' && c <= '7'; })) {
                // For \040 the digits give 0 << 6 | 4 << 3 | 0 = 32, a blank.
                out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) |
                                         (digits[2] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The path must be longer than the root, so "/media/" itself does not count. The comparison is by
// plain prefix: a root "/mnt" without its slash would also match "/mntold".
bool isBelow(std::string_view path, const std::vector<std::string>& roots) {
    for (std::string_view root : roots)
        if (path.size() > root.size() && path.substr(0, root.size()) == root) return true;
    return false;
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(toFsPath(path), ec);
}

// The first entry of a name wins: with sticks at /media/a/USB and /mnt/USB only the one listed
// first is offered.
void addPlace(std::vector<Place>& places, std::string entry, std::string path) {
    auto same = [&](const Place& p) { return p.entry == entry; };
    if (std::none_of(places.begin(), places.end(), same) && isDirectory(path))
        places.push_back({std::move(entry), std::move(path)});
}

} // namespace

std::vector<std::string> removableMounts(std::string_view table,
                                         const std::vector<std::string>& mediaRoots) {
    std::vector<std::string> mounts;
    std::size_t from = 0;
    while (from < table.size()) {
        std::size_t end = table.find('\n', from);
        if (end == std::string_view::npos) end = table.size();
        std::string_view line = table.substr(from, end - from);
        // Advanced before the line is examined, so each continue below moves on to the next line.
        from = end + 1;
        // device, mount point, type, ...: separated by blanks or tabs
        std::size_t deviceEnd = line.find_first_of(" \t");
        if (deviceEnd == std::string_view::npos) continue;
        std::size_t pointStart = line.find_first_not_of(" \t", deviceEnd);
        if (pointStart == std::string_view::npos) continue;
        std::size_t pointEnd = line.find_first_of(" \t", pointStart);
        std::string point = unescape(line.substr(pointStart, pointEnd == std::string_view::npos
                                                                 ? std::string_view::npos
                                                                 : pointEnd - pointStart));
        if (isBelow(point, mediaRoots) &&
            std::find(mounts.begin(), mounts.end(), point) == mounts.end())
            mounts.push_back(std::move(point));
    }
    return mounts;
}

std::vector<Place> listPlaces(const PlaceSources& sources) {
    std::vector<Place> places;
#ifdef _WIN32
    (void)sources;
    for (char letter = 'a'; letter <= 'z'; ++letter)
        addPlace(places, std::string("[-") + letter + "-]", std::string(1, letter) + ":\\");
#else
    addPlace(places, "[-/-]", "/");
    if (!sources.home.empty()) addPlace(places, "[-~-]", sources.home);
    Result<std::string> table = readFile(sources.mountTable, mountTableLimit);
    for (const std::string& mount :
         table ? removableMounts(*table, sources.mediaRoots) : std::vector<std::string>{}) {
        // The mount table is in the file system's encoding; names 1252 cannot show are left out.
        std::optional<std::string> name = fromFsPath(fs::path(mount).filename());
        std::optional<std::string> path = fromFsPath(fs::path(mount));
        if (name && path && !name->empty()) addPlace(places, "[-" + *name + "-]", *path);
    }
#endif
    return places;
}

} // namespace vox::voxfile
