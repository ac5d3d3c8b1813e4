// Cloze texts (.vwl): the text up to a NUL, its gap markers, and the gap behind any
// selection.
// max_len: 8192
// (the selections reach the first 255 bytes; gaps are found the same further on)
#include "core/cloze_text.h"

#include "core/gap_selection.h"
#include "fuzz_target.h"

VOX_FUZZ_TARGET(cloze_text) {
    using namespace vox;
    const std::string text = clozeTextFromBytes(data);
    VOX_FUZZ_CHECK(text.size() <= data.size() && text.find('\0') == std::string::npos);
    for (const GapInText& gap : ListGaps(text))
        VOX_FUZZ_CHECK(gap.position < text.size() && gap.number >= 0 && gap.number <= 9999);
    // Selections from the first bytes of the data, anywhere in the text or past it.
    const int size = static_cast<int>(text.size());
    const int start = data.empty() ? 0 : static_cast<unsigned char>(data[0]) % (size + 2);
    const int end = data.size() < 2 ? size : static_cast<unsigned char>(data[1]) % (size + 2);
    GapSelection gap = GapNumberOfSelection(text, start, end);
    VOX_FUZZ_CHECK(gap.selection.start <= gap.selection.end && gap.selection.end <= size);
    SelectedTextResult selected = SelectedText(text, start, end);
    VOX_FUZZ_CHECK(selected.text.size() <= 255);
}
