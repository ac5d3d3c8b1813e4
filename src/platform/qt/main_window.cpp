#include "main_window.h"

#include "pictures.h"
#include "platform/resources.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vox::qt {

using vox::ui::MenuItem;

namespace {

QColor qColor(vox::ui::Color c) {
    return QColor(c.r, c.g, c.b);
}

// The program's drawing on the client area, with Windows-1252 texts.
class QtPainter final : public vox::ui::Painter {
public:
    QtPainter(QPainter& painter, QRect area) : painter_(painter), area_(area) {}

    vox::ui::Rect area() const override {
        return {area_.x(), area_.y(), area_.width(), area_.height()};
    }
    void fillRect(const vox::ui::Rect& r, vox::ui::Color c) override {
        painter_.fillRect(QRect(r.x, r.y, r.width, r.height), qColor(c));
    }
    void drawLine(int x1, int y1, int x2, int y2, vox::ui::Color c) override {
        painter_.setPen(qColor(c));
        painter_.drawLine(x1, y1, x2, y2);
    }
    void drawText(int x, int y, std::string_view text, vox::ui::Color c) override {
        painter_.setPen(qColor(c));
        painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), fromWin(text));
    }

private:
    QPainter& painter_;
    QRect area_;
};

class Canvas final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (onPaint) onPaint(painter);
    }
};

void addItems(QMenu& menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions,
              const std::function<void(int)>& command);

QAction* addCommand(QWidget& owner, const MenuItem& item, std::map<int, QAction*>& actions,
                    const std::function<void(int)>& command) {
    auto* action = new QAction(QString::fromStdString(item.text), &owner);
    owner.addAction(action);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    action->setEnabled(!item.grayed);
    const int id = item.id;
    QObject::connect(action, &QAction::triggered, action, [action, id, command] {
        // The check mark belongs to the program, not to the click.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        command(id);
    });
    actions.emplace(id, action);
    return action;
}

void addItems(QMenu& menu, const std::vector<MenuItem>& items, std::map<int, QAction*>& actions,
              const std::function<void(int)>& command) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Command:
            addCommand(menu, item, actions, command);
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(!item.grayed);
            addItems(*sub, item.items, actions, command);
            break;
        }
        }
    }
}

} // namespace

std::map<int, QAction*> buildMenuBar(QMenuBar& bar, const vox::ui::Menu& menu,
                                     std::function<void(int)> command) {
    std::map<int, QAction*> actions;
    for (const MenuItem& item : menu.items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            bar.addSeparator();
            break;
        case MenuItem::Kind::Command:
            addCommand(bar, item, actions, command);
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = bar.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(!item.grayed);
            addItems(*sub, item.items, actions, command);
            break;
        }
        }
    }
    return actions;
}

void MainFrame::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onClose) onClose();
}

QtMainWindow::QtMainWindow(const vox::resources::Catalog& catalog,
                           const vox::ui::MainWindowSpec& windowSpec,
                           vox::ui::WindowProcedure& procedure)
    : windowSpec_(windowSpec), procedure_(procedure), frame_(std::make_unique<MainFrame>()) {
    frame_->setObjectName(QString::fromStdString(windowSpec.windowClass));
    frame_->setWindowTitle(fromWin(windowSpec.title));
    if (!windowSpec.icon.empty()) frame_->setWindowIcon(resourceIcon(catalog, fromWin(windowSpec.icon)));
    frame_->resize(960, 680);
    auto* canvas = new Canvas(frame_.get());
    canvas->onPaint = [this](QPainter& painter) {
        QtPainter adapter(painter, canvas_->rect());
        procedure_.paint(*this, adapter);
    };
    canvas_ = canvas;
    frame_->setCentralWidget(canvas);
    frame_->onClose = [this] { requestClose(); };

    if (!windowSpec.menu.empty()) {
        const std::string path = "menus/" + windowSpec.menu + ".menu";
        const auto source = catalog.find(path);
        const vox::ui::MenuParse parsed = vox::ui::parseMenu(source.value_or(""));
        if (!source || !parsed.ok())
            qWarning("menu %s: %s", path.c_str(), source ? parsed.error.c_str() : "missing");
        else
            actions_ = buildMenuBar(*frame_->menuBar(), parsed.menu,
                                    [this](int id) { procedure_.command(*this, id); });
    }
}

QtMainWindow::~QtMainWindow() {
    canvas_ = nullptr;
    frame_->onClose = nullptr;
}

int QtMainWindow::run() {
    QEventLoop loop;
    loop_ = &loop;
    if (windowSpec_.maximised) {
        // Without a window manager "maximised" means nothing; fill the screen anyway.
        if (QScreen* screen = frame_->screen()) frame_->setGeometry(screen->availableGeometry());
        frame_->showMaximized();
    } else
        frame_->show();
    // After showing, so what the procedure opens at start appears over the window.
    procedure_.created(*this);
    if (!destroyed_) loop.exec();
    loop_ = nullptr;
    return 0;
}

void QtMainWindow::requestClose() {
    if (!destroyed_) procedure_.closeRequested(*this);
}

QAction* QtMainWindow::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void QtMainWindow::setTitle(std::string_view title) {
    frame_->setWindowTitle(fromWin(title));
}

void QtMainWindow::setMenuChecked(int id, bool on) {
    if (QAction* a = action(id)) {
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void QtMainWindow::setMenuEnabled(int id, bool on) {
    if (QAction* a = action(id)) a->setEnabled(on);
}

void QtMainWindow::repaint() {
    if (canvas_) canvas_->update();
}

void QtMainWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Dialogs still open over the window end as if cancelled, so their callers
    // unwind back to the main loop.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->isModal()) dialog->done(vox::ui::IdCancel);
    }
    frame_->hide();
    if (loop_) loop_->exit(0);
}

int QtUi::runMainWindow(const vox::ui::MainWindowSpec& windowSpec,
                        vox::ui::WindowProcedure& procedure) {
    QtMainWindow window(catalog_, windowSpec, procedure);
    mainWindow_ = &window;
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, window.frame(), [&window] { window.requestClose(); });
    }
    const int code = window.run();
    mainWindow_ = nullptr;
    return code;
}

void QtUi::onCloseRequest() {
    if (mainWindow_)
        mainWindow_->requestClose();
    else
        closePending_ = true;
}

} // namespace vox::qt
