/*
 * Loads and saves cloze texts and builds, finds and reads the gap markers in them. Listing the
 * gaps alternates between searching for the next prefix and reading the number behind it.
 * Positions are byte offsets into the text passed in, so they go stale once it is edited.
 */
#include "cloze_text.h"

#include "files.h"

namespace vox {

std::string clozeTextFromBytes(std::string_view bytes) {
    // Without a NUL, find gives npos and substr keeps everything.
    return std::string(bytes.substr(0, bytes.find('\0')));
}

Result<std::string> ReadClozeText(std::string_view fileName) {
    Result<std::string> bytes = readFile(fileName);
    if (!bytes) return bytes.failure();
    return clozeTextFromBytes(*bytes);
}

Status WriteClozeText(std::string_view fileName, std::string_view text, const FileSystem& files) {
    return writeFileAtomic(fileName, text, files);
}

std::string GapMarker(int gapNumber) {
    if (gapNumber < 1 || gapNumber > maxGapNumber) return {};
    std::string digits = std::to_string(gapNumber);
    // The range check above limits the digits to four, so the padding count cannot wrap below
    // zero: 7 becomes "0007".
    return std::string(gapMarkerPrefix) + std::string(4 - digits.size(), '0') + digits + "@";
}

std::optional<std::size_t> FindGapMarker(std::string_view text, std::size_t from) {
    if (from > text.size()) return std::nullopt;
    std::size_t at = text.find(gapMarkerPrefix, from);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

std::optional<int> GapMarkerNumber(std::string_view text, std::size_t position) {
    if (position > text.size() ||
        text.substr(position).substr(0, gapMarkerPrefix.size()) != gapMarkerPrefix)
        return std::nullopt;
    // The prefix matched, so this offset is at most the text's size and substr cannot throw.
    std::string_view digits = text.substr(position + gapMarkerPrefix.size()).substr(0, 4);
    if (digits.size() != 4) return std::nullopt;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

std::vector<GapInText> ListGaps(std::string_view text) {
    std::vector<GapInText> gaps;
    std::size_t from = 0;
    while (std::optional<std::size_t> at = FindGapMarker(text, from)) {
        gaps.push_back({*at, GapMarkerNumber(text, *at).value_or(0)});
        // A marker cut off at the end of the text can push this past the end; FindGapMarker then
        // returns nullopt and the loop stops.
        from = *at + gapMarkerLength;
    }
    return gaps;
}

} // namespace vox
