// The cloze editor: the platform's program start and the editor's logic.
#include "gapedit/gap_editor.h"
#include "platform/qt/program_main.h"

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "gapedit", [](vox::qt::ProgramEnvironment& env) {
        return vox::gapedit::runGapEdit(env.ui, env.arguments, env.executableDirectory);
    });
}
