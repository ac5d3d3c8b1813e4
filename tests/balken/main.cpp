#include <QApplication>
#include <gtest/gtest.h>

// The bar is a widget, so its tests need an application object; headless unless told otherwise
// (test discovery at build time runs without the tests' environment).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
