// The Qt tests need a QApplication; they run offscreen, test discovery included.
#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vox::qt::prepareApplication(app);
    return RUN_ALL_TESTS();
}
