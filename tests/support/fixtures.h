#pragma once
// Helpers of the feature tests: a scratch directory, a current-directory guard, a
// clock that stands still, and CR LF text. Names and texts are Windows-1252.

#include "core/clock.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

// A fresh directory under the system's temporary directory, removed with
// everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The directory, without a trailing separator.
    const std::string& path() const { return path_; }
    const std::filesystem::path& fsPath() const { return fsPath_; }
    // The full name of a file in it.
    std::string file(std::string_view name) const;
    // Creates or replaces a file (and the folders of its name); fails the test on error.
    void write(std::string_view name, std::string_view bytes) const;
    // A file's bytes; fails the test and gives "" when it cannot be read.
    std::string read(std::string_view name) const;
    // A file's lines, split at CR LF (or LF).
    std::vector<std::string> lines(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Names of the directory's entries, sorted.
    std::vector<std::string> entries() const;

private:
    std::filesystem::path fsPath_;
    std::string path_;
};

// Changes into a directory and back to the previous one at the end.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& directory);
    explicit CurrentDirectory(const TempDir& directory) : CurrentDirectory(directory.fsPath()) {}
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time = {}) : time_(time) {}
    LocalTime now() const override { return time_; }
    void set(const LocalTime& time) { time_ = time; }

private:
    LocalTime time_;
};

// The file system's form of a Windows-1252 name.
std::filesystem::path fsName(std::string_view name);

// Each line followed by CR LF, as the files hold them: crlf({"a", "b"}) is "a\r\nb\r\n".
std::string crlf(std::initializer_list<std::string_view> lines);
// Lines of a text split at CR LF or LF; a last line without an end counts too.
std::vector<std::string> splitLines(std::string_view text);

// An uncompressed 24-bit BMP file of width × height, black.
std::string bitmapFile(int width, int height);

} // namespace vox::test
