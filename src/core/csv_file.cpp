#include "csv_file.h"

#include "byte_set.h"
#include "html_text.h"

#include <algorithm>
#include <array>

namespace vox {
namespace {

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Blanks at a cell's edges go, and so does a byte-order mark there: a list joined from
// several files carries their marks as invisible characters.
std::string_view trimmed(std::string_view s) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    for (bool more = true; more;) {
        more = false;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
            s.remove_suffix(1);
        if (s.starts_with(mark)) {
            s.remove_prefix(mark.size());
            more = true;
        }
        if (s.ends_with(mark)) {
            s.remove_suffix(mark.size());
            more = true;
        }
    }
    return s;
}

// The flash-card header lines at the start of the file.
struct FlashHeader {
    char delimiter = 0;
    int html = -1; // -1 not said, 0 false, 1 true
    std::string columns;
    bool any = false;
    std::vector<std::pair<int, std::string>> metaColumns; // 1-based column, its name
};

char separatorNamed(std::string_view value) {
    const std::string v = lowerAscii(trimmed(value));
    if (v == "tab" || v == "\t") return '\t';
    if (v == "comma" || v == ",") return ',';
    if (v == "semicolon" || v == ";") return ';';
    if (v == "space" || v == " ") return ' ';
    if (v == "pipe" || v == "|") return '|';
    if (v == "colon" || v == ":") return ':';
    return value.size() == 1 ? value[0] : 0;
}

// Reads the header lines; `pos` and `line` end after them.
FlashHeader readFlashHeader(std::string_view text, std::size_t& pos, int& line) {
    FlashHeader h;
    while (pos < text.size() && text[pos] == '#') {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view content = text.substr(pos + 1, end - pos - 1);
        if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
        const std::size_t colon = content.find(':');
        if (colon == std::string_view::npos) break;
        const std::string key = lowerAscii(trimmed(content.substr(0, colon)));
        const std::string_view value = content.substr(colon + 1);
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> meta{{
            {"tags column", "Tags"},
            {"guid column", "GUID"},
            {"notetype column", "Notiztyp"},
            {"deck column", "Stapel"},
        }};
        bool known = true;
        if (key == "separator") {
            h.delimiter = separatorNamed(value);
        } else if (key == "html") {
            h.html = lowerAscii(trimmed(value)) == "true" ? 1 : 0;
        } else if (key == "columns") {
            h.columns = std::string(value);
        } else if (key == "tags" || key == "notetype" || key == "deck") {
            // Said for every row; nothing of a record.
        } else {
            auto m = std::find_if(meta.begin(), meta.end(),
                                  [&](const auto& entry) { return entry.first == key; });
            known = m != meta.end();
            if (known) {
                int column = 0;
                for (char c : trimmed(value))
                    if (c >= '0' && c <= '9' && column < 10000) column = column * 10 + (c - '0');
                if (column > 0) h.metaColumns.emplace_back(column, std::string(m->second));
            }
        }
        if (!known) break; // a first row that merely begins with '#'
        h.any = true;
        pos = end < text.size() ? end + 1 : end;
        ++line;
    }
    return h;
}

// Number of fields per line for one delimiter, over the first lines (quotes kept whole).
std::vector<int> fieldCounts(std::string_view text, char delimiter, int lines) {
    std::vector<int> counts;
    int fields = 1;
    const char stopBytes[] = {delimiter, '"', '\n'};
    const ByteSet stops(std::string_view(stopBytes, 3));
    std::size_t i = 0;
    while (static_cast<int>(counts.size()) < lines) {
        const std::size_t at = stops.findIn(text, i);
        if (at == std::string_view::npos) {
            if (i < text.size() || fields > 1) counts.push_back(fields);
            break;
        }
        const char c = text[at];
        i = at + 1;
        if (c == '"') {
            const bool opens = at == 0 || text[at - 1] == delimiter || text[at - 1] == '\n';
            if (!opens) continue;
            // A quoted field: to its closing quote, doubled quotes inside.
            while (true) {
                const std::size_t q = text.find('"', i);
                if (q == std::string_view::npos) return counts.push_back(fields), counts;
                if (q + 1 < text.size() && text[q + 1] == '"') {
                    i = q + 2;
                    continue;
                }
                i = q + 1;
                break;
            }
        } else if (c == delimiter) {
            ++fields;
        } else {
            counts.push_back(fields);
            fields = 1;
        }
    }
    return counts;
}

// Words a header row is made of: our own export's, those of spreadsheets and
// flash-card programs, and language names and codes.
bool headerWord(std::string_view cell) {
    static constexpr std::string_view words[] = {
        "seite 1",      "seite 2",   "hinweis",     "kommentar",
        "comment",      "comments",  "front",       "back",
        "frage",        "antwort",   "question",    "answer",
        "word",         "words",     "wort",        "translation",
        "tags",         "hint",      "notes",       "note",
        "sound",        "ton",       "vorderseite", "deutsch",
        "german",       "englisch",  "english",     "franz\xC3\xB6sisch",
        "franzoesisch", "french",    "spanisch",    "spanish",
        "italienisch",  "italian",   "latein",      "latin",
        "de",           "en",        "fr",          "es",
        "it",           "la",        "term",        "definition",
        "meaning",      "bedeutung", "vokabel",     "r\303\274ckseite",
        "rueckseite"};
    if (cell.size() > 40) return false;
    // The cells are UTF-8, so the words with umlauts are written as its bytes.
    const std::string lower = lowerAscii(trimmed(cell));
    return std::find(std::begin(words), std::end(words), lower) != std::end(words);
}

bool looksLikeHeader(const std::vector<std::string>& cells) {
    int known = 0, filled = 0;
    for (const std::string& cell : cells) {
        if (trimmed(cell).empty()) continue;
        ++filled;
        if (headerWord(cell)) ++known;
    }
    return known > 0 && 2 * known >= filled;
}

// A field of a flash-card file names its sound as [sound:NAME]; it goes to the
// entry's sound, the rest stays the text.
void takeSound(VocabText& t) {
    const std::size_t at = t.text.find("[sound:");
    if (at == std::string::npos) return;
    const std::size_t end = t.text.find(']', at);
    if (end == std::string::npos) return;
    t.sound = t.text.substr(at + 7, end - at - 7);
    t.text.erase(at, end - at + 1);
    t.text = std::string(trimmed(t.text));
}

class Parser {
public:
    Parser(std::string_view text, char delimiter, std::size_t pos, int line)
        : text_(text), delimiter_(delimiter), pos_(pos), line_(line) {
        stops_.add(delimiter);
    }

    // The next row; false at the end. `startLine` is the line it began on; `broken`
    // tells that it held a quote that never closed (the row is then empty).
    bool next(std::vector<std::string>& row, int& startLine, bool& broken) {
        row.clear();
        broken = false;
        if (pos_ >= text_.size()) return false;
        startLine = line_;
        const std::size_t rowStart = pos_;
        while (true) {
            std::string field;
            if (!literalQuotes_ && pos_ < text_.size() && text_[pos_] == '"') {
                if (!quotedField(field)) {
                    // Back to the line after the row's first, quotes plain from now on.
                    literalQuotes_ = true;
                    broken = true;
                    row.clear();
                    const std::size_t nl = text_.find('\n', rowStart);
                    pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
                    line_ = startLine + 1;
                    return true;
                }
            }
            // The unquoted part (or what follows a closing quote, taken as it is).
            const std::size_t end = stops_.findIn(text_, pos_);
            const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
            field.append(text_.substr(pos_, stop - pos_));
            pos_ = stop;
            row.push_back(std::move(field));
            if (pos_ >= text_.size()) break;
            const char c = text_[pos_++];
            if (c == delimiter_) continue;
            if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
            ++line_;
            break;
        }
        return true;
    }

private:
    // At an opening quote: reads to the closing one; false when there is none or it
    // is followed by more text.
    bool quotedField(std::string& field) {
        std::size_t at = pos_ + 1;
        int lines = 0;
        while (true) {
            const std::size_t q = text_.find('"', at);
            if (q == std::string_view::npos) return false;
            const std::string_view piece = text_.substr(at, q - at);
            lines += static_cast<int>(std::count(piece.begin(), piece.end(), '\n'));
            field.append(piece);
            if (q + 1 < text_.size() && text_[q + 1] == '"') {
                field += '"';
                at = q + 2;
                continue;
            }
            // Anything but a delimiter or a line end after the closing quote means
            // this quote did not close the field: an opening quote was left open.
            if (q + 1 < text_.size()) {
                const char after = text_[q + 1];
                if (after != delimiter_ && after != '\n' && after != '\r') return false;
            }
            pos_ = q + 1;
            line_ += lines;
            // Line breaks inside a field are kept as LF alone.
            field.erase(std::remove(field.begin(), field.end(), '\r'), field.end());
            return true;
        }
    }

    std::string_view text_;
    char delimiter_;
    std::size_t pos_;
    int line_;
    bool literalQuotes_ = false;
    ByteSet stops_{std::string_view("\n\r")}; // and the delimiter
};

bool blankRow(const std::vector<std::string>& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& cell) { return trimmed(cell).empty(); });
}

std::vector<std::string> splitColumns(std::string_view line, char delimiter) {
    std::vector<std::string> names;
    Parser parser(line, delimiter, 0, 1);
    int start = 0;
    bool broken = false;
    parser.next(names, start, broken);
    return names;
}

} // namespace

char detectDelimiter(std::string_view text) {
    constexpr int sample = 20;
    char best = 0;
    int bestScore = 0;
    for (char candidate : {'\t', ';', ','}) {
        const std::vector<int> counts = fieldCounts(text, candidate, sample);
        // The most frequent count above one, and on how many lines it holds.
        int score = 0;
        for (int c : counts) {
            if (c < 2) continue;
            const int same = static_cast<int>(std::count(counts.begin(), counts.end(), c));
            score = std::max(score, same);
        }
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best ? best : '\t';
}

Result<VocabTable> readCsv(std::string_view bytes, const CsvOptions& options, CsvFacts* facts) {
    DecodedText decoded = decodeText(bytes);
    const std::string& text = decoded.text;
    if (text.find('\0') != std::string::npos)
        return Error("Die Datei ist keine Textdatei (sie enthält Nullbytes).");
    std::size_t pos = 0;
    int line = 1;
    const FlashHeader flash = readFlashHeader(text, pos, line);
    const std::string_view body = std::string_view(text).substr(pos);
    char delimiter = options.delimiter ? options.delimiter
                     : flash.delimiter ? flash.delimiter
                                       : detectDelimiter(body);

    VocabTable table;
    if (!flash.columns.empty())
        for (std::string& name : splitColumns(flash.columns, delimiter))
            table.columns.push_back({std::string(trimmed(name)), {}, false});
    for (const auto& [column, name] : flash.metaColumns) {
        // A column past the text's length can hold no cell: a header that names one
        // would only make a table of empty columns out of a few bytes.
        if (static_cast<std::size_t>(column) > body.size() + 1) continue;
        if (table.columns.size() < static_cast<std::size_t>(column))
            table.columns.resize(static_cast<std::size_t>(column));
        VocabColumn& c = table.columns[static_cast<std::size_t>(column - 1)];
        if (c.name.empty()) c.name = name;
        c.meta = true;
    }

    // One entry a line at most: the entries never move while a long list is read.
    table.entries.reserve(static_cast<std::size_t>(
        std::count(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), '\n') + 1));
    Parser parser(text, delimiter, pos, line);
    std::vector<std::string> row;
    int startLine = 0;
    bool broken = false;
    bool first = true;
    bool headerRow = false;
    bool html = flash.html == 1;
    while (parser.next(row, startLine, broken)) {
        if (broken) {
            table.problems.push_back(
                {startLine, "Anführungszeichen nicht geschlossen, Zeile übersprungen"});
            first = false;
            continue;
        }
        if (blankRow(row)) continue;
        if (first) {
            first = false;
            headerRow = options.header == HeaderRow::Present ||
                        (options.header == HeaderRow::Auto && flash.columns.empty() &&
                         looksLikeHeader(row));
            if (headerRow) {
                if (table.columns.size() < row.size()) table.columns.resize(row.size());
                for (std::size_t k = 0; k < row.size(); ++k)
                    if (table.columns[k].name.empty())
                        table.columns[k].name = std::string(trimmed(row[k]));
                continue;
            }
        }
        VocabEntry entry;
        entry.source = startLine;
        entry.texts.resize(row.size());
        for (std::size_t k = 0; k < row.size(); ++k) {
            VocabText& t = entry.texts[k];
            const bool markup = flash.html == 1 || (flash.html == -1 && looksLikeHtml(row[k]));
            if (markup) {
                t.text = std::string(trimmed(htmlToText(row[k])));
                html = true;
            } else {
                const std::string_view kept = trimmed(row[k]);
                const std::size_t from = static_cast<std::size_t>(kept.data() - row[k].data());
                t.text = std::move(row[k]);
                t.text.resize(from + kept.size());
                t.text.erase(0, from);
            }
            if (flash.any) takeSound(t);
        }
        // A row that is empty once its markup is gone ("<br>") is a blank line too.
        if (std::all_of(entry.texts.begin(), entry.texts.end(),
                        [](const VocabText& t) { return t.text.empty() && t.sound.empty(); }))
            continue;
        if (table.columns.size() < row.size()) table.columns.resize(row.size());
        table.entries.push_back(std::move(entry));
    }
    if (facts) {
        facts->delimiter = delimiter;
        facts->headerRow = headerRow;
        facts->html = html;
        facts->flashCards = flash.any;
        facts->encoding = decoded.encoding;
    }
    return table;
}

void appendCsvRow(std::string& out, const std::vector<std::string>& fields, char delimiter,
                  std::string_view lineEnd) {
    const char special[] = {delimiter, '"', '\r', '\n', '\0'};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out += delimiter;
        const std::string& f = fields[k];
        // Leading or trailing blanks are quoted too, so readers that trim keep them.
        const bool quote = f.find_first_of(special) != std::string::npos ||
                           (!f.empty() && (f.front() == ' ' || f.back() == ' ')) ||
                           (k == 0 && !f.empty() && f.front() == '#');
        if (!quote) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += lineEnd;
}

} // namespace vox
