/*
 * Lets the user edit the synonym list of the current directory as rows of a list box. The box
 * itself is the working copy: opening fills it from the file, the buttons add and remove rows, and
 * OK reads all rows back and writes them. Leaving the dialog any other way writes nothing.
 */
#include "core/files.h"
#include "core/synonyms.h"
#include "core/text.h"
#include "layout/voxlern/SYNONYMDIALOG.h"
#include "platform/messages.h"
#include "voxlern/hub.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

class SynonymEditor final : public ui::DialogProcedure {
public:
    // The directory is fixed here, so the list is written to the place it was read from.
    SynonymEditor(ui::Ui& ui, std::string directory) : ui_(ui), directory_(std::move(directory)) {}

    void init(ui::Dialog& d) override {
        Result<std::vector<std::string>> lines = readSynonymLines(directory_);
        // Either failure shows its message and leaves the box empty, and the dialog goes on with a
        // new list.
        if (!lines && lines.errorKind() == ErrorKind::TooLarge) {
            ui::showError(ui_, synonymLoadCaption,
                          "Die Synonymdatei im aktuellen Verzeichnis ist viel zu groß für eine "
                          "Synonymliste, weswegen eine neue Liste angelegt wird.");
        } else if (!lines) {
            ui::showError(ui_, synonymLoadCaption,
                          "Es konnte keine Synonymdatei im im aktuellen Verzeichnis gefunden "
                          "werden, weswegen eine neue Liste angelegt wird.");
        } else {
            for (const std::string& line : *lines)
                d.listAdd(SYNONYMDIALOG::entries, line);
        }
        d.setFocus(SYNONYMDIALOG::newEntry);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        // Controls send other notifications under the same ids, such as a changed selection; only
        // clicks may trigger an action.
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case SYNONYMDIALOG::saveEntry:
            // The text is cut to the length of a synonym line before it becomes a row, so the box
            // shows what OK will hand to the file. The field is then emptied and focused for the
            // next entry.
            d.listAdd(SYNONYMDIALOG::entries,
                      cut(d.text(SYNONYMDIALOG::newEntry), synonymLineLength));
            d.setText(SYNONYMDIALOG::newEntry, "");
            d.setFocus(SYNONYMDIALOG::newEntry);
            return true;
        case SYNONYMDIALOG::deleteEntry:
            // A negative index means that no row is selected.
            if (int sel = d.listSelection(SYNONYMDIALOG::entries); sel >= 0) {
                d.listRemove(SYNONYMDIALOG::entries, sel);
            } else {
                ui::showWarning(ui_, "Synonym löschen",
                                "Bitte wählen Sie erst ein Synonym aus, das gelöscht werden soll");
            }
            return true;
        case SYNONYMDIALOG::ok: {
            // The rows are collected before the dialog ends, as the list box is their only store.
            std::vector<std::string> lines;
            for (int i = 0; i < d.listCount(SYNONYMDIALOG::entries); ++i)
                lines.push_back(d.listItem(SYNONYMDIALOG::entries, i));
            d.end(ui::okButton);
            // The dialog has already been ended at this point, so a failed write is reported but
            // does not keep it open.
            if (!writeSynonymLines(directory_, lines, ui_.files()))
                ui::showError(ui_, "Synonyme speichern",
                              "Sorry, es ist ein Fehler beim Schreiben der Synonymdatei "
                              "aufgetreten. Bitte überprüfen Sie den Datenträger. ");
            return true;
        }
        default:
            return false;
        }
    }

private:
    ui::Ui& ui_;
    std::string directory_;
};

} // namespace

void editSynonyms(HubContext& ctx) {
    SynonymEditor editor(ctx.ui, currentDirectory());
    ctx.ui.runDialog(SYNONYMDIALOG::name, editor);
}

} // namespace vox::hub
