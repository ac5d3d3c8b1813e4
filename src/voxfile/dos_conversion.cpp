// Converting between the DOS generation and the Windows files: every DOS lesson of
// the current directory into a Windows lesson, a Windows lesson or cloze text into
// the DOS format.
#include "core/cloze_text.h"
#include "core/dos_export.h"
#include "core/dos_lesson.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/lesson.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/directory_list.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"
#include "shared/gap_solutions.h"
#include "shared/lesson_io.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vox::voxfile {
namespace {

void showExportFailed(ui::Ui& ui) {
    ui::showError(ui, "Dos-Konvertierung",
                  "Es ist leider ein Fehler beim Umwandeln der Windowslektion ins DOS-Format "
                  "aufgetreten.");
}

// The save dialog for a DOS file, with the current directory kept; false when cancelled.
bool chooseDosFile(ui::Ui& ui, FileKind kind, std::string& name) {
    const std::string remembered = currentDirectory();
    ChooseFileOptions options;
    options.open = false;
    options.overwritePrompt = true;
    options.kind = kind;
    name.clear();
    bool chosen = ChooseFile(ui, options, name);
    changeDirectory(remembered);
    return chosen;
}

// Converted lessons written together: one flush of the disk for many files instead of
// one per file. A batch is bounded so that a large directory does not sit in memory.
class ConvertedLessons {
public:
    void add(std::string name, std::string bytes) {
        size_ += bytes.size();
        files_.emplace_back(std::move(name), std::move(bytes));
    }
    bool full() const { return size_ >= batchBytes; }
    // Writes the batch, asking to write again after a failure as a single save does;
    // the number of lessons now on disk.
    int write(ui::Ui& ui) {
        int written = 0;
        if (!files_.empty()) {
            for (;;) {
                if (writeFilesAtomic(files_, ui.files()).ok()) {
                    written = static_cast<int>(files_.size());
                    break;
                }
                if (!AskWriteAgain(ui)) {
                    // A rename that failed leaves the lessons before it replaced.
                    for (const auto& [name, bytes] : files_) {
                        const Result<std::string> onDisk = readFile(name);
                        written += onDisk && *onDisk == bytes ? 1 : 0;
                    }
                    break;
                }
            }
        }
        files_.clear();
        size_ = 0;
        return written;
    }

private:
    static constexpr std::size_t batchBytes = 64u << 20;
    std::vector<std::pair<std::string, std::string>> files_;
    std::size_t size_ = 0;
};

} // namespace

std::unique_ptr<Lesson> loadLessonFile(ui::Ui& ui, std::string fileName) {
    auto lesson = std::make_unique<Lesson>();
    InitRecords(*lesson, nullptr, false, false);
    lesson->currentFileName = std::move(fileName);
    const bool clean = LoadLesson(ui, *lesson);
    if (!clean && lesson->recordCount == 0) return nullptr;
    return lesson;
}

bool ConvertDosFiles(ui::Ui& ui, DosKind kind) {
    if (!ui::askYesNo(ui, "Konvertierung",
                      "Diese Funktion wandelt Lektionen, die der Vokari für DOS erstellt hat, in "
                      "das Windows-Format um. Möchten Sie das ?"))
        return false;
    int found = 0, converted = 0;
    {
        ui::BusyCursor busy(ui);
        const std::string directory = currentDirectory();
        ConvertedLessons batch;
        std::vector<std::string> sources =
            listFiles(kind == DosKind::Vocabulary ? "*.vda" : "*.vgr", true);
        for (std::string& name : sources)
            name.insert(0, directory);
        // The Windows names from one reading of the folder, not one per lesson.
        const std::vector<std::string> targets = companionNames(sources, "VWD");
        for (std::size_t k = 0; k < sources.size(); ++k) {
            ++found;
            std::unique_ptr<Lesson> lesson = loadLessonFile(ui, sources[k]);
            // A file the import rejected (it said so) never replaces a Windows lesson
            // with an empty one.
            if (!lesson || lesson->recordCount == 0) continue;
            batch.add(targets[k], formatRecords(*lesson, false));
            if (batch.full()) converted += batch.write(ui);
        }
        converted += batch.write(ui);
    }
    if (converted > 0)
        ui::showInfo(ui, "Datei Konvertierung",
                     "Es wurden " + std::to_string(converted) + " Dateien in das Vokari für " +
                         "Windows Format konvertiert und unter gleichem Namen " +
                         "mit der Extension VWD abgespeichert.");
    else if (found > 0)
        // The import has said what was wrong with each; this says that nothing came of it.
        ui::showInfo(ui, "Datei Konvertierung",
                     (found == 1 ? std::string("Das aktuelle Verzeichnis enthält eine Datei des "
                                               "Vokari für DOS, die sich aber nicht")
                                 : "Das aktuelle Verzeichnis enthält " + std::to_string(found) +
                                       " Dateien des Vokari für DOS, von denen sich aber keine") +
                         " in das Windows-Format konvertieren ließ. Es wurde daher keine "
                         "Lektion abgespeichert.");
    else
        ui::showInfo(ui, "Datei Konvertierung",
                     "Das aktuelle Verzeichnis enthält keine Dateien des Vokari für DOS ab "
                     "Version 3.0. Bitte wechseln Sie ggf. erst das Verzeichnis.");
    return true;
}

void ExportToDos(ui::Ui& ui, std::string_view name) {
    const std::string extension = extensionOf(name);
    if (extension == "VWD")
        ExportLesson(ui, name);
    else if (extension == "VWL")
        ExportClozeText(ui, name);
}

void ExportLesson(ui::Ui& ui, std::string_view name) {
    std::unique_ptr<Lesson> lesson = loadLessonFile(ui, inCurrentDirectory(name));
    // A lesson that could not be read (the load said so) gives no DOS lesson.
    if (!lesson) return;
    if (lesson->recordCount == 0) {
        ui::showError(ui, "Dos-Konvertierung",
                      "Die gewählte Lektion enthält keine Datensätze. Daher gibt es nichts, was "
                      "ins DOS-Format umgewandelt werden könnte.");
        return;
    }
    const bool text = isDosTextLesson(*lesson);
    std::string dosName;
    if (!chooseDosFile(ui, text ? FileKind::DosTextLesson : FileKind::DosVocabularyLesson, dosName))
        return;
    // The lesson and its hints are replaced together, so a failure leaves the old pair as
    // it was. Without hints an old hint file goes: it would belong to other records.
    const std::string hintName = companionName(dosName, text ? "ghw" : "vhw");
    const DosLessonFiles files = formatDosLesson(*lesson);
    std::vector<std::pair<std::string, std::string>> written{{dosName, files.lesson}};
    if (!files.hints.empty()) written.emplace_back(hintName, files.hints);
    if (!writeFilesAtomic(written, ui.files()).ok()) {
        showExportFailed(ui);
        return;
    }
    if (files.hints.empty()) {
        std::error_code ec;
        std::filesystem::remove(toFsPath(hintName), ec);
        if (ec) {
            showExportFailed(ui);
            return;
        }
    }
    ui::showInfo(ui, "Lektion konvertieren",
                 "Die Lektion für die Dos-Version des Vokaris wurde erstellt. Bitte beachten Sie, "
                 "daß aufgrund der unterschiedlichen Feldlängen beider Programme in der "
                 "konvertierten Lektion Daten fehlen können.");
}

void ExportClozeText(ui::Ui& ui, std::string_view name) {
    const std::string source = inCurrentDirectory(name);
    std::string dosName;
    if (!chooseDosFile(ui, FileKind::DosClozeText, dosName)) return;
    Result<std::string> text = ReadClozeText(source);
    if (!text) {
        showExportFailed(ui);
        return;
    }
    if (text->empty()) return;
    std::vector<GapRecord> records;
    if (!ListGaps(*text).empty()) {
        Result<GapContents> contents = ReadGapContents(GapContentsFileName(source));
        if (contents)
            records = std::move(contents->records);
        else
            ShowGapContentsLoadProblem(ui);
    }
    if (!writeFileAtomic(dosName, formatDosClozeText(expandGaps(*text, records)), ui.files())
             .ok()) {
        showExportFailed(ui);
        return;
    }
    ui::showInfo(ui, "Lückentexte konvertieren",
                 "Der Lückentext für die Dos-Version des Vokaris wurde erstellt. Bitte beachten "
                 "Sie, daß dieser allerdings aufgrund des unterschiedlichen Zeilenumbruches "
                 "beider Programme vom Vokari für DOS nachbearbeitet werden muß.");
}

} // namespace vox::voxfile
