/*
 * Reads a selection of a text either as a gap marker with its number or as plain text. Both public
 * functions clamp the positions, stop when nothing is selected and then drop the trailing blanks.
 * The narrowed selection is returned even when it turns out to be no marker.
 */
#include "gap_selection.h"

#include "text.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace vox {
namespace {

TextSelection clamped(std::string_view text, int start, int end) {
    // The size is capped to the range of int, the type the positions have.
    const int size = static_cast<int>(std::min<std::size_t>(text.size(), 0x7FFFFFFF));
    start = std::clamp(start, 0, size);
    end = std::clamp(end, 0, size);
    if (end < start) std::swap(start, end);
    return {start, end};
}

TextSelection withoutTrailingBlanks(std::string_view text, TextSelection s) {
    // Stops at the start, so a selection of blanks alone becomes empty there.
    while (s.end > s.start && text[static_cast<std::size_t>(s.end - 1)] == ' ')
        --s.end;
    return s;
}

// A whole number as the old readers took it: an optional sign, then digits only.
std::optional<int> wholeNumber(std::string_view chars) {
    bool negative = !chars.empty() && chars[0] == '-';
    if (!chars.empty() && (chars[0] == '+' || chars[0] == '-')) chars.remove_prefix(1);
    if (chars.empty()) return std::nullopt;
    // The caller passes four characters at most, so this cannot overflow. "-012" gives -12, a sign
    // alone gives nothing.
    int n = 0;
    for (char c : chars) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negative ? -n : n;
}

} // namespace

GapSelection GapNumberOfSelection(std::string_view text, int start, int end) {
    GapSelection result;
    TextSelection s = clamped(text, start, end);
    result.selection = s;
    if (s.start == s.end) return result;
    s = withoutTrailingBlanks(text, s);
    result.selection = s;

    // The selection and the character behind it; behind the text's end stands its NUL.
    const int count = s.end - s.start + 1;
    std::string chars(
        text.substr(static_cast<std::size_t>(s.start), static_cast<std::size_t>(count)));
    // substr stops at the text's end, so the character behind the selection is added by hand; the
    // offsets below count on it being there.
    if (static_cast<std::size_t>(s.end) == text.size()) chars += '\0';
    if (chars.size() > countedMax) chars.resize(countedMax);

    const std::size_t length = chars.size();
    // With "@ab#0012x" selected, chars holds 10 characters: '#' is at index 3, and the four from
    // index 4 on give gap 12. The 7 counts the character behind the selection as well.
    if (length < 7 || chars[0] != '@' || chars[length - 7] != '#') return result;
    result.gapNumber = wholeNumber(std::string_view(chars).substr(length - 6, 4)).value_or(0);
    return result;
}

SelectedTextResult SelectedText(std::string_view text, int start, int end) {
    SelectedTextResult result;
    TextSelection s = clamped(text, start, end);
    result.selection = s;
    if (s.start == s.end) {
        result.emptySelection = true;
        return result;
    }
    s = withoutTrailingBlanks(text, s);
    result.selection = s;
    // The cut to countedMax shortens the text alone; the selection still spans its full length.
    result.text = std::string(text.substr(static_cast<std::size_t>(s.start),
                                          std::min<std::size_t>(s.end - s.start, countedMax)));
    return result;
}

} // namespace vox
