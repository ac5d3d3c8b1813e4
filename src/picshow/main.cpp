// The picture viewer: the platform's program start and the viewer's logic.
#include "picshow/picture_viewer.h"
#include "platform/qt/program_main.h"

int main(int argc, char** argv) {
    return vox::qt::runProgram(argc, argv, "picshow", [](vox::qt::ProgramEnvironment& env) {
        vox::picshow::PictureViewer viewer(env.ui,
                                           vox::picshow::parseViewerArguments(env.arguments));
        return viewer.run();
    });
}
