// Input the programs rely on: the Windows edit control's clipboard and undo keys in
// every multi-line edit, toolbar buttons that act as they go down.
#include "platform/control_id.h"
#include "platform/qt/cp1252_input.h"
#include "platform/qt/qt_controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vox::qt {
namespace {

TEST(EditKeys, ShiftDelCtrlInsShiftInsAndAltBackspace) {
    Cp1252PlainTextEdit edit;
    edit.show();
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("Hund"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Hund"));
    // Cuts the text that is still selected. It leaves the edit empty for the undo and puts "Hund"
    // on the clipboard for the later paste.
    QTest::keyClick(&edit, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(edit.toPlainText(), QString());
    QTest::keyClick(&edit, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Hund")) << "the cut is undone";
    // The cursor goes to the end without a selection, so the paste adds to the restored word and
    // can't replace it.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("HundHund"));
    edit.selectAll();
    // All the text is selected, so a typed letter would replace it. The unchanged selection shows
    // that the key was not taken as input.
    QTest::keyClick(&edit, Qt::Key_N, Qt::AltModifier); // a menu or accelerator key
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("HundHund"));
}

TEST(EditKeys, ADoubleClickTakesAWordBetweenBlanksWithTheBlanksBehindItOrAWholePiece) {
    Cp1252PlainTextEdit edit;
    edit.resize(400, 100);
    edit.setPlainText(QStringLiteral("Der Hund  bellt\nEin @____#0001@."));
    edit.show();
    // The cursor rectangle marks the left edge of the character at the position; two pixels
    // further right the click falls on that character and not on the one before. Mouse events of a
    // scrolling edit go to its viewport.
    auto doubleClickAt = [&](int position) {
        QTextCursor c(edit.document());
        c.setPosition(position);
        const QPoint p = edit.cursorRect(c).center() + QPoint(2, 0);
        QTest::mouseDClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, p);
        return edit.textCursor().selectedText();
    };
    // Position 5 is the u of "Hund", and both blanks behind the word are selected with it.
    EXPECT_EQ(doubleClickAt(5), QStringLiteral("Hund  "));
    // The second line begins at position 16, so 24 is the last underscore of the marker. With
    // blanks as the only borders, the full stop belongs to the word.
    EXPECT_EQ(doubleClickAt(24), QStringLiteral("@____#0001@."));
    // Pieces taken whole: the marker without the full stop behind it.
    edit.selectPiecesWhole("@____#", 11);
    // A piece starts with the given text and is 11 characters long: from the @ at 20 to the @ at
    // 30. The full stop at 31 stays out.
    EXPECT_EQ(doubleClickAt(24), QStringLiteral("@____#0001@"));
    // Text outside the pieces keeps the rule of words between blanks.
    EXPECT_EQ(doubleClickAt(5), QStringLiteral("Hund  "));
}

TEST(ToolbarButtons, CommandOnPressActsAsTheMouseButtonGoesDown) {
    constexpr vox::ui::ControlId pressButton{5}, releaseButton{6};
    QWidget root;
    auto* onPress = new QToolButton(&root);
    // The set derives the command from the object name, so id_5 has to stand for ControlId 5, and
    // both names must be set before attach.
    onPress->setObjectName(QStringLiteral("id_%1").arg(number(pressButton)));
    onPress->setProperty("commandOnPress", true);
    auto* onRelease = new QToolButton(&root);
    onRelease->setObjectName(QStringLiteral("id_%1").arg(number(releaseButton)));
    onRelease->move(40, 0);
    root.show();
    std::vector<vox::ui::ControlId> commands;
    ControlSet controls;
    controls.attach(root, [&](vox::ui::ControlId id, vox::ui::Notify n) {
        if (n == vox::ui::Notify::Clicked) commands.push_back(id);
    });
    QTest::mousePress(onPress, Qt::LeftButton);
    QTest::mousePress(onRelease, Qt::LeftButton);
    // Both buttons are down at this point, but only the one with commandOnPress has given its
    // command.
    EXPECT_EQ(commands, std::vector<vox::ui::ControlId>{pressButton});
    QTest::mouseRelease(onPress, Qt::LeftButton);
    QTest::mouseRelease(onRelease, Qt::LeftButton);
    // The release adds the ordinary button's command and must not give the first button's a second
    // time.
    EXPECT_EQ(commands, (std::vector<vox::ui::ControlId>{pressButton, releaseButton}))
        << "one command each";
    onPress->setEnabled(false);
    QTest::mouseClick(onPress, Qt::LeftButton);
    EXPECT_EQ(commands.size(), 2u) << "a greyed button does nothing";
}

} // namespace
} // namespace vox::qt
