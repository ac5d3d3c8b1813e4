#pragma once
// The system calls that replace a file (writeFileAtomic), behind one object the
// writers are handed, so a test can make a chosen call fail as a full disk, a
// read-only folder or a failing device would. The base class makes the real calls.

#include <filesystem>
#include <string_view>

namespace vox {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // A new file opened for writing; -1 with errno set when it cannot be made
    // (errno EEXIST: the name is taken).
    virtual int createExclusive(const std::filesystem::path& path) const;
    // Each false with errno set on failure.
    virtual bool writeAll(int fd, std::string_view bytes) const;
    virtual bool sync(int fd) const;
    // Makes every file written on the file system that holds `anyFile` durable at once
    // (Linux syncfs); where there is no such call, the writer syncs each file instead.
    virtual bool syncAll(const std::filesystem::path& anyFile) const;
    virtual bool close(int fd) const;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
};

} // namespace vox
