/*
 * Wraps the system calls for writing a file: create it, write all bytes, sync, close and rename,
 * with a Windows and a POSIX version of the first four. Beside them it remembers the temporaries
 * found in each folder, shared between threads under a mutex, and hands them out once per target.
 */
#include "file_system.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vox {

#ifdef _WIN32
int FileSystem::createExclusive(const std::filesystem::path& path) const {
    // Fails if the path already exists. Binary mode keeps the runtime from turning "\n" into
    // "\r\n".
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
bool FileSystem::writeAll(int fd, std::string_view bytes) const {
    while (!bytes.empty()) {
        // _write returns an int, so a chunk is held to 1 GiB; 3 GiB need at least three rounds.
        unsigned chunk = bytes.size() > 0x40000000u ? 0x40000000u : unsigned(bytes.size());
        int n = _write(fd, bytes.data(), chunk);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
bool FileSystem::sync(int fd) const {
    return _commit(fd) == 0;
}
bool FileSystem::close(int fd) const {
    return _close(fd) == 0;
}
#else
int FileSystem::createExclusive(const std::filesystem::path& path) const {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
bool FileSystem::writeAll(int fd, std::string_view bytes) const {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal before the first byte is no failure, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
bool FileSystem::sync(int fd) const {
    return ::fsync(fd) == 0;
}
bool FileSystem::close(int fd) const {
    return ::close(fd) == 0;
}
#endif

// On Linux this flushes the whole file system that holds anyFile. Elsewhere it does nothing, and
// files have to be synced one by one.
bool FileSystem::syncAll(const std::filesystem::path& anyFile) const {
#ifdef __linux__
    const int fd = ::open(anyFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::syncfs(fd) == 0;
    // Saved because close may overwrite the error that the caller wants to see.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
#else
    (void)anyFile;
    return true;
#endif
}

std::vector<FileSystem::Name> FileSystem::staleTemporaries(
    const std::filesystem::path& directory, const Name& target,
    const std::function<Temporaries(const std::filesystem::path&)>& find) const {
    // By the absolute name: the current directory may change between writes.
    std::error_code ec;
    std::filesystem::path key =
        std::filesystem::absolute(directory.empty() ? "." : directory, ec).lexically_normal();
    // Without an absolute name there is no reliable key, so the folder is searched afresh and
    // nothing is remembered.
    if (ec) {
        Temporaries now = find(directory);
        return now[target];
    }
    const std::lock_guard lock(mutex_);
    auto folder = found_.find(key);
    // The search runs under the lock, so two threads asking for one folder list it once.
    // Temporaries that appear later are not noticed.
    if (folder == found_.end()) folder = found_.emplace(std::move(key), find(directory)).first;
    const auto left = folder->second.find(target);
    if (left == folder->second.end()) return {};
    std::vector<Name> names = std::move(left->second);
    // Removed once handed out: a second call for the same target gets an empty list.
    folder->second.erase(left);
    return names;
}

// An existing file at the target is replaced. The error code's value goes to errno only on
// failure.
bool FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) errno = ec.value();
    return !ec;
}

} // namespace vox
