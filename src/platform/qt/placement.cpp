#include "placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <algorithm>
#include <limits>

namespace vox::qt {
namespace {

QMargins decorationOf(const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// `r` moved into `area`, up and left first, so its top-left corner is kept when it
// cannot fit.
QRect movedInto(QRect r, const QRect& area) {
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    if (r.left() < area.left()) r.moveLeft(area.left());
    if (r.top() < area.top()) r.moveTop(area.top());
    return r;
}

QScreen* screenNearest(const QPoint& p) {
    if (QScreen* s = QGuiApplication::screenAt(p)) return s;
    QScreen* nearest = QGuiApplication::primaryScreen();
    int best = std::numeric_limits<int>::max();
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const int dx = std::max({g.left() - p.x(), 0, p.x() - g.right()});
        const int dy = std::max({g.top() - p.y(), 0, p.y() - g.bottom()});
        if (dx + dy < best) {
            best = dx + dy;
            nearest = s;
        }
    }
    return nearest;
}

} // namespace

void placeOverOwner(QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget();
    const QWidget* owner = parent ? parent->window() : nullptr;
    if (!owner || !owner->isVisible()) return;
    // A dialog not yet mapped has no decoration yet; the window manager will give it
    // about what it gave the owner. Until it has one, move() places the dialog's client
    // area rather than its frame.
    const QMargins own = decorationOf(dialog);
    const QMargins m = own.isNull() ? decorationOf(*owner) : own;
    const QSize size = dialog.size().grownBy(m);
    const QRect o = owner->frameGeometry();
    const QPoint corner(o.x() + std::max(0, (o.width() - size.width()) / 2),
                        o.y() + std::max(0, (o.height() - size.height()) / 2));
    QRect frame(corner, size);
    if (const QScreen* screen = owner->screen())
        frame = movedInto(frame, screen->availableGeometry());
    dialog.move(frame.topLeft() + (own.isNull() ? QPoint(m.left(), m.top()) : QPoint()));
    // Not a place the user chose: shown again, the dialog is placed again.
    dialog.setAttribute(Qt::WA_Moved, false);
}

void keepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = screenNearest(frame.topLeft());
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins m = decorationOf(window);
    const QSize room = area.size().shrunkBy(m);
    const QSize client = window.size().boundedTo(room).expandedTo(QSize(1, 1));
    if (client != window.size()) window.resize(client);
    const QRect placed = movedInto(QRect(frame.topLeft(), client.grownBy(m)), area);
    if (placed.topLeft() != frame.topLeft()) window.move(placed.topLeft());
}

} // namespace vox::qt
