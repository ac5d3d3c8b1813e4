/*
 * Tests the bar as a live widget: its text property, its size and attributes, and when it paints.
 * Pixels are read through grab(), while paint events are counted by an event filter on the widget.
 * Events are counted because the moment of painting matters, not just the final picture.
 */
#include "progmeter.h"

#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paint events of the object it is installed on. Returning false passes each event on,
// so the widget still paints.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

QRgb pixel(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixel(x, y);
}

} // namespace

TEST(ProgMeterWidget, TextIsItsOnlyStateAndAProperty) {
    ProgMeter meter;
    EXPECT_EQ(meter.text(), QString());
    EXPECT_TRUE(meter.setProperty("text", QStringLiteral("75")));
    EXPECT_EQ(meter.text(), QStringLiteral("75"));
    EXPECT_EQ(meter.property("text").toString(), QStringLiteral("75"));
    // With this attribute Qt does not erase the background first, so the widget must paint every
    // pixel itself.
    EXPECT_TRUE(meter.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_GE(meter.sizeHint().width(), 100);
    EXPECT_GE(meter.sizeHint().height(), meter.fontMetrics().height());
}

TEST(ProgMeterWidget, PaintsItsTextAcrossTheWholeWidget) {
    ProgMeter meter;
    meter.resize(130, 20);
    meter.setText(QStringLiteral("50"));
    const QImage image = meter.grab().toImage();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(129, 19), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(64, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(65, 1), qRgb(255, 255, 255));
}

TEST(ProgMeterWidget, SettingTheTextRepaintsAtOnce) {
    ProgMeter meter;
    meter.resize(130, 20);
    meter.show();
    // The first paint after show() must be over before the counter is installed, or it could be
    // counted too.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
    PaintCounter counter;
    meter.installEventFilter(&counter);

    meter.setText(QStringLiteral("100")); // no event processing after this
    // A mere update() would only queue the paint and leave the count at 0 here.
    EXPECT_EQ(counter.paints, 1);
    meter.setText(QStringLiteral("0"));
    EXPECT_EQ(counter.paints, 2);
    // Read after the counts, because grab() makes the widget paint once more.
    EXPECT_EQ(pixel(meter, 2, 1), qRgb(255, 255, 255));
}

TEST(ProgMeterWidget, HiddenBarTakesTextWithoutPainting) {
    ProgMeter meter;
    PaintCounter counter;
    meter.installEventFilter(&counter);
    meter.setText(QStringLiteral("100"));
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(meter.text(), QStringLiteral("100"));
}
