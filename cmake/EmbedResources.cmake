# Writes a C++ source holding every file below RESOURCE_DIR as bytes, with an index
# for vox::resources::find. Run in script mode: cmake -DRESOURCE_DIR=.. -DOUTPUT=.. -P
file(GLOB_RECURSE files RELATIVE "${RESOURCE_DIR}" "${RESOURCE_DIR}/*")
list(FILTER files EXCLUDE REGEX "(^|/)demo/|(^|/)\\.")
list(SORT files)
set(body "")
set(index "")
set(n 0)
foreach(f IN LISTS files)
  file(READ "${RESOURCE_DIR}/${f}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char r${n}[] = {${bytes}0};\n")
  string(APPEND index "    {\"${f}\", {reinterpret_cast<const char*>(r${n}), ${size}}},\n")
  math(EXPR n "${n} + 1")
endforeach()
set(content "// Generated from the resources folder; do not edit.
#include \"resources.h\"

#include <algorithm>
#include <utility>

namespace {
${body}
const std::pair<std::string_view, std::string_view> entries[] = {
${index}    {\"\", {}},
};
} // namespace

namespace vox::resources {

std::optional<std::string_view> find(std::string_view path) {
    for (const auto& [name, data] : entries)
        if (!name.empty() && name == path) return data;
    return std::nullopt;
}

std::vector<std::string_view> list(std::string_view folder) {
    std::vector<std::string_view> out;
    for (const auto& [name, data] : entries)
        if (!name.empty() && name.substr(0, folder.size()) == folder) out.push_back(name);
    return out;
}

} // namespace vox::resources
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
