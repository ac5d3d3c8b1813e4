#include "cp1252_input.h"

#include "qt_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace vox::qt {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return winCanHold(input) ? Acceptable : Invalid;
}

void Cp1252PlainTextEdit::protectPieces(const QString& prefix, int length) {
    prefix_ = prefix;
    length_ = length;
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
    const Change kind = e->matches(QKeySequence::Undo)   ? Change::Undo
                        : e->matches(QKeySequence::Redo) ? Change::Redo
                                                         : Change::Edit;
    guarded(kind, [&] { QPlainTextEdit::keyPressEvent(e); });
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
