// Renders every dialog layout, menu and main window layout of every program offscreen to PNG files,
// for looking at them without starting the programs: render_layouts <outdir> [--text-scale F]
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

// "gapedit/dialogs/X.ui" becomes gapedit-X: equal names of two programs differ.
QString fileName(std::string_view path) {
    const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    return file.section(QLatin1Char('/'), 0, 0) + QLatin1Char('-') +
           QFileInfo(file).completeBaseName();
}

int renderDialogs(const vox::qt::QtUi& ui, const QDir& out) {
    int failures = 0;
    for (std::string_view path : vox::resources::list("")) {
        if (path.find("/dialogs/") == std::string_view::npos) continue;
        const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        const QString name = fileName(path);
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

// Each menu bar, and each of its menus opened out.
int renderMenus(const QDir& out) {
    int failures = 0;
    for (std::string_view path : vox::resources::list("")) {
        if (path.find("/menus/") == std::string_view::npos) continue;
        const vox::ui::MenuParse parsed = vox::ui::parseMenu(*vox::resources::find(path));
        const QString name = fileName(path);
        if (!parsed.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), parsed.error.c_str());
            ++failures;
            continue;
        }
        vox::qt::MainFrame frame;
        frame.setCentralWidget(new QWidget);
        frame.centralWidget()->setStyleSheet(QStringLiteral("background: rgb(0, 128, 128)"));
        frame.resize(800, 300);
        vox::qt::buildMenuBar(*frame.menuBar(), parsed.menu, [](vox::ui::ControlId) {});
        if (!save(frame, out, name)) ++failures;
        int n = 0;
        for (QAction* action : frame.menuBar()->actions()) {
            if (QMenu* menu = action->menu()) {
                menu->adjustSize();
                if (!save(*menu, out, name + QStringLiteral("_%1").arg(++n))) ++failures;
            }
        }
    }
    return failures;
}

// The controls of each main window, in the size the layout asks for.
int renderWindows(const vox::qt::QtUi& ui, const QDir& out) {
    int failures = 0;
    for (std::string_view path : vox::resources::list("")) {
        if (path.find("/windows/") == std::string_view::npos) continue;
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        vox::qt::LoadedWidget loaded =
            vox::qt::loadWindowLayout(catalog, resource(path), ui.progMeterFactory());
        if (!loaded.root) {
            std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(path.size()), path.data(),
                         qPrintable(loaded.error));
            ++failures;
            continue;
        }
        loaded.root->adjustSize();
        if (!save(*loaded.root, out, fileName(path))) ++failures;
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vox::qt::prepareApplication(app);
    // --text-scale F renders with the text F times as large, as a desktop set to larger text.
    if (argc == 4 && QByteArray(argv[2]) == "--text-scale") {
        QFont font = QApplication::font();
        font.setPointSizeF(vox::qt::designPointSize * QByteArray(argv[3]).toDouble());
        QApplication::setFont(font);
    } else if (argc != 2) {
        std::fprintf(stderr, "usage: render_layouts <outdir> [--text-scale F]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    vox::qt::QtUi ui("voxlern");
    if (!ui.loadControlLibrary("balken")) std::fprintf(stderr, "bar library not found\n");
    const int failures = renderDialogs(ui, out) + renderMenus(out) + renderWindows(ui, out);
    return failures == 0 ? 0 : 1;
}
