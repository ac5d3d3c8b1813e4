// The main window of the scripted backend: menu, painting, replay of the commands.
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The starting flags matter to the tests: 101 begins checked so that unchecking it can be seen,
// and 102 begins grayed so that it can't be chosen until a command enables it. 201 has no flag of
// its own and is blocked only by its popup.
constexpr std::string_view probeMenu = R"(# test menu
POPUP "&Datei"
    ITEM 101 "&Neu" CHECKED
    ITEM 102 "&Laden" GRAYED
    SEPARATOR
    ITEM 109 "&Ende"
END
POPUP "&Extras" GRAYED
    ITEM 201 "&Optionen"
END
)";
namespace PROBE {
// The name leads to the resource: a window with the menu PROBE reads menus/PROBE.menu.
inline constexpr ui::LayoutName name{"PROBE"};
inline constexpr ui::ControlId newLesson{101};
inline constexpr ui::ControlId load{102};
inline constexpr ui::ControlId quit{109};
inline constexpr ui::ControlId options{201}; // in a grayed popup
inline constexpr ui::ControlId absent{555};  // not in the menu
} // namespace PROBE

// A command as the messages of the scripted backend write it.
std::string idText(ui::ControlId id) {
    return std::to_string(number(id));
}

// Records what the backend calls and lets a test add behaviour through the two hooks. They are
// tested before each call because calling an empty std::function throws.
struct Window : ui::WindowProcedure {
    std::vector<ui::ControlId> commands;
    int closeRequests = 0;
    bool refuseClose = false;
    std::function<void(ui::MainWindow&)> onCreated;
    std::function<void(ui::MainWindow&, ui::ControlId)> onCommand;

    void created(ui::MainWindow& w) override {
        // Replaces the title from the window's spec, so the title read after the run shows that
        // this call took effect.
        w.setTitle("Vokari - ohne Lektion");
        if (onCreated) onCreated(w);
    }
    void command(ui::MainWindow& w, ui::ControlId id) override {
        commands.push_back(id);
        // The hook runs after the command is recorded and before a quit destroys the window, so it
        // still has a live window to work on.
        if (onCommand) onCommand(w, id);
        if (id == PROBE::quit) w.destroy();
    }
    void closeRequested(ui::MainWindow& w) override {
        ++closeRequests;
        // A refusal consists of leaving the window open; the backend has to notice that by itself.
        if (!refuseClose) w.destroy();
    }
    // Makes three drawing calls per paint, with coordinates taken from the painter's area, so the
    // log reveals the size the window was given.
    void paint(ui::MainWindow&, ui::Painter& p) override {
        ui::Rect a = p.area();
        p.fillRect(a, {0, 128, 128});
        p.drawLine(0, 0, a.width, a.height, {255, 255, 255});
        p.drawText(10, 20, "Übung", {0, 0, 0});
    }
};

class ScriptedWindowTest : public ::testing::Test {
protected:
    ScriptedWindowTest() {
        ui.addResource("menus/PROBE.menu", probeMenu);
        windowSpec.windowClass = "VoxLern";
        windowSpec.title = "Vokari";
        windowSpec.menu = std::string{PROBE::name};
    }
    // Can be called several times in one test. It runs the same window and the same script object
    // again, so settings such as refuseClose and the hooks carry over from one call to the next.
    std::string failure() {
        try {
            ui.runMainWindow(windowSpec, window);
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "(no ScriptError)";
    }

    ScriptedUi ui;
    ui::MainWindowSpec windowSpec;
    Window window;
};

TEST_F(ScriptedWindowTest, ReplaysCommandsThenTheUserCloses) {
    window.refuseClose = true; // the close request from outside is refused ...
    window.onCommand = [&](ui::MainWindow& w, ui::ControlId id) {
        if (id == PROBE::newLesson) {
            w.setMenuChecked(PROBE::newLesson, false);
            // Needed for the script to go on: load starts grayed, and without this the replay
            // would stop at it with "is grayed".
            w.setMenuEnabled(PROBE::load, true);
            w.repaint();
        }
        if (id == PROBE::load) window.refuseClose = false; // ... the user's at the end is not
    };
    ui.setWindowSize(800, 600).closeFromOutside().menu(PROBE::newLesson).menu(PROBE::load);
    EXPECT_EQ(ui.runMainWindow(windowSpec, window), 0);

    EXPECT_THAT(window.commands, ElementsAre(PROBE::newLesson, PROBE::load));
    // One request came from outside and was refused; the other is the user's closing after the
    // last command, accepted because load had cleared refuseClose.
    EXPECT_EQ(window.closeRequests, 2);
    EXPECT_EQ(ui.mainWindowSpec()->windowClass, "VoxLern");
    EXPECT_EQ(ui.windowTitle(), "Vokari - ohne Lektion");
    EXPECT_FALSE(ui.menuChecked(PROBE::newLesson));
    EXPECT_TRUE(ui.menuEnabled(PROBE::load));
    EXPECT_FALSE(ui.menuEnabled(PROBE::options)); // its popup is grayed
    EXPECT_THROW(ui.menuChecked(PROBE::absent), ScriptError);
    // One paint comes from showing the window and one from the repaint in the first command.
    EXPECT_EQ(ui.paintCount(), 2);
    // Two paints with three calls each would make six entries, so the log holds the calls of a
    // single paint.
    ASSERT_EQ(ui.paintLog().size(), 3u);
    EXPECT_EQ(ui.paintLog()[0].kind, PaintCall::Kind::Fill);
    EXPECT_EQ(ui.paintLog()[0].rect, (ui::Rect{0, 0, 800, 600}));
    EXPECT_EQ(ui.paintLog()[1].x2, 800);
    EXPECT_EQ(ui.paintLog()[2].text, "Übung");
    EXPECT_EQ(ui.paintLog()[2].y1, 20);
}

TEST_F(ScriptedWindowTest, MenuCommandsTheUserCannotGiveFail) {
    ui.menu(PROBE::absent);
    EXPECT_EQ(failure(), "menu command " + idText(PROBE::absent) + " is not in the menu PROBE");
    // The failed command before this one is not tried again: the next run reports load and not
    // absent, so a step is used up even when it fails.
    ui.menu(PROBE::load);
    EXPECT_EQ(failure(), "menu command " + idText(PROBE::load) + " is grayed");
    ui.menu(PROBE::options);
    EXPECT_EQ(failure(), "menu command " + idText(PROBE::options) + " is grayed");
}

TEST_F(ScriptedWindowTest, TheWindowMustEndAsTheScriptSays) {
    // quit destroys the window while newLesson is still waiting, and a script that can't be played
    // to its end is an error.
    ui.menu(PROBE::quit).menu(PROBE::newLesson);
    EXPECT_EQ(failure(),
              "the main window was destroyed before menu command " + idText(PROBE::newLesson));

    window.refuseClose = true;
    EXPECT_EQ(failure(), "the main window is still open after the user closed it");

    // The hook runs while the window is being created, so its error comes before the refused
    // closing could be reported.
    window.onCreated = [](ui::MainWindow& w) { w.setMenuChecked(PROBE::absent, true); };
    EXPECT_EQ(failure(), "setMenuChecked(" + idText(PROBE::absent) + "): the menu has no command " +
                             idText(PROBE::absent));

    // onCreated would still fail here, but the missing menu is reported instead: the menu is
    // loaded before created() is called.
    windowSpec.menu = "NOSUCH";
    EXPECT_EQ(failure(), "no menu menus/NOSUCH.menu");
    // A POPUP without its END, so reading the menu has to fail and name the resource and a line.
    ui.addResource("menus/BROKEN.menu", "POPUP \"x\"\n");
    windowSpec.menu = "BROKEN";
    EXPECT_THAT(failure(), HasSubstr("menus/BROKEN.menu: line"));
}

TEST_F(ScriptedWindowTest, RunsWithoutMenu) {
    windowSpec.menu.clear();
    // Destroying the window this early is a regular end: the run returns 0, and there is neither a
    // close request nor a paint.
    window.onCreated = [](ui::MainWindow& w) { w.destroy(); };
    EXPECT_EQ(ui.runMainWindow(windowSpec, window), 0);
    EXPECT_EQ(window.closeRequests, 0);
    EXPECT_EQ(ui.paintCount(), 0); // destroyed before it was shown
}

} // namespace
} // namespace vox::test
