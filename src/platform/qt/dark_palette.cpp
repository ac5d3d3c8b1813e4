/*
 * Measures how light a colour is and, for a dark palette, maps the near-grey colours of a painted
 * page onto the palette's own. It also draws the plate behind transparent pictures, without
 * looking at the palette: whether a plate is wanted is the caller's choice.
 */
#include "dark_palette.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vox::qt {
namespace {

// Near-grey means that the channels differ by less than 24: 0xf4f4f4 (0) counts, pure red (255)
// does not.
bool neutral(const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 24;
}

} // namespace

double relativeLuminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool isDarkPalette(const QPalette& palette) {
    return relativeLuminance(palette.color(QPalette::Window)) < 0.5;
}

QColor lightPlateColor() {
    return {0xf4, 0xf4, 0xf4};
}

QPixmap onLightPlate(const QPixmap& picture) {
    if (picture.isNull() || !picture.hasAlphaChannel()) return picture;
    QPixmap out(picture.size());
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightPlateColor());
    // The painter works in device-independent units: 64 pixels at a ratio of 2 are 32 units, with
    // a corner radius of 4.
    const QSizeF size = picture.deviceIndependentSize();
    const qreal radius = std::min(size.width(), size.height()) / 8;
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    painter.drawPixmap(0, 0, picture);
    return out;
}

PageColors::PageColors(const QPalette& palette)
    : dark_(isDarkPalette(palette)), palette_(palette) {}

QColor PageColors::fill(const QColor& c) const {
    // Mid grey (128, 128, 128) has a luminance of about 0.22, so it stays as a fill but as ink
    // becomes the window text.
    if (!dark_ || !neutral(c) || relativeLuminance(c) < 0.5) return c;
    return palette_.color(c == QColor(Qt::white) ? QPalette::Base : QPalette::Window);
}

QColor PageColors::ink(const QColor& c) const {
    if (!dark_ || !neutral(c) || relativeLuminance(c) >= 0.5) return c;
    return palette_.color(QPalette::WindowText);
}

} // namespace vox::qt
