// Message boxes: icon of the kind, caption, text; errors beep first.
#include "placement.h"
#include "qt_text.h"
#include "qt_ui.h"

#include <QApplication>
#include <QMessageBox>

namespace vox::qt {

using vox::ui::Icon;
using vox::ui::Reply;

namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

Reply QtUi::message(const vox::ui::Message& m) {
    if (m.beep) beep();
    OverOwner<QMessageBox> box(activeOwner());
    box.setIcon(boxIcon(m.icon));
    box.setWindowTitle(fromWin(m.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(fromWin(m.text));
    if (m.icon == Icon::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Modal to its owner only, so the help window stays usable.
    if (box.parentWidget()) box.setWindowModality(Qt::WindowModal);
    const int answer = box.exec();
    // Give the keyboard back to the owner, also where no window manager does it.
    if (QWidget* owner = box.parentWidget()) owner->window()->activateWindow();
    if (m.icon != Icon::Question) return Reply::Ok;
    return answer == QMessageBox::Yes ? Reply::Yes : Reply::No;
}

} // namespace vox::qt
