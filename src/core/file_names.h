#pragma once
// What the system reads from a file's name: its last part, its extension, the kind its
// last three characters tell, and the companion files named from it.

#include <string>
#include <string_view>
#include <vector>

namespace vox {

// The name without its directory (cut at the platform's separator and at '/').
std::string baseName(std::string_view path);
// The characters behind the last dot of the last part, upper-cased; empty without a dot.
std::string extensionOf(std::string_view path);
// Whether the name ends in '.' and the extension, in any case ("L1.vwd" has "VWD").
bool hasExtension(std::string_view name, std::string_view extension);
// The last three characters upper-cased (the whole of a shorter name), dot or not: the
// kind the cloze programs and the print menu tell a file by ("VWL", "VTX").
std::string nameKind(std::string_view name);
// The companion file of a name: its last three characters (all of a shorter name)
// replaced by the extension, as it exists in any case, else as written
// ("KAP1.VWL" and an existing kap1.VLD belong together).
std::string companionName(std::string_view name, std::string_view extension);
// The companions of many names, each folder read once.
std::vector<std::string> companionNames(const std::vector<std::string>& names,
                                        std::string_view extension);

} // namespace vox
