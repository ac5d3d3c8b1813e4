#include "files.h"

#include "codepage.h"
#include "text.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <new>
#include <set>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vox {
namespace fs = std::filesystem;

namespace {

bool isSeparator(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == pathSeparator;
#endif
}

Error fileError(ErrorKind kind, std::string_view name) {
    return Error{kind, std::string(name)};
}

// What the atomic write needs beside the calls of FileSystem.
#ifdef _WIN32
bool alreadyExists() {
    return errno == EEXIST;
}
void keepMode(int, const fs::file_status&) {} // rename keeps nothing to restore on Windows
void syncDirectory(const fs::path&) {}
long processId() {
    return _getpid();
}
#else
bool alreadyExists() {
    return errno == EEXIST;
}
void keepMode(int fd, const fs::file_status& old) {
    ::fchmod(fd, static_cast<mode_t>(old.permissions() & fs::perms::mask));
}
// Makes the rename itself durable; a failure here does not undo the write.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
long processId() {
    return static_cast<long>(::getpid());
}
#endif

// Whether a process of that id may still be writing its temporary file.
bool processMayRun(long pid) {
#ifdef _WIN32
    (void)pid;
    return true; // a file still open there cannot be removed anyway
#else
    // Ids outside pid_t are no process of ours; 0 and negative ones name groups.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#endif
}

// The process id in a name `target` + ".~<pid>-<ticks>-<attempt>" (as createTemporary
// makes them); nullopt for every other name.
std::optional<long> temporaryOwner(const fs::path::string_type& name,
                                   const fs::path::string_type& target) {
    const fs::path::string_type marker = fs::path(".~").native();
    if (name.size() <= target.size() + marker.size() ||
        name.compare(0, target.size(), target) != 0 ||
        name.compare(target.size(), marker.size(), marker) != 0)
        return std::nullopt;
    long pid = 0;
    int numbers = 1, digits = 0;
    for (std::size_t i = target.size() + marker.size(); i < name.size(); ++i) {
        auto c = name[i];
        if (c >= '0' && c <= '9') {
            if (++digits > 18) return std::nullopt;
            if (numbers == 1) pid = pid * 10 + static_cast<long>(c - '0');
        } else if (c == '-' && digits > 0 && numbers < 3) {
            ++numbers;
            digits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (numbers != 3 || digits == 0) return std::nullopt;
    return pid;
}

using NativeName = std::basic_string_view<fs::path::value_type>;

// Calls `visit` with the name of every entry of `directory`. On POSIX the plain calls:
// the directory iterator sets its descriptor up with two more system calls, on every save.
template <class Visit> void forEachName(const fs::path& directory, Visit visit) {
    const fs::path here = directory.empty() ? fs::path(".") : directory;
#ifdef _WIN32
    std::error_code ec;
    fs::directory_iterator it(here, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        visit(NativeName(it->path().filename().native()));
#else
    DIR* dir = ::opendir(here.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        visit(NativeName(entry->d_name));
    ::closedir(dir);
#endif
}

// The temporaries in `directory` that killed saves left: our naming, a process that
// has ended, by the file each was to replace.
FileSystem::Temporaries findStaleTemporaries(const fs::path& directory) {
    const fs::path::string_type marker = fs::path(".~").native();
    const long self = processId();
    FileSystem::Temporaries found;
    forEachName(directory, [&](NativeName entry) {
        // The suffix holds no marker, so the last one ends the target's name.
        const auto at = entry.rfind(marker);
        if (at == NativeName::npos || at == 0) return;
        fs::path::string_type name(entry), target(entry.substr(0, at));
        const std::optional<long> pid = temporaryOwner(name, target);
        if (!pid || *pid == self || processMayRun(*pid)) return;
        found[std::move(target)].push_back(std::move(name));
    });
    return found;
}

// A save killed between creating its temporary file and the rename leaves the file
// behind; the next save of the same file removes those of processes that have ended
// (found at the first write into the folder, see FileSystem::staleTemporaries). Only
// regular files of our naming (and, where there are owners, our own) are touched.
void removeStaleTemporaries(const FileSystem& files, const fs::path& target) {
    const fs::path directory = target.parent_path();
    for (const fs::path::string_type& name :
         files.staleTemporaries(directory, target.filename().native(), findStaleTemporaries)) {
        const fs::path entry = directory / name;
        std::error_code statusError;
        if (!fs::is_regular_file(fs::symlink_status(entry, statusError))) continue;
#ifndef _WIN32
        struct stat info {};
        if (::lstat(entry.c_str(), &info) != 0 || info.st_uid != ::getuid()) continue;
#endif
        std::error_code removeError;
        fs::remove(entry, removeError);
    }
}

// A fresh temporary file next to `target`; the exclusive create makes the name unique.
int createTemporary(const FileSystem& files, const fs::path& target, fs::path& temp) {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".~" + std::to_string(processId()) + "-" +
                             std::to_string(ticks % 1000000007) + "-" + std::to_string(attempt);
        temp = target;
        temp += fs::path(suffix);
        int fd = files.createExclusive(temp);
        if (fd >= 0 || !alreadyExists()) return fd;
    }
    return -1;
}

} // namespace

fs::path toFsPath(std::string_view name) {
    std::string utf8 = cp1252ToUtf8(name);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> fromFsPath(const fs::path& path) {
    std::u8string utf8 = path.u8string();
    bool lossless = true;
    std::string text = utf8ToCp1252(
        std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()), &lossless);
    if (!lossless) return std::nullopt;
    return text;
}

bool FileExists(std::string_view name) {
    if (name.empty()) return false;
    fs::path p = toFsPath(name);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
#ifndef _WIN32
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
#else
    std::ifstream in(p, std::ios::binary);
    return in.is_open();
#endif
}

fs::path findCaseInsensitive(const fs::path& directory, std::string_view name) {
    fs::path fallback = directory / toFsPath(name);
    for (char c : name)
        if (isSeparator(c)) return fallback;
    if (name.empty()) return fallback;
#ifndef _WIN32
    // The exact name wins over every other spelling: one look instead of reading the
    // folder, which made converting a folder of lessons quadratic in its size.
    struct stat exact {};
    if (::lstat(fallback.c_str(), &exact) == 0) return fallback;
#endif

    std::string wanted = UpperText(name);
    std::optional<std::string> best; // the smallest match, so the choice does not
    fs::path bestPath;               // depend on the directory's order
    std::error_code ec;
    fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        fs::path entry = it->path().filename();
        auto entryName = fromFsPath(entry);
        if (!entryName) continue;
        if (*entryName == name) return directory / entry;
        if (UpperText(*entryName) == wanted && (!best || *entryName < *best)) {
            best = *entryName;
            bestPath = entry;
        }
    }
    return best ? directory / bestPath : fallback;
}

std::string existingName(std::string_view name) {
    fs::path path = toFsPath(name);
    std::optional<std::string> file = fromFsPath(path.filename());
    if (!file || file->empty()) return std::string(name);
    return fromFsPath(findCaseInsensitive(path.parent_path(), *file)).value_or(std::string(name));
}

std::vector<std::string> existingNames(const std::vector<std::string>& names) {
    std::vector<std::string> found(names);
    struct Wanted {
        std::size_t index;
        std::string file; // the last part of the name
    };
    // Per directory the wanted names by their upper-case form.
    std::map<fs::path, std::map<std::string, std::vector<Wanted>>> wanted;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const fs::path path = toFsPath(names[k]);
        std::optional<std::string> file = fromFsPath(path.filename());
        if (!file || file->empty()) continue;
        const std::string upper = UpperText(*file);
        wanted[path.parent_path()][upper].push_back({k, std::move(*file)});
    }
    for (const auto& [directory, byName] : wanted) {
        // As findCaseInsensitive: the exact name stays, else the smallest match.
        std::map<std::string, std::string> smallest; // upper-case form -> entry
        std::set<std::string> present;               // the matching entries as they are
        std::error_code ec;
        fs::directory_iterator it(directory.empty() ? fs::path(".") : directory, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::optional<std::string> entry = fromFsPath(it->path().filename());
            if (!entry) continue;
            std::string upper = UpperText(*entry);
            if (!byName.contains(upper)) continue;
            present.insert(*entry);
            auto [at, fresh] = smallest.try_emplace(std::move(upper), *entry);
            if (!fresh && *entry < at->second) at->second = *entry;
        }
        for (const auto& [upper, asking] : byName) {
            const auto match = smallest.find(upper);
            if (match == smallest.end()) continue;
            for (const Wanted& w : asking) {
                const std::string& entry = present.contains(w.file) ? w.file : match->second;
                found[w.index] = fromFsPath(directory / toFsPath(entry)).value_or(names[w.index]);
            }
        }
    }
    return found;
}

std::string fileInDirectory(std::string_view directory, std::string_view name) {
    return fromFsPath(findCaseInsensitive(toFsPath(directory), name))
        .value_or(std::string(directory) + std::string(name));
}

std::string currentDirectory() {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    if (ec) return {}; // an empty prefix still names the current directory
    auto name = fromFsPath(here);
    if (!name) return {};
    if (name->empty() || !isSeparator(name->back())) *name += pathSeparator;
    return *name;
}

bool changeDirectory(std::string_view name) {
    if (name.empty()) return false;
    std::error_code ec;
    fs::current_path(toFsPath(name), ec);
    return !ec;
}

#ifndef _WIN32
namespace {

// What a reader reports when the name cannot be opened, names nothing, or names no
// regular file.
struct ReadFailures {
    ErrorKind cannotOpen, missing, notRegular;
};

// The plain descriptor calls: a stream would set up the C++ locale (a start-up cost of
// its own), and searching a directory reads thousands of files. No stat before the open:
// the open and fstat tell all, one call less per file read.
// The buffer keeps its size until the new one is known: growing it clears the bytes.
Status readInto(std::string_view name, std::string& buffer, std::uintmax_t limit,
                ReadFailures kinds) {
    auto failed = [&buffer, name](ErrorKind kind) {
        buffer.clear();
        return fileError(kind, name);
    };
    if (name.empty()) {
        buffer.clear();
        return Error{ErrorKind::NoName, {}};
    }
    const fs::path p = toFsPath(name);
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); // a FIFO must not block
    if (fd < 0) {
        const bool missing =
            errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
        return failed(missing ? kinds.missing : kinds.cannotOpen);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return failed(kinds.cannotOpen);
    if (!S_ISREG(st.st_mode)) return failed(kinds.notRegular);
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size > limit) return failed(ErrorKind::TooLarge);
    try {
        buffer.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return failed(ErrorKind::OutOfMemory);
    }
    std::size_t got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(ErrorKind::Unreadable);
        if (n == 0) break; // the file shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    buffer.resize(got);
    return {};
}

} // namespace

Result<std::string> readFile(std::string_view name, std::uintmax_t limit) {
    std::string data;
    if (Status read = readInto(name, data, limit,
                               {ErrorKind::Unreadable, ErrorKind::NotFound, ErrorKind::NotFound});
        !read)
        return read.failure();
    return data;
}

Status readFileInto(std::string_view name, std::string& buffer, std::uintmax_t limit) {
    return readInto(name, buffer, limit,
                    {ErrorKind::NotFound, ErrorKind::NotFound, ErrorKind::Unreadable});
}

#else

Result<std::string> readFile(std::string_view name, std::uintmax_t limit) {
    if (name.empty()) return Error{ErrorKind::NoName, {}};
    fs::path p = toFsPath(name);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return fileError(ErrorKind::NotFound, name);
    std::uintmax_t size = fs::file_size(p, ec);
    if (ec) return fileError(ErrorKind::Unreadable, name);
    if (size > limit) return fileError(ErrorKind::TooLarge, name);
    std::ifstream in(p, std::ios::binary);
    if (!in.is_open()) return fileError(ErrorKind::Unreadable, name);
    try {
        std::string data(static_cast<std::size_t>(size), '\0');
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        if (in.bad()) return fileError(ErrorKind::Unreadable, name);
        data.resize(static_cast<std::size_t>(in.gcount())); // the file may have shrunk
        return data;
    } catch (const std::bad_alloc&) {
        // Under a memory limit a large file is an error, not the end of the program.
        return fileError(ErrorKind::OutOfMemory, name);
    }
}

Status readFileInto(std::string_view name, std::string& buffer, std::uintmax_t limit) {
    buffer.clear();
    Result<std::string> data = readFile(name, limit);
    if (!data) return data.failure();
    buffer = std::move(*data);
    return {};
}

#endif

std::optional<std::uintmax_t> fileSize(std::string_view name) {
    if (name.empty()) return std::nullopt;
    std::error_code ec;
    fs::path p = toFsPath(name);
    if (!fs::is_regular_file(p, ec)) return std::nullopt;
    std::uintmax_t size = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    return size;
}

namespace {

struct Replacement {
    fs::path target;
    fs::file_status old;
    bool replacing = false;
};

// The file a writer replaces: the one a link points to, not the link; a folder or
// device of that name is refused.
Result<Replacement> replacementOf(std::string_view name) {
    if (name.empty()) return Error{ErrorKind::NoName, {}};
    Replacement r{toFsPath(name), {}, false};
    std::error_code ec;
    r.old = fs::symlink_status(r.target, ec);
    if (fs::is_symlink(r.old)) {
        fs::path real = fs::canonical(r.target, ec);
        if (!ec) r.target = real;
        r.old = fs::status(r.target, ec);
    }
    r.replacing = fs::exists(r.old);
    if (r.replacing && !fs::is_regular_file(r.old)) return fileError(ErrorKind::NotAFile, name);
    return r;
}

} // namespace

Status writeFileAtomic(std::string_view name, std::string_view bytes, const FileSystem& files) {
    Result<Replacement> replacement = replacementOf(name);
    if (!replacement) return replacement.failure();
    const auto& [target, old, replacing] = *replacement;
    std::error_code ec;

    removeStaleTemporaries(files, target);
    fs::path temp;
    int fd = createTemporary(files, target, temp);
    if (fd < 0) return fileError(ErrorKind::CannotCreate, name);
    if (replacing) keepMode(fd, old);
    bool written = files.writeAll(fd, bytes) && files.sync(fd);
    bool closed = files.close(fd);
    bool renamed = written && closed && files.rename(temp, target);
    if (!renamed) {
        fs::remove(temp, ec);
        return fileError(ErrorKind::WriteFailed, name);
    }
    syncDirectory(target.parent_path());
    return {};
}

// Several files: every temporary written first, one flush of the file system for all
// of them (where the system has one), then the renames.
Status writeFilesAtomic(const std::vector<std::pair<std::string, std::string>>& files,
                        const FileSystem& calls) {
    struct Pending {
        fs::path target, temp;
        std::string_view name;
    };
    std::vector<Pending> pending;
    auto giveUp = [&](ErrorKind kind, std::string_view name) {
        std::error_code ec;
        for (const Pending& p : pending)
            fs::remove(p.temp, ec);
        return Status(fileError(kind, name));
    };
    std::vector<Replacement> replacements;
    replacements.reserve(files.size());
    for (const auto& [name, bytes] : files) {
        Result<Replacement> replacement = replacementOf(name);
        if (!replacement) return replacement.failure();
        replacements.push_back(std::move(*replacement));
    }
    std::set<fs::path> directories;
    for (const Replacement& r : replacements) {
        directories.insert(r.target.parent_path());
        removeStaleTemporaries(calls, r.target);
    }
    for (std::size_t k = 0; k < files.size(); ++k) {
        const std::string& name = files[k].first;
        const std::string& bytes = files[k].second;
        const auto& [target, old, replacing] = replacements[k];
        fs::path temp;
        const int fd = createTemporary(calls, target, temp);
        if (fd < 0) return giveUp(ErrorKind::CannotCreate, name);
        pending.push_back({target, temp, name});
        if (replacing) keepMode(fd, old);
#ifdef __linux__
        const bool written = calls.writeAll(fd, bytes);
#else
        const bool written = calls.writeAll(fd, bytes) && calls.sync(fd);
#endif
        if (!calls.close(fd) || !written) return giveUp(ErrorKind::WriteFailed, name);
    }
#ifdef __linux__
    if (!pending.empty()) {
        if (!calls.syncAll(pending.front().temp))
            return giveUp(ErrorKind::WriteFailed, pending.front().name);
    }
#endif
    for (std::size_t k = 0; k < pending.size(); ++k) {
        if (!calls.rename(pending[k].temp, pending[k].target)) {
            std::error_code ec;
            for (std::size_t rest = k; rest < pending.size(); ++rest)
                fs::remove(pending[rest].temp, ec);
            return fileError(ErrorKind::WriteFailed, pending[k].name);
        }
    }
    for (const fs::path& directory : directories)
        syncDirectory(directory);
    return {};
}

} // namespace vox
