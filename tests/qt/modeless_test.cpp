// Modeless dialogs: open beside the program, commands while it runs, brought back to
// the front on request.
#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vox::qt {
namespace {

struct Searching final : vox::ui::DialogProcedure {
    std::vector<std::string> searched;
    bool command(vox::ui::Dialog& d, int id, vox::ui::Notify n) override {
        if (id != vox::ui::IdOk || n != vox::ui::Notify::Clicked) return false;
        searched.push_back(d.text(101));
        return true;
    }
};

QDialog* shownDialog(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == name)
            return d;
    return nullptr;
}

TEST(Modeless, StaysOpenAcrossCommandsAndComesBackToTheFront) {
    QtUi ui{"gapedit"};
    Searching procedure;
    std::unique_ptr<vox::ui::ModelessDialog> find = ui.openModeless("SUCHEN", procedure);
    ASSERT_TRUE(find);
    QDialog* dialog = shownDialog("SUCHEN");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("id_101")->setText(QStringLiteral("Hund"));
    dialog->findChild<QPushButton*>("id_1")->click();
    EXPECT_TRUE(find->isOpen());
    EXPECT_EQ(procedure.searched, std::vector<std::string>{"Hund"});

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    find->activate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));

    dialog->findChild<QPushButton*>("id_2")->click();
    EXPECT_FALSE(find->isOpen());
    EXPECT_FALSE(dialog->isVisible());
    find->activate(); // a closed dialog stays closed
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
} // namespace vox::qt
