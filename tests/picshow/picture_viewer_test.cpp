// The picture viewer through the scripted platform: the window's place and size,
// closing by key, click and request, and pictures it refuses.
#include "picshow/picture_viewer.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::picshow {
namespace {

using test::ScriptedUi;
using test::TempDir;

// The tests write a bitmap into a temporary directory and queue the user's input in the scripted
// platform before the viewer starts, because run() returns only when the window has closed.
// Afterwards they read what the platform recorded: the requested placement, the resulting frame,
// paint calls and messages. Tests that loop over cases make a new ScriptedUi for each, so that no
// record of one case reaches the next.
class PictureViewerTest : public ::testing::Test {
protected:
    // The scripted screen is 640 × 480; frames 8 wide, 8 high, caption 20.
    int run(std::vector<std::string> arguments) {
        // The viewer is local, so it is already destroyed when a test checks that no picture is
        // still held.
        PictureViewer viewer(ui, parseViewerArguments(arguments));
        return viewer.run();
    }
    TempDir dir;
    ScriptedUi ui{"picshow"};
};

TEST(ViewerArguments, MissingOrNonNumericCoordinatesAre100) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        // A coordinate counts only if the whole argument is a number that fits: "7y" gives 100 and
        // not 7, and 99999999999 overflows an int and gives 100 too. Negative numbers are kept.
        // Each coordinate falls back on its own.
        int x, y;
    } cases[] = {{"both given", {"a.bmp", "40", "50"}, 40, 50},
                 {"both missing", {"a.bmp"}, 100, 100},
                 {"y missing", {"a.bmp", "40"}, 40, 100},
                 {"no numbers", {"a.bmp", "x", "7y"}, 100, 100},
                 {"x too large, y negative", {"a.bmp", "99999999999", "-5"}, 100, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerArguments a = parseViewerArguments(c.args);
        EXPECT_EQ(a.fileName, "a.bmp");
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
    }
}

TEST_F(PictureViewerTest, OpensAtThePlaceWithThePictureAsClientAreaAndClosesOnAKey) {
    dir.write("bild.bmp", test::bitmapFile(300, 200));
    ui.input(ui::Input::KeyDown);
    EXPECT_EQ(run({dir.file("bild.bmp"), "40", "50"}), 0);
    ASSERT_TRUE(ui.mainWindowSpec());
    EXPECT_EQ(ui.windowTitle(), "Vokari-Bitmap");
    // The placement is the client area, so it has exactly the picture's 300 × 200. The frame adds
    // 8 to the width and 8 + 20 to the height, which gives 308 × 228.
    EXPECT_EQ(ui.mainWindowSpec()->placement, (ui::Rect{40, 50, 300, 200}));
    EXPECT_TRUE(ui.mainWindowSpec()->clientSize);
    EXPECT_TRUE(ui.mainWindowSpec()->keepOnScreen);
    EXPECT_EQ(ui.windowFrame(), (ui::Rect{40, 50, 308, 228}));
    // The window opens without taking the focus from the program that started the viewer.
    EXPECT_FALSE(ui.mainWindowSpec()->activate);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(ui.paintLog().size(), 1u);
    EXPECT_EQ(ui.paintLog()[0].kind, test::PaintCall::Kind::Picture);
    EXPECT_TRUE(ui.windowClosedByProgram());
    EXPECT_TRUE(ui.pictures().empty()) << "the picture is released at the end";
}

TEST_F(PictureViewerTest, TheWindowStaysOnTheScreenAndAClickCloses) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<std::string> place;
        // The client area is what the viewer asks for, the frame what the platform makes of it.
        // The large picture is cut to a frame of 640 / 2 = 320 by 480, so its client area is 320 -
        // 8 = 312 by 480 - 28 = 452. The small one has a frame of 168 × 148, which ends at the
        // corner when it starts at 640 - 168 = 472 and 480 - 148 = 332.
        ui::Rect client, frame;
    } cases[] = {
        // Half the screen wide at most, the screen high at most: moved up to the top.
        {"larger than the screen", 400, 600, {}, {100, 100, 312, 452}, {100, 0, 320, 480}},
        // Asked for beyond the bottom right corner: moved up and left, frame included.
        {"beyond the bottom right corner",
         160,
         120,
         {"600", "400"},
         {600, 400, 160, 120},
         {472, 332, 168, 148}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi fresh("picshow");
        dir.write("bild.bmp", test::bitmapFile(c.width, c.height));
        std::vector<std::string> arguments{dir.file("bild.bmp")};
        // An empty place adds no arguments, so the first case starts from the default 100, 100.
        arguments.insert(arguments.end(), c.place.begin(), c.place.end());
        fresh.input(ui::Input::LeftButtonDown);
        PictureViewer viewer(fresh, parseViewerArguments(arguments));
        EXPECT_EQ(viewer.run(), 0);
        EXPECT_EQ(fresh.mainWindowSpec()->placement, c.client);
        EXPECT_EQ(fresh.windowFrame(), c.frame);
        EXPECT_TRUE(fresh.windowClosedByProgram());
    }
}

TEST_F(PictureViewerTest, TheCallersCloseRequestCloses) {
    dir.write("bild.bmp", test::bitmapFile(10, 10));
    ui.setRunning("picshow"); // the viewer of an earlier picture still runs
    ui.closeFromOutside();
    EXPECT_EQ(run({dir.file("bild.bmp"), "0", "0"}), 0);
    // The viewer asks the earlier one to close and then takes over the name, so at most one
    // picture stays open.
    EXPECT_EQ(ui.closeRequests(), std::vector<std::string>{"picshow"});
    EXPECT_TRUE(ui.claimed("picshow"));
    EXPECT_TRUE(ui.windowClosedByProgram());
}

TEST_F(PictureViewerTest, PicturesItCannotShowAreRefusedWithTheMessage) {
    std::string truncated = test::bitmapFile(50, 50);
    // The missing 100 bytes come off the end, where a bitmap keeps its pixels; the start of the
    // file still looks like a picture.
    truncated.resize(truncated.size() - 100);
    dir.write("kurz.bmp", truncated);
    dir.write("text.bmp", "kein Bild");
    // A missing file, a short one and one that is no bitmap end alike: exit code 1, one message
    // with the full path, and no window.
    for (const char* name : {"fehlt.bmp", "kurz.bmp", "text.bmp"}) {
        ScriptedUi fresh("picshow");
        PictureViewer viewer(fresh, parseViewerArguments({dir.file(name)}));
        EXPECT_EQ(viewer.run(), 1) << name;
        ASSERT_EQ(fresh.messages().size(), 1u) << name;
        const test::MessageRecord& m = fresh.messages()[0];
        EXPECT_EQ(m.caption, "Grafik laden");
        EXPECT_EQ(m.text, "Die Grafik " + dir.file(name) + " konnte nicht geladen werden.");
        EXPECT_EQ(m.icon, ui::Icon::Error);
        EXPECT_TRUE(m.beep);
        EXPECT_FALSE(fresh.mainWindowSpec()) << "no window for " << name;
    }
}

} // namespace
} // namespace vox::picshow
