// The word game: the platform's program start and the game's logic.
#include "platform/qt/program_main.h"
#include "wordhunt/game.h"

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "wordhunt", [](vox::qt::ProgramEnvironment& env) {
        vox::wordhunt::ClockSeededRandom random(env.clock);
        return vox::wordhunt::runWordHunt(env.ui, env.clock, random, env.arguments);
    });
}
