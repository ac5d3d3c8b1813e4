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

namespace {

// Position in a text with CR LF line ends to the position in the widget's text.
int plainPosition(const QString& plain, int winPosition) {
    int win = 0;
    for (int i = 0; i < plain.size(); ++i) {
        if (win >= winPosition) return i;
        win += plain.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return static_cast<int>(plain.size());
}

void selectAllText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->selectAll();
}

} // namespace

QtDialog::QtDialog(const vox::resources::Catalog& catalog, std::string layoutName,
                   LayoutDialog& widget, vox::ui::DialogProcedure& procedure, HelpOpener helpOpener)
    : layoutName_(std::move(layoutName)), widget_(widget), procedure_(procedure),
      openHelp_(std::move(helpOpener)), listOrder_(listCollator()) {
    helpKeyword_ = widget_.property("helpKeyword").toString();
    widget_.onEscape = [this] { escape(); };
    widget_.onHelpKey = [this] { openHelp(); };
    connectControls();
    buildMenu(catalog);
}

QtDialog::~QtDialog() {
    for (const auto& c : connections_)
        QObject::disconnect(c);
    widget_.onEscape = nullptr;
    widget_.onHelpKey = nullptr;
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
    menuActions_ =
        buildMenuBar(*bar, parsed.menu, [this](int id) { dispatch(id, Notify::Clicked); });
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

void QtDialog::setMenuChecked(int id, bool on) {
    auto it = menuActions_.find(id);
    if (it == menuActions_.end()) return;
    it->second->setCheckable(true);
    it->second->setChecked(on);
}

void QtDialog::connectControls() {
    for (QWidget* w : widget_.findChildren<QWidget*>()) {
        const int id = controlId(w->objectName());
        if (id == 0 || controls_.count(id)) continue;
        controls_[id] = w;
        connectControl(id, w);
    }
    // Focus moving from an edit to another control of this dialog; a focus that
    // leaves with the window (a message box opens) is no loss.
    connections_.push_back(QObject::connect(
        qApp, &QApplication::focusChanged, &widget_, [this](QWidget* old, QWidget* now) {
            if (!old || !now || now->window() != &widget_) return;
            const int id = controlId(old->objectName());
            if (id == 0 || control(id) != old) return;
            if (qobject_cast<QLineEdit*>(old) || qobject_cast<QPlainTextEdit*>(old))
                dispatch(id, Notify::FocusLost);
        }));
}

void QtDialog::connectControl(int id, QWidget* w) {
    auto notify = [this, id](Notify n) { return [this, id, n] { dispatch(id, n); }; };
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        connections_.push_back(
            QObject::connect(button, &QAbstractButton::clicked, notify(Notify::Clicked)));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        connections_.push_back(
            QObject::connect(list, &QListWidget::itemDoubleClicked, notify(Notify::DoubleClicked)));
        // A mouse click moves the current row before the selection; only the selection
        // signal comes when the procedure can read the clicked entry.
        connections_.push_back(QObject::connect(list, &QListWidget::itemSelectionChanged,
                                                notify(Notify::SelectionChanged)));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connections_.push_back(
            QObject::connect(edit, &QLineEdit::textEdited, notify(Notify::EditChanged)));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        connections_.push_back(
            QObject::connect(plain, &QPlainTextEdit::textChanged, notify(Notify::EditChanged)));
    }
}

void QtDialog::dispatch(int id, Notify notify) {
    if (ended_ || quiet_ > 0) return;
    const bool handled = procedure_.command(*this, id, notify);
    if (handled || ended_ || notify != Notify::Clicked) return;
    if (id == vox::ui::IdOk || id == vox::ui::IdCancel)
        end(id);
    else if (id == vox::ui::IdHelp)
        openHelp();
}

void QtDialog::escape() {
    // Esc and the close button mean Cancel only where the dialog has one.
    const QWidget* cancel = control(vox::ui::IdCancel);
    if (cancel && cancel->isEnabled()) dispatch(vox::ui::IdCancel, Notify::Clicked);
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

int QtDialog::run() {
    if (!prepare()) return result_;
    // Modal to its owner only, so the help window stays usable.
    widget_.setWindowModality(Qt::WindowModal);
    widget_.exec();
    // Give the keyboard back to the owner, also where no window manager does it.
    if (QWidget* owner = widget_.parentWidget()) owner->window()->activateWindow();
    return ended_ ? result_ : vox::ui::IdCancel;
}

// The first field of the tab order, whatever its kind; a dialog of buttons only keeps
// its default button.
void QtDialog::focusFirstInput() {
    QWidget* w = firstField(widget_);
    if (!w || qobject_cast<QPushButton*>(w)) return;
    w->setFocus(Qt::TabFocusReason);
    selectAllText(w);
}

QWidget* QtDialog::control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

bool QtDialog::hasControl(int id) const {
    return control(id) != nullptr;
}

std::string QtDialog::text(int id) const {
    QWidget* w = control(id);
    if (!w) return {};
    if (isProgMeter(w)) return toWin(w->property("text").toString());
    if (auto* label = qobject_cast<QLabel*>(w)) return toWin(label->text());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return toWin(edit->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return toWinLines(plain->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(w)) return toWinLines(rich->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return toWin(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) return toWin(group->title());
    if (auto* combo = qobject_cast<QComboBox*>(w)) return toWin(combo->currentText());
    return {};
}

void QtDialog::setText(int id, std::string_view text) {
    QWidget* w = control(id);
    if (!w) return;
    Quiet quiet(*this);
    const QString s = fromWin(text);
    if (isProgMeter(w)) {
        // Through the control's own setter, which repaints at once.
        if (isPlaceholder(w) || !QMetaObject::invokeMethod(w, "setText", Q_ARG(QString, s)))
            w->setProperty("text", s);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(s);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(s);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(fromWinLines(text));
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        rich->setPlainText(fromWinLines(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(s);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(s);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable()) combo->setEditText(s);
    }
}

void QtDialog::setCaption(std::string_view caption) {
    widget_.setWindowTitle(fromWin(caption));
}

bool QtDialog::isChecked(int id) const {
    const auto* button = control<QAbstractButton>(id);
    return button && button->isChecked();
}

void QtDialog::setChecked(int id, bool on) {
    auto* button = control<QAbstractButton>(id);
    if (!button || !button->isCheckable()) return;
    Quiet quiet(*this);
    // An exclusive radio button cannot be unchecked directly: the group would
    // keep one checked, and the program means to clear it.
    const bool exclusive = button->autoExclusive();
    if (!on && exclusive) button->setAutoExclusive(false);
    button->setChecked(on);
    if (!on && exclusive) button->setAutoExclusive(true);
}

void QtDialog::setEnabled(int id, bool on) {
    if (QWidget* w = control(id)) w->setEnabled(on);
}

void QtDialog::setVisible(int id, bool on) {
    QWidget* w = control(id);
    if (w && !isPlaceholder(w)) w->setVisible(on);
}

void QtDialog::setFocus(int id) {
    QWidget* w = control(id);
    if (!w) return;
    if (inInit_) initFocus_ = true;
    Quiet quiet(*this);
    w->setFocus(Qt::OtherFocusReason);
    selectAllText(w);
}

int QtDialog::focusedControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &widget_) focus = widget_.focusWidget();
    for (QWidget* w = focus; w && w != &widget_; w = w->parentWidget()) {
        const int id = controlId(w->objectName());
        if (id != 0 && control(id) == w) return id;
    }
    return 0;
}

void QtDialog::selectText(int id, int from, int to) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const int length = static_cast<int>(edit->text().size());
        const int start = std::clamp(from, 0, length);
        const int stop = to < 0 ? length : std::clamp(to, start, length);
        edit->setSelection(start, stop - start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        const QString content = plain->toPlainText();
        const int start = plainPosition(content, std::max(from, 0));
        const int stop =
            to < 0 ? static_cast<int>(content.size()) : std::max(start, plainPosition(content, to));
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(stop, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
}

void QtDialog::setHelpKeyword(std::string_view keyword) {
    helpKeyword_ = fromWin(keyword);
}

void QtDialog::end(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    if (!inInit_) widget_.done(result);
}

} // namespace vox::qt
