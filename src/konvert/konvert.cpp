/*
 * Converts word lists to lessons and lessons to word lists, one input per run. runKonvert parses
 * the arguments, brings both file names to Windows-1252 and lets the input's extension choose
 * between exportLesson and importList. Each of these reads its input, refuses what it cannot use,
 * asks mayWrite about the targets and only then writes, so a refused run leaves existing files as
 * they were. Option values stay UTF-8 as typed and are converted where they enter a message or the
 * import. Results go to one stream and errors to the other, and the returned exit code tells wrong
 * use from failed work.
 */
#include "konvert.h"

#include "core/codepage.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/lesson_file.h"
#include "core/vocab_exchange.h"

#include <memory>
#include <optional>
#include <ostream>

namespace vox::konvert {
namespace {

// "1 Datensatz", "2 Datensätze".
std::string recordCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " Datensatz" : " Datensätze");
}

// Ends with its own newline, so runKonvert sends it to the stream directly; say would add a second
// one.
constexpr std::string_view usage =
    "Aufruf: vokari-konvert EINGABE AUSGABE [Optionen]\n"
    "\n"
    "Wandelt Vokabellisten in Vokari-Lektionen um und Lektionen in Vokabellisten.\n"
    "\n"
    "  Einlesen:  EINGABE ist eine KVTML-Datei (.kvtml) oder eine CSV/TSV-Datei\n"
    "             (.csv, .tsv, .txt); AUSGABE ist der Name der Lektion (NAME oder\n"
    "             NAME.vwd). Mehr als 300 Einträge oder mehrere Lektionen der Datei\n"
    "             ergeben NAME-01.vwd, NAME-02.vwd, ...\n"
    "  Ausgeben:  EINGABE ist eine Lektion (.vwd); die Endung von AUSGABE wählt das\n"
    "             Format: .kvtml (KVTML 2.0), .csv (UTF-8, Komma) oder .tsv/.txt\n"
    "             (für Karteikarten-Programme).\n"
    "\n"
    "Optionen beim Einlesen:\n"
    "  --seite1 SPALTE        Spalte oder Sprache für Seite 1: Nummer ab 1, Name der\n"
    "                         Spalte oder Sprachkürzel (de, en, ...)\n"
    "  --seite2 SPALTE        ebenso für Seite 2; \"keine\" für Listen einer Sprache\n"
    "  --hinweis SPALTE       Spalte für den Hinweis; \"keine\" für keinen\n"
    "  --trenner ZEICHEN      Trennzeichen der Spalten: tab, ; oder , (sonst erkannt)\n"
    "  --bedeutungen ZEICHEN  trennen mehrere Bedeutungen in einem Feld (Vorgabe: ;/)\n"
    "  --kopfzeile ja|nein    ob die erste Zeile die Spalten benennt (sonst erkannt)\n"
    "Allgemein:\n"
    "  --ueberschreiben       vorhandene Dateien ersetzen\n"
    "  --hilfe                diese Hilfe\n"
    "\n"
    "Der Bericht nennt jeden Eintrag, der gekürzt, verändert oder übersprungen wurde.\n"
    "Rückgabewert: 0 erledigt, 1 Fehler in der Eingabe oder beim Schreiben,\n"
    "2 falscher Aufruf.\n";

// Values as typed, not yet checked: importList judges them. An empty optional means the option was
// not given and the default stands. exportLesson looks only at `overwrite`, so the import options
// have no effect on it.
struct Arguments {
    std::string input, output;
    std::optional<std::string> side1, side2, hint, delimiter, separators, header;
    bool overwrite = false;
};

// Texts of this program are Windows-1252; the terminal wants UTF-8.
void say(std::ostream& s, std::string_view text1252) {
    s << cp1252ToUtf8(text1252) << '\n';
}

// Folds A to Z only. The bytes of multi-byte UTF-8 characters pass unchanged, so "TAB" equals
// "tab" but "Ä" and "ä" stay different.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The arguments, or the reason they do not fit (empty `error` with `help` set for --hilfe).
struct Parsed {
    Arguments args;
    std::string error;
    bool help = false;
};

// Options may stand before, between or after the two file names, and a repeated option keeps its
// last value. The first problem ends the parse, so `args` is complete only when `error` is empty
// and `help` is not set.
Parsed parse(const std::vector<std::string>& arguments) {
    Parsed p;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "--hilfe" || a == "-h" || a == "--help") {
            p.help = true;
            return p;
        }
        if (a == "--ueberschreiben") {
            p.args.overwrite = true;
            continue;
        }
        // Finds the field an option fills, so the options that take a value share one check for a
        // missing value. nullptr means `a` is not one of them.
        std::optional<std::string>* target = a == "--seite1"        ? &p.args.side1
                                             : a == "--seite2"      ? &p.args.side2
                                             : a == "--hinweis"     ? &p.args.hint
                                             : a == "--trenner"     ? &p.args.delimiter
                                             : a == "--bedeutungen" ? &p.args.separators
                                             : a == "--kopfzeile"   ? &p.args.header
                                                                    : nullptr;
        if (target) {
            // The next argument is taken as it stands, even with a leading dash: "--trenner -"
            // makes the dash the delimiter. The ++i below also steps over it, or the loop would
            // read the value again as an option or a file name.
            if (i + 1 >= arguments.size()) {
                p.error = "Der Option " + utf8ToCp1252(a) + " fehlt ihr Wert.";
                return p;
            }
            *target = arguments[++i];
            continue;
        }
        // A lone "-" is too short to be an option and is counted as a file name.
        if (a.size() > 1 && a[0] == '-') {
            p.error = "Unbekannte Option: " + utf8ToCp1252(a);
            return p;
        }
        files.push_back(a);
    }
    if (files.size() != 2) {
        p.error = files.size() < 2 ? "Bitte geben Sie eine Eingabe- und eine Ausgabedatei an."
                                   : "Zu viele Dateinamen: nur EINGABE und AUSGABE.";
        return p;
    }
    p.args.input = files[0];
    p.args.output = files[1];
    return p;
}

// A name as the files module takes it (Windows-1252); nullopt when it cannot be.
std::optional<std::string> fileName(const std::string& utf8) {
    // A lossy conversion would name a different file from the one typed, so the name is refused
    // instead.
    bool lossless = true;
    std::string name = utf8ToCp1252(utf8, &lossless);
    if (!lossless) return std::nullopt;
    return name;
}

// The column an option names: a number from 1, a column's name or its locale.
std::optional<int> column(const VocabTable& t, const std::string& value) {
    // A value made of digits only is a position and is not tried as a name, so a column called "3"
    // can be chosen only by its number.
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
        // Five digits at most keep std::stoi within int, where a longer number could make it
        // throw. Longer values become 0, which the range check refuses. With three columns "3"
        // gives index 2, while "0" and "4" give nullopt.
        const int n = value.size() < 6 ? std::stoi(value) : 0;
        if (n >= 1 && static_cast<std::size_t>(n) <= t.columns.size()) return n - 1;
        return std::nullopt;
    }
    // Name and locale are compared in UTF-8, and the leftmost column that matches either of them
    // wins.
    const std::string wanted = lowerAscii(value);
    for (std::size_t k = 0; k < t.columns.size(); ++k)
        if (lowerAscii(t.columns[k].name) == wanted || lowerAscii(t.columns[k].locale) == wanted)
            return static_cast<int>(k);
    return std::nullopt;
}

// Numbers the columns from 1, as the column options count them. A column with both texts reads "
// 2: Englisch (en)"; one with only a locale reads "  2: en".
std::string columnList(const VocabTable& t) {
    std::string list;
    for (std::size_t k = 0; k < t.columns.size(); ++k) {
        const VocabColumn& c = t.columns[k];
        list += "  " + std::to_string(k + 1) + ": " +
                utf8ToCp1252(c.name.empty() ? c.locale : c.name) +
                (!c.locale.empty() && !c.name.empty() ? " (" + utf8ToCp1252(c.locale) + ")" : "") +
                "\n";
    }
    return list;
}

// Whether the files may be written: none exists, or replacing was asked for.
bool mayWrite(const std::vector<std::string>& names, bool overwrite, std::ostream& err) {
    if (overwrite) return true;
    bool free = true;
    // Runs through the whole list instead of stopping at the first hit, so the user learns of each
    // conflict in one go.
    for (const std::string& name : names)
        if (FileExists(existingName(name))) {
            say(err, "Die Datei " + name + " gibt es schon (--ueberschreiben ersetzt sie).");
            free = false;
        }
    return free;
}

// The checks follow what is known at each point: delimiter and header row are settled before the
// table is read because reading needs them, the column options afterwards because only the table
// tells which columns exist. Bad option values return exitUsage; unreadable input, an empty result
// and failed writing return exitFailed.
int importList(const Arguments& a, const std::string& typed, const std::string& output,
               std::ostream& out, std::ostream& err) {
    // Names match without regard to case, as everywhere in the programs.
    const std::string input = existingName(typed);
    Result<std::string> bytes = readFile(input);
    if (!bytes) {
        say(err, bytes.error());
        return exitFailed;
    }
    // Only options that were given change these settings; otherwise the defaults of CsvOptions go
    // to readExchange.
    CsvOptions csv;
    if (a.delimiter) {
        const std::string d = lowerAscii(*a.delimiter);
        // The second spelling is a backslash followed by the letter t, as a shell passes it on.
        // Otherwise the value must be a single byte: an empty value, a longer word or a character
        // such as "§", which takes two bytes in UTF-8, gives 0 and is refused below.
        csv.delimiter = d == "tab" || d == "\\t" ? '\t' : d.size() == 1 ? d[0] : 0;
        // The quote and the line break have their own meaning in CSV, so neither can separate
        // columns.
        if (!csv.delimiter || csv.delimiter == '"' || csv.delimiter == '\n') {
            say(err, "Als Trennzeichen der Spalten gehen tab, ; , oder ein anderes Zeichen.");
            return exitUsage;
        }
    }
    if (a.header) {
        const std::string h = lowerAscii(*a.header);
        if (h != "ja" && h != "nein") {
            say(err, "--kopfzeile nimmt ja oder nein.");
            return exitUsage;
        }
        csv.header = h == "ja" ? HeaderRow::Present : HeaderRow::Absent;
    }
    Result<VocabTable> table = readExchange(*bytes, csv);
    if (!table) {
        say(err, input + ": " + table.error());
        return exitFailed;
    }
    // Starts from the choice made for this table; the options below replace single fields of it.
    ImportChoice choice = defaultChoice(*table);
    // Puts the column an option names into `field`. A missing option leaves the default and counts
    // as success, and "keine" stores -1 where no column is allowed. For side 1 "keine" has no
    // special meaning and is looked up like another column name.
    const auto pick = [&](const std::optional<std::string>& option, int& field, bool mayBeNone,
                          std::string_view what) {
        if (!option) return true;
        if (mayBeNone && lowerAscii(*option) == "keine") {
            field = -1;
            return true;
        }
        std::optional<int> c = column(*table, *option);
        if (!c) {
            say(err, "Die Datei hat keine Spalte \"" + utf8ToCp1252(*option) + "\" für " +
                         std::string(what) + ". Ihre Spalten:\n" + columnList(*table));
            return false;
        }
        field = *c;
        return true;
    };
    // The chain stops at the first option without a matching column, so the column list is printed
    // once.
    if (!pick(a.side1, choice.side1, false, "Seite 1") ||
        !pick(a.side2, choice.side2, true, "Seite 2") ||
        !pick(a.hint, choice.hint, true, "den Hinweis"))
        return exitUsage;
    if (a.separators) choice.separators = utf8ToCp1252(*a.separators);

    // The report is printed before the checks below, so the user sees what happened to the entries
    // even when no lesson results or the files may not be written.
    const ImportPlan plan = planImport(*table, choice);
    for (const std::string& line : reportLines(plan))
        say(out, line);
    say(out, reportSummary(plan));
    if (plan.lessons.empty()) {
        say(err,
            input + ": kein Eintrag ließ sich übernehmen, es wurde keine Lektion geschrieben.");
        return exitFailed;
    }
    std::string base = output;
    // Drops the dot and the three letters, so "unit.vwd" and "unit" lead to the same lesson names.
    if (extensionOf(base) == "VWD") base.resize(base.size() - 4);
    // The loops below pair names[k] with plan.lessons[k], so there must be exactly one name for
    // each lesson.
    const std::vector<std::string> names = lessonFileNames(base, plan.lessons.size());
    if (!mayWrite(names, a.overwrite, err)) return exitFailed;
    std::vector<std::pair<std::string, std::string>> files;
    for (std::size_t k = 0; k < names.size(); ++k)
        files.emplace_back(names[k], lessonFileBytes(plan.lessons[k].records));
    // The lessons are handed over in one call, after the bytes of the last one are built. The
    // lines naming the files follow only when that call succeeds.
    if (const Status written = writeFilesAtomic(files); !written) {
        say(err, written.error());
        return exitFailed;
    }
    for (std::size_t k = 0; k < names.size(); ++k) {
        const ImportedLesson& l = plan.lessons[k];
        say(out, names[k] + ": " + recordCount(l.records.size()) +
                     (l.title.empty() ? "" : " (" + l.title + ")"));
    }
    if (plan.language1 == 7 || plan.language2 == 7)
        say(out, "Eigene Sprache: " +
                     (plan.language1 == 7 ? plan.ownLanguageName1 : plan.ownLanguageName2) +
                     " (unter Konfiguration > Sprachen als eigene Sprache eintragen)");
    return exitDone;
}

int exportLesson(const Arguments& a, const std::string& typed, const std::string& output,
                 std::ostream& out, std::ostream& err) {
    const std::string input = existingName(typed);
    // The format comes from the output name alone, so a wrong extension is reported as wrong use
    // before the input is read.
    const std::optional<ExchangeFormat> format = exportFormatOf(output);
    if (!format) {
        say(err, "Die Endung von " + output + " nennt kein Format: .kvtml, .csv, .tsv oder .txt.");
        return exitUsage;
    }
    Result<std::string> bytes = readFile(input);
    if (!bytes) {
        say(err, bytes.error());
        return exitFailed;
    }
    auto lesson = std::make_unique<Lesson>();
    // The records are initialised before parseLessonInto fills them. The count is then stored in
    // the lesson because exportTable receives the lesson but not `read`.
    InitRecords(*lesson, nullptr, false, false);
    const LessonRead read = parseLessonInto(*bytes, *lesson);
    lesson->recordCount = read.count;
    // Tested before the kind, so kindOf is asked only about a lesson that has records.
    if (read.count == 0) {
        say(err, input + ": die Lektion enthält keine Datensätze.");
        return exitFailed;
    }
    if (kindOf(*lesson) != LessonKind::Vocabulary) {
        say(err, input + ": nur Vokabellektionen lassen sich ausgeben, keine Kurztext- oder "
                         "Multiple-Choice-Lektionen.");
        return exitFailed;
    }
    // Damage does not stop the export: the note goes to the report, the records that could be read
    // are written, and the exit code can still be exitDone.
    if (read.damaged || read.tooMany)
        say(out, input + ": die Lektion ist beschädigt; ausgegeben werden die " +
                     std::to_string(read.count) + " lesbaren Datensätze.");
    if (!mayWrite({output}, a.overwrite, err)) return exitFailed;
    // The title is the input's name without directory and extension: "listen/unit1.vwd" gives
    // "unit1". Both kinds of slash end a directory.
    std::string title = input;
    if (const std::size_t slash = title.find_last_of("/\\"); slash != std::string::npos)
        title.erase(0, slash + 1);
    if (extensionOf(title) == "VWD") title.resize(title.size() - 4);
    // The table is built through a borrowed pointer; `lesson` keeps ownership and lives until the
    // function returns.
    const VocabTable table = exportTable({{title, lesson.get()}}, "", "");
    const Status written = writeFileAtomic(output, formatExchange(table, *format));
    if (!written) {
        say(err, written.error());
        return exitFailed;
    }
    say(out, output + ": " + recordCount(static_cast<std::size_t>(read.count)) + " ausgegeben.");
    return exitDone;
}

} // namespace

int runKonvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Parsed p = parse(arguments);
    // Help comes first because parse returns early for it, with no file names filled in and no
    // error set.
    if (p.help) {
        out << cp1252ToUtf8(usage);
        return exitDone;
    }
    if (!p.error.empty()) {
        say(err, p.error);
        say(err, "vokari-konvert --hilfe erklärt den Aufruf.");
        return exitUsage;
    }
    const std::optional<std::string> input = fileName(p.args.input);
    const std::optional<std::string> output = fileName(p.args.output);
    if (!input || !output) {
        say(err, "Dateinamen mit Zeichen außerhalb von Windows-1252 gehen nicht.");
        return exitUsage;
    }
    // The input alone decides the direction. Whatever is not a lesson goes to the import, where
    // readExchange accepts or refuses the content.
    if (extensionOf(*input) == "VWD") return exportLesson(p.args, *input, *output, out, err);
    return importList(p.args, *input, *output, out, err);
}

} // namespace vox::konvert
