/*
 * Joins the control ids of the program's logic to the Qt widgets of one window. attach fills the
 * id map and connects the signals; what the user does then passes through report to the one
 * dispatch callback. In the other direction a method looks its widget up by id and branches on the
 * Qt class, so an unknown id or an unsuited class has no effect or gives an empty result. Both
 * directions share the quiet counter: while a Quiet object lives, reports are dropped, which keeps
 * the program's own changes from coming back as commands.
 */
#include "qt_controls.h"

#include "accessible_names.h"
#include "cp1252_input.h"
#include "layout_loader.h"
#include "platform/control_id.h"
#include "qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

namespace vox::qt {

using vox::ui::Notify;

namespace {

// Position in a text with CR LF line ends to the position in the widget's text.
int plainPosition(const QString& plain, int winPosition) {
    // A line break advances the program's count by two and the widget's by one. In "ab\ncd"
    // position 4 gives 3, the "c"; position 3, between CR and LF, also gives 3. Positions past the
    // end give the length.
    int win = 0;
    for (int i = 0; i < plain.size(); ++i) {
        if (win >= winPosition) return i;
        win += plain.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return static_cast<int>(plain.size());
}

// The reverse: a position in the widget's text as the program counts it.
int winPosition(const QString& plain, int position) {
    // One is added for each line break before the position: in "ab\ncd" position 3 becomes 4.
    // Out-of-range positions are clamped first.
    const int end = std::clamp(position, 0, static_cast<int>(plain.size()));
    return end + static_cast<int>(plain.left(end).count(QLatin1Char('\n')));
}

// Mouse-button and key releases of a multi-line edit, as the program's toolbar
// state needs them.
class InputReleases final : public QObject {
public:
    // Two filters are needed because keys arrive at the edit itself but mouse events at its
    // viewport. Qt's own context menu is switched off so that a right click is left to the
    // program.
    InputReleases(QPlainTextEdit& edit, std::function<void(Notify)> report)
        : edit_(edit), report_(std::move(report)) {
        edit.installEventFilter(this);
        edit.viewport()->installEventFilter(this);
        edit.setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && watched == edit_.viewport()) {
            const auto button = static_cast<QMouseEvent*>(e)->button();
            if (button == Qt::LeftButton || button == Qt::RightButton) {
                // After the edit itself handled the release, with the selection in place.
                const Notify n =
                    button == Qt::LeftButton ? Notify::LeftButtonUp : Notify::RightButtonUp;
                // Queued with this filter as context object: if detach destroys the filter first,
                // Qt drops the waiting call, so it cannot reach a dead object.
                QMetaObject::invokeMethod(
                    this, [this, n] { report_(n); }, Qt::QueuedConnection);
            }
        } else if (e->type() == QEvent::KeyRelease && watched == &edit_) {
            // A held key produces repeated releases; only the real one at the end is reported.
            if (!static_cast<QKeyEvent*>(e)->isAutoRepeat())
                QMetaObject::invokeMethod(
                    this, [this] { report_(Notify::KeyUp); }, Qt::QueuedConnection);
        }
        // The filter only watches: the edit still has to receive every event to work as usual.
        return false;
    }

private:
    QPlainTextEdit& edit_;
    std::function<void(Notify)> report_;
};

// A size of 0 or less keeps the default size. The weight is rounded down to tens and held within
// Qt's range: 455 becomes 450, 0 becomes 100 and 1000 becomes 900.
QFont toQFont(const vox::ui::FontChoice& f) {
    QFont font(fromWin(f.face));
    if (f.pointSize > 0) font.setPointSize(f.pointSize);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(f.weight / 10 * 10, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    return font;
}

} // namespace

// A null pointer or another kind of widget is ignored, since qobject_cast then yields null.
void selectAllText(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->selectAll();
}

ControlSet::ControlSet() = default;

// The connected lambdas hold a plain pointer to this set, so they must be cut before it goes away.
ControlSet::~ControlSet() {
    detach();
}

// Detaching first keeps a second attach from connecting widgets twice. The map holds plain widget
// pointers that are not cleared when a widget dies, so call detach before the controls below the
// root are deleted.
void ControlSet::attach(QWidget& root, Dispatch dispatch) {
    detach();
    root_ = &root;
    dispatch_ = std::move(dispatch);
    for (QWidget* w : root.findChildren<QWidget*>()) {
        const ui::ControlId id = controlId(w->objectName());
        // The first widget found with an id wins; a later one with the same id is neither stored
        // nor connected.
        if (id == vox::ui::noControl || controls_.count(id)) continue;
        controls_[id] = w;
        connectControl(id, w);
    }
    // Focus moving from an edit to another control of this window; a focus that
    // leaves with the window (a message box opens) is no loss.
    connections_.push_back(QObject::connect(
        qApp, &QApplication::focusChanged, &root, [this](QWidget* old, QWidget* now) {
            if (!old || !now || !root_ || now->window() != root_->window()) return;
            const ui::ControlId id = controlId(old->objectName());
            // A widget elsewhere may carry the same id, so only the very widget stored here
            // counts.
            if (id == vox::ui::noControl || control(id) != old) return;
            if (qobject_cast<QLineEdit*>(old) || qobject_cast<QPlainTextEdit*>(old))
                report(id, Notify::FocusLost);
        }));
}

// May be called repeatedly or on a set that was never attached. Destroying the filters also takes
// them off their edits and discards releases still queued.
void ControlSet::detach() {
    for (const auto& c : connections_)
        QObject::disconnect(c);
    connections_.clear();
    filters_.clear();
    controls_.clear();
    dispatch_ = nullptr;
    root_ = nullptr;
}

void ControlSet::report(ui::ControlId id, Notify notify) {
    // The counter is tested on delivery, so a queued key or mouse release is judged by the state
    // at that moment, not by the state when the input happened.
    if (quiet_ > 0 || !dispatch_) return;
    // The dispatch may end the window and detach this set: keep the callback alive.
    Dispatch dispatch = dispatch_;
    dispatch(id, notify);
}

// The first matching class decides which signals are connected; labels, group boxes and other
// kinds stay in the map but report nothing here except through the focus handler in attach.
void ControlSet::connectControl(ui::ControlId id, QWidget* w) {
    auto notify = [this, id](Notify n) { return [this, id, n] { report(id, n); }; };
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A toolbar button may act as the mouse button goes down, not when it comes up.
        if (button->property("commandOnPress").toBool())
            connections_.push_back(
                QObject::connect(button, &QAbstractButton::pressed, notify(Notify::Clicked)));
        else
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
        // textEdited leaves out changes made with setText. The multi-line edit below has only
        // textChanged, which fires for those too, so there the Quiet in setText is what prevents a
        // report.
        connections_.push_back(
            QObject::connect(edit, &QLineEdit::textEdited, notify(Notify::EditChanged)));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        connections_.push_back(
            QObject::connect(plain, &QPlainTextEdit::textChanged, notify(Notify::EditChanged)));
        if (plain->property("notifyInput").toBool())
            filters_.push_back(
                std::make_unique<InputReleases>(*plain, [this, id](Notify n) { report(id, n); }));
    }
}

// Gives null for an unknown id. Many methods pass that straight to qobject_cast, which accepts
// null, and so need no check of their own.
QWidget* ControlSet::control(ui::ControlId id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

std::string ControlSet::text(ui::ControlId id) const {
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

// For edits this replaces the whole content, and Qt then also clears the undo history and the
// modified mark; replaceSelection is the way to change text and keep undo.
void ControlSet::setText(ui::ControlId id, std::string_view text) {
    QWidget* w = control(id);
    if (!w) return;
    Quiet quiet(*this);
    const QString s = fromWin(text);
    if (isProgMeter(w)) {
        // Through the control's own setter, which repaints at once.
        if (isPlaceholder(w) || !QMetaObject::invokeMethod(w, "setText", Q_ARG(QString, s)))
            w->setProperty("text", s);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Otherwise Qt would guess the format and could render text that looks like HTML as
        // markup.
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
        // A combo box with a fixed list keeps its entry, as there is no free text to set.
        if (combo->isEditable()) combo->setEditText(s);
    }
    renameAfterTextChange(*w);
}

bool ControlSet::isChecked(ui::ControlId id) const {
    const auto* button = control<QAbstractButton>(id);
    return button && button->isChecked();
}

void ControlSet::setChecked(ui::ControlId id, bool on) {
    auto* button = control<QAbstractButton>(id);
    if (!button || !button->isCheckable()) return;
    Quiet quiet(*this);
    // An exclusive radio button cannot be unchecked directly: the group would
    // keep one checked, and the program means to clear it.
    const bool exclusive = button->autoExclusive();
    if (!on && exclusive) button->setAutoExclusive(false);
    button->setChecked(on);
    // Restored at once, so that the user's next click again leaves just one button of the group
    // checked.
    if (!on && exclusive) button->setAutoExclusive(true);
}

void ControlSet::setEnabled(ui::ControlId id, bool on) {
    if (QWidget* w = control(id)) w->setEnabled(on);
}

bool ControlSet::isEnabled(ui::ControlId id) const {
    QWidget* w = control(id);
    return w && w->isEnabled();
}

void ControlSet::setVisible(ui::ControlId id, bool on) {
    QWidget* w = control(id);
    // A placeholder stays hidden even when the program asks to show the control.
    if (w && !isPlaceholder(w)) w->setVisible(on);
}

void ControlSet::setFocus(ui::ControlId id) {
    QWidget* w = control(id);
    if (!w) return;
    // Moving the focus fires focusChanged, which would report FocusLost for the edit being left;
    // only moves by the user should do that.
    Quiet quiet(*this);
    w->setFocus(Qt::OtherFocusReason);
    if (selectAllOnFocus_) selectAllText(w);
}

ui::ControlId ControlSet::focusedControl() const {
    if (!root_) return vox::ui::noControl;
    QWidget* window = root_->window();
    QWidget* focus = QApplication::focusWidget();
    // While another window has the keyboard, the answer is the widget that would get the focus
    // back when this window becomes active.
    if (!focus || focus->window() != window) focus = window->focusWidget();
    // The focus may sit on an inner widget, such as the line edit inside an editable combo box, so
    // the search climbs to the nearest parent that is a stored control.
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        const ui::ControlId id = controlId(w->objectName());
        if (id != vox::ui::noControl && control(id) == w) return id;
    }
    return vox::ui::noControl;
}

// A negative end means up to the end of the text, and an end before the start gives an empty
// selection: with five characters, 2 to -1 selects from 2 to 5, while 4 to 1 leaves the cursor at
// 4.
void ControlSet::selectText(ui::ControlId id, int from, int to) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        const int length = static_cast<int>(edit->text().size());
        const int start = std::clamp(from, 0, length);
        const int stop = to < 0 ? length : std::clamp(to, start, length);
        edit->setSelection(start, stop - start);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        const QString content = plain->toPlainText();
        const int start = plainPosition(content, std::max(from, 0));
        // Both ends are converted from the program's CR LF count: in "ab\ncd" the range 0 to 4
        // covers the three widget characters "ab\n".
        const int stop =
            to < 0 ? static_cast<int>(content.size()) : std::max(start, plainPosition(content, to));
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(stop, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
        plain->ensureCursorVisible();
    }
}

vox::ui::TextRange ControlSet::selection(ui::ControlId id) const {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Without a selection selectionStart would return -1, so the cursor position serves as
        // both ends of an empty range.
        if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
        const int start = edit->selectionStart();
        return {start, start + static_cast<int>(edit->selectedText().size())};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        const QString content = plain->toPlainText();
        const QTextCursor cursor = plain->textCursor();
        // Converted back to the CR LF count, so the range can be handed to selectText unchanged.
        return {winPosition(content, cursor.selectionStart()),
                winPosition(content, cursor.selectionEnd())};
    }
    return {};
}

// With nothing selected the text goes in at the cursor. No EditChanged is reported, so the caller
// must do itself whatever it ties to that notification.
void ControlSet::replaceSelection(ui::ControlId id, std::string_view text) {
    QWidget* w = control(id);
    Quiet quiet(*this);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->insert(fromWin(text));
        edit->setModified(true);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor cursor = plain->textCursor();
        cursor.insertText(fromWinLines(text)); // one step on the undo stack
        // textCursor returned a copy; setting it back puts the visible cursor behind the inserted
        // text.
        plain->setTextCursor(cursor);
        plain->ensureCursorVisible();
    }
}

bool ControlSet::canUndo(ui::ControlId id) const {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->isUndoAvailable();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->document()->isUndoAvailable();
    return false;
}

// Undo, cut and paste run without Quiet, so the changes they make are reported as EditChanged,
// just like typing.
void ControlSet::undo(ui::ControlId id) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->undo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->undo();
}

void ControlSet::cut(ui::ControlId id) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->cut();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->cut();
}

void ControlSet::copy(ui::ControlId id) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->copy();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->copy();
}

void ControlSet::paste(ui::ControlId id) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->paste();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->paste();
}

bool ControlSet::isModified(ui::ControlId id) const {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->isModified();
    // For a multi-line edit the modified mark and the undo history belong to the document, not to
    // the widget.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->document()->isModified();
    return false;
}

void ControlSet::setModified(ui::ControlId id, bool on) {
    QWidget* w = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setModified(on);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->document()->setModified(on);
}

void ControlSet::setFont(ui::ControlId id, const vox::ui::FontChoice& font) {
    if (QWidget* w = control(id)) w->setFont(toQFont(font));
}

// Only a Cp1252PlainTextEdit supports pieces; with any other control this call and
// selectPiecesWhole do nothing.
void ControlSet::protectPieces(ui::ControlId id, std::string_view prefix, int length) {
    if (auto* edit = dynamic_cast<Cp1252PlainTextEdit*>(control(id)))
        edit->protectPieces(fromWin(prefix), length);
}

void ControlSet::selectPiecesWhole(ui::ControlId id, std::string_view prefix, int length) {
    if (auto* edit = dynamic_cast<Cp1252PlainTextEdit*>(control(id)))
        edit->selectPiecesWhole(std::string(prefix), length);
}

} // namespace vox::qt
