/*
 * Multiplies the base style's check box and radio button indicator sizes by the text scale of the
 * widget's font and passes other metrics through.
 */
#include "text_scaled_style.h"

#include "layout_loader.h"

#include <QApplication>
#include <QWidget>

namespace vox::qt {

TextScaledStyle::TextScaledStyle(QStyle* base) : QProxyStyle(base) {}

int TextScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: {
        // Without a widget the application font decides; a scale of 1.0 or less leaves the base
        // size.
        const qreal scale = textScale(widget ? widget->font() : QApplication::font());
        return scale > 1.0 ? qRound(own * scale) : own;
    }
    default:
        return own;
    }
}

} // namespace vox::qt
