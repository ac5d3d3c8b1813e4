// A main window with controls through the scripted backend: an edit control under a
// toolbar, accelerators, a menu greyed as it opens, the clipboard and a modeless dialog.
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The resources' names and ids. The accelerator table is named EDITOR like the window.
namespace EDITOR {
// The string finds resources by name, while the ids must equal the numbers in the resource texts
// below: gapButton is the widget id_5 and text the widget id_100.
inline constexpr ui::LayoutName name{"EDITOR"};
inline constexpr ui::ControlId gapButton{5};
inline constexpr ui::ControlId text{100};
inline constexpr ui::ControlId absent{6}; // not in the layout
} // namespace EDITOR
namespace EDITMENU {
inline constexpr ui::LayoutName name{"EDITMENU"};
inline constexpr ui::ControlId cut{201};
inline constexpr ui::ControlId paste{203};
// The menu item and the key share this id, so the editor cannot tell them apart and needs one
// branch for both.
inline constexpr ui::ControlId setGap{301}; // also Alt+N
} // namespace EDITMENU
namespace EDITORKEYS {                      // commands only the accelerator table sends
inline constexpr ui::ControlId find{105};   // F5
inline constexpr ui::ControlId typedA{401}; // the character "a"
} // namespace EDITORKEYS
namespace SUCHEN {
inline constexpr ui::LayoutName name{"SUCHEN"};
inline constexpr ui::ControlId term{152};
} // namespace SUCHEN

// An id as the messages and the editor's log write it.
std::string idText(ui::ControlId id) {
    return std::to_string(number(id));
}
std::string commandLog(ui::ControlId id) {
    return "command " + idText(id);
}

// The notifyInput property asks for the edit control's input events, which reach Editor::notify.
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

// The menus are counted from 0: cutting and pasting are in menu 0, setting a gap in menu 1. The
// log writes this index as "opening 0".
constexpr std::string_view editorMenu = R"(POPUP "&Bearbeiten"
    ITEM 201 "&Ausschneiden"
    ITEM 203 "&Einfügen"
END
POPUP "&Lücken"
    ITEM 301 "Lücke &setzen"
END
)";

// Shift+Del with id 0 is left to the edit control. The quoted "a" turns an ordinary character into
// a command.
constexpr std::string_view editorKeys = R"(# keys of the test editor
F5          105
Alt+N       301
Shift+Del   0
"a"         401
)";

// The buttons are id_1 and id_2, which the tests press as okButton and cancelButton.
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
    // The member may share its name with the namespace: in front of :: the compiler looks for
    // namespaces and types only, so ui::Ui still resolves.
    ui::Ui& ui;
    std::vector<std::string> log;
    // Owns the find dialog. It stays set after the dialog has closed, so that its state can still
    // be asked for.
    std::unique_ptr<ui::ModelessDialog> find;
    // Not owned. It is null until created() runs; the find dialog needs it because its own
    // callback receives the dialog and not the window.
    ui::MainWindow* window = nullptr;

    void created(ui::MainWindow& w) override {
        window = &w;
        // "Hund" is at 4 to 8. CR and LF count as two characters, so "bellt" is at 10 to 15 and
        // "laut" at 16 to 20; the tests rely on these positions.
        w.setText(EDITOR::text, "Der Hund\r\nbellt laut.");
        w.setFocus(EDITOR::text);
    }
    void command(ui::MainWindow& w, ui::ControlId id) override {
        // Logging comes before any action, so commands without a branch, such as typedA, are
        // recorded too.
        log.push_back("command " + std::to_string(ui::number(id)));
        if (id == EDITOR::gapButton || id == EDITMENU::setGap)
            w.replaceSelection(EDITOR::text, "@LUECKE@");
        if (id == EDITMENU::cut) w.cut(EDITOR::text);
        if (id == EDITMENU::paste) w.paste(EDITOR::text);
        if (id == EDITORKEYS::find) find = ui.openModeless(SUCHEN::name, *this);
    }
    void notify(ui::MainWindow& w, ui::ControlId id, ui::Notify n) override {
        // A selection made with the mouse is complete when the button is released, so this is the
        // moment to read it.
        if (n == ui::Notify::LeftButtonUp) {
            ui::TextRange s = w.selection(id);
            log.push_back("mouse " + std::to_string(s.start) + "-" + std::to_string(s.end));
        }
    }
    void menuOpening(ui::MainWindow& w, int index) override {
        log.push_back("opening " + std::to_string(index));
        // The state is worked out afresh at each opening and for both menus, whatever the index.
        // Cutting and setting a gap need a selection, pasting needs text in the clipboard.
        ui::TextRange s = w.selection(EDITOR::text);
        w.setMenuEnabled(EDITMENU::cut, s.start != s.end);
        w.setMenuEnabled(EDITMENU::setGap, s.start != s.end);
        w.setMenuEnabled(EDITMENU::paste, ui.clipboardHasText());
    }
    void clipboardChanged(ui::MainWindow&) override { log.push_back("clipboard"); }
    // The find dialog: selects the searched text in the edit control.
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        // False leaves the other buttons to the dialog's own handling; this is how the cancel
        // button closes it.
        if (id != ui::okButton) return false;
        const std::string text = window->text(EDITOR::text), term = d.text(SUCHEN::term);
        std::size_t at = text.find(term);
        // A term that is not found leaves the selection alone. Searching "laut" finds 16 and
        // selects up to 16 + 4 = 20.
        if (at != std::string::npos)
            window->selectText(EDITOR::text, static_cast<int>(at),
                               static_cast<int>(at + term.size()));
        // True means handled, and the dialog stays open for the next search.
        return true;
    }
};

class MainWindowControlsTest : public ::testing::Test {
protected:
    // Resources are added under folder, name and extension, while the window spec gives the bare
    // names; the kind of resource decides the rest of the path.
    MainWindowControlsTest() {
        ui.addResource("windows/EDITOR.ui", editorWindow);
        ui.addResource("menus/EDITMENU.menu", editorMenu);
        ui.addResource("accelerators/EDITOR.acc", editorKeys);
        ui.addResource("dialogs/SUCHEN.ui", findDialog);
        windowSpec.windowClass = "gapedit";
        windowSpec.title = "Editor";
        windowSpec.layout = std::string{EDITOR::name};
        windowSpec.menu = std::string{EDITMENU::name};
        windowSpec.accelerators = std::string{EDITOR::name};
    }
    void run() { ui.runMainWindow(windowSpec, editor); }
    // Gives the message of a failed script, or an empty text if the script ran through. A test
    // that expects a failure therefore also fails when nothing was thrown.
    std::string failure() {
        try {
            run();
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }

    // The order of the members matters: editor holds a reference to ui, so it is built after it
    // and destroyed before it, together with the find dialog it owns.
    ScriptedUi ui{"gapedit"};
    ui::MainWindowSpec windowSpec;
    Editor editor{ui};
};

TEST_F(MainWindowControlsTest, EditToolbarAcceleratorsAndUndo) {
    // The calls up to run() just queue steps, which are played in this order once the window
    // exists.
    ui.inWindow().selectText(EDITOR::text, 4, 8); // "Hund", with the mouse
    ui.inWindow().press(EDITOR::gapButton);       // toolbar button
    ui.inMainWindow([](ui::MainWindow& w) {
        EXPECT_EQ(w.text(EDITOR::text), "Der @LUECKE@\r\nbellt laut.");
        // The caret stands behind the inserted text: 4 plus the 8 characters of @LUECKE@ is 12.
        EXPECT_EQ(w.selection(EDITOR::text), (ui::TextRange{12, 12}));
        EXPECT_TRUE(w.isModified(EDITOR::text));
        ASSERT_TRUE(w.canUndo(EDITOR::text));
        w.undo(EDITOR::text);
        EXPECT_EQ(w.text(EDITOR::text), "Der Hund\r\nbellt laut.");
        // A selection made by the program sends no mouse notification, so the log has a single
        // mouse entry, for the step done as the user.
        w.selectText(EDITOR::text, 10, 15); // "bellt", behind the CR LF
    });
    ui.key("Alt+N");
    ui.key("Shift+Del"); // the edit control's own key: no command
    ui.key("\"a\"");
    run();
    EXPECT_THAT(editor.log,
                ElementsAre("mouse 4-8", commandLog(EDITOR::gapButton),
                            commandLog(EDITMENU::setGap), commandLog(EDITORKEYS::typedA)));
    // The second gap replaced "bellt". The key "a" reached the editor as a command and did not add
    // a letter.
    EXPECT_EQ(ui.windowControls().text(EDITOR::text), "Der Hund\r\n@LUECKE@ laut.");
}

TEST_F(MainWindowControlsTest, MenuItemsAreGreyedAsTheMenuOpens) {
    ui.openMenu(0);
    // Choosing an item opens its menu first, so this step logs a second "opening 0" behind the one
    // from openMenu, and the item is greyed by then.
    ui.menu(EDITMENU::paste); // the clipboard offers nothing: greyed
    EXPECT_THAT(failure(), HasSubstr("menu command " + idText(EDITMENU::paste) + " is grayed"));
    EXPECT_THAT(editor.log, ElementsAre("opening 0", "opening 0"));
    EXPECT_THAT(ui.openedMenus(), ElementsAre(0, 0));
}

TEST_F(MainWindowControlsTest, CutAndPasteGoThroughTheClipboard) {
    ui.inWindow().selectText(EDITOR::text, 0, 4);
    ui.menu(EDITMENU::cut);      // cut "Der "
    // The single "clipboard" entry in the log comes from this step; the editor's own cut is not
    // reported to it as a change.
    ui.clipboardChanges("Ein "); // another program copies
    // An empty selection at 0 makes the paste insert in front of "Hund" without replacing
    // anything.
    ui.inWindow().selectText(EDITOR::text, 0, 0);
    ui.menu(EDITMENU::paste);
    run();
    EXPECT_EQ(ui.windowControls().text(EDITOR::text), "Ein Hund\r\nbellt laut.");
    EXPECT_EQ(ui.clipboardText(), "Ein ");
    EXPECT_THAT(editor.log,
                ElementsAre("mouse 0-4", "opening 0", commandLog(EDITMENU::cut), "clipboard",
                            "mouse 0-0", "opening 0", commandLog(EDITMENU::paste)));
}

TEST_F(MainWindowControlsTest, AModelessDialogWorksBesideTheWindow) {
    ui.key("F5");
    // The find button runs the search and leaves the dialog open, so the activation in the next
    // step counts.
    ui.inModeless(SUCHEN::name).type(SUCHEN::term, "laut").press(ui::okButton);
    ui.inMainWindow([this](ui::MainWindow&) { editor.find->activate(); });
    ui.inModeless(SUCHEN::name).press(ui::cancelButton);
    ui.inMainWindow([this](ui::MainWindow&) { editor.find->activate(); }); // closed: nothing
    run();
    // Two activations were asked for. The second came after the dialog was closed and has no
    // effect.
    EXPECT_EQ(ui.modelessActivations(), 1);
    const ControlState& edit = ui.windowControls().control(EDITOR::text);
    EXPECT_EQ(edit.selectionFrom, 16);
    EXPECT_EQ(edit.selectionTo, 20);
    EXPECT_FALSE(editor.find->isOpen());
}

TEST_F(MainWindowControlsTest, IdsAndKeysTheResourcesLackFail) {
    ui.key("F9");
    EXPECT_THAT(failure(), HasSubstr("key F9 is not in the accelerator table"));
    // A second platform is needed because the first script has ended with an error. It has just
    // the window layout, so the menu and the accelerators are removed from a copy of the spec.
    ScriptedUi other("gapedit");
    other.addResource("windows/EDITOR.ui", editorWindow);
    other.inWindow().press(EDITOR::absent);
    ui::MainWindowSpec s = windowSpec;
    s.menu.clear();
    s.accelerators.clear();
    Editor e(other);
    try {
        other.runMainWindow(s, e);
        // This line is reached only when nothing was thrown; without it the test would pass
        // silently in that case.
        ADD_FAILURE() << "pressing an absent control passed";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the layout has no control " + idText(EDITOR::absent)));
    }
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

TEST_F(MainWindowControlsTest, ProtectedPiecesRefuseTheUsersChangesOnly) {
    ui.inMainWindow([](ui::MainWindow& w) {
        w.setText(EDITOR::text, "Der [#1] bellt.");
        // Pieces begin with "[#" and are 4 characters long, like "[#1]".
        w.protectPieces(EDITOR::text, "[#", 4);
    });
    // Each type() step offers a whole new text. The first three would change, remove or add a
    // piece and are refused in full, so the text stays as it was. The fourth edits around the
    // piece and is accepted.
    ui.inWindow().type(EDITOR::text, "Der [#2] bellt.");      // changes a piece
    ui.inWindow().type(EDITOR::text, "Der  bellt.");          // removes it
    ui.inWindow().type(EDITOR::text, "Der [#1] [#3] bellt."); // adds one
    ui.inWindow().type(EDITOR::text, "Ein [#1] bellte.");     // leaves it alone
    ui.inMainWindow([](ui::MainWindow& w) {
        // In "Ein [#1] bellte." the range 4 to 8 is exactly the piece. The protection does not
        // apply to the program, so the replacement goes through and the count of refusals stays at
        // 3.
        w.selectText(EDITOR::text, 4, 8);
        w.replaceSelection(EDITOR::text, "Hund"); // the program may
    });
    run();
    EXPECT_EQ(ui.windowControls().text(EDITOR::text), "Ein Hund bellte.");
    EXPECT_EQ(ui.windowControls().control(EDITOR::text).refusedChanges, 3);
}

} // namespace
} // namespace vox::test
