// CSV and TSV word lists: read, check the import; where the cells are plain text,
// write them as CSV and read again: the same cells.
// max_len: 8192
#include "core/csv_file.h"
#include "core/html_text.h"
#include "vocab_checks.h"

VOX_FUZZ_TARGET(csv) {
    using namespace vox;
    CsvFacts facts;
    Result<VocabTable> table = readCsv(data, {}, &facts);
    if (!table) return;
    for (const VocabEntry& e : table->entries)
        VOX_FUZZ_CHECK(e.texts.size() <= table->columns.size() && e.source >= 1);
    fuzz::checkImport(*table);

    if (facts.flashCards) return; // header lines and [sound:] are not written back
    std::string written;
    for (const VocabEntry& e : table->entries) {
        std::vector<std::string> cells;
        for (const VocabText& t : e.texts) {
            if (looksLikeHtml(t.text)) return;
            cells.push_back(t.text);
        }
        appendCsvRow(written, cells, ',', "\r\n");
    }
    Result<VocabTable> again = readCsv(written, {.delimiter = ',', .header = HeaderRow::Absent});
    VOX_FUZZ_CHECK(again.ok() && again->problems.empty());
    VOX_FUZZ_CHECK(again->entries.size() == table->entries.size());
    for (std::size_t i = 0; i < table->entries.size(); ++i) {
        const auto& a = table->entries[i].texts;
        const auto& b = again->entries[i].texts;
        VOX_FUZZ_CHECK(a.size() == b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            VOX_FUZZ_CHECK(a[k].text == b[k].text);
    }
}
