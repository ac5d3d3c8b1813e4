/*
 * Moves vocabulary between lessons and exchange files. Export takes two steps: exportTable turns
 * Windows-1252 records into a UTF-8 table, and formatExchange writes that table as KVTML, CSV or
 * flash cards. Reading starts with detectFormat, whose answer decides which parser readExchange
 * calls. Because the text is converted while the table is built, the CSV and flash-card writers
 * take it as UTF-8 already.
 */
#include "vocab_exchange.h"

#include "codepage.h"
#include "file_names.h"
#include "html_text.h"
#include "kvtml_file.h"
#include "language_codes.h"
#include "lesson_file.h"

namespace vox {
namespace {

// Empty places are passed over so that no separator is doubled: "Haus", "", "Heim" gives "Haus;
// Heim".
std::string joinedMeanings(const std::array<std::string, 5>& side) {
    std::string out;
    for (const std::string& m : side) {
        if (m.empty()) continue;
        if (!out.empty()) out += "; ";
        out += cp1252ToUtf8(m);
    }
    return out;
}

// Line breaks in the table are a bare LF; csvOf puts the CR back where its format wants it.
std::string hintText(std::string_view hint1252) {
    std::string out;
    for (char c : cp1252ToUtf8(hint1252))
        if (c != '\r') out += c;
    return out;
}

// A code outside 1 to 6 that is not a named own language, including the 0 left when no lesson has
// records, gets a side label and no locale.
VocabColumn columnFor(int code, bool side1, std::string_view ownName) {
    VocabColumn c;
    if (code >= 1 && code <= 6) {
        static constexpr std::string_view names[] = {"Deutsch",  "Englisch",    "Französisch",
                                                     "Spanisch", "Italienisch", "Latein"};
        c.name = cp1252ToUtf8(names[code - 1]);
        c.locale = std::string(localeOfLanguage(code));
    } else if (code == ownLanguageCode && !ownName.empty()) {
        c.name = cp1252ToUtf8(ownName);
        c.locale = std::string(localeOfName(ownName));
    } else {
        c.name = side1 ? "Seite 1" : "Seite 2";
    }
    return c;
}

// The text of a column, empty where an entry has none.
const VocabText& textAt(const VocabEntry& e, std::size_t column) {
    // Static, so the returned reference stays valid after the call.
    static const VocabText none;
    return column < e.texts.size() ? e.texts[column] : none;
}

std::string csvOf(const VocabTable& t) {
    std::string out;
    out.reserve(64 * t.entries.size() + 64);
    const auto name = [&](std::size_t k) { return k < t.columns.size() ? t.columns[k].name : ""; };
    appendCsvRow(out, {name(0), name(1), "Hinweis", "Ton"}, ',', "\r\n");
    for (const VocabEntry& e : t.entries) {
        const VocabText& a = textAt(e, 0);
        const VocabText& b = textAt(e, 1);
        // exportTable fills the comment of one side only, so the first non-empty one is the hint.
        // Should a table carry both, the first column's wins.
        const std::string& hint = a.comment.empty() ? b.comment : a.comment;
        std::string hintCrLf;
        for (char c : hint) {
            // Relies on the hint holding bare LFs; a CR already there would come out twice.
            if (c == '\n') hintCrLf += '\r';
            hintCrLf += c;
        }
        appendCsvRow(out, {a.text, b.text, hintCrLf, b.sound.empty() ? a.sound : b.sound}, ',',
                     "\r\n");
    }
    return out;
}

std::string flashCardsOf(const VocabTable& t) {
    const auto name = [&](std::size_t k) {
        return k < t.columns.size() ? textToHtml(t.columns[k].name) : std::string();
    };
    // The header announces HTML fields, so column names and texts pass through textToHtml; a plain
    // "<" in a meaning would otherwise be read as markup.
    std::string out =
        "#separator:tab\n#html:true\n#columns:" + name(0) + "\t" + name(1) + "\tHinweis\n";
    for (const VocabEntry& e : t.entries) {
        const VocabText& a = textAt(e, 0);
        const VocabText& b = textAt(e, 1);
        std::string back = textToHtml(b.text);
        const std::string& sound = b.sound.empty() ? a.sound : b.sound;
        if (!sound.empty()) back += "[sound:" + sound + "]";
        appendCsvRow(
            out, {textToHtml(a.text), back, textToHtml(a.comment.empty() ? b.comment : a.comment)},
            '\t', "\n");
    }
    return out;
}

} // namespace

ExchangeFormat detectFormat(std::string_view bytes) {
    // The cut may split the last character and so change the encoding decodeText settles on. That
    // does no harm, as "<" and the blanks are ASCII and read the same in UTF-8 and Windows-1252.
    const DecodedText start = decodeText(bytes.substr(0, 512));
    for (char c : start.text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return c == '<' ? ExchangeFormat::Kvtml : ExchangeFormat::Csv;
    }
    // Empty or blank input counts as CSV.
    return ExchangeFormat::Csv;
}

std::optional<ExchangeFormat> exportFormatOf(std::string_view fileName) {
    const std::string extension = extensionOf(fileName);
    if (extension == "KVTML" || extension == "XML") return ExchangeFormat::Kvtml;
    if (extension == "CSV") return ExchangeFormat::Csv;
    if (extension == "TSV" || extension == "TXT") return ExchangeFormat::FlashCards;
    return std::nullopt;
}

Result<VocabTable> readExchange(std::string_view bytes, const CsvOptions& csv, CsvFacts* facts) {
    // The CSV options play no part for KVTML, and `facts` is left untouched.
    if (detectFormat(bytes) == ExchangeFormat::Kvtml) return readKvtml(bytes);
    return readCsv(bytes, csv, facts);
}

VocabTable exportTable(const std::vector<ExportedLesson>& lessons, std::string_view ownName1,
                       std::string_view ownName2) {
    VocabTable t;
    t.sourceKind = VocabTable::Source::Entry;
    int code1 = 0, code2 = 0;
    // Missing and empty lessons are passed over, so the first lesson that has a record names the
    // columns for the whole table. Records count from 1.
    for (const ExportedLesson& l : lessons)
        if (l.lesson && l.lesson->recordCount > 0) {
            code1 = l.lesson->record(1).language1;
            code2 = l.lesson->record(1).language2;
            break;
        }
    t.columns = {columnFor(code1, true, ownName1), columnFor(code2, false, ownName2)};
    for (const ExportedLesson& l : lessons) {
        if (!l.lesson) continue;
        VocabGroup group;
        group.name = cp1252ToUtf8(l.title);
        if (t.title.empty()) t.title = group.name;
        // The second bound keeps the index within maxRecords whatever recordCount says.
        for (int i = 1; i <= l.lesson->recordCount && i <= maxRecords; ++i) {
            const LessonRecord& r = l.lesson->record(i);
            VocabEntry e;
            // Sources count from 1 through all lessons, while the group stores indexes from 0. The
            // index is taken before the entry is appended, so the first entry has source 1 and
            // index 0.
            e.source = static_cast<int>(t.entries.size()) + 1;
            e.texts.resize(2);
            e.texts[0].text = joinedMeanings(r.side1);
            e.texts[1].text = joinedMeanings(r.side2);
            e.texts[r.hintForSide1 ? 0 : 1].comment = hintText(r.hint);
            e.texts[1].sound = cp1252ToUtf8(r.soundFile);
            group.entries.push_back(t.entries.size());
            t.entries.push_back(std::move(e));
        }
        t.groups.push_back(std::move(group));
    }
    return t;
}

std::string formatExchange(const VocabTable& table, ExchangeFormat format) {
    switch (format) {
    case ExchangeFormat::Kvtml:
        return formatKvtml(table);
    case ExchangeFormat::Csv:
        return csvOf(table);
    case ExchangeFormat::FlashCards:
        return flashCardsOf(table);
    }
    return {};
}

std::string lessonFileBytes(const std::vector<LessonRecord>& records) {
    std::string bytes;
    // An estimate that only saves reallocations; longer records still fit.
    bytes.reserve(records.size() * 160);
    for (const LessonRecord& r : records)
        appendRecord(bytes, r);
    return bytes;
}

} // namespace vox
