// A picture named in a cloze text, shown by the viewer program beside the main
// window; and the programs found beside the running one.
#include "platform/control_id.h"
#include "shared/programs.h"
#include "shared/show_picture.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// The widget name id_100 ties the edit to the control id 100 of textEdit below, so the two must
// change together.
constexpr std::string_view textWindow = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TEXT</class>
 <widget class="QWidget" name="TEXT">
  <layout class="QVBoxLayout" name="box">
   <item><widget class="QPlainTextEdit" name="id_100"/></item>
  </layout>
 </widget>
</ui>
)";
// The edit control of the window above; the layout is this test's own.
constexpr ui::ControlId textEdit{100};

// The text enters the edit in created(), so it has to be set before the window runs; a later
// change to `text` would not be seen. Commands are ignored because these tests act through script
// steps alone.
struct Window : ui::WindowProcedure {
    std::string text;
    void created(ui::MainWindow& w) override { w.setText(textEdit, text); }
    void command(ui::MainWindow&, ui::ControlId) override {}
};

// Both ends come back as one pair, so a single comparison checks them together. The snapshot
// throws a ScriptError when the layout has no such control.
std::pair<int, int> selected(const DialogSnapshot& window) {
    const ControlState& edit = window.control(textEdit);
    return {edit.selectionFrom, edit.selectionTo};
}

class ShowPictureTest : public ::testing::Test {
protected:
    ShowPictureTest() {
        ui.addResource("windows/TEXT.ui", textWindow);
        windowSpec.windowClass = "gapedit";
        windowSpec.layout = "TEXT";
        windowSpec.maximised = true;
        ui.setControlRect(textEdit, {0, 40, 640, 290}); // bottom edge 330
        bin.write("picshow", "");                       // the viewer, without ".EXE"
    }
    // The window shows `text`; each selection [from, to) asks for its picture.
    void show(const std::string& text, std::vector<std::pair<int, int>> selections) {
        // Set first, because created() copies it into the edit once the window runs.
        window.text = text;
        // Selecting and asking alternate in the script, so each ShowPicture works on its own
        // selection and not on the last one.
        for (auto [from, to] : selections) {
            ui.inWindow().selectText(textEdit, from, to);
            ui.inMainWindow([this](ui::MainWindow& w) { viewers.ShowPicture(w, textEdit); });
        }
        // The steps queued above are played here, while the window exists; the expectations of a
        // test come after this call.
        ui.runMainWindow(windowSpec, window);
    }
    std::string viewer() const { return bin.file("picshow"); }

    // The order matters: `viewers` is built from `ui`, `config` and the path of `bin`, so it has
    // to stay behind them. The added "/" is needed because TempDir::path() ends without a
    // separator.
    TempDir dir, bin;
    ScriptedUi ui{"gapedit"};
    Configuration config;
    ui::MainWindowSpec windowSpec;
    Window window;
    PictureViewers viewers{ui, config, bin.path() + "/"};
};

TEST_F(ShowPictureTest, ViewerOpensBesideTheEditControlAndTheWindowGivesWay) {
    dir.write("haus.bmp", bitmapFile(200, 150));
    const std::string name = dir.file("haus.bmp");
    // "Bild: " is 6 characters long, so the name starts at 6; the end lies 3 further than the name
    // and takes in the three blanks behind it.
    show("Bild: " + name + "   und mehr", {{6, static_cast<int>(6 + name.size() + 3)}});

    // 200 + 8 wide, 150 + 8 + 20 high on a 640 × 480 screen.
    EXPECT_EQ(ui.windowFrame(), (ui::Rect{0, 0, 640 - 208, 330}));
    ASSERT_EQ(ui.startedPrograms().size(), 1u);
    EXPECT_EQ(ui.startedPrograms()[0].executable, viewer());
    // The last argument is 330 - 178 = 152: the picture's 150 rows plus 28 for the frame, measured
    // up from the bottom edge of the edit, so both end at the same height.
    EXPECT_EQ(ui.startedPrograms()[0].arguments,
              (std::vector<std::string>{name, "641", std::to_string(330 - 178)}));
    // The trailing blanks left the selection.
    EXPECT_EQ(selected(ui.windowControls()), std::pair(6, static_cast<int>(6 + name.size())));
    EXPECT_TRUE(ui.closeRequests().empty());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ShowPictureTest, OneViewerAtATimeAndTheLastClosesWithTheProgram) {
    dir.write("a.bmp", bitmapFile(700, 100)); // wider than half the screen
    const std::string a = dir.file("a.bmp"), b = dir.file("fehlt.bmp");
    // The second name starts one past the first because of the blank between them. The first
    // selection ends at at - 1, which is a.size(), and so leaves that blank out.
    const int at = static_cast<int>(a.size()) + 1;
    show(a + " " + b, {{0, at - 1}, {at, at + static_cast<int>(b.size())}});

    ASSERT_EQ(ui.startedPrograms().size(), 2u);
    // 202 is 330 - (100 + 28), the same sum as for a narrow picture; only the height of the
    // picture enters it.
    EXPECT_EQ(ui.startedPrograms()[0].arguments, (std::vector<std::string>{a, "641", "202"}));
    // A file that does not exist has no size: the window keeps the whole width, and
    // the viewer is started anyway to say so itself.
    EXPECT_EQ(ui.startedPrograms()[1].arguments, (std::vector<std::string>{b, "641", "330"}));
    EXPECT_EQ(ui.windowFrame(), (ui::Rect{0, 0, 640, 330}));
    // Two starts but one request: the second picture made the first viewer close, and the second
    // viewer is still open here.
    EXPECT_EQ(ui.closeRequests(), std::vector<std::string>{"picshow"});
    // The first call closes the second viewer. The repeated call finds none left and must not send
    // a third request.
    viewers.closeViewer();
    viewers.closeViewer();
    EXPECT_EQ(ui.closeRequests(), (std::vector<std::string>{"picshow", "picshow"}));
}

TEST_F(ShowPictureTest, NothingSelectedAsksForASelectionAndBlanksDoNothing) {
    // {3, 3} is an empty selection and brings the message. {5, 8} covers three of the blanks
    // behind the colon and must stay silent, hence exactly one message for two tries.
    show("Bild:    x", {{3, 3}, {5, 8}});
    EXPECT_TRUE(ui.startedPrograms().empty());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Grafik laden");
    EXPECT_EQ(ui.messages()[0].text,
              "Bitte markieren Sie erst eine zu ladende Grafikdatei im Text als Block. ");
}

TEST_F(ShowPictureTest, AViewerThatDoesNotStartIsReportedByTheConfiguredName) {
    // The configured user name opens the expected message, so it is set before the window runs.
    config.userName = "Eva";
    ui.failProgramStarts();
    show("bild.bmp", {{0, 8}});
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].caption, "Programm laden");
    EXPECT_EQ(ui.messages()[0].text,
              "Eva, das Programm PICSHOW.EXEkonnte nicht gestartet werden. Bitte prüfen Sie, "
              "sich das Programm im Vokariverzeichnis befindet.");
    // A viewer that failed to start must not be remembered as open, or this call would ask for a
    // program to close that never ran.
    viewers.closeViewer();
    EXPECT_TRUE(ui.closeRequests().empty());
}

TEST(FindProgram, BesideTheProgramInAnyCaseWithOrWithoutExtension) {
    TempDir bin;
    bin.write("Gapedit", "");
    bin.write("picshow.exe", "");
    // FindProgram gets the directory with its separator, as the PictureViewers of the fixture do.
    const std::string dir = bin.path() + "/";
    // `found` carries the spelling on disk, not the one asked for: GAPEDIT.EXE has to give
    // "Gapedit", which differs in case and lacks the extension. `what` labels a failing row. The
    // two full paths must come back unchanged although neither file is created here.
    struct Case {
        const char* what;
        std::string_view name;
        std::string found;
    } cases[] = {
        {"found without extension", "GAPEDIT.EXE", bin.file("Gapedit")},
        {"found in another case", "PICSHOW.EXE", bin.file("picshow.exe")},
        {"none: the name as configured", "gapquiz.exe", bin.file("gapquiz.exe")},
        {"absolute path kept", "/opt/bilder/zeige", "/opt/bilder/zeige"},
        {"Windows path kept", "C:\\VOKARI\\PICSHOW.EXE", "C:\\VOKARI\\PICSHOW.EXE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindProgram(dir, c.name), c.found) << c.what;
}

TEST(EditSelection, GapMarkerSelectedInTheControlAndItsBlanksDropped) {
    // Driven on a window's controls: the marker of gap 12 with two blanks behind it.
    ScriptedUi ui{"gapedit"};
    // This test stands outside the fixture, so it registers the layout itself, before the window
    // that names it runs.
    ui.addResource("windows/TEXT.ui", textWindow);
    ui::MainWindowSpec mainWindow;
    mainWindow.layout = "TEXT";
    Window window;
    // The marker starts at 4: "@", 20 underscores, "#0012" and "@" make 27 characters, so it ends
    // at 31. The selection up to 33 adds the two blanks behind it.
    window.text = "Ein @____________________#0012@  Text";
    ui.inWindow().selectText(textEdit, 4, 33);
    // A start value that is no gap number, so the check below fails if the step never runs.
    int gap = -1;
    ui.inMainWindow([&](ui::MainWindow& w) { gap = GapNumberOfSelection(w, textEdit); });
    ui.runMainWindow(mainWindow, window);
    EXPECT_EQ(gap, 12);
    // Reading the number also moves the selection in the control itself: its end goes back from 33
    // to 31.
    EXPECT_EQ(selected(ui.windowControls()), std::pair(4, 31));
}

} // namespace
} // namespace vox::test
