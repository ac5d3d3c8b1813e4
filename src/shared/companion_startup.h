#pragma once
// The start-up checks every companion program makes before it builds its window:
// started from the hub with arguments, one instance only, the configuration taken
// from the program directory named on the command line.

#include "core/configuration.h"
#include "platform/ui.h"

#include <optional>
#include <string>
#include <vector>

namespace vox {

enum class Companion { GapQuiz, GapEdit, VoxFile, WordHunt };

// The window class each program is known by (single-instance channel, close requests).
std::string_view companionClass(Companion c);

struct CompanionStart {
    ConfigStore store;           // programDirectory, configFilePath, the loaded settings
    std::string fileToOpen;      // GAPEDIT: the file named in argument 1 when it exists
    std::string playerName;      // WORDHUNT: argument 2, "Spieler" when missing
    unsigned long hubWindow = 0; // VOXFILE, WORDHUNT: the hub's window number, 0 when none
};

// Runs the checks in the program's order. nullopt: the program must end (the reason
// was shown). `arguments` excludes the program name.
std::optional<CompanionStart> runCompanionStartup(ui::Ui& ui, Companion program,
                                                  const std::vector<std::string>& arguments);

} // namespace vox
