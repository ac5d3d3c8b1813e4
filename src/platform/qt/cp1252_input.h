#pragma once
// Edit fields only ever hold text Windows-1252 can represent: a typed or pasted
// character outside it is refused, not replaced.

#include <QPlainTextEdit>
#include <QValidator>

namespace vox::qt {

class Cp1252Validator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

class Cp1252PlainTextEdit final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool windowsEditKey(const QKeyEvent& e);
};

} // namespace vox::qt
