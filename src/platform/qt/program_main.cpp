/*
 * Starts a program in a fixed order: the display check comes before anything of Qt, then the
 * application object, the Qt backend and the clock are built as locals and lent to the logic by
 * reference. They die when the logic returns, so nothing that outlives it may keep the
 * environment.
 */
#include "program_main.h"

#include "qt_text.h"
#include "qt_ui.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace vox::qt {
namespace {

// Without a display Qt aborts; say what to do instead.
bool displayAvailable() {
#if defined(__linux__) || defined(__unix__)
    // An explicitly chosen platform such as "offscreen" counts as a display; a variable set to an
    // empty string counts as unset.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#else
    return true;
#endif
}

} // namespace

int runProgram(int argc, char** argv, const char* program,
               const std::function<int(ProgramEnvironment&)>& logic) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "%s: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt) - "
                     "starten Sie den Vokari in einer Desktop-Sitzung oder mit: xvfb-run -a "
                     "./run.sh\n",
                     program);
        return 2;
    }
    QApplication app(argc, argv);
    prepareApplication(app);
    QtUi ui(program);
    vox::SystemClock clock;
    std::vector<std::string> arguments;
    // Qt has already taken out the options it handles itself, such as -platform.
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        arguments.push_back(toWin(args[i]));
    ProgramEnvironment env{ui, clock, toWin(QCoreApplication::applicationDirPath()) + '/',
                           std::move(arguments)};
    return logic(env);
}

} // namespace vox::qt
