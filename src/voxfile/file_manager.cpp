#include "file_manager.h"

#include "core/files.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/directory_list.h"

#include <algorithm>

namespace vox::voxfile {
namespace {

constexpr ui::Color lightGrey{192, 192, 192};

// Commands that work on the Windows files, and those on the DOS files.
constexpr int windowsCommands[] = {CmdCopy, CmdDelete, CmdRename, CmdLanguages, CmdExport};
constexpr int dosCommands[] = {CmdConvertVocabulary, CmdConvertText};

} // namespace

ui::MainWindowSpec fileManagerWindow() {
    return {.windowClass = std::string(companionClass(Companion::VoxFile)),
            .title = "Datei-Bearbeitung",
            .layout = "DATEIFENSTER",
            .menu = "HAUPTMENUE",
            .accelerators = "TASTEN",
            .icon = "voxfile",
            .placement = ui::Rect{50, 50, 308, 390}};
}

FileManager::FileManager(ui::Ui& ui, CompanionStart start, PlaceSources places)
    : ui_(ui), start_(std::move(start)), placeSources_(std::move(places)) {}

void FileManager::RefreshLists(ui::MainWindow& w) {
    fillDirectoryList(w, directoryList);
    w.listClear(driveList);
    places_ = listPlaces(placeSources_);
    for (const Place& place : places_)
        w.listAdd(driveList, place.entry);
    w.listClear(fileList);
    const std::vector<std::string_view> patterns =
        showDosFiles_ ? std::vector<std::string_view>{"*.vda", "*.vgr", "*.vtx"}
                      : std::vector<std::string_view>{"*.vwd", "*.vwl"};
    for (std::string_view pattern : patterns)
        for (const std::string& name : listFiles(pattern, true))
            w.listAdd(fileList, name);
    w.setText(directoryLine, shownDirectory());
    w.repaint();
}

std::optional<std::string> FileManager::selectedFile(ui::MainWindow& w) {
    int index = w.listSelection(fileList);
    if (index < 0) {
        ui::showError(ui_, managerCaption, "Bitte wählen Sie erst eine Datei aus.");
        return std::nullopt;
    }
    return w.listItem(fileList, index);
}

void FileManager::setMenuStates(ui::MainWindow& w) {
    for (int id : windowsCommands)
        w.setMenuEnabled(id, !showDosFiles_);
    for (int id : dosCommands)
        w.setMenuEnabled(id, showDosFiles_);
    w.setMenuChecked(CmdShowDosFiles, showDosFiles_);
}

void FileManager::menuOpening(ui::MainWindow& w, int) {
    setMenuStates(w);
}

void FileManager::ToggleDosFiles(ui::MainWindow& w) {
    showDosFiles_ = !showDosFiles_;
    setMenuStates(w);
    RefreshLists(w);
}

void FileManager::command(ui::MainWindow& w, int id) {
    // A command greyed for the files shown does nothing, however it arrives.
    auto among = [id](const auto& ids) {
        return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
    };
    if ((showDosFiles_ && among(windowsCommands)) || (!showDosFiles_ && among(dosCommands))) return;
    switch (id) {
    case CmdExit:
        w.destroy();
        return;
    case CmdHelp:
        ui_.showHelp(helpKeyword);
        return;
    case CmdShowDosFiles:
        ToggleDosFiles(w);
        return;
    case CmdConvertVocabulary:
    case CmdConvertText:
        if (ConvertDosFiles(ui_, id == CmdConvertVocabulary ? DosKind::Vocabulary : DosKind::Text))
            RefreshLists(w);
        return;
    default:
        break;
    }
    bool known = id == CmdCopy || id == CmdDelete || id == CmdRename || id == CmdLanguages ||
                 id == CmdClearRanking || id == CmdExport;
    if (!known) return;
    std::optional<std::string> name = selectedFile(w);
    if (!name) return;
    bool refresh = false;
    switch (id) {
    case CmdCopy:
        refresh = CopyLesson(ui_, *name);
        break;
    case CmdDelete:
        refresh = DeleteLesson(ui_, *name);
        break;
    case CmdRename:
        refresh = RenameLesson(ui_, *name);
        break;
    case CmdLanguages:
        ChangeLanguages(ui_, start_.store.config, *name);
        break;
    case CmdClearRanking:
        ClearRanking(ui_, *name);
        break;
    case CmdExport:
        ExportToDos(ui_, *name);
        break;
    default:
        break;
    }
    if (refresh) RefreshLists(w);
}

void FileManager::notify(ui::MainWindow& w, int id, ui::Notify n) {
    if (n != ui::Notify::DoubleClicked) return;
    if (id == directoryList) {
        int index = w.listSelection(directoryList);
        if (index >= 0) enterListedDirectory(w.listItem(directoryList, index));
        RefreshLists(w);
    } else if (id == driveList) {
        int index = w.listSelection(driveList);
        if (index < 0) return;
        std::string entry = w.listItem(driveList, index);
        auto place = std::find_if(places_.begin(), places_.end(),
                                  [&](const Place& p) { return p.entry == entry; });
        if (place != places_.end()) changeDirectory(place->path);
        RefreshLists(w);
    }
}

void FileManager::paint(ui::MainWindow&, ui::Painter& painter) {
    painter.fillRect(painter.area(), lightGrey);
}

int runVoxFile(ui::Ui& ui, const std::vector<std::string>& arguments, PlaceSources places) {
    std::optional<CompanionStart> start = runCompanionStartup(ui, Companion::VoxFile, arguments);
    if (!start) return 1;
    FileManager manager(ui, std::move(*start), std::move(places));
    return ui.runMainWindow(fileManagerWindow(), manager);
}

} // namespace vox::voxfile
