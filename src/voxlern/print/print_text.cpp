// Breaking texts into printed lines, and the pages of a cloze text.
#include "core/cloze_text.h"
#include "voxlern/print/print_layout.h"

#include <algorithm>

namespace vox::hub {

std::string nextPrintLine(std::string_view text, std::size_t& pos, int width,
                          const TextMeasure& measure) {
    // The most the line can take: up to a CR, the end of the text or 249 characters.
    std::size_t end = pos;
    while (end < text.size() && text[end] != '\r' && end - pos < printLineLimit)
        ++end;
    std::string_view candidate = text.substr(pos, end - pos);
    // The line stops at the first character that makes it reach the width. Widths
    // grow with the characters, so that character is found by halving, and a
    // candidate narrower than the width is taken whole.
    std::size_t taken = candidate.size();
    if (taken > 0 && measure(candidate) >= width) {
        std::size_t low = 1, high = taken; // measure(candidate[0, high)) >= width
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (measure(candidate.substr(0, mid)) >= width)
                high = mid;
            else
                low = mid + 1;
        }
        taken = low;
    }
    std::string line(candidate.substr(0, taken));
    pos += taken;
    if (pos < text.size() && text[pos] == '\r') {
        // The CR and the character after it (the LF) end the line.
        pos = std::min(pos + 2, text.size());
    } else if (pos < text.size()) {
        // Broken by width or length inside the text: back to the last blank, which
        // stays on the line; a word without blank is cut anywhere.
        while (line.size() > 1 && line.back() != ' ') {
            line.pop_back();
            --pos;
        }
    }
    return line;
}

std::vector<std::string> printLines(std::string_view text, int width, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    do {
        lines.push_back(nextPrintLine(text, pos, width, measure));
    } while (pos < text.size());
    return lines;
}

std::string fillGapMarkers(std::string_view text, const std::function<std::string(int)>& fill) {
    std::string out;
    std::size_t from = 0;
    for (const GapInText& gap : ListGaps(text)) {
        out += text.substr(from, gap.position - from);
        out += fill(gap.number);
        from = std::min(gap.position + gapMarkerLength, text.size());
    }
    out += text.substr(from);
    return out;
}

namespace {

class ClozePages final : public PageSource {
public:
    ClozePages(std::string text, const PageFormat& format)
        : text_(std::move(text)), format_(format) {}

    bool done() const override { return pos_ >= text_.size(); }

    PageLines nextPage(int) override {
        PageLines page;
        // A page takes one line at least, whatever the setting says.
        const int lines = std::max(format_.linesPerPage, 1);
        for (int n = 1; n <= lines && !done(); ++n)
            page.push_back({n, nextPrintLine(text_, pos_, format_.width, format_.measure)});
        return page;
    }

private:
    std::string text_;
    PageFormat format_;
    std::size_t pos_ = 0;
};

} // namespace

std::unique_ptr<PageSource> clozePages(std::string text, const PageFormat& format) {
    return std::make_unique<ClozePages>(std::move(text), format);
}

} // namespace vox::hub
