/*
 * Connects a Qt top-level window to a toolkit-neutral window procedure. Construction builds the
 * frame, a canvas for painting, and optionally controls, a menu bar and accelerators from catalog
 * texts. Afterwards run() shows the window, calls the procedure's created() and spins a local
 * event loop until destroy() ends it. Qt events come back as calls on the procedure; those for
 * commands, notifications, input, the clipboard and closing first test destroyed_, since queued
 * events can still arrive after destroy(). QtUi keeps a pointer to the running window and
 * remembers a close request that comes before there is one.
 */
#include "main_window.h"

#include "layout_loader.h"
#include "pictures.h"
#include "placement.h"
#include "qt_painter.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace vox::qt {

using vox::ui::Notify;

namespace {

// The window's central widget. It paints its background before handing the painter on, so a
// procedure that draws only part leaves the rest in the palette's window colour. An unset callback
// is skipped, which is how a window with controls gets no raw input from here.
class Canvas final : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> onPaint;
    std::function<void(vox::ui::Input)> onInput;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (onPaint) onPaint(painter);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Modifier keys alone are no key press of the user's.
        if (onInput && e->key() != Qt::Key_Shift && e->key() != Qt::Key_Control &&
            e->key() != Qt::Key_Alt && e->key() != Qt::Key_Meta)
            onInput(vox::ui::Input::KeyDown);
        // The base handler ignores the key, so it still travels on to the parent after the
        // callback has heard of it.
        QWidget::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onInput && e->button() == Qt::LeftButton) onInput(vox::ui::Input::LeftButtonDown);
        QWidget::mousePressEvent(e);
    }
};

// Installed on the application rather than on one widget, so it sees a key press whichever widget
// receives it; the receiver goes along for the callback to judge.
class KeyFilter final : public QObject {
public:
    explicit KeyFilter(std::function<bool(QObject*, const QKeyEvent&)> offer)
        : offer_(std::move(offer)) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) offer_(receiver, static_cast<const QKeyEvent&>(*e));
        return false;
    }

private:
    std::function<bool(QObject*, const QKeyEvent&)> offer_;
};

// Translates a key name from the accelerator table, giving 0 for an unknown one. The length tells
// the letter "F" from function keys: "F5" becomes Key_F1 + 5 - 1, which is Key_F5.
int qtKey(const std::string& name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Qt::Key_A + (name[0] - 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Qt::Key_0 + (name[0] - '0');
    if (name.size() >= 2 && name[0] == 'F') return Qt::Key_F1 + std::stoi(name.substr(1)) - 1;
    static const std::map<std::string, int> named = {
        {"Del", Qt::Key_Delete},   {"Ins", Qt::Key_Insert}, {"Backspace", Qt::Key_Backspace},
        {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}, {"Tab", Qt::Key_Tab},
        {"Space", Qt::Key_Space}};
    const auto it = named.find(name);
    return it == named.end() ? 0 : it->second;
}

// An entry with a character compares the typed text, leaving Shift free because the layout may
// need it to produce that character. An entry with a key name needs the exact modifiers: Ctrl+S
// does not match Ctrl+Shift+S.
bool matches(const vox::ui::Accelerator& a, const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (!a.character.empty())
        return !(mods & (Qt::ControlModifier | Qt::AltModifier)) &&
               e.text() == QString::fromStdString(a.character);
    int key = e.key();
    // Qt tells the keypad's Enter from the main one, but the table's "Enter" maps to Key_Return
    // alone.
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    return key == qtKey(a.key) && bool(mods & Qt::ControlModifier) == a.ctrl &&
           bool(mods & Qt::AltModifier) == a.alt && bool(mods & Qt::ShiftModifier) == a.shift;
}

vox::ui::Rect fromQRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

// The event is refused so that Qt does not hide the window by itself; whether it goes is up to the
// procedure, which is asked through onClose.
void MainFrame::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (onClose) onClose();
}

// The paint callback keeps references to the picture store and the catalog, so both must outlive
// the window. It also reads canvas_, which is assigned only after the callback is made; that works
// because painting waits for the window to be shown.
QtMainWindow::QtMainWindow(const Services& services, const vox::ui::MainWindowSpec& windowSpec,
                           vox::ui::WindowProcedure& procedure)
    : windowSpec_(windowSpec), procedure_(procedure), frame_(std::make_unique<MainFrame>()) {
    frame_->setObjectName(QString::fromStdString(windowSpec.windowClass));
    frame_->setWindowTitle(fromWin(windowSpec.title));
    if (!windowSpec.activate) frame_->setAttribute(Qt::WA_ShowWithoutActivating);
    frame_->resize(960, 680);
    auto* canvas = new Canvas(frame_.get());
    const PictureStore& pictures = services.pictures;
    const vox::resources::Catalog& catalog = services.catalog;
    canvas->onPaint = [this, &pictures, &catalog](QPainter& painter) {
        // Drawing the icon's sizes waits until the window has been seen.
        if (!iconSet_ && !windowSpec_.icon.empty()) {
            // Set before the timer fires, so further paints in the meantime do not queue the icon
            // again.
            iconSet_ = true;
            QTimer::singleShot(0, frame_.get(), [this, &catalog] {
                if (!destroyed_)
                    frame_->setWindowIcon(resourceIcon(catalog, fromWin(windowSpec_.icon)));
            });
        }
        if (fitWhenPainted_) {
            fitWhenPainted_ = false;
            // Put off to the event loop, because moving or resizing the window does not belong
            // inside its paint event.
            QTimer::singleShot(0, frame_.get(), [this] {
                if (!destroyed_) keepOnScreen(*frame_);
            });
        }
        QtPainter adapter(painter, canvas_->rect(), pictures, canvas_->palette());
        procedure_.paint(*this, adapter);
    };
    canvas_ = canvas;
    frame_->setCentralWidget(canvas);
    frame_->onClose = [this] { requestClose(); };
    if (windowSpec.layout.empty()) {
        // A window without controls takes the keys and clicks itself.
        canvas->setFocusPolicy(Qt::StrongFocus);
        canvas->onInput = [this](vox::ui::Input input) {
            if (!destroyed_) procedure_.input(*this, input);
        };
    } else {
        buildLayout(services);
    }
    buildMenu(services.catalog);
    loadAccelerators(services.catalog);
    // With the frame as context, the connection to the application-wide clipboard ends when the
    // frame goes.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, frame_.get(), [this] {
        if (!destroyed_) procedure_.clipboardChanged(*this);
    });
}

// Cuts the ways back into this object before its members go: control notifications, the
// application-wide key filter and the frame's close callback. With canvas_ null, a late repaint()
// does nothing.
QtMainWindow::~QtMainWindow() {
    controls_.detach();
    if (keyFilter_) qApp->removeEventFilter(keyFilter_.get());
    canvas_ = nullptr;
    frame_->onClose = nullptr;
}

// A layout that cannot be loaded is logged and leaves the window open without controls. Clicks
// from the controls become commands; other notifications go to notify() with their kind.
void QtMainWindow::buildLayout(const Services& services) {
    const std::string path = "windows/" + windowSpec_.layout + ".ui";
    LoadedWidget loaded =
        loadWindowLayout(services.catalog, path, services.progMeter, services.layoutReader);
    if (!loaded.root) {
        qWarning("window layout %s: %s", path.c_str(), qUtf8Printable(loaded.error));
        return;
    }
    // Ownership passes from the smart pointer to Qt: adding the root to the canvas's box layout
    // makes it a child of the canvas.
    QWidget* root = loaded.root.release();
    // The controls lie over the painted background.
    root->setAutoFillBackground(false);
    auto* box = new QVBoxLayout(canvas_);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(root);
    controls_.setSelectAllOnFocus(false);
    controls_.attach(*root, [this](ui::ControlId id, Notify n) {
        if (destroyed_) return;
        if (n == Notify::Clicked)
            procedure_.command(*this, id);
        else
            procedure_.notify(*this, id, n);
    });
}

void QtMainWindow::buildMenu(const vox::resources::Catalog& catalog) {
    if (windowSpec_.menu.empty()) return;
    const std::string path = "menus/" + windowSpec_.menu + ".menu";
    const auto source = catalog.find(path);
    const vox::ui::MenuParse parsed = vox::ui::parseMenu(source.value_or(""));
    if (!source || !parsed.ok()) {
        qWarning("menu %s: %s", path.c_str(), source ? parsed.error.c_str() : "missing");
        return;
    }
    QMenuBar& bar = *frame_->menuBar();
    actions_ = buildMenuBar(bar, parsed.menu, [this](ui::ControlId id) {
        if (!destroyed_) procedure_.command(*this, id);
    });
    // Counts titles without separators, so for File, a separator and Help, opening Help reports 1.
    // A title without a popup still takes a number.
    int index = 0;
    for (QAction* title : bar.actions()) {
        if (QMenu* popup = title->menu()) {
            QObject::connect(popup, &QMenu::aboutToShow, popup, [this, index] {
                if (!destroyed_) procedure_.menuOpening(*this, index);
            });
        }
        if (!title->isSeparator()) ++index;
    }
}

// The filter is installed only once a table has parsed, so a window with none, or with a faulty
// one, leaves the application's key handling alone.
void QtMainWindow::loadAccelerators(const vox::resources::Catalog& catalog) {
    if (windowSpec_.accelerators.empty()) return;
    const std::string path = "accelerators/" + windowSpec_.accelerators + ".acc";
    const auto source = catalog.find(path);
    vox::ui::AcceleratorParse parsed = vox::ui::parseAccelerators(source.value_or(""));
    if (!source || !parsed.ok()) {
        qWarning("accelerators %s: %s", path.c_str(), source ? parsed.error.c_str() : "missing");
        return;
    }
    accelerators_ = std::move(parsed.table);
    keyFilter_ = std::make_unique<KeyFilter>(
        [this](QObject* receiver, const QKeyEvent& key) { return offerKey(receiver, key); });
    qApp->installEventFilter(keyFilter_.get());
}

// The first matching entry decides, so the table's order matters when two entries match the same
// key. True means a command was queued.
bool QtMainWindow::offerKey(QObject* receiver, const QKeyEvent& key) {
    // A key press travels up from the focused widget; offer it once, from there.
    QWidget* focus = QApplication::focusWidget();
    if (destroyed_ || QApplication::activeModalWidget() ||
        receiver != (focus ? focus : frame_.get()))
        return false;
    if (!focus || focus->window() != frame_.get()) return false;
    for (const vox::ui::Accelerator& a : accelerators_) {
        if (!matches(a, key)) continue;
        if (a.id == ui::noControl) return false; // the control's own key
        const ui::ControlId id = a.id;
        // Queued so that the command, which may open a dialog or end the window, runs after the
        // key event is finished. The id is copied, and destroyed_ is tested again when the timer
        // fires.
        QTimer::singleShot(0, frame_.get(), [this, id] {
            if (!destroyed_) procedure_.command(*this, id);
        });
        return true;
    }
    return false;
}

// Blocks until destroy() is called. loop_ points at a local object and is therefore cleared before
// returning.
int QtMainWindow::run() {
    QEventLoop loop;
    loop_ = &loop;
    if (const std::optional<vox::ui::Rect>& r = windowSpec_.placement) {
        if (windowSpec_.clientSize) {
            // Controls grown with a larger text need the room.
            const QSize controls = canvas_ ? canvas_->sizeHint() : QSize();
            // The larger of the wanted size and the layout's hint wins: a width of 300 with
            // controls needing 340 gives 340. The 1 covers an invalid hint, whose sides are -1.
            frame_->resize(std::max({1, r->width, controls.width()}),
                           std::max({1, r->height, controls.height()}));
            frame_->move(r->x, r->y);
        } else {
            setFrame(*r);
        }
        frame_->show();
        if (windowSpec_.keepOnScreen) {
            keepOnScreen(*frame_);
            fitWhenPainted_ = true;
        }
    } else if (windowSpec_.maximised) {
        // Without a window manager "maximised" means nothing; fill the screen anyway.
        if (QScreen* screen = frame_->screen()) frame_->setGeometry(screen->availableGeometry());
        frame_->showMaximized();
    } else {
        frame_->show();
    }
    // After showing, so what the procedure opens at start appears over the window.
    procedure_.created(*this);
    // created() may already have called destroy(). An exit() given before exec() is forgotten, so
    // starting the loop then would leave it running with no window.
    if (!destroyed_) loop.exec();
    loop_ = nullptr;
    return 0;
}

void QtMainWindow::requestClose() {
    if (!destroyed_) procedure_.closeRequested(*this);
}

// Null for an id the menu does not have; the setters below then do nothing, and isMenuEnabled()
// answers false.
QAction* QtMainWindow::action(ui::ControlId id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void QtMainWindow::setTitle(std::string_view title) {
    frame_->setWindowTitle(fromWin(title));
}

void QtMainWindow::describePainting(std::string_view text) {
    if (canvas_) canvas_->setAccessibleName(fromWin(text));
}

void QtMainWindow::setMenuChecked(ui::ControlId id, bool on) {
    if (QAction* a = action(id)) {
        // Qt ignores setChecked() on an action that is not checkable, so this has to come first.
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void QtMainWindow::setMenuEnabled(ui::ControlId id, bool on) {
    if (QAction* a = action(id)) a->setEnabled(on);
}

bool QtMainWindow::isMenuEnabled(ui::ControlId id) const {
    const QAction* a = action(id);
    return a && a->isEnabled();
}

void QtMainWindow::repaint() {
    // Only schedules a paint; several calls before the next one merge.
    if (canvas_) canvas_->update();
}

vox::ui::Rect QtMainWindow::frame() const {
    return fromQRect(frame_->frameGeometry());
}

// Takes the outer rectangle, as frame() returns it. Qt's move() places the outer corner but
// resize() sets the client area, so only the size is corrected: with an outer size of 816 by 639
// around 800 by 600, asking for 500 by 400 resizes to 484 by 361.
void QtMainWindow::setFrame(const vox::ui::Rect& r) {
    if (frame_->isMaximized()) frame_->showNormal();
    // The decoration is known once the window is shown; the client area is what
    // is left of the frame.
    const QRect outer = frame_->frameGeometry(), inner = frame_->geometry();
    const int extraWidth = outer.width() - inner.width();
    const int extraHeight = outer.height() - inner.height();
    frame_->move(r.x, r.y);
    frame_->resize(std::max(1, r.width - extraWidth), std::max(1, r.height - extraHeight));
}

// In global screen coordinates; an unknown id gives an empty rectangle.
vox::ui::Rect QtMainWindow::controlRect(ui::ControlId id) const {
    const QWidget* w = controls_.control(id);
    if (!w) return {};
    return fromQRect(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

// Ends the window's work without deleting the object, which stays valid while run() unwinds.
// Repeated calls do nothing. The flag is set before the dialogs are closed, so callbacks they set
// off no longer reach the procedure.
void QtMainWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Dialogs still open over the window end as if cancelled, so their callers
    // unwind back to the main loop.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->isModal())
            dialog->done(vox::ui::number(vox::ui::cancelButton));
    }
    frame_->hide();
    if (loop_) loop_->exit(0);
}

int QtUi::runMainWindow(const vox::ui::MainWindowSpec& windowSpec,
                        vox::ui::WindowProcedure& procedure) {
    QtMainWindow window({catalog_, pictures_, progMeterFactory_, layoutReader_}, windowSpec,
                        procedure);
    // Points at a local window, so it is valid only during run() and is cleared before the window
    // is destroyed.
    mainWindow_ = &window;
    if (closePending_) {
        closePending_ = false;
        // Delivered by an event loop rather than called here, because the window has not been
        // shown and created() has not been called yet.
        QTimer::singleShot(0, window.frameWidget(), [&window] { window.requestClose(); });
    }
    const int code = window.run();
    mainWindow_ = nullptr;
    return code;
}

// Requests that come before the window exists collapse into one flag, which runMainWindow() turns
// into a single close request.
void QtUi::onCloseRequest() {
    if (mainWindow_)
        mainWindow_->requestClose();
    else
        closePending_ = true;
}

} // namespace vox::qt
