#pragma once
// The special-character keys: Shift+F2..F12 and Ctrl+F2..F12 (without F10), each
// with up to three characters, kept in the 80-byte file VOXLERN.SDZ.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr int specialKeyCount = 20;
inline constexpr std::size_t specialKeyFileSize = 80;
inline constexpr std::string_view specialKeyFileName = "VOXLERN.SDZ";

class SpecialKeys {
public:
    SpecialKeys(); // the default assignments

    // Entry 0..19: a counted text of at most three characters.
    std::string text(int entry) const;
    // Stores the first three characters; bytes past the length keep what they held.
    void setText(int entry, std::string_view text);
    std::vector<std::string> texts() const;

    // The file form: 20 entries of a length byte and three characters.
    std::string bytes() const;
    // False when fewer than 80 bytes are given (the table stays as it was).
    bool assign(std::string_view fileBytes);

    friend bool operator==(const SpecialKeys&, const SpecialKeys&) = default;

private:
    std::array<unsigned char, specialKeyFileSize> raw_{};
};

// VOXLERN.SDZ in the program directory, whatever the case of its name.
std::string specialKeyFilePath(const std::string& programDirectory);

} // namespace vox
