// A lesson's printed pages: records placed below the header as long as they fit,
// questionnaire pages followed by the answer sheet.
#include "voxlern/print/print_layout.h"

#include <algorithm>
#include <deque>

namespace vox::hub {
namespace {

// The printed lines of slot `record` placed after `line`.
std::vector<std::string> recordLines(const Lesson& lesson, int record, int line,
                                     LessonPrintMode mode, SheetKind sheet,
                                     const LessonPrintOptions& options, const PageFormat& format,
                                     const PositionDraw& draw) {
    std::vector<std::string> items =
        mode.sideBySide
            ? std::vector<std::string>{sideBySideLine(lesson, record, sheet, options, format)}
            : recordItems(lesson, record, sheet,
                          QuestionDue(lesson, record, line, options.alwaysPrintQuestion), options,
                          format, draw);
    std::vector<std::string> lines;
    for (const std::string& item : items)
        for (std::string& l : printLines(item, format.width, format.measure))
            lines.push_back(std::move(l));
    return lines;
}

class LessonPages final : public PageSource {
public:
    LessonPages(Lesson& lesson, LessonPrintMode mode, const LessonPrintOptions& options,
                const PageFormat& format, PositionDraw draw)
        : lesson_(lesson), mode_(mode), options_(options), format_(format), draw_(std::move(draw)) {
    }

    bool done() const override { return carry_.empty() && record_ > lesson_.recordCount; }

    PageLines nextPage(int pageNumber) override {
        const SheetKind sheet = answerSheet_          ? SheetKind::AnswerSheet
                                : mode_.questionnaire ? SheetKind::Questionnaire
                                                      : SheetKind::Listing;
        PageLines page{{1, printHeader(sheet, lesson_.currentFileName, pageNumber)}};
        int line = 2; // position 2 stays empty
        bool fresh = true;
        if (!carry_.empty()) {
            line = placeCarry(page, line);
            fresh = false;
        }
        while (carry_.empty() && record_ <= lesson_.recordCount &&
               (fresh || line <= format_.linesPerPage)) {
            const int n = RecordLineCount(lesson_, record_, line, mode_, sheet, options_, format_);
            const bool fits = line + n <= format_.linesPerPage;
            if (!fits && !fresh) break; // the record begins the next page
            std::vector<std::string> lines =
                recordLines(lesson_, record_, line, mode_, sheet, options_, format_, draw_);
            closingLine_ = !(mode_.sideBySide && sheet == SheetKind::Listing);
            ++record_;
            carry_.assign(lines.begin(), lines.end());
            line = placeCarry(page, line);
            fresh = false;
        }
        if (done() && mode_.questionnaire && !answerSheet_) {
            answerSheet_ = true;
            record_ = 1;
        }
        return page;
    }

private:
    // Places the record's lines waiting to be printed after `line`, as many as the
    // page offers (one at least, so that every page makes progress); returns the
    // new line, behind the record's closing empty line once it is done.
    int placeCarry(PageLines& page, int line) {
        const int last = std::max(format_.linesPerPage, line + 1);
        while (!carry_.empty() && line < last) {
            page.push_back({++line, std::move(carry_.front())});
            carry_.pop_front();
        }
        if (carry_.empty() && closingLine_) ++line;
        return line;
    }

    Lesson& lesson_;
    LessonPrintMode mode_;
    LessonPrintOptions options_;
    PageFormat format_;
    PositionDraw draw_;
    int record_ = 1; // the next record to place
    bool answerSheet_ = false;
    std::deque<std::string> carry_; // lines of a record still to be printed
    bool closingLine_ = true;       // the record in carry_ ends with an empty line
};

} // namespace

int linesThatFit(int pageHeight, int lineHeight, int lineSpacing) {
    const long step = std::max(1L, static_cast<long>(lineSpacing) + lineHeight);
    return static_cast<int>(std::max(1L, (static_cast<long>(pageHeight) - lineHeight) / step));
}

int RecordLineCount(const Lesson& lesson, int record, int line, LessonPrintMode mode,
                    SheetKind sheet, const LessonPrintOptions& options, const PageFormat& format) {
    return static_cast<int>(
        recordLines(lesson, record, line, mode, sheet, options, format, {}).size());
}

std::unique_ptr<PageSource> lessonPages(Lesson& lesson, LessonPrintMode mode,
                                        const LessonPrintOptions& options, const PageFormat& format,
                                        PositionDraw draw) {
    return std::make_unique<LessonPages>(lesson, mode, options, format, std::move(draw));
}

} // namespace vox::hub
