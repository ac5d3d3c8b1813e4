// Modeless dialogs: open beside the program, commands while it runs, brought back to
// the front on request.
#include "layout/gapedit/SUCHEN.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vox::qt {
namespace {

using namespace vox::layout::gapedit;

// Drives the search dialog through its Qt widgets while the test goes on running beside it.
// Searching takes the dialog's commands and collects each searched text; shownDialog finds the Qt
// window behind the ModelessDialog handle. The procedure has to outlive the dialog, so it is
// declared before the handle.
struct Searching final : vox::ui::DialogProcedure {
    std::vector<std::string> searched;
    bool command(vox::ui::Dialog& d, vox::ui::ControlId id, vox::ui::Notify n) override {
        // Other notifications are left unhandled; the test expects the cancel button to close the
        // dialog all the same.
        if (id != SUCHEN::findNext || n != vox::ui::Notify::Clicked) return false;
        searched.push_back(d.text(SUCHEN::searchField));
        return true;
    }
};

// Matches on the object name, which holds the layout's name. Hidden dialogs are passed over, and
// null means none is showing.
QDialog* shownDialog(vox::ui::LayoutName name) {
    const QString objectName = QString::fromLatin1(name.text.data(), qsizetype(name.text.size()));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w);
            d && d->isVisible() && d->objectName() == objectName)
            return d;
    return nullptr;
}

TEST(Modeless, StaysOpenAcrossCommandsAndComesBackToTheFront) {
    QtUi ui{"gapedit"};
    Searching procedure;
    std::unique_ptr<vox::ui::ModelessDialog> find = ui.openModeless(SUCHEN::name, procedure);
    ASSERT_TRUE(find);
    QDialog* dialog = shownDialog(SUCHEN::name);
    ASSERT_NE(dialog, nullptr);
    test::controlWidget<QLineEdit>(dialog, SUCHEN::searchField)->setText(QStringLiteral("Hund"));
    test::controlWidget<QPushButton>(dialog, SUCHEN::findNext)->click();
    EXPECT_TRUE(find->isOpen());
    EXPECT_EQ(procedure.searched, std::vector<std::string>{"Hund"});

    // Another window takes the focus first, so that activate() has something to bring back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    find->activate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));

    test::controlWidget<QPushButton>(dialog, SUCHEN::cancel)->click();
    EXPECT_FALSE(find->isOpen());
    EXPECT_FALSE(dialog->isVisible());
    find->activate(); // a closed dialog stays closed
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
} // namespace vox::qt
