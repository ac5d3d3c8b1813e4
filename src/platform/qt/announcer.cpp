#include "announcer.h"

#include <QApplication>
#include <QTimer>
#include <utility>

namespace vox::qt {

Announcer::Announcer() {
    connect(qApp, &QApplication::focusChanged, this, [this] { restore(); });
}

Announcer::~Announcer() {
    restore();
}

void Announcer::announce(const QString& text) {
    if (pending_.isEmpty()) QTimer::singleShot(0, this, [this] { say(); });
    pending_ += (pending_.isEmpty() ? QString() : QStringLiteral(" ")) + text;
}

void Announcer::say() {
    const QString text = std::exchange(pending_, QString());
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
