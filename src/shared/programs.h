#pragma once
// Starting the other programs of the system: found beside the running program, and
// the message when one cannot be started.

#include "platform/ui.h"

#include <string>
#include <string_view>

namespace vox {

// The program file `name` ("GAPEDIT.EXE") in `directory` (ending with the separator):
// matched without regard to case, with the extension or without it where programs
// carry none. A name with a directory part is used as given.
std::string FindProgram(std::string_view directory, std::string_view name);

// "Programm laden": the program could not be started.
void ReportStartFailure(ui::Ui& ui, std::string_view userName, std::string_view program);

} // namespace vox
