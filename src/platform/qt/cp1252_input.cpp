#include "cp1252_input.h"

#include "qt_text.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace vox::qt {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return winCanHold(input) ? Acceptable : Invalid;
}

void Cp1252PlainTextEdit::keyPressEvent(QKeyEvent* e) {
    if (!e->text().isEmpty() && !winCanHold(e->text())) {
        QApplication::beep();
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void Cp1252PlainTextEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!winCanHold(e->commitString())) {
        QApplication::beep();
        e->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

bool Cp1252PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && winCanHold(source->text());
}

void Cp1252PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || !winCanHold(source->text())) {
        QApplication::beep();
        return;
    }
    insertPlainText(source->text());
}

} // namespace vox::qt
