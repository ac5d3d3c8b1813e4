/*
 * Lists the files and subdirectories of the current directory for dialogs and moves between
 * directories. Both listings go through the same filters for names and the same sort. The state
 * they share is the current directory of the process: entering an entry changes it, and the next
 * listing shows the new place. Errors of the file system shorten a list or give false, and no
 * message is shown here.
 */
#include "directory_list.h"

#include "core/files.h"
#include "core/text.h"

#include <algorithm>
#include <filesystem>

namespace vox {
namespace fs = std::filesystem;
namespace {

// The letters a to z are mapped directly, other characters through UpperLetter. The unsigned
// result keeps characters above 127 behind ASCII where char is signed.
unsigned char fold(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    return static_cast<unsigned char>(UpperLetter(c));
}

bool byteLess(char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
}

bool hidden(std::string_view name) {
    return name.empty() || name.front() == '.';
}

bool readOnly(const fs::directory_entry& entry) {
    std::error_code ec;
    fs::perms p = fs::status(entry.path(), ec).permissions();
    // If the status can't be read, the file counts as writable and stays in the list.
    return !ec && (p & fs::perms::owner_write) == fs::perms::none;
}

void sortListed(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return listedBefore(a, b); });
}

} // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    // Greedy matching that goes back to the last '*' on a mismatch: linear enough for
    // file names, and never recursive.
    std::size_t n = 0, p = 0;
    // star is the place of the last '*', resume the point in the name from which it is tried
    // again. "*bc" on "abbc": 'a' fails and moves resume to 1, "bb" fails at the second letter and
    // moves it to 2, then "bc" matches to the end.
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++n;
            ++p;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // With the name used up, remaining stars match nothing and are skipped. Any other rest fails:
    // "ab" doesn't match "abc".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool listedBefore(std::string_view a, std::string_view b) {
    auto foldedLess = [](char x, char y) { return fold(x) < fold(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess))
        return false;
    // Reached only when the names differ in case at most. "Abc" then comes before "abc", so the
    // order doesn't depend on how the file system delivers them.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), byteLess);
}

std::vector<std::string> listFiles(std::string_view pattern, bool withReadOnly) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path("."), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // A separate error code, so an entry whose type can't be read is skipped without ending
        // the loop through ec.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::optional<std::string> name = fromFsPath(it->path().filename());
        if (!name || hidden(*name) || !matchesPattern(*name, pattern)) continue;
        if (!withReadOnly && readOnly(*it)) continue;
        names.push_back(std::move(*name));
    }
    sortListed(names);
    return names;
}

std::vector<std::string> listDirectories(std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    // Added without a look at the pattern, so the way up stays open under a narrow one. If the
    // current path can't be determined, only this entry is left out.
    if (!ec && here != here.root_path()) names.emplace_back("[..]");
    fs::directory_iterator it(fs::path("."), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        std::optional<std::string> name = fromFsPath(it->path().filename());
        if (!name || hidden(*name) || !matchesPattern(*name, pattern)) continue;
        names.push_back("[" + *name + "]");
    }
    sortListed(names);
    return names;
}

void fillDirectoryList(ui::Controls& dialog, ui::ControlId id, std::string_view pattern) {
    dialog.listClear(id);
    for (const std::string& entry : listDirectories(pattern))
        dialog.listAdd(id, entry);
}

bool enterListedDirectory(std::string_view entry) {
    // Fewer than three characters leave no name between the brackets, so "[]" is refused. "[..]"
    // becomes ".." and leads to the parent.
    if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']') return false;
    return changeDirectory(entry.substr(1, entry.size() - 2));
}

bool enterSelectedDirectory(ui::Controls& dialog, ui::ControlId id, std::string_view pattern) {
    const int entry = dialog.listSelection(id);
    if (entry < 0) return false;
    if (enterListedDirectory(dialog.listItem(id, entry))) return true;
    // Only the failed change refills the list. After a success the caller has to do it, along with
    // anything else that depends on the directory.
    fillDirectoryList(dialog, id, pattern);
    return false;
}

std::string shownDirectory() {
    std::string dir = currentDirectory();
    fs::path p = toFsPath(dir);
    // On Windows "C:\Texte\" loses its last character while "C:\" keeps it, because without the
    // separator it would no longer name the root.
    if (dir.size() > 1 && dir.back() == pathSeparator && p != p.root_path()) dir.pop_back();
    return dir;
}

} // namespace vox
