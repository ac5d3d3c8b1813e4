#pragma once
// Edit fields only ever hold text Windows-1252 can represent: a typed or pasted
// character outside it is refused, not replaced.

#include <QPlainTextEdit>
#include <QStringList>
#include <QValidator>
#include <functional>
#include <string>

namespace vox::qt {

class Cp1252Validator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// Also keeps protected pieces of its text (see Controls::protectPieces) from the user:
// each change the user makes is one undo step of its own, taken back when it touched
// a piece.
class Cp1252PlainTextEdit final : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    void protectPieces(const QString& prefix, int length);
    // Windows-1252 bytes, as the double-click rule reads the text.
    void selectPiecesWhole(std::string prefix, int length);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool windowsEditKey(const QKeyEvent& e);
    enum class Change { Edit, Undo, Redo };
    // Runs a change of the user's; refused when the protected pieces differ after it.
    void guarded(Change kind, const std::function<void()>& change);
    QStringList pieces() const;

    QString prefix_;
    int length_ = 0;
    std::string wholePrefix_;
    int wholeLength_ = 0;
    bool guarding_ = false;
};

} // namespace vox::qt
