#pragma once
// Where a layout places a ProgMeter: the layout is built with this stand-in, which
// takes the control's properties; placeProgMeters then puts the bar library's control
// (or, without the library, a hidden stand-in) in its place.

#include <QString>
#include <QWidget>

namespace vox::qt {

using ProgMeterFactory = QWidget* (*)(QWidget* parent);

class ProgMeterSlot final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    using QWidget::QWidget;
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

private:
    QString text_;
};

// Replaces every slot below `root` by a control made by `factory`, in the slot's place
// in its layout, stacking and tab order, with its name, size limits and properties.
void placeProgMeters(QWidget& root, ProgMeterFactory factory);

// ProgMeter controls, made by the library or as hidden stand-ins without it.
bool isProgMeter(const QWidget* w);
bool isPlaceholder(const QWidget* w);

} // namespace vox::qt
