#include "qt_dialog.h"

#include "main_window.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

namespace vox::qt {

using vox::ui::Notify;

QtDialog::QtDialog(const vox::resources::Catalog& catalog, std::string layoutName,
                   LayoutDialog& widget, vox::ui::DialogProcedure& procedure, HelpOpener helpOpener)
    : layoutName_(std::move(layoutName)), widget_(widget), procedure_(procedure),
      openHelp_(std::move(helpOpener)) {
    helpKeyword_ = widget_.property("helpKeyword").toString();
    widget_.onEscape = [this] { escape(); };
    widget_.onHelpKey = [this] { openHelp(); };
    widget_.onShown = [this] {
        if (!ended_) procedure_.shown(*this);
    };
    controls_.attach(widget_, [this](ui::ControlId id, Notify n) { dispatch(id, n); });
    buildMenu(catalog);
}

QtDialog::~QtDialog() {
    controls_.detach();
    widget_.onEscape = nullptr;
    widget_.onHelpKey = nullptr;
    widget_.onShown = nullptr;
}

namespace {

// The Alt letter of a text with "&" mnemonics, or 0.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

// The title with its Alt letter moved to the first letter no control and no earlier title
// uses; without one it has none.
QString freeMnemonic(const QString& title, QSet<QChar>& taken) {
    QString plain = title;
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    QChar wanted = mnemonicOf(title);
    if (!wanted.isNull() && !taken.contains(wanted)) {
        taken.insert(wanted);
        return title;
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar c = plain[i].toLower();
        if (!c.isLetterOrNumber() || taken.contains(c)) continue;
        taken.insert(c);
        plain.insert(i, QLatin1Char('&'));
        break;
    }
    return plain.replace(QStringLiteral("\x01"), QStringLiteral("&&"));
}

} // namespace

// A layout may name a menu resource: its items arrive as commands like buttons. A
// menu title whose Alt letter a control of the dialog already uses takes another of its
// letters, so the control's key keeps working and the menu can still be reached.
void QtDialog::buildMenu(const vox::resources::Catalog& catalog) {
    const QString name = widget_.property("menu").toString();
    if (name.isEmpty()) return;
    const auto source = catalog.find("menus/" + name.toStdString() + ".menu");
    vox::ui::MenuParse parsed = source ? vox::ui::parseMenu(*source) : vox::ui::MenuParse{};
    if (!source || !parsed.ok()) {
        qWarning("dialog menu %s: %s", qUtf8Printable(name),
                 source ? parsed.error.c_str() : "missing");
        return;
    }
    QSet<QChar> taken;
    for (QWidget* w : widget_.findChildren<QWidget*>()) {
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            text = l->buddy() ? l->text() : QString();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        if (QChar c = mnemonicOf(text); !c.isNull()) taken.insert(c);
    }
    for (vox::ui::MenuItem& item : parsed.menu.items)
        item.text = freeMnemonic(QString::fromStdString(item.text), taken).toStdString();
    auto* bar = new QMenuBar(&widget_);
    menuActions_ = buildMenuBar(*bar, parsed.menu,
                                [this](ui::ControlId id) { dispatch(id, Notify::Clicked); });
    if (widget_.layout()) widget_.layout()->setMenuBar(bar);
    // Esc closing a menu opened with its Alt letter goes back to the dialog's field at once;
    // Qt would keep the keyboard on the menu bar, which shows no mark of it.
    for (QAction* action : bar->actions()) {
        QMenu* menu = action->menu();
        if (!menu) continue;
        QObject::connect(menu, &QMenu::aboutToHide, bar, [bar] {
            QTimer::singleShot(0, bar, [bar] {
                if (QApplication::activePopupWidget() || !bar->hasFocus()) return;
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(bar, &escape);
            });
        });
    }
}

void QtDialog::setMenuChecked(ui::ControlId id, bool on) {
    auto it = menuActions_.find(id);
    if (it == menuActions_.end()) return;
    it->second->setCheckable(true);
    it->second->setChecked(on);
}

void QtDialog::setMenuEnabled(ui::ControlId id, bool on) {
    auto it = menuActions_.find(id);
    if (it != menuActions_.end()) it->second->setEnabled(on);
}

vox::ui::Rect QtDialog::frame() const {
    // Before it is shown the dialog takes the size its layout asks for, as showing it would.
    if (!widget_.isVisible()) widget_.adjustSize();
    const QRect r = widget_.frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void QtDialog::moveTo(int x, int y) {
    // A dialog that was moved is not centred over its owner when it appears.
    widget_.move(x, y);
}

void QtDialog::dispatch(ui::ControlId id, Notify notify) {
    if (ended_) return;
    stop_ = false;
    looked_.invalidate();
    const bool handled = procedure_.command(*this, id, notify);
    if (handled || ended_ || notify != Notify::Clicked) return;
    if (id == vox::ui::okButton || id == vox::ui::cancelButton)
        end(id);
    else if (id == vox::ui::helpButton)
        openHelp();
}

namespace {

// While a command runs and events are let through: the user's input is dropped, except
// what asks the dialog to stop the command.
class StopWatch final : public QObject {
public:
    StopWatch(QWidget& dialog, QWidget* cancel, bool& stop)
        : dialog_(dialog), cancel_(cancel), stop_(stop) {
        qApp->installEventFilter(this);
    }
    ~StopWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && inDialog(receiver))
                stop_ = true;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut: // the cancel button's Alt letter
            if (isCancel(receiver)) stop_ = true;
            return true;
        case QEvent::Close:
            if (receiver == &dialog_) stop_ = true;
            e->ignore();
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

private:
    bool inDialog(QObject* o) const {
        for (; o; o = o->parent())
            if (o == &dialog_) return true;
        return false;
    }
    bool isCancel(QObject* o) const { return cancel_ && o == cancel_ && cancel_->isEnabled(); }

    QWidget& dialog_;
    QWidget* cancel_;
    bool& stop_;
};

// How often a long command lets the windows repaint: often enough to look alive, rarely
// enough to cost nothing next to the work.
constexpr qint64 lookInterval = 40;

} // namespace

bool QtDialog::stopRequested() {
    if (looked_.isValid() && looked_.elapsed() < lookInterval) return stop_;
    {
        StopWatch watch(widget_, controls_.control(vox::ui::cancelButton), stop_);
        QCoreApplication::processEvents();
    }
    looked_.start();
    return stop_;
}

void QtDialog::escape() {
    // Esc and the close button mean Cancel only where the dialog has one.
    const QWidget* cancel = controls_.control(vox::ui::cancelButton);
    if (cancel && cancel->isEnabled()) dispatch(vox::ui::cancelButton, Notify::Clicked);
}

void QtDialog::openHelp() {
    if (openHelp_) openHelp_(helpKeyword_);
}

bool QtDialog::prepare() {
    inInit_ = true;
    procedure_.init(*this);
    inInit_ = false;
    if (ended_) return false;
    if (!initFocus_) focusFirstInput();
    return true;
}

vox::ui::ControlId QtDialog::run() {
    if (!prepare()) return result_;
    // Modal to its owner only, so the help window stays usable.
    widget_.setWindowModality(Qt::WindowModal);
    widget_.exec();
    // Give the keyboard back to the owner, also where no window manager does it.
    if (QWidget* owner = widget_.parentWidget()) owner->window()->activateWindow();
    return ended_ ? result_ : vox::ui::cancelButton;
}

// The first field of the tab order, whatever its kind; a dialog of buttons only keeps
// its default button.
void QtDialog::focusFirstInput() {
    QWidget* w = firstField(widget_);
    if (!w || qobject_cast<QPushButton*>(w)) return;
    w->setFocus(Qt::TabFocusReason);
    selectAllText(w);
}

void QtDialog::setCaption(std::string_view caption) {
    widget_.setWindowTitle(fromWin(caption));
}

void QtDialog::setFocus(ui::ControlId id) {
    if (inInit_ && controls_.hasControl(id)) initFocus_ = true;
    controls_.setFocus(id);
}

void QtDialog::setHelpKeyword(std::string_view keyword) {
    helpKeyword_ = fromWin(keyword);
}

void QtDialog::end(ui::ControlId result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    if (!inInit_) widget_.done(ui::number(result));
}

} // namespace vox::qt
