/*
 * Turns Windows-1252 lessons and cloze texts into the line and record layouts of the DOS
 * generation. formatDosLesson writes the marker and two language codes, then passes the records
 * through writeSide1 and writeSide2 and gathers their hint records in the same loop. The '@' marks
 * that parseDosLesson splits records by are added after dosText has cut the line, so the cut
 * cannot remove them.
 */
#include "dos_export.h"

#include "binary_fields.h"
#include "cloze_text.h"
#include "codepage.h"
#include "dos_lesson.h"
#include "text.h"

namespace vox {
namespace {

constexpr std::size_t rememberedQuestionLength = 80;
constexpr std::size_t hintLines = 5;
constexpr std::size_t hintFieldSize = 86;
constexpr std::size_t clozeFirstLine = 73;

std::string dosText(std::string_view text) {
    return cut(ansiToOem(text), dosExportLineLength);
}

void addLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

// With both lines empty this writes " @". A bare "@" would be read back by parseDosLesson as a
// question line.
void writeSide1(std::string& out, const LessonRecord& r) {
    std::string first = r.side1[0].empty() ? std::string(" ") : dosText(r.side1[0]);
    if (r.side1[1].empty()) {
        addLine(out, first + "@");
    } else {
        addLine(out, first);
        addLine(out, dosText(r.side1[1]) + "@");
    }
}

void writeSide2(std::string& out, const LessonRecord& r) {
    // Meanings in order up to the first empty one; the last one carries the end mark.
    for (std::size_t j = 0; j < 4; ++j) {
        // Testing j == 3 first keeps side2[j + 1] inside the four meanings. The meanings "a", "",
        // "c" give just "a@".
        bool last = j == 3 || r.side2[j + 1].empty();
        addLine(out, dosText(r.side2[j]) + (last ? "@" : ""));
        if (last) return;
    }
}

} // namespace

int dosLanguageCode(int code) {
    switch (code) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 5;
    case 5:
        return 4;
    case 6:
        return 3;
    case 7:
        return 6;
    case 8:
    case 9:
        return 7;
    case 10:
        return 8;
    default:
        return 0;
    }
}

bool isDosTextLesson(const Lesson& lesson) {
    return lesson.record(1).language1 > 7;
}

std::string formatDosHintRecord(int number, const LessonRecord& record) {
    std::string out(dosHintRecordSize, '\0');
    writeInt16(out, 0, number);
    out[2] = record.hintWithSolution ? 1 : 0;
    out[3] = record.hintForSide1 ? 1 : 0;
    std::string lines[hintLines];
    std::size_t line = 0;
    for (char c : record.hint) {
        if (c == '\r') continue;
        // The line number moves on only when a full line meets one more character: 385 characters
        // fill the five lines, and the 386th ends the loop before lines[5] is touched.
        if (lines[line].size() == dosExportLineLength && ++line == hintLines) break;
        lines[line] += c;
    }
    for (std::size_t k = 0; k < hintLines; ++k) {
        std::string text = dosText(lines[k]);
        // Two number bytes and two flag bytes come first, then five fields of a length byte and 85
        // characters: 4 + 5 * 86 = 434.
        std::size_t at = 4 + k * hintFieldSize;
        out[at] = static_cast<char>(text.size());
        out.replace(at + 1, text.size(), text);
    }
    return out;
}

DosLessonFiles formatDosLesson(const Lesson& lesson) {
    DosLessonFiles files;
    std::string& out = files.lesson;
    const LessonRecord& first = lesson.record(1);
    int code1 = dosLanguageCode(first.language1);
    int code2 = dosLanguageCode(first.language2);
    // Languages 8 and 10 become codes 7 and 8; side 1 is then raised to 8 so that both sides name
    // the same kind.
    if (code2 == 8) code1 = 8;
    addLine(out, dosMarker);
    addLine(out, std::to_string(code1));
    addLine(out, std::to_string(code2));
    std::string remembered;
    for (int i = 1; i <= std::min(lesson.recordCount, maxRecords); ++i) {
        const LessonRecord& r = lesson.record(i);
        if (r.side2[0].empty()) continue;
        // The remembered question is cut to 80 characters, so a longer one is repeated
        // on every record, as the DOS version's own writer did.
        if (!r.question.empty() && (i == 1 || r.question != remembered))
            addLine(out, dosText(r.question).insert(0, 1, '@'));
        writeSide1(out, r);
        writeSide2(out, r);
        if (!r.hint.empty()) files.hints += formatDosHintRecord(i, r);
        // Skipped records do not get here, so a question whose first record is left out is still
        // written with the next one.
        if (!r.question.empty()) remembered = cut(r.question, rememberedQuestionLength);
    }
    return files;
}

std::string expandGaps(std::string_view text, const std::vector<GapRecord>& records) {
    std::string out;
    std::size_t from = 0;
    for (const GapInText& gap : ListGaps(text)) {
        out += text.substr(from, gap.position - from);
        out += FirstSolution(records, gap.number);
        // Keeps the start within the text, since substr throws for a start past the end.
        from = std::min(text.size(), gap.position + gapMarkerLength);
    }
    out += text.substr(from);
    return out;
}

std::string formatDosClozeText(std::string_view text) {
    std::string out, line;
    std::size_t counter = 0;
    for (char c : text) {
        if (counter == clozeFirstLine || c == '\r') {
            addLine(out, dosText(line));
            line.clear();
            counter = 0;
        } else {
            ++counter;
        }
        // The character that forces a break opens the new line uncounted, so later lines hold 1 +
        // 73 characters. A '\r' stays in the text and meets its '\n' there: "ab\r\ncd" gives "ab",
        // an empty line and "cd".
        line += c;
    }
    addLine(out, dosText(line));
    return out;
}

} // namespace vox
