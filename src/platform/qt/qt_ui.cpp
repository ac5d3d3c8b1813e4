#include "qt_ui.h"

#include "announcer.h"
#include "audio_library.h"
#include "help_window.h"
#include "instances.h"
#include "main_window.h"
#include "print_support.h"
#include "qt_text.h"
#include "sound.h"
#include "special_keys.h"
#include "speech.h"
#include "text_scaled_style.h"

#include <QApplication>
#include <QClipboard>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace vox::qt {

bool installGermanTranslations(QApplication& app) {
    // Owned by the application, so it lives as long as the texts are needed.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void prepareApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installGermanTranslations(app);
    QCoreApplication::setApplicationName(QStringLiteral("Vokari"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new TextScaledStyle(style));
    // The programs end through their main window, not when the last window closes.
    app.setQuitOnLastWindowClosed(false);
}

QtUi::QtUi(std::string program) : catalog_(std::move(program)) {}

QtUi::~QtUi() = default;

void QtUi::announce(std::string_view text) {
    if (!announcer_) announcer_ = std::make_unique<Announcer>();
    announcer_->announce(fromWin(text));
}

void QtUi::beep() {
    QApplication::beep();
}

void QtUi::setBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QWidget* QtUi::activeOwner() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    if (active && !(help_ && help_->isWindow(active))) return active;
    if (mainWindow_) return mainWindow_->frameWidget();
    return nullptr;
}

bool QtUi::clipboardHasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

vox::ui::Rect QtUi::screen() const {
    // The screen that holds the program's window; before there is one, the primary one.
    const QScreen* screen =
        mainWindow_ ? mainWindow_->frameWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 640, 480};
    const QRect r = screen->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

vox::ui::FrameMetrics QtUi::frameMetrics() const {
    // What the style draws; a window manager's own decoration may differ a little.
    const QStyle* style = QApplication::style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * frame, 2 * frame, style->pixelMetric(QStyle::PM_TitleBarHeight)};
}

} // namespace vox::qt
