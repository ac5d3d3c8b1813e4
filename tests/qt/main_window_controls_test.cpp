// A main window with controls in the Qt backend: an edit control under a toolbar,
// accelerators after the focused control, menus greyed as they open, the clipboard
// and a modeless dialog.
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

constexpr char editorKeys[] = R"(Alt+N       301
Shift+Del   0
)";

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

struct Editor : vox::ui::WindowProcedure, vox::ui::DialogProcedure {
    std::vector<std::string> log;
    std::function<void(vox::ui::MainWindow&)> onCreated;
    void created(vox::ui::MainWindow& w) override { onCreated(w); }
    void command(vox::ui::MainWindow&, int id) override {
        log.push_back("command " + std::to_string(id));
    }
    void notify(vox::ui::MainWindow&, int id, vox::ui::Notify n) override {
        if (n == vox::ui::Notify::LeftButtonUp) log.push_back("mouse " + std::to_string(id));
    }
    void menuOpening(vox::ui::MainWindow& w, int index) override {
        log.push_back("opening " + std::to_string(index));
        const vox::ui::TextRange s = w.selection(100);
        w.setMenuEnabled(201, s.start != s.end);
    }
    void clipboardChanged(vox::ui::MainWindow&) override { log.push_back("clipboard"); }
    bool command(vox::ui::Dialog& d, int id, vox::ui::Notify) override {
        log.push_back("find " + d.text(152) + " " + std::to_string(id));
        return true;
    }
};

QMainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

void flush() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

TEST(MainWindowControls, EditToolbarKeysMenusClipboardAndModelessDialog) {
    QtUi ui{"gapedit"};
    ui.addResource("windows/EDITOR.ui", editorWindow);
    ui.addResource("menus/EDITMENU.menu", editorMenu);
    ui.addResource("accelerators/EDITOR.acc", editorKeys);
    ui.addResource("dialogs/SUCHEN.ui", findDialog);
    Editor editor;
    std::string afterUndo, afterCut, selectedThere, clipboardText;
    bool menuGreyed = false, menuEnabled = false;
    vox::ui::Rect editRect;
    editor.onCreated = [&](vox::ui::MainWindow& w) {
        QMainWindow* main = shownMainWindow();
        ASSERT_NE(main, nullptr);
        auto* edit = main->findChild<QPlainTextEdit*>(QStringLiteral("id_100"));
        auto* button = main->findChild<QToolButton*>(QStringLiteral("id_5"));
        ASSERT_TRUE(edit && button);
        EXPECT_FALSE(button->icon().isNull());

        // Positions count CR LF as two characters, as the files hold the text.
        w.setText(100, "Der Hund\r\nbellt laut.");
        w.selectText(100, 10, 15);
        selectedThere = edit->textCursor().selectedText().toStdString();
        EXPECT_EQ(w.selection(100), (vox::ui::TextRange{10, 15}));
        w.replaceSelection(100, "X");
        EXPECT_EQ(w.text(100), "Der Hund\r\nX laut.");
        EXPECT_TRUE(w.isModified(100));
        ASSERT_TRUE(w.canUndo(100));
        w.undo(100);
        afterUndo = w.text(100);
        editRect = w.controlRect(100);

        button->click();

        // Greyed as the popup opens: nothing selected now.
        w.selectText(100, 3, 3);
        QMenu* popup = main->menuBar()->actions().at(0)->menu();
        ASSERT_NE(popup, nullptr);
        Q_EMIT popup->aboutToShow();
        menuGreyed = !w.isMenuEnabled(201);
        w.selectText(100, 0, 3);
        Q_EMIT popup->aboutToShow();
        menuEnabled = w.isMenuEnabled(201);

        // An accelerator runs after the focused control saw the key (queued, so the
        // cut's clipboard change comes first); Shift+Del stays the control's cut.
        main->activateWindow();
        flush();
        w.setFocus(100);
        EXPECT_EQ(QApplication::focusWidget(), edit);
        test::pressKey(edit, Qt::Key_N, Qt::AltModifier);
        test::pressKey(edit, Qt::Key_Delete, Qt::ShiftModifier);
        flush();
        afterCut = w.text(100);
        clipboardText = QGuiApplication::clipboard()->text().toStdString();

        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &release);
        flush();

        std::unique_ptr<vox::ui::ModelessDialog> find = ui.openModeless("SUCHEN", editor);
        ASSERT_NE(find, nullptr);
        EXPECT_TRUE(find->isOpen());
        QDialog* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) shown = d;
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->isModal());
        find->dialog().setText(152, "Hund");
        shown->findChild<QPushButton*>(QStringLiteral("id_1"))->click();
        find.reset();
        w.destroy();
    };
    auto windowSpec = test::plainWindow("gapedit", "Editor");
    windowSpec.layout = "EDITOR";
    windowSpec.menu = "EDITMENU";
    windowSpec.accelerators = "EDITOR";
    EXPECT_EQ(ui.runMainWindow(windowSpec, editor), 0);

    EXPECT_EQ(selectedThere, "bellt");
    EXPECT_EQ(afterUndo, "Der Hund\r\nbellt laut.");
    EXPECT_GT(editRect.width, 0);
    EXPECT_TRUE(menuGreyed);
    EXPECT_TRUE(menuEnabled);
    EXPECT_EQ(afterCut, " Hund\r\nbellt laut.");
    EXPECT_EQ(clipboardText, "Der");
    EXPECT_EQ(editor.log,
              (std::vector<std::string>{"command 5", "opening 0", "opening 0", "clipboard",
                                        "command 301", "mouse 100", "find Hund 1"}));
}

} // namespace
} // namespace vox::qt
