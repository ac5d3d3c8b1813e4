/*
 * Holds the German wording of the file errors and hands it to the platform's message helpers:
 * three functions only inform, while AskWriteAgain returns the answer that decides whether a write
 * is tried again.
 */
#include "file_messages.h"

#include "platform/messages.h"

namespace vox {

void ShowInvalidFileName(ui::Ui& ui) {
    ui::showError(ui, "Dateiwahl",
                  "Sorry, aber Sie haben einen für die gewünschte Aufgabe ungültigen "
                  "Dateinamen gewählt. Bitte wählen Sie einen korrekten Namen.");
}

void ShowLoadFailed(ui::Ui& ui) {
    ui::showError(ui, "Datei laden",
                  "Sorry, es ist ein Fehler beim Laden der Datei aufgetreten. Bitte überprüfen "
                  "Sie, ob der Dateiname und die Datei selbst in Ordnung sind.");
}

// SaveLesson calls this inside its write loop, so a yes leads to a complete new attempt and a no
// ends the save with false.
bool AskWriteAgain(ui::Ui& ui) {
    return ui::askYesNo(ui, "Problem",
                        "Sorry, aber es ist ein Fehler beim Schreiben der Datei aufgetreten. "
                        "Bitte prüfen Sie, ob der Datenträger in Ordnung ist. Soll ein "
                        "weiterer Schreibversuch gestartet werden ?",
                        true);
}

void ShowNameTaken(ui::Ui& ui) {
    ui::showError(ui, "Neue Lektion anlegen",
                  "Der gewählte Dateiname ist bereits vorhanden. Bitte wählen Sie einen anderen "
                  "Namen.");
}

} // namespace vox
