// Renders every dialog layout and the hub's main window offscreen to PNG files,
// for looking at them without starting the programs: render_layouts <outdir>
#include "platform/menu.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <cstdio>

namespace {

QByteArray resource(std::string_view path) {
    const auto data = vox::resources::find(path);
    return data ? QByteArray(data->data(), static_cast<qsizetype>(data->size())) : QByteArray();
}

bool save(QWidget& widget, const QDir& out, const QString& name) {
    widget.show();
    QApplication::processEvents();
    const bool ok = widget.grab().save(out.filePath(name + QStringLiteral(".png")));
    widget.hide();
    if (!ok) std::fprintf(stderr, "cannot write %s.png\n", qPrintable(name));
    return ok;
}

int renderDialogs(const vox::qt::QtUi& ui, const QDir& out) {
    int failures = 0;
    for (std::string_view path : vox::resources::list("")) {
        if (path.find("/dialogs/") == std::string_view::npos) continue;
        const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        // "gapedit/dialogs/X.ui" becomes gapedit-X.png: equal names of two programs differ.
        const QString name = file.section(QLatin1Char('/'), 0, 0) + QLatin1Char('-') +
                             QFileInfo(file).completeBaseName();
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        vox::qt::LoadedLayout loaded =
            vox::qt::loadLayout(catalog, resource(path), ui.progMeterFactory(), nullptr);
        if (!loaded.dialog) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(loaded.error));
            ++failures;
            continue;
        }
        if (!save(*loaded.dialog, out, name)) ++failures;
    }
    return failures;
}

// The main window with its menu bar, and each of its menus opened out.
int renderMainWindow(const QDir& out) {
    const auto source = vox::resources::find("voxlern/menus/HAUPTMENUE.menu");
    if (!source) return 0;
    const vox::ui::MenuParse parsed = vox::ui::parseMenu(*source);
    if (!parsed.ok()) {
        std::fprintf(stderr, "HAUPTMENUE: %s\n", parsed.error.c_str());
        return 1;
    }
    vox::qt::MainFrame frame;
    frame.setWindowTitle(QStringLiteral("Vokari für Windows  1.13"));
    frame.setCentralWidget(new QWidget);
    frame.centralWidget()->setStyleSheet(QStringLiteral("background: rgb(0, 128, 128)"));
    frame.resize(800, 500);
    vox::qt::buildMenuBar(*frame.menuBar(), parsed.menu, [](int) {});
    int failures = save(frame, out, QStringLiteral("HAUPTMENUE")) ? 0 : 1;
    int n = 0;
    for (QAction* action : frame.menuBar()->actions()) {
        if (QMenu* menu = action->menu()) {
            menu->adjustSize();
            if (!save(*menu, out, QStringLiteral("HAUPTMENUE_%1").arg(++n))) ++failures;
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vox::qt::prepareApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_layouts <outdir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    vox::qt::QtUi ui("voxlern");
    if (!ui.loadControlLibrary("balken")) std::fprintf(stderr, "bar library not found\n");
    const int failures = renderDialogs(ui, out) + renderMainWindow(out);
    return failures == 0 ? 0 : 1;
}
