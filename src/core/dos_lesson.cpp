/*
 * Reads DOS lessons and their hint files into Windows-1252 records. parseDosHints runs first,
 * because parseDosLesson takes its map and attaches the hints by record number. The lesson is read
 * strictly forward: marker, two language codes, then records whose ends are known only from '@'
 * marks, so one line read too many or too few shifts everything behind it.
 */
#include "dos_lesson.h"

#include "binary_fields.h"
#include "codepage.h"
#include "file_names.h"
#include "files.h"
#include "lesson_file.h"
#include "text.h"

namespace vox {
namespace {

constexpr std::size_t dosLineLength = 79;
constexpr std::size_t dosHintLineLength = 85;

bool endsWithAt(const std::string& s) {
    return !s.empty() && s.back() == '@';
}
void dropLast(std::string& s) {
    if (!s.empty()) s.pop_back();
}

bool beginsWithTo(const std::string& s) {
    return UpperText(s.substr(0, 3)) == "TO ";
}

// Keeps a view of the data, not a copy, so the bytes must outlive it. The same view goes to
// noMoreRecords, which needs the reader and its text together.
class DosLines {
public:
    explicit DosLines(std::string_view data) : data_(data), reader_(data) {}
    bool atEnd() const { return reader_.atEnd(); }
    // Trailing line ends and the end-of-file byte of DOS editors hold no record.
    bool noMoreRecords() const { return onlyLineEndsLeft(reader_, data_); }
    // The next line, cut to 79 characters and converted; nullopt at the end.
    std::optional<std::string> next() {
        std::optional<std::string> line = reader_.next(dosLineLength);
        if (line) *line = oemToAnsi(*line);
        return line;
    }

private:
    std::string_view data_;
    LineReader reader_;
};

} // namespace

std::uint8_t dosLanguage(long code, bool side1) {
    switch (code) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 6;
    case 4:
        return 5;
    case 5:
        return 4;
    case 6:
        return 7;
    // Side 1 is 8 for both codes; only side 2 tells them apart, as 9 or 10.
    case 7:
        return side1 ? 8 : 9;
    case 8:
        return side1 ? 8 : 10;
    default:
        return 0;
    }
}

std::map<int, DosHint> parseDosHints(std::string_view data) {
    std::map<int, DosHint> hints;
    // A last piece shorter than a full record is ignored: 900 bytes give two records and leave 32
    // unread.
    for (std::size_t at = 0; at + dosHintRecordSize <= data.size(); at += dosHintRecordSize) {
        std::string_view rec = data.substr(at, dosHintRecordSize);
        const int number = readUint16(rec, 0);
        if (number < 1 || number > maxRecords || hints.count(number)) continue;
        DosHint h;
        h.hintWithSolution = rec[2] != 0;
        h.hintForSide1 = rec[3] != 0;
        for (std::size_t line = 0; line < 5; ++line) {
            std::string_view field = rec.substr(4 + line * 86, 86);
            // Without the unsigned cast a length byte above 127 could turn negative and then huge;
            // the bound keeps the length inside the field.
            std::size_t len = std::min<std::size_t>(static_cast<unsigned char>(field[0]), 85);
            // The added space keeps the end of one line from running into the next. A full line of
            // 85 characters loses it again to the cut.
            std::string text = oemToAnsi(field.substr(1, len)) + " ";
            h.text += cut(text, dosHintLineLength);
        }
        hints.emplace(number, std::move(h));
    }
    return hints;
}

// Fills slots from 1 on and returns the count instead of storing it in the lesson here. A slot's
// hint and the meanings behind its last one are not cleared, so the caller should pass an empty
// lesson.
DosRead parseDosLesson(std::string_view data, Lesson& lesson, const std::map<int, DosHint>& hints) {
    DosRead result;
    LineReader head(data);
    std::optional<std::string> marker = head.next(20);
    if (!marker || *marker != dosMarker) return result;
    result.markerOk = true;
    DosLines lines(data.substr(head.position()));
    // Each call uses up one line, so side 1 must be asked before side 2. A missing or unreadable
    // number becomes -1, which dosLanguage turns into 0.
    auto code = [&] { return parseNumber(lines.next().value_or("")).value_or(-1); };
    std::uint8_t lang1 = dosLanguage(code(), true);
    std::uint8_t lang2 = dosLanguage(code(), false);

    std::string question; // records before the first question line get none
    int i = 0;
    while (!lines.noMoreRecords() && i < maxRecords) {
        LessonRecord& r = lesson.record(++i);
        std::string line = lines.next().value_or("");
        // A question line is optional and holds for the records after it until another one comes.
        if (!line.empty() && line.front() == '@') {
            question = line.substr(1);
            line = lines.next().value_or("");
        }
        r.question = question;
        if (endsWithAt(line)) {
            dropLast(line);
            r.side1[0] = line;
        } else {
            r.side1[0] = line;
            std::string second = lines.next().value_or("");
            dropLast(second);
            r.side1[1] = second;
        }
        // The lines "to go@", "gehen", "laufen@" give one side-1 line and two meanings; the mark
        // on "laufen" ends the record before all four places are used.
        for (std::size_t j = 0; j < 4 && !lines.atEnd(); ++j) {
            std::string text = lines.next().value_or("");
            bool last = text.find('@') != std::string::npos;
            if (last) dropLast(text);
            r.side2[j] = text;
            if (last) break;
        }
        r.language1 = lang1;
        r.language2 = lang2;
        r.soundFile.clear();
        r.isVerb =
            (beginsWithTo(r.side1[0]) && lang1 == 2) || (beginsWithTo(r.side2[0]) && lang2 == 2);
        if (auto h = hints.find(i); h != hints.end()) {
            r.hint = h->second.text;
            r.hintWithSolution = h->second.hintWithSolution;
            r.hintForSide1 = h->second.hintForSide1;
        }
    }
    result.count = i;
    // Still true here only if the loop stopped at maxRecords with more than line ends left.
    result.tooMany = !lines.noMoreRecords();
    return result;
}

std::string dosHintFileName(const std::string& lessonName, std::string_view data) {
    // The hint file's name follows the lesson's kind: the side-1 code of line 2 gives
    // every record's language1.
    LineReader head(data);
    head.next(); // the marker
    long side1Code = parseNumber(oemToAnsi(head.next(dosLineLength).value_or(""))).value_or(-1);
    // Codes 7 and 8 give language 8 and so "ghw". Unknown codes give 0 and count as vocabulary.
    bool vocabulary = dosLanguage(side1Code, true) < 8;
    return companionName(lessonName, vocabulary ? "vhw" : "ghw");
}

} // namespace vox
