// The hub program: the platform's program start and the hub's logic.
#include "platform/qt/program_main.h"
#include "voxlern/hub.h"

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "voxlern", [](vox::qt::ProgramEnvironment& env) {
        vox::hub::Hub hub(env.ui, env.clock, env.executableDirectory);
        return hub.run();
    });
}
