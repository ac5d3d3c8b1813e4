// The printed pages of a lesson: listings, questionnaires and answer sheets, one
// below the other or side by side.
#include "core/text.h"
#include "voxlern/print/print_layout.h"

#include <algorithm>
#include <deque>

namespace vox::hub {
namespace {

constexpr std::string_view alternativePrefix = "[    ] ";

// The texts of a side up to the first missing one.
std::vector<std::string> present(const std::array<std::string, 5>& side, std::size_t most = 5) {
    std::vector<std::string> out;
    // A gap ends the side: {"a", "", "b"} gives just "a". `most` must not exceed 5, the size of
    // the array.
    for (std::size_t i = 0; i < most && !side[i].empty(); ++i)
        out.push_back(side[i]);
    return out;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) {
        if (!out.empty()) out += ", ";
        out += t;
    }
    return out;
}

std::string numberPrefix(int record) {
    return std::to_string(record) + ".) ";
}

// A width compared with `width / parts` exactly, not rounded down: the halves of
// an odd width meet in the middle of a unit.
struct Share {
    int width;
    int parts = 1;
    // Multiplying the measured width avoids the division: with width 101 and 2 parts, 50 is below
    // the half (100 < 101) and 51 is above it (102 > 101).
    bool below(int measured) const { return static_cast<long>(measured) * parts < width; }
    bool above(int measured) const { return static_cast<long>(measured) * parts > width; }
};

// Cut from the end until the text is at most the share wide.
void cutTo(std::string& text, Share share, const TextMeasure& measure) {
    // The test for empty text comes first: with a share of zero or less the text may be used up,
    // and pop_back on an empty string is undefined.
    while (!text.empty() && share.above(measure(text)))
        text.pop_back();
}

// Appends `c` until the text is at least the share wide or `limit` characters long.
void fillTo(std::string& text, char c, Share share, const TextMeasure& measure,
            std::size_t limit = printLineLimit) {
    // The last character added may carry the text past the share. The limit ends the loop even
    // where `c` measures as zero wide; a text already that long stays as it is.
    while (text.size() < limit && share.below(measure(text)))
        text += c;
}

} // namespace

bool QuestionDue(const Lesson& lesson, int record, int line, bool alwaysPrintQuestion) {
    const std::string& question = lesson.record(record).question;
    if (question.empty()) return false;
    return record == 1 || line < 3 || alwaysPrintQuestion ||
           lesson.record(record - 1).question != question;
}

std::string printHeader(SheetKind sheet, std::string_view fileName, int page) {
    std::string header = sheet == SheetKind::Questionnaire ? " Fragebogen zur Datei "
                         : sheet == SheetKind::Listing     ? " Ausdruck der Datei "
                                                           : " Antwortbogen zur Datei ";
    header += fileName;
    header += ", Seite: " + std::to_string(page);
    // The limit covers the whole header, including the page number at its end, not the file name
    // alone.
    return cut(header, headerLimit);
}

std::vector<std::string> recordItems(const Lesson& lesson, int record, SheetKind sheet,
                                     bool questionDue, const LessonPrintOptions& options,
                                     const PageFormat& format, const PositionDraw& draw) {
    const LessonRecord& r = lesson.record(record);
    const LessonKind kind = kindOf(lesson);
    const bool vocabulary = kind == LessonKind::Vocabulary;
    std::vector<std::string> items;
    // The number goes before the first text only; a record without texts on this side gets none.
    const auto numbered = [&](std::vector<std::string> texts) {
        if (options.numberQuestionnaire && !texts.empty())
            texts.front() = numberPrefix(record) + texts.front();
        items.insert(items.end(), texts.begin(), texts.end());
    };
    switch (sheet) {
    case SheetKind::Listing:
        if (questionDue) items.push_back(r.question);
        for (const std::string& t : present(r.side1))
            items.push_back(t);
        for (const std::string& t : present(r.side2))
            items.push_back(t);
        if (!r.hint.empty()) items.push_back(r.hint);
        break;
    case SheetKind::Questionnaire:
        if (questionDue) items.push_back(r.question);
        numbered(present(r.side1));
        if (kind != LessonKind::MultipleChoice) {
            // An empty item becomes one blank line, since printLines gives one empty line for
            // empty text; it keeps room above the answer line.
            items.emplace_back();
            std::string answerLine;
            fillTo(answerLine, '_', {format.width}, format.measure, answerLineLimit);
            items.push_back(std::move(answerLine));
        } else {
            std::vector<std::string> alternatives = present(r.side2, 4);
            const int n = static_cast<int>(alternatives.size());
            // Without a draw the order stays, which is enough for counting: each alternative is
            // broken into lines by itself, so exchanging two never changes the number of lines.
            // With n > 0 the clamp has a valid range. A draw of 3 among A, B, C gives C, B, A.
            if (n > 0 && draw) {
                const int at = std::clamp(draw(n), 1, n);
                std::swap(alternatives[0], alternatives[static_cast<std::size_t>(at - 1)]);
            }
            for (const std::string& a : alternatives)
                items.push_back(std::string(alternativePrefix) + a);
        }
        if (!r.hint.empty() && HintDueNow(r, options.sidesSwapped, false, vocabulary))
            items.push_back(r.hint);
        break;
    case SheetKind::AnswerSheet:
        // A multiple-choice record has its right answer first on side 2. The questionnaire
        // exchanges alternatives in a copy, so that order still holds here.
        numbered(present(r.side2, kind == LessonKind::MultipleChoice ? 1 : 5));
        if (!r.hint.empty() && HintDueNow(r, options.sidesSwapped, true, vocabulary))
            items.push_back(r.hint);
        break;
    }
    return items;
}

std::string sideBySideLine(const Lesson& lesson, int record, SheetKind sheet,
                           const LessonPrintOptions& options, const PageFormat& format) {
    const LessonRecord& r = lesson.record(record);
    const TextMeasure& measure = format.measure;
    const std::string prefix =
        options.numberQuestionnaire && sheet != SheetKind::Listing ? numberPrefix(record) : "";
    const Share whole{format.width};
    if (sheet == SheetKind::AnswerSheet) {
        std::string line = prefix + joined(present(r.side2));
        cutTo(line, whole, measure);
        return line;
    }
    // The number counts as part of the left half. With width 200 and characters 10 wide, "1.) dog"
    // takes 70, the blank makes 80, two dots reach 100 and the second blank 110. A longer left
    // side is cut to 100 and gets both blanks but no dots, so the right side starts at 120.
    const Share half{format.width, 2};
    std::string line = prefix + joined(present(r.side1));
    cutTo(line, half, measure);
    line += ' ';
    fillTo(line, '.', half, measure);
    line += ' ';
    if (sheet == SheetKind::Listing) {
        line += joined(present(r.side2));
        cutTo(line, whole, measure);
    } else {
        // Continuing the example, nine underscores lead from 110 to 200. The default limit of
        // fillTo also ends the line at 249 characters.
        fillTo(line, '_', whole, measure);
    }
    return line;
}

} // namespace vox::hub
