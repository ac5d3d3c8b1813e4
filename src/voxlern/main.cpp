// The hub program: Qt application, platform backend and the hub's logic.
#include "platform/qt/qt_ui.h"
#include "core/codepage.h"
#include "voxlern/hub.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts; say what to do instead.
bool displayAvailable() {
#if defined(__linux__) || defined(__unix__)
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

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("voxlern: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt) - "
                   "starten Sie den Vokari in einer Desktop-Sitzung oder mit: xvfb-run -a ./run.sh\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    vox::qt::prepareApplication(app);
    vox::qt::QtUi ui("voxlern");
    vox::SystemClock clock;
    std::string exeDir = vox::utf8ToCp1252(QCoreApplication::applicationDirPath().toStdString());
    exeDir += '/';
    vox::hub::Hub hub(ui, clock, exeDir);
    return hub.run();
}
