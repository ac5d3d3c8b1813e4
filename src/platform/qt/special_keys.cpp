/*
 * Types a preset text into an edit field when a special key is pressed. A filter on the whole
 * application sees a key press before its target widget, turns key and modifiers into an index and
 * looks up the text there. The press is swallowed only if the text was inserted; otherwise it goes
 * its normal way. QtUi creates the filter with the first list and later just replaces the texts.
 */
#include "special_keys.h"

#include "qt_text.h"
#include "qt_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vox::qt {
namespace {

// True when the text went into an editable field.
bool insertInto(QObject* target, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        if (edit->isReadOnly()) return false;
        edit->insert(text);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        if (plain->isReadOnly()) return false;
        plain->insertPlainText(text);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        if (rich->isReadOnly()) return false;
        rich->insertPlainText(text);
        return true;
    }
    return false;
}

} // namespace

SpecialKeyFilter::SpecialKeyFilter() {
    qApp->installEventFilter(this);
}

SpecialKeyFilter::~SpecialKeyFilter() {
    // qApp is null once the application object is gone; then there is nothing to unregister from.
    if (qApp) qApp->removeEventFilter(this);
}

int SpecialKeyFilter::entryOf(int key, Qt::KeyboardModifiers modifiers) {
    // Shift+F11 gives 8 and Ctrl+F11 gives 18; Shift and Ctrl together give -1.
    int slot = -1;
    if (key >= Qt::Key_F2 && key <= Qt::Key_F9)
        slot = key - Qt::Key_F2;
    else if (key == Qt::Key_F11 || key == Qt::Key_F12)
        slot = 8 + (key - Qt::Key_F11);
    if (slot < 0) return -1;
    // Other flags, such as the keypad's, are masked out so that the exact comparisons below still
    // match.
    const Qt::KeyboardModifiers relevant =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (relevant == Qt::ShiftModifier) return slot;
    if (relevant == Qt::ControlModifier) return 10 + slot;
    return -1;
}

bool SpecialKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int entry = entryOf(key->key(), key->modifiers());
    // The list may hold fewer texts than there are keys, so the index is checked before the
    // access.
    if (entry < 0 || entry >= texts_.size() || texts_.at(entry).isEmpty()) return false;
    // The key goes to the focused widget first; only edit fields take the text.
    return insertInto(watched, texts_.at(entry));
}

void QtUi::setSpecialKeys(const std::vector<std::string>& texts) {
    if (!specialKeys_) specialKeys_ = std::make_unique<SpecialKeyFilter>();
    QStringList list;
    for (const std::string& text : texts)
        list << fromWin(text);
    specialKeys_->setTexts(std::move(list));
}

} // namespace vox::qt
