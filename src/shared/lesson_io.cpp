/*
 * Moves lessons between files and the slots of a Lesson and deletes single records, with the
 * messages and questions this needs. Slots count from 1, and currentFileName is the input of
 * loading and saving but is also changed when saving needs another name. LoadLesson picks the
 * reader by the extension. SaveLesson settles the name first, then formats the records once and
 * tries to write them until it succeeds or the user gives up. ReadRecordAt compares language codes
 * with those of slot 1, and DeleteRecord keeps the codes in the slot it frees.
 */
#include "lesson_io.h"

#include "core/configuration.h"
#include "core/dos_lesson.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/lesson_file.h"
#include "core/text.h"
#include "dos_import.h"
#include "file_dialog.h"
#include "file_messages.h"
#include "platform/messages.h"

#include <algorithm>

namespace vox {
namespace {

bool isDosName(std::string_view name) {
    return hasExtension(name, "VDA") || hasExtension(name, "VGR");
}

bool askReplace(ui::Ui& ui, std::string_view fileName) {
    return ui::askYesNo(ui, "Speichern",
                        "Die Datei " + std::string(fileName) +
                            " existiert bereits. Möchten Sie sie ersetzen ?");
}

} // namespace

std::string formatRecords(const Lesson& lesson, bool partial) {
    std::string out;
    // The 160 bytes per record are only a reservation; longer records let the string grow. The
    // limit to maxRecords, here and in the loop, keeps the index within the slots.
    out.reserve(static_cast<std::size_t>(std::min(lesson.recordCount, maxRecords)) * 160);
    for (int i = 1; i <= std::min(lesson.recordCount, maxRecords); ++i)
        if (!partial || lesson.record(i).selected) appendRecord(out, lesson.record(i));
    return out;
}

bool LoadLesson(ui::Ui& ui, Lesson& lesson) {
    // Reset before the extension is tested, so a wrong name or an unreadable file leaves a lesson
    // without records instead of the previous count.
    lesson.recordCount = 0;
    bool clean = false;
    if (isDosName(lesson.currentFileName)) {
        clean = ImportDosLesson(ui, lesson);
    } else if (!hasExtension(lesson.currentFileName, "VWD")) {
        ShowInvalidFileName(ui);
    } else if (Result<std::string> data = readFile(lesson.currentFileName); !data) {
        ShowLoadFailed(ui);
    } else {
        // `data` is declared in the condition above and is still in scope in this branch, where it
        // holds the file's bytes.
        LessonRead read = parseLessonInto(*data, lesson);
        lesson.recordCount = read.count;
        ReportLessonRead(ui, read);
        // A damaged or overlong file keeps the records that were read, yet the result is false
        // because the user was told of a problem.
        clean = !read.damaged && !read.tooMany;
    }
    lesson.loadedCount = lesson.recordCount;
    return clean;
}

void ReportLessonRead(ui::Ui& ui, const LessonRead& read) {
    // A damaged file keeps what could be read; the user is told.
    if (read.damaged) ShowLoadFailed(ui);
    if (read.tooMany)
        ui::showError(ui, "Zu viele Datensätze",
                      "Die Lektion enthält mehr Datensätze, als der Vokari lesen kann. Es "
                      "wurde daher nur die maximal mögliche Anzahl Datensätze geladen.");
}

bool AskSaveLesson(ui::Ui& ui, const Lesson& lesson) {
    if (lesson.recordCount < 2) {
        ui::showError(ui, "Speichern",
                      "Der Vokari kann nur Lektionen mit mehr als einem Datensatz speichern. Das "
                      "ist bei dieser Lektion leider nicht der Fall.");
        return false;
    }
    // Any reply other than No counts as consent.
    return ui.message({ui::Icon::Question, "Speichern", "Möchten Sie die Datei jetzt speichern ?",
                       true}) != ui::Reply::No;
}

int CountRecords(std::string_view fileName) {
    Result<std::string> data = readFile(fileName);
    // A file that cannot be read counts as 0 records, so RecordsFit treats a new name like an
    // empty lesson.
    return data ? countRecordsIn(*data) : 0;
}

bool RecordsFit(const Lesson& lesson) {
    int selected = 0;
    for (int i = 1; i <= lesson.recordCount; ++i)
        selected += lesson.record(i).selected ? 1 : 0;
    // Compares the free places with the selected records: a file that is 5 short of maxRecords
    // takes 5 selected records but not 6.
    return maxRecords - CountRecords(lesson.currentFileName) >= selected;
}

std::string windowsLessonName(const std::string& name) {
    return isDosName(name) ? companionName(name, "VWD") : name;
}

bool SaveLesson(ui::Ui& ui, Lesson& lesson, const SaveOptions& options) {
    // The names bind by position, so they must follow the order of the fields in SaveOptions. All
    // three are bool, and a reordering there would swap their meanings without a compile error.
    const auto [partial, append, ask] = options;
    if (!partial && ask && !AskSaveLesson(ui, lesson)) return false;
    if (append) {
        // Each pass counts the records of the newly chosen file. Cancelling the dialog ends the
        // save before anything is written.
        while (!RecordsFit(lesson)) {
            ui::showError(ui, "Zu viele Datzensätze",
                          "In die gewählte Lektion passen leider nicht alle zu speichernden "
                          "Datensätze hinein. Bitte wählen Sie eine andere Lektion zum "
                          "Speichern.");
            lesson.currentFileName.clear();
            if (!ChooseFile(ui, {.open = false}, lesson.currentFileName)) return false;
        }
    }
    if (isDosName(lesson.currentFileName)) {
        if (ask) {
            // The extension must be read before the loop clears the name; it decides which kind of
            // Windows lesson the dialog offers.
            bool vda = hasExtension(lesson.currentFileName, "VDA");
            ui::showInfo(ui, "Konvertierung",
                         "Die Lektion wird jetzt im neuen Format für Windows gespeichert. Dazu "
                         "müssen Sie ihr einen neuen Namen (ohne Extension) geben. Beim nächsten "
                         "Aufruf dieser Lektion können Sie diese direkt als Windowslektion "
                         "aufrufen. Die alte DOS-Version bleibt bestehen.");
            FileKind kind = vda ? FileKind::VocabularyLesson : FileKind::ShortTextLesson;
            for (;;) {
                lesson.currentFileName.clear();
                if (!ChooseFile(ui, {.open = false, .overwritePrompt = true, .kind = kind},
                                lesson.currentFileName))
                    return false;
                // A name that is not a DOS name is final, since the dialog was told to ask before
                // replacing. A chosen OLD.VDA goes on to become OLD.VWD and needs a question of
                // its own.
                if (!isDosName(lesson.currentFileName)) break;
                // A DOS file is never overwritten, even when its name is chosen again; the
                // Windows lesson of that name the dialog did not ask about is only replaced
                // on Yes.
                lesson.currentFileName = companionName(lesson.currentFileName, "VWD");
                if (!FileExists(lesson.currentFileName) || askReplace(ui, lesson.currentFileName))
                    break;
            }
        } else {
            lesson.currentFileName = windowsLessonName(lesson.currentFileName);
        }
    }
    // Formatted once, outside the loop, so each attempt writes the same records. The old content
    // is read again per attempt, which keeps a retry from appending twice.
    std::string bytes = formatRecords(lesson, partial);
    for (;;) {
        std::string content;
        bool ok = true;
        if (append && FileExists(lesson.currentFileName)) {
            Result<std::string> old = readFile(lesson.currentFileName);
            // If the existing file cannot be read, nothing is written in this attempt: writing
            // only the new records would lose the old ones. The user is asked about another try
            // instead.
            ok = old.ok();
            if (ok) {
                // Trailing line ends or an end-of-file byte would become part of the first
                // appended record; a record cut off inside would swallow it.
                std::optional<std::string> base = appendBase(*old);
                // No base means the file ends inside a record. A retry would find the same bytes,
                // so the save stops here.
                if (!base) {
                    ShowLoadFailed(ui);
                    return false;
                }
                content = std::move(*base);
            }
        }
        if (ok) {
            content += bytes;
            ok = writeFileAtomic(lesson.currentFileName, content, ui.files()).ok();
        }
        if (ok) return true;
        if (!AskWriteAgain(ui)) return false;
    }
}

bool ReadRecordAt(ui::Ui& ui, Lesson& lesson, int slot, int n, std::string_view fileName) {
    if (slot < 1 || slot > maxRecords) return false;
    Result<std::string> data = readFile(fileName);
    if (!data) {
        ShowLoadFailed(ui);
        return false;
    }
    LineReader reader(*data);
    // Records have to be read past one by one: for n = 3 two are skipped and the third goes into
    // the slot.
    for (int k = 1; k < n; ++k)
        skipRecord(reader);
    bool damaged = false;
    LessonRecord& r = lesson.record(slot);
    readRecord(reader, r, damaged);
    // Slot 1 sets the reference codes, so it must be read before the other slots and always
    // matches itself.
    if (slot == 1) {
        lesson.referenceLanguage1 = r.language1;
        lesson.referenceLanguage2 = r.language2;
    }
    return r.language1 == lesson.referenceLanguage1 && r.language2 == lesson.referenceLanguage2;
}

bool DeleteRecord(ui::Ui& ui, Lesson& lesson, int i, int& shown, bool beep) {
    if (lesson.recordCount <= 1) {
        ui::showError(ui, "Datensatz löschen",
                      "Sie können nicht alle Datensätze einer Lektion löschen. Wenn Sie die "
                      "Lektion ganz entfernen möchten, dann können Sie dies mit den "
                      "Datei-Bearbeitungs-Funktionen im Dateimenü tun.");
        return false;
    }
    // The last condition rejects a count beyond the slots, which the moves below would otherwise
    // index.
    if (i < 1 || i > lesson.recordCount || lesson.recordCount > maxRecords) return false;
    if (!ui::askYesNo(ui, "Datensatz löschen", "Möchten Sie diesen Eintrag wirklich löschen ?",
                      beep))
        return false;
    // The freed last slot keeps the lesson's codes, so records appended later match.
    std::uint8_t language1 = lesson.record(lesson.recordCount).language1;
    std::uint8_t language2 = lesson.record(lesson.recordCount).language2;
    // Closes the gap in ascending order, so no record is overwritten before it has moved: deleting
    // 2 of 5 moves 3, 4 and 5 to 2, 3 and 4. Deleting the last record moves nothing.
    for (int k = i; k < lesson.recordCount; ++k)
        lesson.record(k) = std::move(lesson.record(k + 1));
    LessonRecord& freed = lesson.record(lesson.recordCount);
    freed = LessonRecord{};
    freed.language1 = language1;
    freed.language2 = language2;
    // Must be compared before the count drops. With 5 records, a shown slot 5 becomes 4, while a
    // shown slot 3 stays and may now hold the former record 4.
    if (shown == lesson.recordCount) --shown;
    --lesson.recordCount;
    return true;
}

void ShowLanguageCaptions(ui::Dialog& dialog, const Configuration& config, int code1, int code2,
                          ui::ControlId control1, ui::ControlId control2, bool numbered) {
    // The prefix is added before the cut to 30, so its four characters, including the & that marks
    // the access key, leave 26 for the language name.
    std::string t1 = (numbered ? "&2. " : "") + LanguageName(code1, true, config);
    std::string t2 = (numbered ? "&3. " : "") + LanguageName(code2, false, config);
    dialog.setText(control1, cut(t1, 30));
    dialog.setText(control2, cut(t2, 30));
}

} // namespace vox
