#pragma once
// Files and paths. Names inside the programs are Windows-1252 text; toFsPath turns
// one into the file system's form. Names the system derives match what exists in
// a directory case-insensitively.

#include "file_system.h"
#include "result.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vox {

// The platform's path separator, where the file formats and messages say backslash.
#ifdef _WIN32
inline constexpr char pathSeparator = '\\';
#else
inline constexpr char pathSeparator = '/';
#endif

std::filesystem::path toFsPath(std::string_view name);
// Windows-1252 form of a path; nullopt when it holds characters 1252 cannot show.
std::optional<std::string> fromFsPath(const std::filesystem::path& path);

// True when the name can be opened for reading as a file (not a directory).
bool FileExists(std::string_view name);

// The entry of `directory` whose name equals `name` ignoring case (a-z and the
// accented letters), or directory/name when none exists yet.
std::filesystem::path findCaseInsensitive(const std::filesystem::path& directory,
                                          std::string_view name);
// A file name as it exists on disk: its last part matched without regard to case in
// its directory (a relative name in the current one); the name itself when none exists.
std::string existingName(std::string_view name);
// The same for many names, each directory read once (an import of hundreds of lessons
// into a full folder).
std::vector<std::string> existingNames(const std::vector<std::string>& names);
// The file `name` of `directory` (ending with the separator), found the same way.
std::string fileInDirectory(std::string_view directory, std::string_view name);

// The current directory in Windows-1252 form, ending with the separator.
std::string currentDirectory();
bool changeDirectory(std::string_view name);

// Whole-file reading. Error: the file cannot be opened or read, is larger than
// `limit` bytes, or memory for it cannot be had.
inline constexpr std::uintmax_t readLimit = 256u * 1024u * 1024u;
Result<std::string> readFile(std::string_view name, std::uintmax_t limit = readLimit);
// readFile into a buffer the caller keeps, so reading many files one after the other
// reuses its memory. On error the buffer is empty.
Status readFileInto(std::string_view name, std::string& buffer, std::uintmax_t limit = readLimit);
// The size of a file; nullopt when it is no file.
std::optional<std::uintmax_t> fileSize(std::string_view name);

// Replaces (or creates) a file: writes to a temporary file in the same directory,
// flushes it and renames it over the old one, so a failure never leaves a
// truncated file. On failure the old file is untouched and the temporary removed.
// `files` makes the calls: the system's unless a test hands in one that fails.
Status writeFileAtomic(std::string_view name, std::string_view bytes,
                       const FileSystem& files = FileSystem{});
// Replaces (or creates) several files (name, bytes) as writeFileAtomic does, flushed
// to disk together, so a hundred lessons do not wait for a hundred flushes. A failure
// before the renames replaces nothing; a rename that fails leaves the files before it
// replaced and names the file.
Status writeFilesAtomic(const std::vector<std::pair<std::string, std::string>>& files,
                        const FileSystem& calls = FileSystem{});

} // namespace vox
