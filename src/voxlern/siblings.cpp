/*
 * Starts the hub's companion programs and asks them to close again. StartSibling looks for the
 * executable beside the hub's, passes the arguments on and, on success, sets the program's flag in
 * ctx.siblingStarted, which closeSiblings reads later. siblingArguments builds the argument list
 * that each companion takes. A failed start is reported to the user and sets no flag.
 */
#include "hub.h"

#include "platform/messages.h"
#include "core/files.h"
#include "core/text.h"

#ifdef _WIN32
#include <process.h>
// Microsoft's runtime names this function _getpid; the macro lets the call below read the same on
// both platforms.
#define getpid _getpid
#else
#include <unistd.h>
#endif

namespace vox::hub {
namespace {

std::string_view programFile(Companion c) {
    switch (c) {
    case Companion::GapQuiz: return "GAPQUIZ.EXE";
    case Companion::GapEdit: return "GAPEDIT.EXE";
    case Companion::VoxFile: return "VOXFILE.EXE";
    case Companion::WordHunt: return "WORDHUNT.EXE";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

// The companion's executable beside the hub's: "GAPEDIT.EXE" where programs carry the
// extension, "gapedit" where they do not; names match without regard to case.
std::string programPath(const HubContext& ctx, Companion c) {
    std::string_view file = programFile(c);
    std::filesystem::path dir = toFsPath(ctx.executableDirectory);
    std::filesystem::path withExt = findCaseInsensitive(dir, file);
    std::filesystem::path found = withExt;
    if (!std::filesystem::exists(withExt))
        found = findCaseInsensitive(dir, file.substr(0, file.size() - 4));
    // If neither form exists, the name with extension is used, so the start fails with a message
    // that names the .EXE file. Taking 4 characters off "GAPEDIT.EXE" gave "GAPEDIT" for the
    // second search.
    if (!std::filesystem::exists(found)) found = withExt;
    // The fallback join adds no separator, so it relies on executableDirectory ending in one.
    return fromFsPath(found).value_or(ctx.executableDirectory + std::string(file));
}

// What the companions take as the hub's window number: a number that names this run.
std::string hubWindowNumber() { return std::to_string(static_cast<unsigned long>(::getpid())); }

} // namespace

// Companions get these by position. "@leer@" fills the first place when GapEdit has no file to
// open, so that the directory stays second.
std::vector<std::string> siblingArguments(const HubContext& ctx, Companion program,
                                          const std::string& fileToOpen) {
    const std::string& dir = ctx.settings.programDirectory;
    switch (program) {
    case Companion::GapEdit: return {fileToOpen.empty() ? "@leer@" : fileToOpen, dir};
    case Companion::GapQuiz: return {dir};
    case Companion::WordHunt: return {dir, ctx.settings.config.userName, hubWindowNumber()};
    case Companion::VoxFile: return {dir, hubWindowNumber()};
    }
    return {};
}

bool StartSibling(HubContext& ctx, Companion program, const std::vector<std::string>& arguments) {
    std::string path = programPath(ctx, program);
    if (!ctx.ui.startProgram(path, arguments)) {
        ReportStartFailure(ctx, path);
        return false;
    }
    // Set only after a successful start, as closeSiblings addresses just the flagged programs.
    ctx.siblingStarted[static_cast<std::size_t>(program)] = true;
    return true;
}

void ReportStartFailure(HubContext& ctx, const std::string& programPath) {
    std::string text = ctx.settings.config.userName + ", das Programm " + programPath +
                       "konnte nicht gestartet werden. Bitte prüfen Sie, " +
                       "sich das Programm im Vokariverzeichnis befindet.";
    ui::showError(ctx.ui, "Programm laden", cut(text, countedMax));
}

// A flag means started at some time, not still running. It is not cleared here, so a second call
// sends the requests again.
void closeSiblings(HubContext& ctx) {
    for (Companion c : {Companion::GapQuiz, Companion::GapEdit, Companion::VoxFile,
                        Companion::WordHunt}) {
        if (ctx.siblingStarted[static_cast<std::size_t>(c)])
            ctx.ui.requestClose(companionClass(c));
    }
}

} // namespace vox::hub
