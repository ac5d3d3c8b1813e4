#pragma once
// The programs' style: Fusion, with the check box and radio button indicators growing
// with a larger desktop text as the captions beside them do. At the layouts' 9 points
// every metric is Fusion's own.

#include <QProxyStyle>

namespace vox::qt {

class TextScaledStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit TextScaledStyle(QStyle* base);
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace vox::qt
