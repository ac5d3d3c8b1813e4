/*
 * Runs the file manager window: it lists directories, places and lesson files, and hands the
 * chosen file to the operation behind a menu command. The flag showDosFiles_ selects between
 * Windows and DOS files, and the file list, the menu states and the command filter all read it.
 * Operations work on the current directory, so a double click changes that directory and then
 * rebuilds the lists. Commands that need a file take its name from the list selection at the
 * moment they run.
 */
#include "file_manager.h"

#include "core/files.h"
#include "layout/voxfile/DATEIFENSTER.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "layout/voxfile/TASTEN.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/directory_list.h"

#include <algorithm>

namespace vox::voxfile {

using namespace vox::layout::voxfile;

namespace {

constexpr ui::Color lightGrey{192, 192, 192};

// Commands that work on the Windows files, and those on the DOS files.
constexpr ui::ControlId windowsCommands[] = {HAUPTMENUE::copyFile,      HAUPTMENUE::deleteFile,
                                             HAUPTMENUE::renameFile,    HAUPTMENUE::changeLanguages,
                                             HAUPTMENUE::exportLesson,  HAUPTMENUE::importWordList,
                                             HAUPTMENUE::exportWordList};
// An id in neither array, such as clearRanking, stays available in both views. A command added to
// one array is greyed and blocked in the other view without further code.
constexpr ui::ControlId dosCommands[] = {HAUPTMENUE::convertVocabulary, HAUPTMENUE::convertText};

} // namespace

// The window class comes from companionClass, the same Companion value that runVoxFile passes to
// the startup.
ui::MainWindowSpec fileManagerWindow() {
    return {.windowClass = std::string(companionClass(Companion::VoxFile)),
            .title = "Datei-Bearbeitung",
            .layout = std::string{DATEIFENSTER::name},
            .menu = std::string{HAUPTMENUE::name},
            .accelerators = std::string{TASTEN::name},
            .icon = "voxfile",
            .placement = ui::Rect{50, 50, 308, 390}};
}

FileManager::FileManager(ui::Ui& ui, CompanionStart start, PlaceSources places)
    : ui_(ui), start_(std::move(start)), placeSources_(std::move(places)) {}

// Rebuilds everything from the current directory and showDosFiles_, so both must be set before the
// call.
void FileManager::RefreshLists(ui::MainWindow& w) {
    fillDirectoryList(w, DATEIFENSTER::directoryList);
    w.listClear(DATEIFENSTER::driveList);
    // The places are kept as well as listed, because notify needs them to turn a clicked entry
    // back into its path.
    places_ = listPlaces(placeSources_);
    for (const Place& place : places_)
        w.listAdd(DATEIFENSTER::driveList, place.entry);
    w.listClear(DATEIFENSTER::fileList);
    const std::vector<std::string_view> patterns =
        showDosFiles_ ? std::vector<std::string_view>{"*.vda", "*.vgr", "*.vtx"}
                      : std::vector<std::string_view>{"*.vwd", "*.vwl"};
    // Names are added pattern by pattern: in the Windows view the results for *.vwd come before
    // those for *.vwl.
    for (std::string_view pattern : patterns)
        for (const std::string& name : listFiles(pattern, true))
            w.listAdd(DATEIFENSTER::fileList, name);
    w.setText(DATEIFENSTER::directoryLine, shownDirectory());
    w.repaint();
}

// A negative index means that nothing is selected. The user is told here, so a caller just stops
// on an empty result.
std::optional<std::string> FileManager::selectedFile(ui::MainWindow& w) {
    int index = w.listSelection(DATEIFENSTER::fileList);
    if (index < 0) {
        ui::showError(ui_, managerCaption, "Bitte wählen Sie erst eine Datei aus.");
        return std::nullopt;
    }
    return w.listItem(DATEIFENSTER::fileList, index);
}

// Exactly one of the two groups is enabled at a time, since both follow the same flag with
// opposite sense.
void FileManager::setMenuStates(ui::MainWindow& w) {
    for (ui::ControlId id : windowsCommands)
        w.setMenuEnabled(id, !showDosFiles_);
    for (ui::ControlId id : dosCommands)
        w.setMenuEnabled(id, showDosFiles_);
    w.setMenuChecked(HAUPTMENUE::showDosFiles, showDosFiles_);
}

// The states are set afresh at each opening, whichever menu it is.
void FileManager::menuOpening(ui::MainWindow& w, int) {
    setMenuStates(w);
}

// The flag has to change first because both calls read it. Going from false to true greys the
// Windows commands and lists the three DOS patterns.
void FileManager::ToggleDosFiles(ui::MainWindow& w) {
    showDosFiles_ = !showDosFiles_;
    setMenuStates(w);
    RefreshLists(w);
}

// Works in two stages: commands that need no file are finished in the first switch, the others
// first have to get a name from the list.
void FileManager::command(ui::MainWindow& w, ui::ControlId id) {
    // A command greyed for the files shown does nothing, however it arrives.
    auto among = [id](const auto& ids) {
        return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
    };
    if ((showDosFiles_ && among(windowsCommands)) || (!showDosFiles_ && among(dosCommands))) return;
    switch (id) {
    case HAUPTMENUE::exit:
        w.destroy();
        return;
    case HAUPTMENUE::help:
        ui_.showHelp(helpKeyword);
        return;
    case HAUPTMENUE::showDosFiles:
        ToggleDosFiles(w);
        return;
    case HAUPTMENUE::importWordList:
        // The lists are read again only if the import returns true.
        if (ImportWordList(ui_, start_.store)) RefreshLists(w);
        return;
    case HAUPTMENUE::convertVocabulary:
    case HAUPTMENUE::convertText:
        // The result is true as soon as the user agrees to the conversion, even if no file could
        // be converted; only a refusal skips the refresh.
        if (ConvertDosFiles(ui_, id == HAUPTMENUE::convertVocabulary ? DosKind::Vocabulary
                                                                     : DosKind::Text))
            RefreshLists(w);
        return;
    default:
        break;
    }
    // Checked before the selection is asked for, so an unknown id does not bring up the message
    // about choosing a file. A new command on a file must be added both here and in the switch
    // below.
    bool known = id == HAUPTMENUE::copyFile || id == HAUPTMENUE::deleteFile ||
                 id == HAUPTMENUE::renameFile || id == HAUPTMENUE::changeLanguages ||
                 id == HAUPTMENUE::clearRanking || id == HAUPTMENUE::exportLesson ||
                 id == HAUPTMENUE::exportWordList;
    if (!known) return;
    std::optional<std::string> name = selectedFile(w);
    if (!name) return;
    // Only copying, deleting and renaming can set this; the other operations leave the lists as
    // they are.
    bool refresh = false;
    switch (id) {
    case HAUPTMENUE::copyFile:
        refresh = CopyLesson(ui_, *name);
        break;
    case HAUPTMENUE::deleteFile:
        refresh = DeleteLesson(ui_, *name);
        break;
    case HAUPTMENUE::renameFile:
        refresh = RenameLesson(ui_, *name);
        break;
    case HAUPTMENUE::changeLanguages:
        ChangeLanguages(ui_, start_.store.config, *name);
        break;
    case HAUPTMENUE::clearRanking:
        ClearRanking(ui_, *name);
        break;
    case HAUPTMENUE::exportLesson:
        ExportToDos(ui_, *name);
        break;
    case HAUPTMENUE::exportWordList:
        ExportWordList(ui_, start_.store, *name);
        break;
    default:
        break;
    }
    if (refresh) RefreshLists(w);
}

// Events other than a double click are ignored, so merely selecting an entry does not change the
// directory.
void FileManager::notify(ui::MainWindow& w, ui::ControlId id, ui::Notify n) {
    if (n != ui::Notify::DoubleClicked) return;
    if (id == DATEIFENSTER::directoryList) {
        int index = w.listSelection(DATEIFENSTER::directoryList);
        // With no entry selected the directory stays, but the lists are still read again.
        if (index >= 0) enterListedDirectory(w.listItem(DATEIFENSTER::directoryList, index));
        RefreshLists(w);
    } else if (id == DATEIFENSTER::driveList) {
        int index = w.listSelection(DATEIFENSTER::driveList);
        if (index < 0) return;
        std::string entry = w.listItem(DATEIFENSTER::driveList, index);
        // The list holds only the shown text, so the path is found by comparing entries; with two
        // equal entries the first one wins.
        auto place = std::find_if(places_.begin(), places_.end(),
                                  [&](const Place& p) { return p.entry == entry; });
        // An entry no longer in places_ changes nothing, and the refresh that follows replaces the
        // outdated list.
        if (place != places_.end()) changeDirectory(place->path);
        RefreshLists(w);
    }
}

void FileManager::paint(ui::MainWindow&, ui::Painter& painter) {
    painter.fillRect(painter.area(), lightGrey);
}

// The startup comes first because its result supplies the settings the window works with; without
// one the program ends with code 1 and no window. The manager is a local object that lives until
// runMainWindow returns.
int runVoxFile(ui::Ui& ui, const std::vector<std::string>& arguments, PlaceSources places) {
    std::optional<CompanionStart> start = runCompanionStartup(ui, Companion::VoxFile, arguments);
    if (!start) return 1;
    FileManager manager(ui, std::move(*start), std::move(places));
    return ui.runMainWindow(fileManagerWindow(), manager);
}

} // namespace vox::voxfile
