/*
 * Turns a short text into a percentage bar. A new text is stored by the widget and repainted at
 * once; the paint event hands the widget's painter, rectangle and text to a free function that can
 * draw on other surfaces too. That function parses the text, splits the rectangle at the value and
 * draws the same label in both parts. The number is parsed afresh on each paint, so the text is
 * the one thing to keep up to date.
 */
#include "progmeter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

bool isAsciiSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

int progMeterValue(const QString& text) {
    // With three characters at most, the value stays within -99..999 and cannot overflow. The sign
    // and leading blanks use up places too: "-123" gives -12 and " 100" gives 10.
    const QString head = text.left(3);
    qsizetype i = 0;
    while (i < head.size() && isAsciiSpace(head[i]))
        ++i;
    bool negative = false;
    if (i < head.size() && (head[i] == u'+' || head[i] == u'-')) {
        negative = head[i] == u'-';
        ++i;
    }
    int value = 0;
    for (; i < head.size() && isAsciiDigit(head[i]); ++i)
        value = value * 10 + (head[i].unicode() - u'0');
    return negative ? -value : value;
}

void paintProgMeter(QPainter& painter, const QRect& client, const QString& text) {
    if (client.isEmpty()) return;
    const int width = client.width();
    const int height = client.height();
    const int value = progMeterValue(text);
    const QString label = QString::number(value) + u'%';

    const QFontMetrics metrics(painter.font());
    // Capping the text size at the bar's keeps the centring offsets from going negative: a label
    // that is too wide starts at the left edge and is clipped on the right.
    const int textWidth = std::min(metrics.horizontalAdvance(label), width);
    const int textHeight = std::min(metrics.height(), height);
    const QPoint baseline(client.left() + (width - textWidth) / 2,
                          client.top() + (height - textHeight) / 2 + metrics.ascent());

    // Values outside 0..100 ("-5", "123") must not paint beyond the bar.
    const long split = std::clamp(std::lround(static_cast<double>(width) * value * 0.01), 0L,
                                  static_cast<long>(width));
    // The two parts share the split as their border, so they fill the bar without gap or overlap.
    // At width 130 a value of 60 gives 78 red and 52 white pixels; 123 is held at 130, which
    // leaves the right part empty.
    const QRect left(client.left(), client.top(), static_cast<int>(split), height);
    const QRect right(client.left() + static_cast<int>(split), client.top(),
                      width - static_cast<int>(split), height);

    // Both calls draw the whole label at the same baseline, each clipped to its own part, so a
    // digit lying across the split changes colour within itself. Intersecting keeps a clip the
    // caller has already set.
    const auto part = [&](const QRect& area, const QColor& background, const QColor& ink) {
        if (area.isEmpty()) return;
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        painter.fillRect(area, background);
        painter.setPen(ink);
        painter.drawText(baseline, label);
        painter.restore();
    };
    part(left, QColor(255, 0, 0), QColor(255, 255, 255));
    part(right, QColor(255, 255, 255), QColor(0, 0, 0));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale.
    painter.setPen(QPen(QColor(0, 0, 0), 0));
    // QRect's right and bottom corners lie on the last pixel inside, so the frame does not spill
    // over the edge.
    const QPoint corners[] = {client.topLeft(), client.topRight(), client.bottomRight(),
                              client.bottomLeft(), client.topLeft()};
    painter.drawPolyline(corners, 5);
    painter.restore();
}

ProgMeter::ProgMeter(QWidget* parent) : QWidget(parent) {
    // The paint covers every pixel, so erasing first would only make the bar flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The height stays at the size hint, while layouts may change the width.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ProgMeter::setText(const QString& text) {
    text_ = text;
    repaint();
}

QSize ProgMeter::sizeHint() const {
    // Tall enough for the label in a larger font as well.
    return {130, std::max(20, fontMetrics().height() + 4)};
}

void ProgMeter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintProgMeter(painter, rect(), text_);
}
