#pragma once
// The real file calls, except the ones a test marks to fail: the n-th call of a kind
// fails with the error number a full disk (ENOSPC), a read-only folder (EROFS) or a
// failing device (EIO) would give, as the system reports it.

#include "core/file_system.h"

#include <vector>

namespace vox::test {

enum class FileCall { Create, Write, Sync, Close, Rename };

class FaultyFiles final : public FileSystem {
public:
    // The `nth` call of that kind from now on (1 = the next) fails with `error`.
    void fail(FileCall call, int error, int nth = 1);
    // How many planned failures have happened.
    int failuresMade() const { return made_; }

    int createExclusive(const std::filesystem::path& path) const override;
    bool writeAll(int fd, std::string_view bytes) const override;
    bool sync(int fd) const override;
    bool syncAll(const std::filesystem::path& anyFile) const override;
    bool close(int fd) const override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) const override;

private:
    struct Plan {
        FileCall call;
        int error;
        int countdown;
    };
    // Counts a call of that kind; true (errno set) when it is to fail.
    bool fails(FileCall call) const;

    // The calls are const like the real ones; the plan counts them down.
    mutable std::vector<Plan> plans_;
    mutable int made_ = 0;
};

} // namespace vox::test
