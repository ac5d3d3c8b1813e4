#pragma once
// What every program's main() does: check for a display, create the application
// with German translations, the Qt backend for the program's resources and the
// system clock, then run the program's logic.

#include "core/clock.h"
#include "platform/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace vox::qt {

struct ProgramEnvironment {
    vox::ui::Ui& ui;
    const vox::Clock& clock;
    std::string executableDirectory;    // ends with the separator, Windows-1252
    std::vector<std::string> arguments; // without the program name, Windows-1252
};

// `program` names the program's resource folder ("picshow"); the result of `logic`
// is the exit code.
int runProgram(int argc, char** argv, const char* program,
               const std::function<int(ProgramEnvironment&)>& logic);

} // namespace vox::qt
