// Renders every dialog layout, menu and main window layout of every program offscreen to PNG files,
// for looking at them without starting the programs:
//   render_layouts <outdir> [--text-scale F] [--scale F | --every-scale] [--dark]
// --scale renders on a screen scaled F times (QT_SCALE_FACTOR: the pictures have F times the
// pixels); --every-scale writes <outdir>/scale-1, scale-1.25, scale-1.5 and scale-2; --dark
// renders with a dark palette, as a desktop in a dark theme gives it.
#include "platform/menu.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProcess>
#include <cstdio>
#include <optional>

namespace {

// "voxlern/dialogs/X.ui" within its folder: "dialogs/X.ui".
std::string_view within(std::string_view path) {
    // Without a slash, find gives npos and npos + 1 wraps to 0, so the whole path comes back. The
    // result is a view into the caller's characters and must not outlive them.
    return path.substr(path.find('/') + 1);
}

// Shared last step of the three render functions. The widget is shown and pending events are run
// before the grab, so that layout and styling are settled in the picture. A failed write is
// reported here; callers just add it to their count.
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
    // Section 0 is the program's folder. completeBaseName drops the directories and the last
    // suffix only, so "a.b.ui" would keep "a.b".
    return file.section(QLatin1Char('/'), 0, 0) + QLatin1Char('-') +
           QFileInfo(file).completeBaseName();
}

// Returns the number of dialogs that could not be loaded or written. One bad layout is reported
// and skipped, so a single run shows every failure.
int renderDialogs(const vox::qt::QtUi& ui, const QDir& out) {
    int failures = 0;
    for (std::string_view path : vox::resources::list("")) {
        // The slashes on both sides match a folder of that name, not a file name that merely
        // contains the word.
        if (path.find("/dialogs/") == std::string_view::npos) continue;
        const QString file = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
        const QString name = fileName(path);
        // The path is split at its first slash: "voxlern/dialogs/X.ui" gives the catalog
        // "voxlern", and within() gives "dialogs/X.ui" to look up in it.
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        vox::qt::LoadedLayout loaded =
            vox::qt::loadLayout(catalog, within(path), ui.progMeterFactory(), nullptr);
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
        // The result of find is dereferenced unchecked; this relies on the path coming from the
        // resource list itself.
        const vox::ui::MenuParse parsed = vox::ui::parseMenu(*vox::resources::find(path));
        const QString name = fileName(path);
        if (!parsed.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), parsed.error.c_str());
            ++failures;
            continue;
        }
        // A new frame for each menu file, so no entries carry over from the one before. The frame
        // owns its central widget and deletes it at the end of the pass.
        vox::qt::MainFrame frame;
        frame.setCentralWidget(new QWidget);
        frame.centralWidget()->setStyleSheet(QStringLiteral("background: rgb(0, 128, 128)"));
        frame.resize(800, 300);
        // The handler does nothing, as the menus are only painted.
        vox::qt::buildMenuBar(*frame.menuBar(), parsed.menu, [](vox::ui::ControlId) {});
        if (!save(frame, out, name)) ++failures;
        // Counts only entries that open a menu: with a menu, a plain action and another menu in
        // the bar, the files end in _1 and _2.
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
            vox::qt::loadWindowLayout(catalog, within(path), ui.progMeterFactory());
        if (!loaded.root) {
            // A string_view need not end in a null character, so its length goes along with the
            // pointer.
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

// Both scales stay text, since they are handed on unchanged to a child process or the environment;
// only the font size needs the number.
struct Options {
    QString outDir;
    QByteArray textScale; // empty: the design size
    QByteArray scale;     // empty: the screen as it is
    bool everyScale = false;
    bool dark = false;
};

std::optional<Options> parse(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.outDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--every-scale") {
            o.everyScale = true;
        } else if (arg == "--dark") {
            o.dark = true;
        } else if ((arg == "--text-scale" || arg == "--scale") && i + 1 < argc) {
            const QByteArray value(argv[++i]);
            bool number = false;
            if (value.toDouble(&number) <= 0 || !number) return std::nullopt;
            (arg == "--scale" ? o.scale : o.textScale) = value;
        } else {
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.everyScale && !o.scale.isEmpty()) return std::nullopt;
    return o;
}

// The screen's scale is fixed when the application starts: one run of this program for each.
int renderEveryScale(const char* self, const Options& o) {
    int failures = 0;
    for (const char* scale : {"1", "1.25", "1.5", "2"}) {
        // The child gets --scale and never --every-scale, so it renders and does not start further
        // runs. It also creates its own folder, such as scale-1.25.
        QStringList args{QDir(o.outDir).filePath(QStringLiteral("scale-") + scale),
                         QStringLiteral("--scale"), QString::fromLatin1(scale)};
        if (!o.textScale.isEmpty())
            args << QStringLiteral("--text-scale") << QString::fromLatin1(o.textScale);
        if (o.dark) args << QStringLiteral("--dark");
        // execute waits for the child, so the runs follow one another. A child that cannot start
        // or crashes gives a negative value and counts as a failure too.
        if (QProcess::execute(QString::fromLocal8Bit(self), args) != 0) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// A dark theme's palette for Fusion.
QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                     QPalette::ToolTipText, QPalette::BrightText})
        p.setColor(role, text);
    // setColor without a group writes the colour for all groups, so the greys for disabled text
    // must come after the loop above.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x6a, 0xb0, 0xf0));
    return p;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: render_layouts <outdir> [--text-scale F] "
                             "[--scale F | --every-scale] [--dark]\n");
        return 2;
    }
    // Leaves before a QApplication exists: this process only starts the others.
    if (options->everyScale) return renderEveryScale(argv[0], *options);
    // Both variables are read when QApplication is constructed, so they must be set before it. A
    // platform chosen by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!options->scale.isEmpty()) qputenv("QT_SCALE_FACTOR", options->scale);
    QApplication app(argc, argv);
    vox::qt::prepareApplication(app);
    // The text F times as large, as a desktop set to larger text.
    if (!options->textScale.isEmpty()) {
        // Only the point size changes: 1.5 gives one and a half times designPointSize. It is set
        // before any layout is loaded, so widgets are measured with the larger text.
        QFont font = QApplication::font();
        font.setPointSizeF(vox::qt::designPointSize * options->textScale.toDouble());
        QApplication::setFont(font);
    }
    if (options->dark) QApplication::setPalette(darkPalette());
    const QDir out(options->outDir);
    // mkpath creates missing parents as well and succeeds if the directory is already there.
    if (!QDir().mkpath(out.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(options->outDir));
        return 1;
    }
    vox::qt::QtUi ui("voxlern");
    // Only a message: the run goes on, and this alone does not change the exit code.
    if (!ui.loadControlLibrary("balken")) std::fprintf(stderr, "bar library not found\n");
    // Adding the counts runs all three even when one has failures.
    const int failures = renderDialogs(ui, out) + renderMenus(out) + renderWindows(ui, out);
    // The count itself is not returned, as systems that keep only eight bits of an exit code would
    // turn 256 failures into 0.
    return failures == 0 ? 0 : 1;
}
