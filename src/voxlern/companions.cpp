/*
 * Starts the companion programs, hands over their arguments and asks the started ones to close.
 * The caller gets the argument list from companionArguments and passes it to StartCompanion, which
 * finds the path, launches the program and sets its mark in ctx.companionStarted. closeCompanions
 * later goes by these marks.
 */
#include "shared/programs.h"
#include "voxlern/hub.h"

#ifdef _WIN32
#include <process.h>
// Lets hubWindowNumber use one spelling on both platforms.
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace vox::hub {
namespace {

std::string_view programFile(Companion c) {
    switch (c) {
    case Companion::GapQuiz:
        return "GAPQUIZ.EXE";
    case Companion::GapEdit:
        return "GAPEDIT.EXE";
    case Companion::VoxFile:
        return "VOXFILE.EXE";
    case Companion::WordHunt:
        return "WORDHUNT.EXE";
    }
    return "";
}

std::string programPath(const HubContext& ctx, Companion c) {
    return FindProgram(ctx.executableDirectory, programFile(c));
}

// What the companions take as the hub's window number: a number that names this run.
std::string hubWindowNumber() {
    return std::to_string(static_cast<unsigned long>(::getpid()));
}

} // namespace

std::vector<std::string> companionArguments(const HubContext& ctx, Companion program,
                                            const std::string& fileToOpen) {
    const std::string& dir = ctx.settings.programDirectory;
    switch (program) {
    case Companion::GapEdit:
        // The marker takes the place of an empty file name, so that the directory remains the
        // second argument.
        return {fileToOpen.empty() ? "@leer@" : fileToOpen, dir};
    case Companion::GapQuiz:
        return {dir};
    case Companion::WordHunt:
        return {dir, ctx.settings.config.userName, hubWindowNumber()};
    case Companion::VoxFile:
        return {dir, hubWindowNumber()};
    }
    return {};
}

bool StartCompanion(HubContext& ctx, Companion program, const std::vector<std::string>& arguments) {
    std::string path = programPath(ctx, program);
    // A failed start is reported and leaves the mark as it was, so closeCompanions does not
    // address a program on account of it.
    if (!ctx.ui.startProgram(path, arguments)) {
        ReportStartFailure(ctx.ui, ctx.settings.config.userName, path);
        return false;
    }
    ctx.companionStarted[static_cast<std::size_t>(program)] = true;
    return true;
}

// Programs are addressed by their class, not by a process handle, and the marks stay set
// afterwards.
void closeCompanions(HubContext& ctx) {
    for (Companion c :
         {Companion::GapQuiz, Companion::GapEdit, Companion::VoxFile, Companion::WordHunt}) {
        if (ctx.companionStarted[static_cast<std::size_t>(c)])
            ctx.ui.requestClose(companionClass(c));
    }
}

} // namespace vox::hub
