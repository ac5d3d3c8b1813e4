/*
 * Gives tests real files to work on and the byte-exact contents to fill them with. Tests use
 * Windows-1252 names; fsName and cp1252Name convert at the border to the file system, and TempDir
 * keeps its path in both forms. Errors in reading and writing are reported as test failures rather
 * than thrown, while a directory that cannot be created throws.
 */
#include "fixtures.h"

#include "core/codepage.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <system_error>

namespace vox::test {

// Goes through a u8string so the path knows its input is UTF-8; a plain char string would be read
// in the platform's own narrow encoding.
std::filesystem::path fsName(std::string_view name) {
    std::string utf8 = cp1252ToUtf8(name);
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

namespace {
std::string cp1252Name(const std::filesystem::path& p) {
    std::u8string u = p.u8string();
    return utf8ToCp1252(std::string(u.begin(), u.end()));
}
} // namespace

TempDir::TempDir() {
    std::random_device seed;
    std::mt19937 random(seed());
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / ("vox-test-" + std::to_string(random()));
        std::error_code ec;
        // create_directory gives false for a directory that already exists, so one belonging to
        // another run is never taken over; the next attempt draws a new number.
        if (std::filesystem::create_directory(candidate, ec)) {
            fsPath_ = candidate;
            path_ = cp1252Name(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory in " + base.string());
}

TempDir::~TempDir() {
    // The error_code form does not throw for file system errors, as a destructor should not; what
    // cannot be removed stays behind.
    std::error_code ec;
    std::filesystem::remove_all(fsPath_, ec);
}

std::string TempDir::file(std::string_view name) const {
    return path_ + static_cast<char>(std::filesystem::path::preferred_separator) +
           std::string(name);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
    std::filesystem::path target = fsPath_ / fsName(name);
    std::error_code ec;
    // An error here needs no check: opening the file then fails and is reported below.
    std::filesystem::create_directories(target.parent_path(), ec);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check because buffered bytes may fail only when they are flushed.
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << target;
}

std::string TempDir::read(std::string_view name) const {
    std::filesystem::path source = fsPath_ / fsName(name);
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, not on `in`, so it reads as "" without failing
    // the test.
    if (in) bytes << in.rdbuf();
    if (!in) {
        ADD_FAILURE() << "cannot read " << source;
        return {};
    }
    return bytes.str();
}

std::vector<std::string> TempDir::lines(std::string_view name) const {
    return splitLines(read(name));
}

bool TempDir::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::exists(fsPath_ / fsName(name), ec);
}

std::vector<std::string> TempDir::entries() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fsPath_, ec))
        names.push_back(cp1252Name(entry.path().filename()));
    // A directory is listed in no particular order; sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
}

CurrentDirectory::~CurrentDirectory() {
    // A failure to change back is ignored, since throwing from a destructor would end the program.
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
}

std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> out;
    // The loop stops when nothing is left, so "a\r\n" gives one line and no empty one after it,
    // while "a\n\nb" keeps its empty line. An empty text gives no lines.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

std::string bitmapFile(int width, int height) {
    auto put = [](std::string& s, std::size_t at, std::uint32_t v, int bytes) {
        // Stores the lowest byte first, as the BMP format demands, whatever the byte order of the
        // machine.
        for (int i = 0; i < bytes; ++i)
            s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Rows are padded to a multiple of 4 bytes: a width of 3 needs 9 bytes and gets (72 + 31) / 32
    // * 4 = 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 24 + 31) / 32 * 4;
    // 54 bytes of headers (14 + 40) come before the pixels; the zero fill already makes these
    // black.
    std::string s(54 + rowBytes * static_cast<std::uint32_t>(height), '\0');
    s[0] = 'B';
    s[1] = 'M';
    put(s, 2, static_cast<std::uint32_t>(s.size()), 4);
    put(s, 10, 54, 4);
    put(s, 14, 40, 4);
    put(s, 18, static_cast<std::uint32_t>(width), 4);
    put(s, 22, static_cast<std::uint32_t>(height), 4);
    put(s, 26, 1, 2);
    put(s, 28, 24, 2);
    return s;
}

} // namespace vox::test
