#pragma once
// Word lists as CSV and TSV: the delimiter (tab, semicolon, comma) found or given,
// quoting as RFC 4180 has it (delimiters, quotes and line breaks inside quoted
// fields), any encoding of text_encoding.h, and the header lines of flash-card
// exports (#separator:, #html:, #columns:, #tags:, #... column:).

#include "result.h"
#include "text_encoding.h"
#include "vocab_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox {

enum class HeaderRow { Auto, Present, Absent };

struct CsvOptions {
    char delimiter = 0; // 0: found in the file
    HeaderRow header = HeaderRow::Auto;
};

// What the reader found, for the preview and the report.
struct CsvFacts {
    char delimiter = '\t';
    bool headerRow = false;  // the first row named the columns
    bool html = false;       // fields were HTML (#html:true)
    bool flashCards = false; // the file began with flash-card header lines
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads the file's bytes. Every row becomes an entry (rows of blanks only are
// left out); a quoted field that never closes (or whose closing quote is followed
// by more text) makes its row a problem, and the rest of the file is read from the
// row's second line with quotes as plain characters. Columns are as many as
// the widest row. Error: the bytes are no text (NUL bytes).
Result<VocabTable> readCsv(std::string_view bytes, const CsvOptions& options = {},
                           CsvFacts* facts = nullptr);

// The delimiter the reader would find in this UTF-8 text: the one of tab,
// semicolon and comma that splits the first lines into the same number of fields.
char detectDelimiter(std::string_view text);

// One row as a line: fields quoted when they hold the delimiter, a quote or a line
// break, quotes doubled; ended by `lineEnd`.
void appendCsvRow(std::string& out, const std::vector<std::string>& fields, char delimiter,
                  std::string_view lineEnd);

} // namespace vox
