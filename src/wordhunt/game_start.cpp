// The start of the word game: the companion checks, the bar library, the settings,
// the game directory, the window.
#include "core/files.h"
#include "game.h"
#include "platform/messages.h"
#include "shared/companion_startup.h"

namespace vox::wordhunt {
namespace {

// An upper bound for reading the settings file, which normally holds nine short lines.
constexpr std::uintmax_t settingsReadLimit = 64 * 1024;

// The directory without its closing separator; a root keeps it.
std::string withoutSeparator(std::string directory) {
    // The length check keeps a lone separator from becoming an empty path.
    if (directory.size() > 1 && directory.back() == pathSeparator &&
        toFsPath(directory) != toFsPath(directory).root_path())
        directory.pop_back();
    return directory;
}

// When the file cannot be read, settings stays as the caller filled it, including the game
// directory.
void LoadGameSettings(ui::Ui& ui, const std::string& programDirectory, GameSettings& settings) {
    Result<std::string> data =
        readFile(fileInDirectory(programDirectory, settingsFileName), settingsReadLimit);
    if (!data) {
        ui::showError(ui, "Einstellungen",
                      "Es wurden keine Einstellungen des Spiels gefunden, weswegen die "
                      "Standardeinstellungen verwendet werden.");
        return;
    }
    parseGameSettings(*data, settings);
}

} // namespace

// Returns 1 when the start-up checks give no result; otherwise the exit code comes from the
// window's run. ui, clock and random are kept by reference and must outlive the game.
int runWordHunt(ui::Ui& ui, const Clock& clock, GameRandom& random,
                const std::vector<std::string>& arguments) {
    std::optional<CompanionStart> start = runCompanionStartup(ui, Companion::WordHunt, arguments);
    if (!start) return 1;
    ui.loadControlLibrary("balken");

    GameSettings settings;
    // Set before the file is loaded, so the directory from the first argument remains when the
    // file names none.
    settings.gameDirectory = withoutSeparator(arguments[0]);
    LoadGameSettings(ui, start->store.programDirectory, settings);

    // A missing directory does not stop the program: after the message the game goes on in the
    // directory that was current before.
    if (!changeDirectory(settings.gameDirectory))
        ui::showError(ui, "Spielverzeichnis fehlt",
                      "Das festgelegte Verzeichnis für die zu erratenden Wörter (" +
                          settings.gameDirectory + ") konnte nicht gefunden werden.");

    GameEnvironment env{
        ui, clock, random, start->store.config, start->store.programDirectory, start->playerName};
    Game game(std::move(env), std::move(settings));
    return game.run();
}

} // namespace vox::wordhunt
