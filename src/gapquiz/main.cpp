// The cloze quiz: the platform's program start and the quiz's logic.
#include "gapquiz/gapquiz.h"
#include "platform/qt/program_main.h"

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "gapquiz", [](vox::qt::ProgramEnvironment& env) {
        vox::gapquiz::GapQuiz quiz(env.ui, env.clock, env.executableDirectory, env.arguments);
        return quiz.run();
    });
}
