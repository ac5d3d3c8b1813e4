/*
 * Tests the bar library from outside, by loading it at run time as a separate file. The bar is
 * created through the resolved factory and then handled as a plain QWidget, with its class name,
 * its text property and its pixels as evidence. The other tests look at what the library exports
 * and at the Designer plugin's metadata.
 */
#include "balken.h"

#include <QCoreApplication>
#include <QImage>
#include <QLibrary>
#include <QPixmap>
#include <QPluginLoader>
#include <QWidget>
#include <gtest/gtest.h>

// The programs load the bar library by name from their own directory; the tests live there too.
TEST(BalkenLibrary, CreatesABarThroughItsFactory) {
    // QLibrary adds the platform's own prefix and suffix to the bare name.
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/balken"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    const auto create = reinterpret_cast<BalkenCreateFn>(library.resolve(balkenCreateSymbol));
    ASSERT_NE(create, nullptr) << library.errorString().toStdString();

    QWidget parent;
    QWidget* bar = create(&parent);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), &parent);
    EXPECT_STREQ(bar->metaObject()->className(), "ProgMeter");

    bar->resize(130, 20);
    // setProperty returns true only for a property the class declares, so this also proves that
    // "text" exists.
    ASSERT_TRUE(bar->setProperty("text", QStringLiteral("100")));
    const QImage image = bar->grab().toImage();
    // (1, 1) is the first pixel inside the black frame.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    // The library stays loaded: its widgets' code lives in it.
}

TEST(BalkenLibrary, ExportsOnlyTheFactory) {
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/balken"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // The mangled name of progMeterValue(const QString&), an internal function that must stay
    // hidden.
    EXPECT_EQ(library.resolve("_Z14progMeterValueRK7QString"), nullptr);
}

TEST(BalkenDesignerPlugin, OffersProgMeterToDesigner) {
    // Built only where Designer's plugin interface is installed.
    QPluginLoader loader(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/designer/balken_designer"));
    // The loader's file name stays empty when it finds no such file.
    if (loader.fileName().isEmpty()) GTEST_SKIP() << "Designer plugin not built";
    // The metadata is readable without loading the plugin; instance() below loads it.
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    EXPECT_NE(loader.instance(), nullptr) << loader.errorString().toStdString();
}
