/*
 * Imports a lesson from the DOS file named in the lesson itself and reports what went wrong. The
 * hints are read first, since the parser takes them along with the lesson text.
 */
#include "dos_import.h"

#include "core/dos_lesson.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"

namespace vox {

bool ImportDosLesson(ui::Ui& ui, Lesson& lesson) {
    // Cleared before anything can fail, so a rejected file leaves a lesson with no records.
    lesson.recordCount = 0;
    Result<std::string> data = readFile(lesson.currentFileName);
    std::map<int, DosHint> hints;
    DosRead read;
    if (data) {
        std::string hintName = dosHintFileName(lesson.currentFileName, *data);
        // The hints are optional: if their file can't be read, the map stays empty and no message
        // appears.
        if (Result<std::string> hintData = readFile(hintName)) hints = parseDosHints(*hintData);
        read = parseDosLesson(*data, lesson, hints);
    }
    if (!read.markerOk) {
        ui::showError(ui, "Problem",
                      "Sorry, es ist ein Fehler beim Laden der DOS-Datei aufgetreten. Bitte "
                      "prüfen Sie, ob es sich um eine korrekte Vokaridatei handelt.");
        return false;
    }
    if (read.tooMany) {
        ui::showError(ui, "Konvertierungsfehler",
                      cut("Die Datei " + lesson.currentFileName + " enthält mehr Datensätze " +
                              "als der Vokari verarbeiten kann. Bitte versuchen Sie, " +
                              "aus der Dosdatei einige Sätze zu entfernen und " +
                              "starten dann die Konvertierung erneut.",
                          countedMax));
    }
    // Also set when there were too many records, so a false result can come with a count above
    // zero.
    lesson.recordCount = read.count;
    return !read.tooMany;
}

} // namespace vox
