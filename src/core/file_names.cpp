/*
 * Takes file names apart and builds companion names from them. Most of the work is on the text
 * alone; only companionName and companionNames go on to look for existing files. Kind and
 * companion both rest on the last three characters, whether or not a dot stands before them.
 */
#include "file_names.h"

#include "files.h"
#include "text.h"

#include <algorithm>

namespace vox {
namespace {

// The name without its last three characters.
std::string_view withoutLastThree(std::string_view name) {
    // The bound keeps the subtraction from wrapping for names shorter than three characters, which
    // become empty.
    return name.substr(0, name.size() - std::min<std::size_t>(3, name.size()));
}

} // namespace

std::string baseName(std::string_view path) {
    const std::size_t slash = path.find_last_of(std::string{'/', pathSeparator});
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string extensionOf(std::string_view path) {
    const std::string base = baseName(path);
    // Searching the last part only keeps a dot in a folder name out: "v1.2/list" has no extension.
    const std::size_t dot = base.rfind('.');
    return dot == std::string::npos ? std::string() : UpperText(base.substr(dot + 1));
}

bool hasExtension(std::string_view name, std::string_view extension) {
    // Leaves room for the dot and keeps the next subtraction from going below zero.
    if (name.size() <= extension.size()) return false;
    const std::size_t dot = name.size() - extension.size() - 1;
    return name[dot] == '.' && equalsIgnoringAsciiCase(name.substr(dot + 1), extension);
}

std::string nameKind(std::string_view name) {
    return UpperText(name.substr(withoutLastThree(name).size()));
}

std::string companionName(std::string_view name, std::string_view extension) {
    return existingName(std::string(withoutLastThree(name)) + std::string(extension));
}

std::vector<std::string> companionNames(const std::vector<std::string>& names,
                                        std::string_view extension) {
    std::vector<std::string> companions;
    companions.reserve(names.size());
    for (const std::string& name : names)
        companions.push_back(std::string(withoutLastThree(name)) + std::string(extension));
    return existingNames(companions);
}

} // namespace vox
