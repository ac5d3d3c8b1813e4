// A main window with controls through the scripted backend: an edit control under a
// toolbar, accelerators, a menu greyed as it opens, the clipboard and a modeless dialog.
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view editorWindow = R"(<?xml version="1.0" encoding="UTF-8"?>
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

constexpr std::string_view editorMenu = R"(POPUP "&Bearbeiten"
    ITEM 201 "&Ausschneiden"
    ITEM 203 "&Einfügen"
END
POPUP "&Lücken"
    ITEM 301 "Lücke &setzen"
END
)";

constexpr std::string_view editorKeys = R"(# keys of the test editor
F5          105
Alt+N       301
Shift+Del   0
"a"         401
)";

constexpr std::string_view findDialog = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>SUCHEN</class>
 <widget class="QDialog" name="SUCHEN">
  <property name="windowTitle"><string>Suchen</string></property>
  <layout class="QVBoxLayout" name="box">
   <item><widget class="QLineEdit" name="id_152"/></item>
   <item><widget class="QPushButton" name="id_1"><property name="text"><string>&amp;Weitersuchen</string></property></widget></item>
   <item><widget class="QPushButton" name="id_2"><property name="text"><string>Abbruch</string></property></widget></item>
  </layout>
 </widget>
</ui>
)";

// What a cloze editor does, reduced to what shows the platform at work.
struct Editor : ui::WindowProcedure, ui::DialogProcedure {
    explicit Editor(ui::Ui& platform) : ui(platform) {}
    ui::Ui& ui;
    std::vector<std::string> log;
    std::unique_ptr<ui::ModelessDialog> find;
    ui::MainWindow* window = nullptr;

    void created(ui::MainWindow& w) override {
        window = &w;
        w.setText(100, "Der Hund\r\nbellt laut.");
        w.setFocus(100);
    }
    void command(ui::MainWindow& w, int id) override {
        log.push_back("command " + std::to_string(id));
        if (id == 5 || id == 301) w.replaceSelection(100, "@LUECKE@");
        if (id == 201) w.cut(100);
        if (id == 203) w.paste(100);
        if (id == 105) find = ui.openModeless("SUCHEN", *this);
    }
    void notify(ui::MainWindow& w, int id, ui::Notify n) override {
        if (n == ui::Notify::LeftButtonUp) {
            ui::TextRange s = w.selection(id);
            log.push_back("mouse " + std::to_string(s.start) + "-" + std::to_string(s.end));
        }
    }
    void menuOpening(ui::MainWindow& w, int index) override {
        log.push_back("opening " + std::to_string(index));
        ui::TextRange s = w.selection(100);
        w.setMenuEnabled(201, s.start != s.end);
        w.setMenuEnabled(301, s.start != s.end);
        w.setMenuEnabled(203, ui.clipboardHasText());
    }
    void clipboardChanged(ui::MainWindow&) override { log.push_back("clipboard"); }
    // The find dialog: selects the searched text in the edit control.
    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != 1) return false;
        const std::string text = window->text(100), term = d.text(152);
        std::size_t at = text.find(term);
        if (at != std::string::npos)
            window->selectText(100, static_cast<int>(at), static_cast<int>(at + term.size()));
        return true;
    }
};

class MainWindowControlsTest : public ::testing::Test {
protected:
    MainWindowControlsTest() {
        ui.addResource("windows/EDITOR.ui", editorWindow);
        ui.addResource("menus/EDITMENU.menu", editorMenu);
        ui.addResource("accelerators/EDITOR.acc", editorKeys);
        ui.addResource("dialogs/SUCHEN.ui", findDialog);
        windowSpec.windowClass = "gapedit";
        windowSpec.title = "Editor";
        windowSpec.layout = "EDITOR";
        windowSpec.menu = "EDITMENU";
        windowSpec.accelerators = "EDITOR";
    }
    void run() { ui.runMainWindow(windowSpec, editor); }
    std::string failure() {
        try {
            run();
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }

    ScriptedUi ui{"gapedit"};
    ui::MainWindowSpec windowSpec;
    Editor editor{ui};
};

TEST_F(MainWindowControlsTest, EditToolbarAcceleratorsAndUndo) {
    ui.inWindow().selectText(100, 4, 8); // "Hund", with the mouse
    ui.inWindow().press(5);              // toolbar button
    ui.inMainWindow([](ui::MainWindow& w) {
        EXPECT_EQ(w.text(100), "Der @LUECKE@\r\nbellt laut.");
        EXPECT_EQ(w.selection(100), (ui::TextRange{12, 12}));
        EXPECT_TRUE(w.isModified(100));
        ASSERT_TRUE(w.canUndo(100));
        w.undo(100);
        EXPECT_EQ(w.text(100), "Der Hund\r\nbellt laut.");
        w.selectText(100, 10, 15); // "bellt", behind the CR LF
    });
    ui.key("Alt+N");
    ui.key("Shift+Del"); // the edit control's own key: no command
    ui.key("\"a\"");
    run();
    EXPECT_THAT(editor.log, ElementsAre("mouse 4-8", "command 5", "command 301", "command 401"));
    EXPECT_EQ(ui.windowControls().text(100), "Der Hund\r\n@LUECKE@ laut.");
}

TEST_F(MainWindowControlsTest, MenuItemsAreGreyedAsTheMenuOpens) {
    ui.openMenu(0);
    ui.menu(203); // the clipboard offers nothing: greyed
    EXPECT_THAT(failure(), HasSubstr("menu command 203 is grayed"));
    EXPECT_THAT(editor.log, ElementsAre("opening 0", "opening 0"));
    EXPECT_THAT(ui.openedMenus(), ElementsAre(0, 0));
}

TEST_F(MainWindowControlsTest, CutAndPasteGoThroughTheClipboard) {
    ui.inWindow().selectText(100, 0, 4);
    ui.menu(201);                // cut "Der "
    ui.clipboardChanges("Ein "); // another program copies
    ui.inWindow().selectText(100, 0, 0);
    ui.menu(203);
    run();
    EXPECT_EQ(ui.windowControls().text(100), "Ein Hund\r\nbellt laut.");
    EXPECT_EQ(ui.clipboardText(), "Ein ");
    EXPECT_THAT(editor.log, ElementsAre("mouse 0-4", "opening 0", "command 201", "clipboard",
                                        "mouse 0-0", "opening 0", "command 203"));
}

TEST_F(MainWindowControlsTest, AModelessDialogWorksBesideTheWindow) {
    ui.key("F5");
    ui.inModeless("SUCHEN").type(152, "laut").press(1);
    ui.inMainWindow([this](ui::MainWindow&) { editor.find->activate(); });
    ui.inModeless("SUCHEN").press(2);
    ui.inMainWindow([this](ui::MainWindow&) { editor.find->activate(); }); // closed: nothing
    run();
    EXPECT_EQ(ui.modelessActivations(), 1);
    const ControlState& edit = ui.windowControls().control(100);
    EXPECT_EQ(edit.selectionFrom, 16);
    EXPECT_EQ(edit.selectionTo, 20);
    EXPECT_FALSE(editor.find->isOpen());
}

TEST_F(MainWindowControlsTest, IdsAndKeysTheResourcesLackFail) {
    ui.key("F9");
    EXPECT_THAT(failure(), HasSubstr("key F9 is not in the accelerator table"));
    ScriptedUi other("gapedit");
    other.addResource("windows/EDITOR.ui", editorWindow);
    other.inWindow().press(6);
    ui::MainWindowSpec s = windowSpec;
    s.menu.clear();
    s.accelerators.clear();
    Editor e(other);
    try {
        other.runMainWindow(s, e);
        ADD_FAILURE() << "press(6) passed";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the layout has no control 6"));
    }
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

TEST_F(MainWindowControlsTest, ProtectedPiecesRefuseTheUsersChangesOnly) {
    ui.inMainWindow([](ui::MainWindow& w) {
        w.setText(100, "Der [#1] bellt.");
        w.protectPieces(100, "[#", 4);
    });
    ui.inWindow().type(100, "Der [#2] bellt.");      // changes a piece
    ui.inWindow().type(100, "Der  bellt.");          // removes it
    ui.inWindow().type(100, "Der [#1] [#3] bellt."); // adds one
    ui.inWindow().type(100, "Ein [#1] bellte.");     // leaves it alone
    ui.inMainWindow([](ui::MainWindow& w) {
        w.selectText(100, 4, 8);
        w.replaceSelection(100, "Hund"); // the program may
    });
    run();
    EXPECT_EQ(ui.windowControls().text(100), "Ein Hund bellte.");
    EXPECT_EQ(ui.windowControls().control(100).refusedChanges, 3);
}

} // namespace
} // namespace vox::test
