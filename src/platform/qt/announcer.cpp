#include "announcer.h"

#include <QApplication>

namespace vox::qt {

Announcer::Announcer() {
    connect(qApp, &QApplication::focusChanged, this, [this] { restore(); });
}

Announcer::~Announcer() {
    restore();
}

void Announcer::announce(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return; // nothing on the screen that a screen reader follows
    if (target != target_) {
        restore();
        target_ = target;
        ownDescription_ = target->accessibleDescription();
    }
    // The setter sends QAccessible::DescriptionChanged each time, also for the same text,
    // so a second "Falsch" in a row is said again.
    target->setAccessibleDescription(text);
}

void Announcer::restore() {
    if (target_) target_->setAccessibleDescription(ownDescription_);
    target_ = nullptr;
    ownDescription_.clear();
}

} // namespace vox::qt
