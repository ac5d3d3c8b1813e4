// The file manager: the platform's program start and the manager's logic.
#include "platform/qt/program_main.h"
#include "voxfile/file_manager.h"

#include <cstdlib>

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "voxfile", [](vox::qt::ProgramEnvironment& env) {
        vox::voxfile::PlaceSources places;
        if (const char* home = std::getenv("HOME")) places.home = home;
        return vox::voxfile::runVoxFile(env.ui, env.arguments, places);
    });
}
