// Special-character keys type their text into the focused edit field.
#include "core/special_keys.h"
#include "layout/voxlern/GRUSSDIALOG.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/special_keys.h"
#include "qt_test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vox::qt {
namespace {

using namespace vox::layout::voxlern;

// F2 to F9 give 0 to 7, and F11 and F12 give 8 and 9, as F10 is left out. Ctrl adds 10, so Ctrl
// F12 is 9 + 10 = 19. Anything else is -1.
TEST(SpecialKeys, KeysMapToTheirEntries) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int entry;
    };
    // Covers both ends of each row and the gap at F10. Exactly one of Shift and Ctrl must be held;
    // the keypad flag does not count.
    const Case cases[] = {
        {"first Shift key", Qt::Key_F2, Qt::ShiftModifier, 0},
        {"Shift F9", Qt::Key_F9, Qt::ShiftModifier, 7},
        {"Shift F11 follows F9", Qt::Key_F11, Qt::ShiftModifier, 8},
        {"last Shift key", Qt::Key_F12, Qt::ShiftModifier, 9},
        {"first Ctrl key", Qt::Key_F2, Qt::ControlModifier, 10},
        {"last Ctrl key", Qt::Key_F12, Qt::ControlModifier, 19},
        {"keypad flag ignored", Qt::Key_F2, Qt::ShiftModifier | Qt::KeypadModifier, 0},
        {"F10 is no entry", Qt::Key_F10, Qt::ShiftModifier, -1},
        {"F1 is no entry", Qt::Key_F1, Qt::ShiftModifier, -1},
        {"no modifier", Qt::Key_F2, Qt::NoModifier, -1},
        {"Shift and Ctrl", Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier, -1},
        {"Alt", Qt::Key_F2, Qt::AltModifier, -1},
        {"a letter", Qt::Key_A, Qt::ShiftModifier, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialKeyFilter::entryOf(c.key, c.modifiers), c.entry) << c.name;
}

class SpecialKeysTest : public ::testing::Test {
protected:
    // Entries not set here stay empty, which the test with Shift F4 relies on.
    void SetUp() override {
        std::vector<std::string> texts(20);
        texts[0] = "\xE7";      // ç
        texts[1] = "\xC7";      // Ç
        // Windows-1252 bytes, not UTF-8: 0x80 is the euro sign there. One entry may hold several
        // characters.
        texts[19] = "\xF4\x80"; // ô€
        ui_.setSpecialKeys(texts);
    }
    // The widgets in these tests are not made by ui_, yet the keys reach them; ui_ has to live as
    // long as they are used.
    QtUi ui_{"voxlern"};
};

TEST_F(SpecialKeysTest, InsertAtTheCaretOrOverTheSelection) {
    QLineEdit edit(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("açb"));
    edit.selectAll();
    // Entry 19 replaces the whole selected text with both of its characters.
    QTest::keyClick(&edit, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("ô€"));

    QPlainTextEdit plain(QStringLiteral("x\ny"));
    // A new edit has its caret at the start; without this the character would land before the x.
    plain.moveCursor(QTextCursor::End);
    QTest::keyClick(&plain, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(plain.toPlainText(), QStringLiteral("x\nyÇ"));
}

TEST_F(SpecialKeysTest, OtherWidgetsEmptyEntriesAndReadOnlyFieldsAreLeftAlone) {
    QLineEdit edit(QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_F4, Qt::ShiftModifier); // entry 2 is empty
    // Both keys are covered by the one check below: the empty entry while the field is writable,
    // then a filled entry once it is read-only.
    edit.setReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    QPushButton button(QStringLiteral("&OK"));
    QTest::keyClick(&button, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(button.text(), QStringLiteral("&OK"));
}

TEST_F(SpecialKeysTest, FocusedEditOfARealWindowGetsTheText) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* edit = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    // Keyboard focus only takes effect in the active window, so the test cannot go on before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // With a null widget QTest sends the key to whatever has the focus. The cast picks the QWidget
    // overload, since a bare nullptr would fit QWindow too.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("ç"));
    EXPECT_EQ(other->text(), QString());
}

// The hub hands the default table to the backend when VOXLERN.SDZ is missing; the
// keys then work in every edit field of a dialog built from its layout.
TEST(SpecialKeysInDialogs, ShiftF2TypesTheDefaultCedillaIntoADialogsEditField) {
    QtUi ui{"voxlern"};
    ui.setSpecialKeys(vox::SpecialKeys().texts());
    struct Plain : vox::ui::DialogProcedure {
        void init(vox::ui::Dialog&) override {}
        // Returning false leaves the button to the backend, which ends the dialog with the id of
        // ok, as the check on runDialog shows.
        bool command(vox::ui::Dialog&, vox::ui::ControlId, vox::ui::Notify) override {
            return false;
        }
    } procedure;
    QString typed;
    test::whenModal([&](QWidget* dialog) {
        auto* name = test::controlWidget<QLineEdit>(dialog, GRUSSDIALOG::userName);
        // A failed ASSERT leaves only this lambda, not the test. The dialog then stays open until
        // whenModal's time limit hides it.
        ASSERT_NE(name, nullptr);
        name->setFocus();
        // Shift F2 is entry 0 and Ctrl F12 entry 19 of the default table, so its first and last
        // entries are both tried.
        QTest::keyClick(name, Qt::Key_F2, Qt::ShiftModifier);
        QTest::keyClick(name, Qt::Key_F12, Qt::ControlModifier);
        // Copied before the click, because the click ends the dialog and the field may go with it.
        typed = name->text();
        test::controlWidget<QPushButton>(dialog, GRUSSDIALOG::ok)->click();
    });
    EXPECT_EQ(ui.runDialog(GRUSSDIALOG::name, procedure), GRUSSDIALOG::ok);
    EXPECT_EQ(typed, QStringLiteral("çô"));
}

} // namespace
} // namespace vox::qt
