/*
 * Keeps the numbers of the answered gaps on disk instead of in memory: append() adds two bytes to
 * the file, and each call of numbers() or contains() reads it from the start. directory_ stays
 * empty until the first append() has made the directory, and until then the other methods act as
 * if no gap were answered.
 */
#include "answered_gaps.h"

#include "core/binary_fields.h"
#include "core/files.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace vox::gapquiz {
namespace {

constexpr char fileLeaf[] = "GAPQTEMP.TMP";

} // namespace

AnsweredGaps::AnsweredGaps(std::string parent) : parent_(std::move(parent)) {}

AnsweredGaps::~AnsweredGaps() {
    if (directory_.empty()) return;
    std::error_code ignored;
    // The file goes first, since only an empty directory can be removed; the error code keeps the
    // destructor from throwing.
    std::filesystem::remove(directory_ / fileLeaf, ignored);
    std::filesystem::remove(directory_, ignored);
}

bool AnsweredGaps::makeDirectory() {
    if (!directory_.empty()) return true;
    std::error_code error;
    const std::filesystem::path parent =
        parent_.empty() ? std::filesystem::temp_directory_path(error) : toFsPath(parent_);
    if (error) return false;
#ifdef _WIN32
    std::filesystem::path made = parent / ("gapquiz-" + std::to_string(getpid()));
    // False also when the directory already exists, so one left under the same process id is not
    // taken over.
    if (!std::filesystem::create_directory(made, error)) return false;
#else
    // A fresh directory only this user can enter, named so no other run takes it.
    std::string pattern = (parent / "gapquiz-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so pattern names the real directory
    // afterwards.
    if (!::mkdtemp(pattern.data())) return false;
    const std::filesystem::path made = pattern;
#endif
    // Set only on success, so a failed attempt is repeated by the next append().
    directory_ = made;
    return true;
}

void AnsweredGaps::clear() {
    if (directory_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(directory_ / fileLeaf, ignored);
}

bool AnsweredGaps::append(int gap) {
    if (!makeDirectory()) return false;
    std::ofstream file(directory_ / fileLeaf, std::ios::binary | std::ios::app);
    std::string bytes;
    // Gap 258 is stored as the bytes 2 and 1.
    appendInt16(bytes, gap);
    file.write(bytes.data(), 2);
    file.close();
    // Buffered bytes may reach the disk only on closing, so the check must come after close().
    return !file.fail();
}

std::vector<int> AnsweredGaps::numbers() const {
    std::vector<int> result;
    if (directory_.empty()) return result;
    std::ifstream file(directory_ / fileLeaf, std::ios::binary);
    char bytes[2];
    // A lone last byte is dropped: five bytes give two numbers. A missing file gives none.
    while (file.read(bytes, 2)) {
        result.push_back(readInt16(std::string_view(bytes, 2), 0));
    }
    return result;
}

bool AnsweredGaps::contains(int gap) const {
    for (int n : numbers())
        if (n == gap) return true;
    return false;
}

std::string AnsweredGaps::fileName() const {
    if (directory_.empty()) return {};
    return fromFsPath(directory_ / fileLeaf).value_or(std::string());
}

} // namespace vox::gapquiz
