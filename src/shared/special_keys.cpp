/*
 * Keeps the special key texts in one flat byte table that is also the file's content, so loading
 * and saving copy the bytes without converting them. text and setText translate between an entry
 * number and its place in raw_; the load and save functions add the file access and the message
 * for the user.
 */
#include "special_keys.h"

#include "files.h"
#include "platform/messages.h"

#include <algorithm>

namespace vox {
namespace {

// One length byte followed by room for three text bytes.
constexpr std::size_t entrySize = 4;

std::string keyFilePath(const std::string& programDirectory) {
    return fileInDirectory(programDirectory, specialKeyFileName);
}

} // namespace

SpecialKeys::SpecialKeys() {
    const char defaults[] = "çÇ¿¡ñÑï£áàâéèêíìîóòô";
    for (int i = 0; i < specialKeyCount; ++i)
        setText(i, std::string_view(&defaults[i], 1));
}

// Entry 2 starts at byte 8: its length is there and its text in bytes 9 to 11. The entry number is
// not checked, so it must lie in 0 to specialKeyCount - 1.
std::string SpecialKeys::text(int entry) const {
    std::size_t at = static_cast<std::size_t>(entry) * entrySize;
    // The length may come from a file, so it is capped: a stored 200 reads as 3 and stays inside
    // the entry.
    std::size_t len = std::min<std::size_t>(raw_[at], 3);
    return std::string(reinterpret_cast<const char*>(&raw_[at + 1]), len);
}

// Text beyond three bytes is cut off. For a shorter text the remaining bytes keep their old
// values, which text() does not read.
void SpecialKeys::setText(int entry, std::string_view text) {
    std::size_t at = static_cast<std::size_t>(entry) * entrySize;
    std::size_t len = std::min<std::size_t>(text.size(), 3);
    raw_[at] = static_cast<unsigned char>(len);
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
    // The size is checked before anything is copied, so a short file leaves the table as it was.
    // Bytes after specialKeyFileSize are ignored.
    if (fileBytes.size() < specialKeyFileSize) return false;
    std::copy_n(fileBytes.begin(), specialKeyFileSize, raw_.begin());
    return true;
}

bool LoadSpecialKeys(ui::Ui& ui, SpecialKeys& keys, const std::string& programDirectory) {
    Result<std::string> data = readFile(keyFilePath(programDirectory));
    // assign runs only if the read succeeded; a read error and a short file end in the same
    // message.
    if (data && keys.assign(*data)) return true;
    ui::showError(ui, "Belegung der Funktionstasten",
                  "Die Belegungen der Funktionstasten konnten nicht geladen werden, daher werden "
                  "die Standardeinstellungen angezeigt.");
    return false;
}

bool SaveSpecialKeys(ui::Ui& ui, const SpecialKeys& keys, const std::string& programDirectory) {
    if (writeFileAtomic(keyFilePath(programDirectory), keys.bytes())) return true;
    ui::showError(ui, "Belegung der Funktionstasten",
                  "Die Belegungen der Funktionstasten konnten nicht geschrieben werden, daher "
                  "werden die Standardeinstellungen gespeichert.");
    return false;
}

} // namespace vox
