/*
 * Keeps the special-key texts directly in their file form, a byte table with a length byte and
 * three character bytes per entry. Reading and setting a text work on that table, so loading and
 * saving are plain copies.
 */
#include "special_keys.h"

#include "files.h"

#include <algorithm>

namespace vox {
namespace {

constexpr std::size_t entrySize = 4;

} // namespace

std::string specialKeyFilePath(const std::string& programDirectory) {
    return fileInDirectory(programDirectory, specialKeyFileName);
}

SpecialKeys::SpecialKeys() {
    // Each character must be a single byte here, since the loop gives one byte to each of the 20
    // entries.
    const char defaults[] = "çÇ¿¡ñÑï£áàâéèêíìîóòô";
    for (int i = 0; i < specialKeyCount; ++i)
        setText(i, std::string_view(&defaults[i], 1));
}

std::string SpecialKeys::text(int entry) const {
    std::size_t at = static_cast<std::size_t>(entry) * entrySize;
    // assign copies length bytes unchecked, so a length above 3 is cut here to stay within the
    // entry.
    std::size_t len = std::min<std::size_t>(raw_[at], 3);
    return std::string(reinterpret_cast<const char*>(&raw_[at + 1]), len);
}

void SpecialKeys::setText(int entry, std::string_view text) {
    std::size_t at = static_cast<std::size_t>(entry) * entrySize;
    std::size_t len = std::min<std::size_t>(text.size(), 3);
    raw_[at] = static_cast<unsigned char>(len);
    // Leftover bytes past the length still count in bytes() and in ==, so tables with equal texts
    // can differ.
    std::copy_n(text.begin(), len, &raw_[at + 1]);
}

std::vector<std::string> SpecialKeys::texts() const {
    std::vector<std::string> out;
    for (int i = 0; i < specialKeyCount; ++i)
        out.push_back(text(i));
    return out;
}

std::string SpecialKeys::bytes() const {
    return std::string(reinterpret_cast<const char*>(raw_.data()), raw_.size());
}

bool SpecialKeys::assign(std::string_view fileBytes) {
    if (fileBytes.size() < specialKeyFileSize) return false;
    std::copy_n(fileBytes.begin(), specialKeyFileSize, raw_.begin());
    return true;
}

} // namespace vox
