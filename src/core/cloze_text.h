#pragma once
// The cloze text file (.vwl) and the gap markers inside its text. A marker is "@",
// twenty "_", "#", the gap number in four digits and "@"; programs find markers by
// the 22-character prefix and take the 27 characters that begin there.

#include "file_system.h"
#include "result.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

inline constexpr std::string_view gapMarkerPrefix = "@____________________#";
inline constexpr std::size_t gapMarkerLength = 27;
inline constexpr int maxGapNumber = 9999;

// The text as the editor holds it: the bytes up to the first NUL.
std::string clozeTextFromBytes(std::string_view bytes);
// Reads a cloze text file whole. Error: the file cannot be opened or read.
Result<std::string> ReadClozeText(std::string_view fileName);
// Writes the text exactly as it is; the old file stays whole when this fails.
// `files` makes the calls that replace the file (see writeFileAtomic).
Status WriteClozeText(std::string_view fileName, std::string_view text,
                      const FileSystem& files = FileSystem{});

// The 27-character marker of a gap; empty for numbers outside 1..9999.
std::string GapMarker(int gapNumber);
// Position of the next marker prefix at or after `from`; nullopt when none follows.
std::optional<std::size_t> FindGapMarker(std::string_view text, std::size_t from);
// The number in the four digits behind the prefix of a marker beginning at `position`;
// nullopt when there is no prefix there or the four characters are not digits.
std::optional<int> GapMarkerNumber(std::string_view text, std::size_t position);

struct GapInText {
    std::size_t position = 0; // of the marker's "@"
    int number = 0;           // 0 when its digits are not a number
    friend bool operator==(const GapInText&, const GapInText&) = default;
};
// The markers of a text in text order; the search goes on behind each marker's 27
// characters, as the programs walk the text.
std::vector<GapInText> ListGaps(std::string_view text);

} // namespace vox
