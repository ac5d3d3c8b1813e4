/*
 * Describes the bar to Qt Designer and creates the instances placed on a form. The icon comes from
 * the same paint function as the widget, so the two cannot drift apart. The class name has to
 * agree between name(), the XML and the real class.
 */
#include "progmeter_designer.h"

#include "progmeter.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

QString ProgMeterDesignerPlugin::name() const {
    return QStringLiteral("ProgMeter");
}

QString ProgMeterDesignerPlugin::group() const {
    return QStringLiteral("Display Widgets");
}

QString ProgMeterDesignerPlugin::toolTip() const {
    return QStringLiteral("Balkenanzeige");
}

QString ProgMeterDesignerPlugin::whatsThis() const {
    return QStringLiteral("Balkenanzeige: zeigt den Wert ihres Textes (0 bis 100) in Prozent.");
}

QString ProgMeterDesignerPlugin::includeFile() const {
    return QStringLiteral("progmeter.h");
}

QIcon ProgMeterDesignerPlugin::icon() const {
    // The bar itself, drawn small, is the clearest picture of it.
    QPixmap picture(24, 24);
    // A new pixmap starts with undefined content, and the bar covers only rows 6 to 17, so the
    // rest must be cleared first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(7);
    painter.setFont(font);
    // A value of 60 on 24 pixels gives 14.4, rounded to 14 red ones.
    paintProgMeter(painter, QRect(0, 6, 24, 12), QStringLiteral("60"));
    return QIcon(picture);
}

QWidget* ProgMeterDesignerPlugin::createWidget(QWidget* parent) {
    return new ProgMeter(parent);
}

// The start text "0" makes a freshly placed bar show "0%"; the size is the least that sizeHint()
// asks for.
QString ProgMeterDesignerPlugin::domXml() const {
    return QStringLiteral(R"(<ui language="c++">
 <widget class="ProgMeter" name="progMeter">
  <property name="geometry"><rect><x>0</x><y>0</y><width>130</width><height>20</height></rect></property>
  <property name="text"><string>0</string></property>
 </widget>
</ui>
)");
}
