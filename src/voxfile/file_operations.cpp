// Copying, deleting and renaming a lesson or cloze text with its companion files,
// and clearing its ranking list.
#include "core/file_names.h"
#include "core/files.h"
#include "core/text.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"

#include <filesystem>

namespace vox::voxfile {
namespace fs = std::filesystem;
namespace {

bool isVocabularyLesson(std::string_view file) {
    return extensionOf(file) == "VWD";
}

// Whether a file of that name exists in any case.
bool exists(std::string_view name) {
    return FileExists(existingName(name));
}

// Reads the source whole and puts it under the target's name through a temporary
// file, so a failure leaves no half copy.
bool copyFile(std::string_view source, std::string_view target, const FileSystem& files) {
    Result<std::string> bytes = readFile(source);
    return bytes && writeFileAtomic(target, *bytes, files).ok();
}

bool removeFile(std::string_view name) {
    std::error_code ec;
    return fs::remove(toFsPath(name), ec) && !ec;
}

bool renameFile(std::string_view from, std::string_view to) {
    std::error_code ec;
    fs::rename(toFsPath(from), toFsPath(to), ec);
    return !ec;
}

struct Target {
    std::string source, target;
    bool vocabulary = false;
};

enum class TargetChoice { Chosen, Cancelled, Refused };

// Source and type of the selected file, the target from the save dialog, checked; a
// refusal has shown its message.
TargetChoice chooseTarget(ui::Ui& ui, std::string_view name, Target& t) {
    t.source = inCurrentDirectory(name);
    t.vocabulary = isVocabularyLesson(t.source);
    // The dialog may change the current directory; the lists stay where they were.
    const std::string remembered = currentDirectory();
    ChooseFileOptions options;
    options.open = false;
    options.kind = t.vocabulary ? FileKind::VocabularyLesson : FileKind::ClozeText;
    bool chosen = ChooseFile(ui, options, t.target);
    changeDirectory(remembered);
    if (!chosen) return TargetChoice::Cancelled;
    if (exists(t.target)) {
        ShowNameTaken(ui);
        return TargetChoice::Refused;
    }
    if (extensionOf(t.target) != (t.vocabulary ? "VWD" : "VWL")) {
        ui::showError(ui, managerCaption,
                      "Die Zieldatei muß vom gleichen Typ sein wie die Quelldatei, die "
                      "Extensionen müssen also gleich sein. Bitte korrigieren Sie Ihre Eingabe.");
        return TargetChoice::Refused;
    }
    return TargetChoice::Chosen;
}

// The companions of a file that move with it: the ranking list, and the gap
// contents of a cloze text.
std::vector<std::string> companions(std::string_view file) {
    std::vector<std::string> names{rankingCompanion(file)};
    if (std::string gaps = gapContentsCompanion(file); !gaps.empty()) names.push_back(gaps);
    return names;
}

} // namespace

std::string inCurrentDirectory(std::string_view name) {
    return currentDirectory() + std::string(name);
}

std::string rankingCompanion(std::string_view file) {
    return companionName(file, isVocabularyLesson(file) ? "VVB" : "VLB");
}

std::string gapContentsCompanion(std::string_view file) {
    return extensionOf(file) == "VWL" ? companionName(file, "VLD") : std::string();
}

void showOperationFailed(ui::Ui& ui) {
    ui::showError(ui, managerCaption,
                  "Die gewünschte Dateioperation konnte nicht ausgeführt werden. Bitte prüfen "
                  "Sie, ob der Zugriff auf diese Datei zulässig ist.");
}

bool CopyLesson(ui::Ui& ui, std::string_view name) {
    Target t;
    // Cancelling ends the operation with the lists, and the selection, as they were.
    if (TargetChoice c = chooseTarget(ui, name, t); c != TargetChoice::Chosen)
        return c == TargetChoice::Refused;
    if (!copyFile(t.source, t.target, ui.files())) {
        showOperationFailed(ui);
        return false;
    }
    const std::vector<std::string> from = companions(t.source), to = companions(t.target);
    for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
        if (!FileExists(from[k])) continue;
        if (!copyFile(from[k], to[k], ui.files())) {
            showOperationFailed(ui);
            return false;
        }
    }
    return true;
}

bool DeleteLesson(ui::Ui& ui, std::string_view name) {
    if (!ui::askYesNo(ui, "Datei löschen",
                      "Soll die Datei " + std::string(name) + " gelöscht werden ?"))
        return true;
    const std::string file = inCurrentDirectory(name);
    if (!removeFile(file)) {
        showOperationFailed(ui);
        return true;
    }
    // Companions that are missing or cannot go are no concern of the user.
    for (const std::string& c : companions(file))
        removeFile(c);
    return true;
}

bool RenameLesson(ui::Ui& ui, std::string_view name) {
    Target t;
    if (TargetChoice c = chooseTarget(ui, name, t); c != TargetChoice::Chosen)
        return c == TargetChoice::Refused;
    if (!ui::askYesNo(ui, "Datei umbenennen",
                      "Soll die Datei " + t.source + " in " + t.target + " umbenannt werden ?"))
        return true;
    if (!renameFile(t.source, t.target)) {
        showOperationFailed(ui);
        return true;
    }
    const std::vector<std::string> from = companions(t.source), to = companions(t.target);
    for (std::size_t k = 0; k < from.size() && k < to.size(); ++k)
        if (FileExists(from[k])) renameFile(from[k], to[k]);
    return true;
}

void ClearRanking(ui::Ui& ui, std::string_view name) {
    const std::string ranking = rankingCompanion(inCurrentDirectory(name));
    if (!FileExists(ranking)) {
        ui::showInfo(ui, "Rangliste löschen", "Die Rangliste zu dieser Lektion ist bereits leer !");
        return;
    }
    if (!ui::askYesNo(ui, "Datei löschen", "Soll die Rangliste " + ranking + " gelöscht werden ?"))
        return;
    if (!removeFile(ranking)) {
        showOperationFailed(ui);
        return;
    }
    ui::showInfo(ui, "Rangliste löschen", "Die Rangliste wurde gelöscht !");
}

} // namespace vox::voxfile
