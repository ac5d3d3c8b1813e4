/*
 * Puts planned failures in front of the real file calls. Each override first asks fails(), which
 * counts down the plans for its kind; a planned failure skips the real call, except in close. sync
 * and syncAll draw on the same Sync count.
 */
#include "faulty_files.h"

#include <cerrno>

namespace vox::test {

void FaultyFiles::fail(FileCall call, int error, int nth) {
    plans_.push_back({call, error, nth});
}

bool FaultyFiles::fails(FileCall call) const {
    bool failing = false;
    for (Plan& plan : plans_) {
        if (plan.call != call || plan.countdown <= 0) continue;
        // Plans count on even after another has fired, so with plans for call 1 and call 2 both
        // hit their own call. If two fall on the same call, the one added first sets errno and one
        // failure is counted.
        if (--plan.countdown == 0 && !failing) {
            failing = true;
            errno = plan.error;
        }
    }
    if (failing) ++made_;
    return failing;
}

int FaultyFiles::createExclusive(const std::filesystem::path& path) const {
    return fails(FileCall::Create) ? -1 : FileSystem::createExclusive(path);
}

bool FaultyFiles::writeAll(int fd, std::string_view bytes) const {
    return !fails(FileCall::Write) && FileSystem::writeAll(fd, bytes);
}

bool FaultyFiles::sync(int fd) const {
    return !fails(FileCall::Sync) && FileSystem::sync(fd);
}

bool FaultyFiles::syncAll(const std::filesystem::path& anyFile) const {
    return !fails(FileCall::Sync) && FileSystem::syncAll(anyFile);
}

bool FaultyFiles::close(int fd) const {
    // The descriptor is gone either way, as after a failing close(2).
    const bool failing = fails(FileCall::Close);
    // The real close below may change errno, so the planned error is kept and put back.
    const int error = errno;
    const bool closed = FileSystem::close(fd);
    if (failing) errno = error;
    return !failing && closed;
}

bool FaultyFiles::rename(const std::filesystem::path& from, const std::filesystem::path& to) const {
    return !fails(FileCall::Rename) && FileSystem::rename(from, to);
}

} // namespace vox::test
