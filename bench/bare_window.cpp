// The start-up floor: a bare Qt Widgets main window with a menu bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    for (const char* title : {"&Datei", "&Bearbeiten", "&Hilfe"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Ende"));
    window.showMaximized();
    return app.exec();
}
