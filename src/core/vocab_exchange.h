#pragma once
// Lessons out to the exchange formats, and what both ways share: which format a
// file is, the bytes of the lessons an import makes.
//
// Export: one column per side, named after its language; a side's meanings joined
// with "; " into one text (KVTML keeps one text per language and entry); the hint
// as the comment of the side it belongs to; the sound beside side 2. KVTML 2.0 with
// a lesson container per lesson; CSV as RFC 4180 (UTF-8, comma, CR LF, a header
// row "side 1, side 2, Hinweis, Ton"); flash-card TSV with its header lines, HTML
// fields and the sound as [sound:NAME].

#include "csv_file.h"
#include "lesson.h"
#include "vocab_import.h"
#include "vocab_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vox {

enum class ExchangeFormat { Kvtml, Csv, FlashCards };

// The format of a file to read: XML when its text begins with '<', else CSV/TSV.
ExchangeFormat detectFormat(std::string_view bytes);
// The format to write, by the name's extension (.kvtml/.xml, .csv, .tsv/.txt).
std::optional<ExchangeFormat> exportFormatOf(std::string_view fileName);

// Reads an exchange file's bytes as its format says.
Result<VocabTable> readExchange(std::string_view bytes, const CsvOptions& csv = {},
                                CsvFacts* facts = nullptr);

struct ExportedLesson {
    std::string title; // Windows-1252
    const Lesson* lesson = nullptr;
};

// The lessons as a table: the languages of the first lesson's first record, an
// entry per record, a group per lesson. The own names name code 7.
VocabTable exportTable(const std::vector<ExportedLesson>& lessons, std::string_view ownName1,
                       std::string_view ownName2);

// The file's bytes in that format.
std::string formatExchange(const VocabTable& table, ExchangeFormat format);

// The bytes of a lesson file holding these records.
std::string lessonFileBytes(const std::vector<LessonRecord>& records);

} // namespace vox
