#pragma once
// The layout of printed pages, without any printer: lines broken to the usable
// width as the printer measures texts, lesson records in their layouts, pages of
// numbered line positions. Position 1 is the page's first line.

#include "core/lesson.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vox::hub {

// The width of a text as the printer measures it. The layout relies on a text
// never being narrower than a text it begins with.
using TextMeasure = std::function<int(std::string_view)>;

inline constexpr std::size_t printLineLimit = 249; // characters of one printed line
inline constexpr std::size_t answerLineLimit = 250;
inline constexpr std::size_t headerLimit = 80;

// One line of a text from `pos` on, broken before the width or at the 249th
// character, at the last blank, or at a CR (which goes with the character after
// it); `pos` moves behind what the line took.
std::string nextPrintLine(std::string_view text, std::size_t& pos, int width,
                          const TextMeasure& measure);
// All lines of a text; the empty text gives one empty line.
std::vector<std::string> printLines(std::string_view text, int width, const TextMeasure& measure);

struct PageLine {
    int position = 0;
    std::string text;
    friend bool operator==(const PageLine&, const PageLine&) = default;
};
using PageLines = std::vector<PageLine>;

// What every page layout needs from the printer and the configuration.
struct PageFormat {
    int width = 0;        // usable width: the page's less both margins
    int linesPerPage = 1; // line positions a page offers
    TextMeasure measure;
};

// The line positions a page of `pageHeight` offers when position n is drawn at
// n × (lineSpacing + lineHeight): the last one's line ends on the page. At least
// one, so that printing on the smallest page still makes progress.
int linesThatFit(int pageHeight, int lineHeight, int lineSpacing);

// Pages one after the other, as the print run asks for them.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual bool done() const = 0;
    virtual PageLines nextPage(int pageNumber) = 0;
};

// A cloze text with every gap marker replaced by the text `fill` gives for the
// gap's number (0 for a marker whose digits are no number).
std::string fillGapMarkers(std::string_view text, const std::function<std::string(int)>& fill);
inline constexpr std::string_view printedGap = "_________________________";

// A cloze text's lines, linesPerPage a page, without header.
std::unique_ptr<PageSource> clozePages(std::string text, const PageFormat& format);

enum class SheetKind { Listing, Questionnaire, AnswerSheet };

struct LessonPrintMode {
    bool sideBySide = false;
    bool questionnaire = false; // questionnaire pages, then the answer sheet
};

struct LessonPrintOptions {
    bool alwaysPrintQuestion = false;
    bool numberQuestionnaire = true;
    bool sidesSwapped = false; // the sides were exchanged for printing
};

// A draw of a position 1..n for the right answer among a multiple-choice record's
// alternatives.
using PositionDraw = std::function<int(int n)>;

// " Fragebogen zur Datei NAME, Seite: 3" and the like, at most 80 characters.
std::string printHeader(SheetKind sheet, std::string_view fileName, int page);

// Whether the question of slot `record` is printed when the record follows line
// position `line`: it has one, and it is the first record, the first on its page,
// always wanted, or another question than the previous record's.
bool QuestionDue(const Lesson& lesson, int record, int line, bool alwaysPrintQuestion);

// The texts of slot `record` in a layout one below the other, each printed
// on lines of its own (the closing empty line not included). `questionDue` is
// QuestionDue at the record's place; `draw` places the right multiple-choice
// answer (none: the alternatives in their order, as for counting).
std::vector<std::string> recordItems(const Lesson& lesson, int record, SheetKind sheet,
                                     bool questionDue, const LessonPrintOptions& options,
                                     const PageFormat& format, const PositionDraw& draw);
// The one line of slot `record` side by side.
std::string sideBySideLine(const Lesson& lesson, int record, SheetKind sheet,
                           const LessonPrintOptions& options, const PageFormat& format);

// The line positions slot `record` takes after `line`, without its closing empty line.
int RecordLineCount(const Lesson& lesson, int record, int line, LessonPrintMode mode,
                    SheetKind sheet, const LessonPrintOptions& options, const PageFormat& format);

// The pages of a lesson, questionnaire pages followed by the answer sheet, from
// record 1 on; the sides are printed as they are in memory. A
// record taller than an empty page starts one and goes on over the next pages.
std::unique_ptr<PageSource> lessonPages(Lesson& lesson, LessonPrintMode mode,
                                        const LessonPrintOptions& options, const PageFormat& format,
                                        PositionDraw draw);

} // namespace vox::hub
