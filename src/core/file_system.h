#pragma once
// The system calls that replace a file (writeFileAtomic), behind one object the
// writers are handed, so a test can make a chosen call fail as a full disk, a
// read-only folder or a failing device would. The base class makes the real calls.

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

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

    // Stale temporaries: files a killed save left, by the name of the file each was to
    // replace. `find` reads a folder for them at this object's first write there; later
    // writes take what it found. A program keeps one object, so a batch of saves reads a
    // folder of thousands of lessons once, not once per save.
    using Name = std::filesystem::path::string_type;
    using Temporaries = std::map<Name, std::vector<Name>>;
    // The temporaries left in `directory` for `target`, each handed out once.
    std::vector<Name>
    staleTemporaries(const std::filesystem::path& directory, const Name& target,
                     const std::function<Temporaries(const std::filesystem::path&)>& find) const;

private:
    mutable std::mutex mutex_;
    mutable std::map<std::filesystem::path, Temporaries> found_; // by absolute folder
};

} // namespace vox
