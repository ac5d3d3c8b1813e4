// Word lists from elsewhere into lessons (KVTML, CSV, TSV), with the choice of
// columns over a preview and the report before anything is written; and a lesson
// out to those formats. The formats and the mapping are core/vocab_*.
#include "core/codepage.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/text.h"
#include "core/vocab_exchange.h"
#include "layout/voxfile/IMPORTBERICHT.h"
#include "layout/voxfile/IMPORTDIALOG.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/configuration_io.h"
#include "shared/file_dialog.h"
#include "shared/password.h"

#include <memory>

namespace vox::voxfile {

using namespace vox::layout::voxfile;

namespace {

// "1 Datensatz", "2 Datensätze".
std::string recordCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " Datensatz" : " Datensätze");
}

constexpr std::string_view importCaption = "Importieren";
constexpr std::string_view exportCaption = "Exportieren";
constexpr int previewRows = 8;
constexpr std::size_t previewCell = 40;
constexpr std::size_t ownNameLimit = 30;

// A text of the file for a list line: Windows-1252, one line, cut.
std::string listText(std::string_view utf8, std::size_t limit) {
    // Converted first, so that limit counts one-byte characters and the cut cannot split a UTF-8
    // sequence. The dots come on top of limit.
    std::string text = utf8ToCp1252(utf8);
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text.size() > limit ? cut(text, limit) + "..." : text;
}

// The number shown is k + 1. A column named English with locale en at k = 1 reads "2: English
// (en)"; with neither at k = 2 it reads "3: Spalte 3", so no entry is a bare number.
std::string columnEntry(const VocabTable& t, std::size_t k) {
    const VocabColumn& c = t.columns[k];
    std::string entry = std::to_string(k + 1) + ": ";
    if (!c.name.empty()) entry += listText(c.name, 30);
    if (!c.locale.empty()) {
        if (!c.name.empty()) entry += ' ';
        entry += '(';
        entry += listText(c.locale, 10);
        entry += ')';
    }
    if (c.name.empty() && c.locale.empty()) entry += "Spalte " + std::to_string(k + 1);
    return entry;
}

std::string_view delimiterName(char d) {
    switch (d) {
    case '\t':
        return "Tabulator";
    case ';':
        return "Semikolon";
    case ',':
        return "Komma";
    default:
        return "anderes Zeichen";
    }
}

// A name for the lessons without what a file name cannot hold.
bool validLessonName(std::string_view name) {
    // The last condition rejects names made of blanks and dots alone, such as "..", which would
    // not name a file of their own.
    return !name.empty() && name.find_first_of("/\\:*?\"<>|") == std::string_view::npos &&
           name.find_first_not_of(" .") != std::string_view::npos;
}

// The file's name without directory and extension.
std::string baseNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
    const std::size_t dot = base.rfind('.');
    // Only the last extension goes: "a.b.csv" gives "a.b". A leading dot is kept, so ".csv" does
    // not become an empty name.
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

// Holds the file's bytes and everything derived from them. The caller runs read() first, since
// init shows the table it left; after OK the accessors give the table, the checked choice and the
// lesson name. The bytes are kept so that a change of the header option can parse them again.
class ImportDialog final : public ui::DialogProcedure {
public:
    ImportDialog(ui::Ui& ui, std::string bytes, std::string lessonName)
        : ui_(ui), bytes_(std::move(bytes)), lessonName_(std::move(lessonName)) {}

    // Reads the file with the current options; false (after the message) when it fails.
    bool read() {
        facts_ = CsvFacts{};
        Result<VocabTable> table = readExchange(bytes_, csv_, &facts_);
        if (!table) {
            ui::showError(ui_, importCaption,
                          "Die Datei ist keine Vokabelliste, die der Vokari lesen kann.\n\n" +
                              table.error());
            return false;
        }
        table_ = std::move(*table);
        // Column numbers belong to one reading of the table, so each successful read goes back to
        // the default choice. A failed one returns earlier and leaves table_ and choice_ as they
        // were.
        choice_ = defaultChoice(table_);
        return true;
    }

    const VocabTable& table() const { return table_; }
    const ImportChoice& choice() const { return choice_; }
    const std::string& lessonName() const { return lessonName_; }

    void init(ui::Dialog& d) override {
        // Separators and lesson name are set here and not in fill(), which runs again after a
        // change of the header option and would overwrite what the user has typed.
        fill(d);
        d.setText(IMPORTDIALOG::separators, choice_.separators);
        d.setText(IMPORTDIALOG::lessonName, lessonName_);
        d.setFocus(IMPORTDIALOG::side1);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id == IMPORTDIALOG::headerRow) {
            // Once the box is clicked, the header row is no longer left to the initial setting of
            // csv_: the user's answer holds for this and later readings.
            csv_.header =
                d.isChecked(IMPORTDIALOG::headerRow) ? HeaderRow::Present : HeaderRow::Absent;
            if (read()) fill(d);
            return true;
        }
        if (id != ui::okButton) return false;
        const int side1 = d.listSelection(IMPORTDIALOG::side1);
        // Side 2 and hint begin with an entry for no column, so their positions are one ahead:
        // position 3 is column 2 and position 0 becomes -1. With nothing selected the result is
        // below -1, which is brought back to -1 when stored. Side 1 has no such entry.
        const int side2 = d.listSelection(IMPORTDIALOG::side2) - 1;
        const int hint = d.listSelection(IMPORTDIALOG::hint) - 1;
        if (side1 < 0) {
            ui::showError(ui_, importCaption, "Bitte wählen Sie die Spalte für Seite 1.");
            d.setFocus(IMPORTDIALOG::side1);
            return true;
        }
        // side1 is at least 0 here, so a missing side 2 at -1 never equals it. The test hint >= 0
        // lets side 2 and hint both be absent.
        if (side1 == side2 || (hint >= 0 && (hint == side1 || hint == side2))) {
            ui::showError(ui_, importCaption,
                          "Bitte wählen Sie für Seite 1, Seite 2 und den Hinweis verschiedene "
                          "Spalten.");
            d.setFocus(IMPORTDIALOG::side2);
            return true;
        }
        const std::string name = d.text(IMPORTDIALOG::lessonName);
        if (!validLessonName(name)) {
            ui::showError(ui_, importCaption,
                          "Bitte geben Sie einen Namen für die Lektion an, ohne die Zeichen "
                          "/ \\ : * ? \" < > |.");
            d.setFocus(IMPORTDIALOG::lessonName);
            return true;
        }
        choice_.side1 = side1;
        choice_.side2 = side2 < 0 ? -1 : side2;
        choice_.hint = hint < 0 ? -1 : hint;
        choice_.separators = d.text(IMPORTDIALOG::separators);
        lessonName_ = name;
        // "Kap1.VWD" becomes "Kap1": the 4 characters are the dot and the extension.
        if (extensionOf(lessonName_) == "VWD") lessonName_.resize(lessonName_.size() - 4);
        d.end(ui::okButton);
        return true;
    }

private:
    // The facts, the preview and the column lists of the table as read.
    void fill(ui::Dialog& d) {
        const bool kvtml = table_.sourceKind == VocabTable::Source::Entry;
        std::string facts = kvtml ? "KVTML-Datei" : "CSV/TSV-Datei";
        if (!kvtml) {
            facts += ", Trennzeichen: " + std::string(delimiterName(facts_.delimiter)) +
                     ", Kodierung: " + std::string(encodingName(facts_.encoding));
            if (facts_.html) facts += ", HTML";
        }
        facts += "; " + std::to_string(table_.entries.size()) + " Einträge, " +
                 std::to_string(table_.columns.size()) + " Spalten";
        if (!table_.groups.empty())
            facts += ", " + std::to_string(table_.groups.size()) + " Lektionen";
        d.setText(IMPORTDIALOG::fileFacts, facts);

        d.listClear(IMPORTDIALOG::preview);
        const std::string where = kvtml ? "Eintrag " : "Zeile ";
        for (std::size_t i = 0; i < table_.entries.size() && i < previewRows; ++i) {
            const VocabEntry& e = table_.entries[i];
            std::string line = where + std::to_string(e.source) + ":";
            for (std::size_t k = 0; k < e.texts.size(); ++k)
                line += (k == 0 ? " " : " | ") + listText(e.texts[k].text, previewCell);
            d.listAdd(IMPORTDIALOG::preview, line);
        }

        // Cleared first because fill() runs again on the open dialog and would otherwise append to
        // the old columns.
        for (ui::ControlId list : {IMPORTDIALOG::side1, IMPORTDIALOG::side2, IMPORTDIALOG::hint})
            d.listClear(list);
        // These must stay the first entries: command() subtracts 1 from both positions on that
        // ground.
        d.listAdd(IMPORTDIALOG::side2, "(keine)");
        d.listAdd(IMPORTDIALOG::hint, kvtml ? "(nur Kommentare)" : "(keiner)");
        for (std::size_t k = 0; k < table_.columns.size(); ++k) {
            const std::string entry = columnEntry(table_, k);
            for (ui::ControlId list :
                 {IMPORTDIALOG::side1, IMPORTDIALOG::side2, IMPORTDIALOG::hint})
                d.listAdd(list, entry);
        }
        // Side 1 has no entry for none, so a table without columns leaves nothing to select. For
        // the other two the + 1 undoes the shift: -1 selects the first entry, column 0 the second.
        if (!table_.columns.empty()) d.listSelect(IMPORTDIALOG::side1, choice_.side1);
        d.listSelect(IMPORTDIALOG::side2, choice_.side2 + 1);
        d.listSelect(IMPORTDIALOG::hint, choice_.hint + 1);
        d.setChecked(IMPORTDIALOG::headerRow, facts_.headerRow);
        d.setEnabled(IMPORTDIALOG::headerRow, !kvtml);
    }

    ui::Ui& ui_;
    std::string bytes_;
    std::string lessonName_;
    CsvOptions csv_;
    CsvFacts facts_;
    VocabTable table_;
    ImportChoice choice_;
};

// Shows the plan before anything is written, so cancelling costs nothing. It keeps references, so
// plan and names must outlive the dialog run, and names[k] must belong to plan.lessons[k], with no
// more names than lessons.
class ReportDialog final : public ui::DialogProcedure {
public:
    ReportDialog(const ImportPlan& plan, const std::vector<std::string>& names)
        : plan_(plan), names_(names) {}

    void init(ui::Dialog& d) override {
        d.setText(IMPORTBERICHT::summary, reportSummary(plan_));
        const std::vector<std::string> lines = reportLines(plan_);
        if (lines.empty())
            d.listAdd(IMPORTBERICHT::notes, "Keine Meldungen: alle Einträge wurden unverändert "
                                            "übernommen.");
        for (const std::string& line : lines)
            d.listAdd(IMPORTBERICHT::notes, line);
        for (std::size_t k = 0; k < names_.size(); ++k) {
            const ImportedLesson& l = plan_.lessons[k];
            d.listAdd(IMPORTBERICHT::lessons, names_[k] + ": " + recordCount(l.records.size()) +
                                                  (l.title.empty() ? "" : " (" + l.title + ")"));
        }
        d.setFocus(ui::okButton);
    }

    bool command(ui::Dialog&, ui::ControlId, ui::Notify) override { return false; }

private:
    const ImportPlan& plan_;
    const std::vector<std::string>& names_;
};

// The usual question before files are replaced; true when none exists or the user agrees.
// `existing`: the names as the folder has them (existingNames).
bool mayReplace(ui::Ui& ui, const std::vector<std::string>& names,
                const std::vector<std::string>& existing) {
    std::vector<std::string> taken;
    // Both lists run in parallel: the file is looked up under existing[k], but the question shows
    // the bare names[k].
    for (std::size_t k = 0; k < names.size(); ++k)
        if (FileExists(existing[k])) taken.push_back(names[k]);
    if (taken.empty()) return true;
    std::string list;
    for (std::size_t k = 0; k < taken.size() && k < 5; ++k)
        list += (k ? ", " : "") + taken[k];
    if (taken.size() > 5) list += ", ...";
    return ui::askYesNo(ui, importCaption,
                        (taken.size() == 1 ? "Die Lektion " + list + " gibt es schon."
                                           : "Die Lektionen " + list + " gibt es schon.") +
                            " Möchten Sie sie überschreiben ?");
}

// A language the Vokari has no code for becomes the own language, if the user wants.
void offerOwnLanguage(ui::Ui& ui, ConfigStore& store, const ImportPlan& plan) {
    for (int side = 1; side <= 2; ++side) {
        // 7 is the language code treated as the own language, the only one that leads to a
        // question.
        const bool own = (side == 1 ? plan.language1 : plan.language2) == 7;
        // Cut before the comparison because an agreed name is stored cut; a longer name would
        // otherwise differ from the stored one at each import and be asked about again.
        const std::string name =
            cut(side == 1 ? plan.ownLanguageName1 : plan.ownLanguageName2, ownNameLimit);
        std::string& configured =
            side == 1 ? store.config.ownLanguageName1 : store.config.ownLanguageName2;
        // A list of one language has the same language on both sides: asked once.
        const bool asked = side == 2 && plan.language1 == 7 && name == plan.ownLanguageName1;
        if (!own || name.empty() || name == configured || asked) continue;
        if (!ui::askYesNo(ui, importCaption,
                          "Die " + std::to_string(side) + ". Sprache der Liste, \x84" + name +
                              "\x93, kennt der Vokari nicht. Soll sie als eigene " +
                              std::to_string(side) + ". Sprache eingetragen werden ?"))
            continue;
        configured = name;
        // Saved per side, so a yes for the first language stands even if the second is declined.
        SaveConfiguration(ui, store);
    }
}

} // namespace

// Returns true when files may have changed and the lists need filling again, false when it ended
// before any write. The steps run from password and file choice through the two dialogs and the
// replace question to the write, and leaving at any step before that keeps the directory's files
// untouched.
bool ImportWordList(ui::Ui& ui, ConfigStore& store) {
    if (!passwordGuard(ui, store.config)) return false;
    const std::string remembered = currentDirectory();
    ChooseFileOptions options;
    options.open = true;
    options.mustExist = true;
    options.kind = FileKind::WordList;
    std::string path;
    const bool chosen = ChooseFile(ui, options, path);
    // Changed back at once, since the lessons are later named by inCurrentDirectory() and must
    // land in the manager's directory, not where the dialog was browsing. path is read after this,
    // so it must not depend on the dialog's directory.
    changeDirectory(remembered);
    if (!chosen) return false;
    Result<std::string> bytes = readFile(path);
    if (!bytes) {
        ui::showError(ui, importCaption, bytes.error());
        return false;
    }
    ImportDialog choice(ui, std::move(*bytes), baseNameOf(path));
    // Must come before runDialog, whose init shows this table; it has shown its own message on
    // failure.
    if (!choice.read()) return false;
    if (choice.table().entries.empty()) {
        ui::showError(ui, importCaption, "Die Datei enthält keine Einträge.");
        return false;
    }
    if (ui.runDialog(IMPORTDIALOG::name, choice) != ui::okButton) return false;

    const ImportPlan plan = planImport(choice.table(), choice.choice());
    if (plan.lessons.empty()) {
        ui::showError(ui, importCaption,
                      "Kein Eintrag der Datei ließ sich übernehmen. " + reportSummary(plan));
        return false;
    }
    // One name per lesson is relied on from here: report, question and write pair names[k] with
    // plan.lessons[k].
    const std::vector<std::string> names =
        lessonFileNames(choice.lessonName(), plan.lessons.size());
    ReportDialog report(plan, names);
    if (ui.runDialog(IMPORTBERICHT::name, report) != ui::okButton) return false;
    std::vector<std::string> inFolder;
    for (const std::string& name : names)
        inFolder.push_back(inCurrentDirectory(name));
    // With the folder's own spelling the write replaces a file whose name differs only in case,
    // instead of putting a second one beside it.
    const std::vector<std::string> existing = existingNames(inFolder);
    if (!mayReplace(ui, names, existing)) return false;

    int records = 0;
    Status written;
    {
        ui::BusyCursor busy(ui);
        std::vector<std::pair<std::string, std::string>> files;
        for (std::size_t k = 0; k < names.size(); ++k) {
            files.emplace_back(existing[k], lessonFileBytes(plan.lessons[k].records));
            records += static_cast<int>(plan.lessons[k].records.size());
        }
        written = writeFilesAtomic(files, ui.files());
    }
    if (!written) {
        showOperationFailed(ui);
        return true; // a failed rename may have replaced some of them
    }
    const auto lessons = static_cast<int>(names.size());
    offerOwnLanguage(ui, store, plan);
    ui::showInfo(ui, importCaption,
                 (lessons == 1 ? std::string("Es wurde eine Lektion")
                               : "Es wurden " + std::to_string(lessons) + " Lektionen") +
                     " mit zusammen " + std::to_string(records) + " Datensätzen geschrieben.");
    return true;
}

// Password, extension, load, record count and kind are checked in this order, and only a lesson
// that passes them all leads to the save dialog. Each refusal just ends the command, with the
// selected lesson unchanged.
void ExportWordList(ui::Ui& ui, const ConfigStore& store, std::string_view name) {
    if (!passwordGuard(ui, store.config)) return;
    if (extensionOf(name) != "VWD") {
        ui::showError(ui, exportCaption,
                      "Exportieren lassen sich nur Lektionen mit der Extension VWD.");
        return;
    }
    std::unique_ptr<Lesson> lesson = loadLessonFile(ui, inCurrentDirectory(name));
    if (!lesson) return;
    // Tested before the kind, so an empty lesson gets this message whatever kind it would count
    // as.
    if (lesson->recordCount == 0) {
        ui::showError(ui, exportCaption,
                      "Die gewählte Lektion enthält keine Datensätze. Daher gibt es nichts, was "
                      "exportiert werden könnte.");
        return;
    }
    // The extension alone does not settle it: a VWD may also hold short texts or multiple choice.
    if (kindOf(*lesson) != LessonKind::Vocabulary) {
        ui::showError(ui, exportCaption,
                      "Exportieren lassen sich nur Vokabellektionen, keine Kurztext- oder "
                      "Multiple-Choice-Lektionen.");
        return;
    }
    const std::string remembered = currentDirectory();
    ChooseFileOptions options;
    options.open = false;
    options.overwritePrompt = true;
    options.kind = FileKind::WordListExport;
    std::string target;
    const bool chosen = ChooseFile(ui, options, target);
    changeDirectory(remembered);
    if (!chosen) return;
    std::optional<ExchangeFormat> format = exportFormatOf(target);
    // A name from which no format follows is taken as KVTML: if "liste" gives none, "liste.kvtml"
    // is written.
    if (!format) {
        target += ".kvtml";
        format = ExchangeFormat::Kvtml;
    }
    // exportTable gets a list with one lesson, paired with its file name without extension, "Kap1"
    // for "Kap1.VWD". The pointer is borrowed; lesson keeps ownership until the function ends.
    const VocabTable table =
        exportTable({{baseNameOf(name), lesson.get()}}, store.config.ownLanguageName1,
                    store.config.ownLanguageName2);
    if (!writeFileAtomic(target, formatExchange(table, *format), ui.files())) {
        showOperationFailed(ui);
        return;
    }
    const std::string_view formatName = *format == ExchangeFormat::Kvtml ? "KVTML 2.0"
                                        : *format == ExchangeFormat::Csv ? "CSV"
                                                                         : "TSV für Karteikarten";
    ui::showInfo(ui, exportCaption,
                 "Die Lektion wurde mit " +
                     (lesson->recordCount == 1
                          ? std::string("einem Datensatz")
                          : std::to_string(lesson->recordCount) + " Datensätzen") +
                     " als " + std::string(formatName) +
                     " exportiert. Mehrere "
                     "Bedeutungen einer Seite stehen dort mit \"; \" getrennt in einem Feld.");
}

} // namespace vox::voxfile
