// A main window with controls in the Qt backend: an edit control under a toolbar,
// accelerators after the focused control, menus greyed as they open, the clipboard
// and a modeless dialog.
#include "platform/qt/layout_text.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace vox::qt {
namespace {

// The resources' names and ids. The accelerator table is named EDITOR like the window.
namespace EDITOR {
// These ids must agree with the resource texts below: 5 is the widget "id_5" and 100 is "id_100".
// Window and accelerator table can share a name because their resources lie in different folders.
inline constexpr vox::ui::LayoutName name{"EDITOR"};
inline constexpr vox::ui::ControlId gapButton{5};
inline constexpr vox::ui::ControlId text{100};
} // namespace EDITOR
namespace EDITMENU {
inline constexpr vox::ui::LayoutName name{"EDITMENU"};
inline constexpr vox::ui::ControlId cut{201};
} // namespace EDITMENU
namespace EDITORKEYS {                           // commands only the accelerator table sends
inline constexpr vox::ui::ControlId setGap{301}; // Alt+N
} // namespace EDITORKEYS
namespace SUCHEN {
inline constexpr vox::ui::LayoutName name{"SUCHEN"};
inline constexpr vox::ui::ControlId term{152};
} // namespace SUCHEN

// Gives the digits as the log holds them, so ControlId{5} becomes "5".
std::string idText(vox::ui::ControlId id) {
    return std::to_string(number(id));
}

// The edit control sets notifyInput, and the test expects its mouse release as a notification. The
// picture property must give the button an icon.
constexpr char editorWindow[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>EDITOR</class>
 <widget class="QWidget" name="EDITOR">
  <layout class="QVBoxLayout" name="box">
   <item><widget class="QToolButton" name="id_5"><property name="picture"><string>icons/denker.svg</string></property></widget></item>
   <item><widget class="QPlainTextEdit" name="id_100"><property name="notifyInput"><bool>true</bool></property></widget></item>
  </layout>
 </widget>
</ui>
)";

constexpr char editorMenu[] = R"(POPUP "&Bearbeiten"
    ITEM 201 "&Ausschneiden"
END
)";

// Alt+N sends 301, which no menu item has. Shift+Del is listed with 0, and the test expects no
// command from it, only the control's own cut.
constexpr char editorKeys[] = R"(Alt+N       301
Shift+Del   0
)";

// "id_1" must stay the id of the button, because the test finds it as okButton.
constexpr char findDialog[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>SUCHEN</class>
 <widget class="QDialog" name="SUCHEN">
  <layout class="QVBoxLayout" name="box">
   <item><widget class="QLineEdit" name="id_152"/></item>
   <item><widget class="QPushButton" name="id_1"><property name="text"><string>Weiter</string></property></widget></item>
  </layout>
 </widget>
</ui>
)";

// One object serves the window and the dialog, so all their calls land in a single log and the
// test can check the order between them. The two command() overloads differ in their first
// parameter.
struct Editor : vox::ui::WindowProcedure, vox::ui::DialogProcedure {
    std::vector<std::string> log;
    std::function<void(vox::ui::MainWindow&)> onCreated;
    // onCreated must be set before the window runs, since calling an empty std::function throws.
    void created(vox::ui::MainWindow& w) override { onCreated(w); }
    void command(vox::ui::MainWindow&, vox::ui::ControlId id) override {
        log.push_back("command " + std::to_string(vox::ui::number(id)));
    }
    // Other notifications are dropped, as the test compares the complete log and would fail on
    // extra entries.
    void notify(vox::ui::MainWindow&, vox::ui::ControlId id, vox::ui::Notify n) override {
        if (n == vox::ui::Notify::LeftButtonUp)
            log.push_back("mouse " + std::to_string(vox::ui::number(id)));
    }
    // The state is worked out anew at each opening: a selection of 3 to 3 is empty and greys the
    // item, 0 to 3 enables it.
    void menuOpening(vox::ui::MainWindow& w, int index) override {
        log.push_back("opening " + std::to_string(index));
        const vox::ui::TextRange s = w.selection(EDITOR::text);
        w.setMenuEnabled(EDITMENU::cut, s.start != s.end);
    }
    void clipboardChanged(vox::ui::MainWindow&) override { log.push_back("clipboard"); }
    bool command(vox::ui::Dialog& d, vox::ui::ControlId id, vox::ui::Notify) override {
        log.push_back("find " + d.text(SUCHEN::term) + " " + std::to_string(vox::ui::number(id)));
        return true;
    }
};

QMainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

// Handling one event can queue another, so a single round might leave work behind.
void flush() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST(MainWindowControls, EditToolbarKeysMenusClipboardAndModelessDialog) {
    QtUi ui{"gapedit"};
    ui.setLayoutReader(readLayoutText);
    // Resources and the reader for their XML must be in place before runMainWindow() looks them up
    // by name.
    ui.addResource("windows/EDITOR.ui", editorWindow);
    ui.addResource("menus/EDITMENU.menu", editorMenu);
    ui.addResource("accelerators/EDITOR.acc", editorKeys);
    ui.addResource("dialogs/SUCHEN.ui", findDialog);
    Editor editor;
    // Results are copied out of the callback because the window and its controls are gone by the
    // time they are checked.
    std::string afterUndo, afterCut, selectedThere, clipboardText;
    bool menuGreyed = false, menuEnabled = false;
    vox::ui::Rect editRect;
    editor.onCreated = [&](vox::ui::MainWindow& w) {
        QMainWindow* main = shownMainWindow();
        ASSERT_NE(main, nullptr);
        auto* edit = test::controlWidget<QPlainTextEdit>(main, EDITOR::text);
        auto* button = test::controlWidget<QToolButton>(main, EDITOR::gapButton);
        ASSERT_TRUE(edit && button);
        EXPECT_FALSE(button->icon().isNull());

        // Positions count CR LF as two characters, as the files hold the text.
        w.setText(EDITOR::text, "Der Hund\r\nbellt laut.");
        // "Der Hund" fills 0 to 7, CR is 8 and LF is 9, so "bellt" runs from 10 up to, but not
        // including, 15. The widget counts the line break as one character, so the backend has to
        // convert positions both ways.
        w.selectText(EDITOR::text, 10, 15);
        selectedThere = edit->textCursor().selectedText().toStdString();
        EXPECT_EQ(w.selection(EDITOR::text), (vox::ui::TextRange{10, 15}));
        w.replaceSelection(EDITOR::text, "X");
        EXPECT_EQ(w.text(EDITOR::text), "Der Hund\r\nX laut.");
        EXPECT_TRUE(w.isModified(EDITOR::text));
        ASSERT_TRUE(w.canUndo(EDITOR::text));
        // A single undo must bring back "bellt", so the replacement has to be one step in the
        // control's history.
        w.undo(EDITOR::text);
        afterUndo = w.text(EDITOR::text);
        editRect = w.controlRect(EDITOR::text);

        // This command is the first log entry, so it has to arrive before the two menu openings
        // below.
        button->click();

        // Greyed as the popup opens: nothing selected now.
        w.selectText(EDITOR::text, 3, 3);
        QMenu* popup = main->menuBar()->actions().at(0)->menu();
        ASSERT_NE(popup, nullptr);
        // Emitting the signal stands in for the user opening the popup. menuOpening() has run when
        // it returns, so the item's state can be read on the next line.
        Q_EMIT popup->aboutToShow();
        menuGreyed = !w.isMenuEnabled(EDITMENU::cut);
        w.selectText(EDITOR::text, 0, 3);
        Q_EMIT popup->aboutToShow();
        menuEnabled = w.isMenuEnabled(EDITMENU::cut);

        // An accelerator runs after the focused control saw the key (queued, so the
        // cut's clipboard change comes first); Shift+Del stays the control's cut.
        main->activateWindow();
        // The activation has to be processed first: focusWidget() names a control only while its
        // window is active.
        flush();
        w.setFocus(EDITOR::text);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        // "Der" is still selected from above, so the cut that follows takes just these three
        // characters and leaves " Hund" on the first line.
        test::pressKey(edit, Qt::Key_N, Qt::AltModifier);
        test::pressKey(edit, Qt::Key_Delete, Qt::ShiftModifier);
        flush();
        afterCut = w.text(EDITOR::text);
        clipboardText = QGuiApplication::clipboard()->text().toStdString();

        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // A scroll area gets its mouse events on the viewport, so the event is sent there, while
        // the notification must carry the id of the edit control.
        QApplication::sendEvent(edit->viewport(), &release);
        flush();

        std::unique_ptr<vox::ui::ModelessDialog> find = ui.openModeless(SUCHEN::name, editor);
        ASSERT_NE(find, nullptr);
        EXPECT_TRUE(find->isOpen());
        QDialog* shown = nullptr;
        // The interface hands out no Qt widget, so the dialog is looked up among the visible
        // top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) shown = d;
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->isModal());
        find->dialog().setText(SUCHEN::term, "Hund");
        test::controlWidget<QPushButton>(shown, vox::ui::okButton)->click();
        // The dialog is closed before the window is destroyed, which is what lets runMainWindow()
        // return.
        find.reset();
        w.destroy();
    };
    auto windowSpec = test::plainWindow("gapedit", "Editor");
    windowSpec.layout = std::string{EDITOR::name};
    windowSpec.menu = std::string{EDITMENU::name};
    windowSpec.accelerators = std::string{EDITOR::name};
    EXPECT_EQ(ui.runMainWindow(windowSpec, editor), 0);

    EXPECT_EQ(selectedThere, "bellt");
    EXPECT_EQ(afterUndo, "Der Hund\r\nbellt laut.");
    EXPECT_GT(editRect.width, 0);
    EXPECT_TRUE(menuGreyed);
    EXPECT_TRUE(menuEnabled);
    EXPECT_EQ(afterCut, " Hund\r\nbellt laut.");
    EXPECT_EQ(clipboardText, "Der");
    // The complete sequence is compared, so a missing, additional or reordered call fails as well.
    EXPECT_EQ(editor.log, (std::vector<std::string>{"command " + idText(EDITOR::gapButton),
                                                    "opening 0", "opening 0", "clipboard",
                                                    "command " + idText(EDITORKEYS::setGap),
                                                    "mouse " + idText(EDITOR::text),
                                                    "find Hund " + idText(vox::ui::okButton)}));
}

} // namespace
} // namespace vox::qt
