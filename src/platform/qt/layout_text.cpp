#include "layout_text.h"

#include "cp1252_input.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QUiLoader>

namespace vox::qt {
namespace {

// A loader made with the library paths set aside for the moment: it would load every
// Qt Designer plugin installed beneath them, and our layouts need none.
class LibraryPathsAside {
protected:
    LibraryPathsAside() : saved_(QCoreApplication::libraryPaths()) {
        QCoreApplication::setLibraryPaths({});
    }
    void restore() { QCoreApplication::setLibraryPaths(saved_); }

private:
    QStringList saved_;
};

// Makes the same classes as the compiled layouts do.
class LayoutLoader final : private LibraryPathsAside, public QUiLoader {
public:
    LayoutLoader() { restore(); }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        const bool root = first_;
        first_ = false;
        QWidget* w = nullptr;
        if (className == QLatin1String("ProgMeter"))
            w = new ProgMeterSlot(parent);
        else if (root && className == QLatin1String("QDialog"))
            w = new LayoutDialog(parent);
        else if (className == QLatin1String("QPlainTextEdit"))
            w = new Cp1252PlainTextEdit(parent);
        else
            return QUiLoader::createWidget(className, parent, name);
        w->setObjectName(name);
        return w;
    }

private:
    bool first_ = true;
};

} // namespace

QWidget* readLayoutText(const QByteArray& ui, QWidget* owner, QString& error) {
    QByteArray bytes = ui;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read layout");
        return nullptr;
    }
    LayoutLoader loader;
    QWidget* root = loader.load(&buffer, owner);
    if (!root) error = loader.errorString();
    return root;
}

LoadedLayout loadLayoutText(const vox::resources::Catalog& catalog, const QByteArray& ui,
                            ProgMeterFactory progMeter, QWidget* owner) {
    QString error;
    QWidget* root = readLayoutText(ui, owner, error);
    if (!root) return {nullptr, error};
    return finishLayout(catalog, root, progMeter, owner);
}

} // namespace vox::qt
