#pragma once
// The drive list of the file manager. Where the file system has no drive letters it
// offers the places a user would pick instead: the root, the home directory and
// mounted removable media, each in the bracket form of a drive ("[-~-]").

#include <string>
#include <string_view>
#include <vector>

namespace vox::voxfile {

struct Place {
    std::string entry; // "[-/-]", "[-~-]", "[-USBSTICK-]"; "[-c-]" with drive letters
    std::string path;  // the directory it stands for
};

struct PlaceSources {
    std::string home;                        // empty: no home entry
    std::string mountTable = "/proc/mounts"; // the mounted file systems
    // Where removable media are mounted; a mount point below one of them is offered.
    std::vector<std::string> mediaRoots = {"/media/", "/run/media/", "/mnt/"};
};

// Mount points below one of `mediaRoots` (each ending with "/") in a mount table of
// the /proc/mounts form, with its escapes (\040 for a blank) undone.
std::vector<std::string> removableMounts(std::string_view table,
                                         const std::vector<std::string>& mediaRoots);

// The places now, in the order found; entries are unique.
std::vector<Place> listPlaces(const PlaceSources& sources);

} // namespace vox::voxfile
