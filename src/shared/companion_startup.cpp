/*
 * Takes a companion program from its command line to a loaded configuration, or stops it with a
 * message. The arguments are read by position, and their meaning depends on the program. They
 * yield the program directory, from which the path of the configuration is built before it is
 * loaded. The claim on the single instance comes first for the word game and last for the others.
 */
#include "companion_startup.h"

#include "configuration_io.h"
#include "core/files.h"
#include "core/text.h"
#include "platform/messages.h"

#include <charconv>

namespace vox {
namespace {

// Strict reading: the whole argument must be a decimal number. A missing or empty argument, "12a",
// a sign or a number too large all give 0, which callers take as no window.
unsigned long windowNumber(const std::vector<std::string>& args, std::size_t index) {
    if (index >= args.size()) return 0;
    const std::string& s = args[index];
    unsigned long n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && end == s.data() + s.size() ? n : 0;
}

// True means the program must end. A successful claim under the class name makes this instance the
// one that later starts run into.
bool refuseSecondInstance(ui::Ui& ui, Companion program) {
    if (ui.claimInstance(companionClass(program))) return false;
    // The stop icon without the beep of other errors.
    ui::showError(ui, "Doppelter Programmaufruf",
                  "Dieser Programmteil ist bereits aktiv. Bitte wählen Sie im Systemmenü die "
                  "Funktion WECHSELN ZU und klicken dann das entsprechende Programm an.",
                  false);
    return true;
}

} // namespace

std::string_view companionClass(Companion c) {
    switch (c) {
    case Companion::GapQuiz:
        return "GAPQUIZ";
    case Companion::GapEdit:
        return "Gapedit";
    case Companion::VoxFile:
        return "voxfile";
    case Companion::WordHunt:
        return "WordHunt";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

std::optional<CompanionStart> runCompanionStartup(ui::Ui& ui, Companion program,
                                                  const std::vector<std::string>& args) {
    // 1. Only the hub starts a companion, always with arguments.
    if (args.empty()) {
        ui::showError(ui, "Unzulässiger Programmaufruf",
                      "Dieses Programm ist Teil des Vokari für Windows und kann nur von dessen "
                      "Menü aus gestartet werden.");
        return std::nullopt;
    }
    // The word game checks for a second instance before anything else.
    if (program == Companion::WordHunt && refuseSecondInstance(ui, program)) return std::nullopt;

    // 2. Values from the arguments.
    CompanionStart start;
    start.store.pathLimit = 255;
    std::string directory;
    switch (program) {
    case Companion::GapQuiz:
        directory = args[0];
        break;
    case Companion::GapEdit:
        // A name that doesn't exist is no error: fileToOpen stays empty and the start goes on.
        if (FileExists(args[0])) start.fileToOpen = args[0];
        directory = args.size() > 1 ? args[1] : currentDirectory();
        break;
    case Companion::VoxFile:
        directory = args[0];
        start.hubWindow = windowNumber(args, 1);
        break;
    case Companion::WordHunt:
        directory = args[0];
        start.playerName = args.size() > 1 && !args[1].empty() ? cut(args[1], 30) : "Spieler";
        start.hubWindow = windowNumber(args, 2);
        break;
    }

    // 3. Program directory with its separator, the configuration beside it.
    if (directory.empty() || directory.back() != pathSeparator) directory += pathSeparator;
    start.store.programDirectory = directory;
    start.store.configFilePath = directory + "voxlern.cfg";

    // 4. A companion goes on with the defaults when the configuration is unreadable.
    if (program != Companion::WordHunt) SetDefaults(start.store.config);
    // The result can be ignored: on failure the message has been shown and the defaults are set.
    LoadConfiguration(ui, start.store);

    // 5.
    if (program != Companion::WordHunt && refuseSecondInstance(ui, program)) return std::nullopt;
    return start;
}

} // namespace vox
