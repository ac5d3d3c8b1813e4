#include "cp1252_input.h"

#include "platform/edit_words.h"
#include "qt_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vox::qt {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return winCanHold(input) ? Acceptable : Invalid;
}

void Cp1252PlainTextEdit::protectPieces(const QString& prefix, int length) {
    prefix_ = prefix;
    length_ = length;
}

void Cp1252PlainTextEdit::selectPiecesWhole(std::string prefix, int length) {
    wholePrefix_ = std::move(prefix);
    wholeLength_ = length;
}

QStringList Cp1252PlainTextEdit::pieces() const {
    QStringList found;
    const QString text = toPlainText();
    for (qsizetype at = text.indexOf(prefix_); at >= 0; at = text.indexOf(prefix_, at + 1))
        found << text.mid(at, length_);
    return found;
}

void Cp1252PlainTextEdit::guarded(Change kind, const std::function<void()>& change) {
    if (prefix_.isEmpty() || guarding_) {
        change();
        return;
    }
    guarding_ = true;
    const QStringList before = pieces();
    if (kind == Change::Edit) {
        // An edit block of its own: the document does not merge this change with the
        // typing before it, so one undo takes back exactly this change.
        QTextCursor block(document());
        block.beginEditBlock();
        change();
        block.endEditBlock();
    } else {
        change();
    }
    if (pieces() != before) {
        if (kind == Change::Undo)
            document()->redo();
        else
            document()->undo();
        QApplication::beep();
    }
    guarding_ = false;
}

void Cp1252PlainTextEdit::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty() && !winCanHold(e->text())) {
        QApplication::beep();
        e->accept();
        return;
    }
    // Alt with a letter belongs to the menu and the accelerators, as on Windows; the
    // edit types nothing for it. AltGr comes without the Alt modifier.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    const bool altBackspace = e->key() == Qt::Key_Backspace && mods == Qt::AltModifier;
    const Change kind = e->matches(QKeySequence::Undo) || altBackspace ? Change::Undo
                        : e->matches(QKeySequence::Redo)               ? Change::Redo
                                                                       : Change::Edit;
    guarded(kind, [&] {
        if (windowsEditKey(*e))
            e->accept();
        else
            QPlainTextEdit::keyPressEvent(e);
    });
}

// The keys of the Windows edit control that not every platform binds: Shift+Del
// cuts, Ctrl+Ins copies, Shift+Ins pastes, Alt+Backspace undoes.
bool Cp1252PlainTextEdit::windowsEditKey(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    const int key = e.key();
    auto unbound = [&](QKeySequence::StandardKey k) { return !e.matches(k); };
    if (key == Qt::Key_Delete && mods == Qt::ShiftModifier && unbound(QKeySequence::Cut)) {
        if (!isReadOnly()) cut();
    } else if (key == Qt::Key_Insert && mods == Qt::ControlModifier &&
               unbound(QKeySequence::Copy)) {
        copy();
    } else if (key == Qt::Key_Insert && mods == Qt::ShiftModifier && unbound(QKeySequence::Paste)) {
        if (!isReadOnly()) paste();
    } else if (key == Qt::Key_Backspace && mods == Qt::AltModifier && unbound(QKeySequence::Undo)) {
        if (!isReadOnly()) undo();
    } else {
        return false;
    }
    return true;
}

void Cp1252PlainTextEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!winCanHold(e->commitString())) {
        QApplication::beep();
        e->accept();
        return;
    }
    guarded(Change::Edit, [&] { QPlainTextEdit::inputMethodEvent(e); });
}

void Cp1252PlainTextEdit::dropEvent(QDropEvent* e) {
    guarded(Change::Edit, [&] { QPlainTextEdit::dropEvent(e); });
}

// A double click selects a word as the Windows edit control does, or a whole piece
// (edit_words.h). The text holds only characters of Windows-1252, one byte each, so
// positions in the line's bytes are positions in the block.
void Cp1252PlainTextEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(e);
        return;
    }
    QTextCursor cursor = cursorForPosition(e->position().toPoint());
    const int base = cursor.block().position();
    const vox::ui::TextRange word = vox::ui::doubleClickSelection(
        toWin(cursor.block().text()), cursor.positionInBlock(), {wholePrefix_, wholeLength_});
    cursor.setPosition(base + word.start);
    cursor.setPosition(base + word.end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    e->accept();
}

bool Cp1252PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && winCanHold(source->text());
}

void Cp1252PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || !winCanHold(source->text())) {
        QApplication::beep();
        return;
    }
    guarded(Change::Edit, [&] { insertPlainText(source->text()); });
}

} // namespace vox::qt
