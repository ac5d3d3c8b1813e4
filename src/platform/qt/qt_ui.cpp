#include "qt_ui.h"

#include "help_window.h"
#include "instances.h"
#include "main_window.h"
#include "sound.h"
#include "special_keys.h"

#include <QApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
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
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(style);
    // The programs end through their main window, not when the last window closes.
    app.setQuitOnLastWindowClosed(false);
}

QtUi::QtUi(std::string program) : catalog_(std::move(program)) {}

QtUi::~QtUi() = default;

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
    if (mainWindow_) return mainWindow_->frame();
    return nullptr;
}

} // namespace vox::qt
