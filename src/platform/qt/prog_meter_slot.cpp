/*
 * Swaps each slot widget found under a root for a control from a factory, or for a hidden plain
 * widget when the factory gives none. The new widget takes over the slot's name, properties,
 * explicitly set sizes and its place in layout, stacking and tab order before the slot is deleted.
 * Two dynamic properties mark the results, so later code can recognise them without knowing the
 * control's class.
 */
#include "prog_meter_slot.h"

#include <QLayout>
#include <QVariant>

namespace vox::qt {
namespace {

constexpr char progMeterProperty[] = "voxProgMeter";
constexpr char placeholderProperty[] = "voxPlaceholder";

// A null factory and a factory that returns null end the same way, so the caller always gets a
// widget to configure.
QWidget* makeControl(QWidget* parent, ProgMeterFactory factory) {
    if (QWidget* made = factory ? factory(parent) : nullptr) return made;
    // Without the library the control simply does not appear.
    auto* stand = new QWidget(parent);
    stand->setProperty(placeholderProperty, true);
    stand->hide();
    return stand;
}

} // namespace

void placeProgMeters(QWidget& root, ProgMeterFactory factory) {
    // The list is complete before the loop starts, so deleting slots does not disturb the search.
    // Pointers to slots held elsewhere dangle afterwards.
    const QList<ProgMeterSlot*> places = root.findChildren<ProgMeterSlot*>();
    if (places.isEmpty()) return;
    // A plain widget's own limits and policy: what the layout did not set.
    const QSize noMinimum(0, 0), noMaximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSizePolicy preferred(QSizePolicy::Preferred, QSizePolicy::Preferred);
    for (ProgMeterSlot* slot : places) {
        QWidget* parent = slot->parentWidget();
        QWidget* meter = makeControl(parent, factory);
        meter->setObjectName(slot->objectName());
        for (const QByteArray& name : slot->dynamicPropertyNames())
            meter->setProperty(name.constData(), slot->property(name.constData()));
        // Tests for null, not empty: a text set to "" is still passed on.
        if (!slot->text().isNull()) meter->setProperty("text", slot->text());
        meter->setProperty(progMeterProperty, true);
        // Only what the layout set: the control keeps its own sizes otherwise.
        if (slot->minimumSize() != noMinimum) meter->setMinimumSize(slot->minimumSize());
        if (slot->maximumSize() != noMaximum) meter->setMaximumSize(slot->maximumSize());
        if (slot->sizePolicy() != preferred) meter->setSizePolicy(slot->sizePolicy());
        if (slot->testAttribute(Qt::WA_Resized)) meter->setGeometry(slot->geometry());
        if (!slot->accessibleName().isEmpty()) meter->setAccessibleName(slot->accessibleName());
        if (!slot->toolTip().isEmpty()) meter->setToolTip(slot->toolTip());
        if (slot->testAttribute(Qt::WA_Disabled)) meter->setEnabled(false);
        if (QLayout* layout = parent ? parent->layout() : nullptr)
            layout->replaceWidget(slot, meter);
        // Stacking and tab order are both given relative to the slot, so the slot must live until
        // they are set; deleting it leaves the meter in its position.
        meter->stackUnder(slot);
        QWidget::setTabOrder(slot, meter);
        delete slot;
    }
}

bool isProgMeter(const QWidget* w) {
    return w && w->property(progMeterProperty).toBool();
}

bool isPlaceholder(const QWidget* w) {
    return w && w->property(placeholderProperty).toBool();
}

} // namespace vox::qt
