/*
 * Turns a program name into the path to start, and words the message for a start that failed. A
 * name with a directory part skips the disk lookup.
 */
#include "programs.h"

#include "core/file_names.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"

#include <filesystem>

namespace vox {
namespace {

bool hasDirectoryPart(std::string_view name) {
    return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos;
}

} // namespace

std::string FindProgram(std::string_view directory, std::string_view name) {
    if (hasDirectoryPart(name)) return std::string(name);
    const std::filesystem::path dir = toFsPath(directory);
    std::error_code ec;
    std::filesystem::path found = findCaseInsensitive(dir, name);
    // Only when no regular file has the full name is the bare one tried: "GAPEDIT.EXE" less its
    // last four characters is "GAPEDIT". The error code overload keeps a failed check from
    // throwing, and found changes only if the bare file exists.
    if (!std::filesystem::is_regular_file(found, ec) && hasExtension(name, "EXE")) {
        std::filesystem::path bare = findCaseInsensitive(dir, name.substr(0, name.size() - 4));
        if (std::filesystem::is_regular_file(bare, ec)) found = bare;
    }
    return fromFsPath(found).value_or(std::string(directory) + std::string(name));
}

void ReportStartFailure(ui::Ui& ui, std::string_view userName, std::string_view program) {
    std::string text = std::string(userName) + ", das Programm " + std::string(program) +
                       "konnte nicht gestartet werden. Bitte prüfen Sie, " +
                       "sich das Programm im Vokariverzeichnis befindet.";
    ui::showError(ui, "Programm laden", cut(text, countedMax));
}

} // namespace vox
