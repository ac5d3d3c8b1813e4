/*
 * Turns the purpose of a file choice into a request for the system's file dialog and runs it.
 * fileRequestFor picks extension and filters by the kind of file; ChooseFile passes the request on
 * and sorts the outcome into chosen, cancelled or failed. Only a failure is reported to the user.
 */
#include "file_dialog.h"

#include "platform/messages.h"

namespace vox {

ui::FileRequest fileRequestFor(const ChooseFileOptions& o) {
    ui::FileRequest r;
    r.open = o.open;
    // The two checks exclude each other: a file must exist only when opening, and the overwrite
    // question comes only when saving. An option set for the wrong direction is dropped.
    r.mustExist = o.open && o.mustExist;
    r.overwritePrompt = !o.open && o.overwritePrompt;
    const char* windows = "Vokari für Windows";
    const char* dos = "Vokari für DOS (ab Version 3.0)";
    switch (o.kind) {
    // The three kinds of lesson share one extension, so the dialog can't tell them apart by name.
    case FileKind::VocabularyLesson:
    case FileKind::ShortTextLesson:
    case FileKind::MultipleChoiceLesson:
        r.defaultExtension = "vwd";
        r.filters.push_back({windows, "*.vwd"});
        // The DOS entry is added second, after the Windows one, and covers both DOS extensions in
        // a single filter.
        if (o.bothFormats) r.filters.push_back({dos, "*.vda;*.vgr"});
        break;
    case FileKind::ClozeText:
        r.defaultExtension = "vwl";
        r.filters.push_back({windows, "*.vwl"});
        if (o.bothFormats) r.filters.push_back({dos, "*.vtx"});
        break;
    case FileKind::Configuration:
        r.defaultExtension = "cfg";
        r.filters.push_back({"Konfigurationsdatei", "*.cfg"});
        break;
    case FileKind::DosVocabularyLesson:
        r.defaultExtension = "vda";
        r.filters.push_back({"Vokari DOS-Vokabellektion", "*.vda"});
        break;
    case FileKind::DosTextLesson:
        r.defaultExtension = "vgr";
        r.filters.push_back({"Vokari DOS-Textdatei", "*.vgr"});
        break;
    case FileKind::DosClozeText:
        r.defaultExtension = "vtx";
        r.filters.push_back({"Vokari DOS-Lückentext", "*.vtx"});
        break;
    case FileKind::Sound:
        r.defaultExtension = "wav";
        r.filters.push_back({"Sound-Dateien", "*.wav"});
        break;
    // Several formats are accepted here, so no default extension is set; the last filter lets the
    // user pick a file with any name.
    case FileKind::WordList:
        r.filters.push_back({"Vokabellisten", "*.kvtml;*.xml;*.csv;*.tsv;*.txt"});
        r.filters.push_back({"Alle Dateien", "*"});
        break;
    case FileKind::WordListExport:
        // No default extension: the dialog takes three letters at most, and a name
        // without one is written as KVTML with ".kvtml" added.
        r.filters.push_back({"KVTML 2.0 (KDE-Lernprogramme)", "*.kvtml"});
        r.filters.push_back({"CSV (Tabellenkalkulation)", "*.csv"});
        r.filters.push_back({"TSV (Karteikarten-Programme)", "*.tsv"});
        break;
    }
    return r;
}

// True only with a chosen file. False covers both cancelling and failure, and the caller needs no
// message of its own, as a failure has been shown already.
bool ChooseFile(ui::Ui& ui, const ChooseFileOptions& options, std::string& fileName) {
    ui::FileChoice choice = ui.chooseFile(fileRequestFor(options));
    switch (choice.status) {
    case ui::FileChoice::Status::Chosen:
        // The only place that writes fileName, so on false the caller's value is unchanged.
        fileName = choice.path;
        return true;
    case ui::FileChoice::Status::Cancelled:
        return false;
    // Leaves the switch for the message below, whose wording follows the direction of the dialog.
    case ui::FileChoice::Status::Failed:
        break;
    }
    ui::showError(ui, "Fehler",
                  options.open ? "Sorry, da ist was beim Laden schiefgegangen."
                               : "Sorry, da ist was beim Speichern schiefgegangen.");
    return false;
}

} // namespace vox
