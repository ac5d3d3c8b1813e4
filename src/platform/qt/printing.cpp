// Printing goes through the print module (print/print_module.cpp), loaded with the
// first print; what the backend keeps is the input a running command holds back.
#include "main_window.h"
#include "module_loader.h"
#include "placement.h"
#include "print_support.h"
#include "qt_ui.h"

#include <QApplication>

namespace vox::qt {

using vox::ui::PrinterChoice;

namespace {

// Drops the user's input to one window (the main window, while a command runs).
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget* window) : window_(window) {
        if (window_) qApp->installEventFilter(this);
    }
    ~InputBlocker() override {
        if (window_) qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close:
            return windowOf(receiver) == window_;
        default:
            return false;
        }
    }

private:
    static QWidget* windowOf(QObject* o) {
        for (; o; o = o->parent())
            if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
        return nullptr;
    }

    QWidget* window_;
};

} // namespace

PrinterChoice QtUi::choosePrinter(const vox::ui::PrintDialogOptions& options) {
    PrintSupport* support = printSupport();
    // Without the module the print fails as with a printer that does not work.
    if (!support) return {PrinterChoice::Status::Failed, nullptr};
    return support->choosePrinter(options, activeOwner(), placeOverOwner);
}

std::unique_ptr<vox::ui::Printer> QtUi::defaultPrinter() {
    PrintSupport* support = printSupport();
    return support ? support->defaultPrinter() : nullptr;
}

PrintSupport* QtUi::printSupport() {
    if (!printTried_) {
        printTried_ = true;
        auto create = reinterpret_cast<PrintCreateFn>(
            loadModuleEntry(modulePlaces(QStringLiteral("vox_print")), printCreateSymbol));
        if (create) print_.reset(create(printInterfaceVersion));
    }
    return print_.get();
}

void QtUi::processPendingInput() {
    InputBlocker blocker(mainWindow_ ? mainWindow_->frameWidget() : nullptr);
    QCoreApplication::processEvents();
}

} // namespace vox::qt
