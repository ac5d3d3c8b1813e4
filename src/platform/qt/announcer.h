#pragma once
// Texts said to a screen reader without showing anything: Qt 6.4 has no announcement
// event, and its AT-SPI bridge forwards no QAccessible::Alert. It does forward a
// description change (object:property-change:accessible-description), and Orca speaks
// the description changes of the object that has the focus. So an announcement becomes
// the focused control's accessible description (the active window's without a focused
// control) until the focus moves on; then the control's own description is back.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vox::qt {

class Announcer final : public QObject {
    Q_OBJECT
public:
    Announcer();
    ~Announcer() override;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // Said once the program's command is done and the focus has settled: a quiz sets the
    // focus back to its answer field after judging, and a focus change would cut the
    // screen reader short. Texts announced meanwhile are said together.
    void announce(const QString& text);

private:
    void say();
    void restore();

    QString pending_;
    QPointer<QWidget> target_; // the widget that carries the announcement now
    QString ownDescription_;   // its description before
};

} // namespace vox::qt
