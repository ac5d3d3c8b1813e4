// The Qt backend: dialogs, messages and file dialogs appear over the window that owns
// them, and a window asked to stay on the screen does, frame included.
#include "layout/voxfile/SPRACHDIALOG.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

namespace vox::qt {
namespace {

using namespace vox::layout::voxfile;

// Measures where windows and dialogs land by running a main window whose created() callback does
// the work. Opened calls onCreated and then destroys the window, which lets runMainWindow return
// to the test. Inside the callback shownFrame opens a dialog, notes its frame and dismisses it;
// expectOverOwner compares that frame with the position expectedStart works out. The expected
// positions are derived from the available area of the primary screen.
struct Opened : vox::ui::WindowProcedure {
    std::function<void(vox::ui::MainWindow&)> onCreated;
    void created(vox::ui::MainWindow& w) override {
        if (onCreated) onCreated(w);
        w.destroy();
    }
    void command(vox::ui::MainWindow&, vox::ui::ControlId) override {}
};

struct Plain : vox::ui::DialogProcedure {};

QRect screenArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Takes the first visible main window and gives an empty rectangle if there is none, so it has to
// be called while the window is open.
QRect ownerFrame() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w->frameGeometry();
    return {};
}

// The frame of the modal window that `open` shows, as it appeared.
QRect shownFrame(const std::function<void()>& open) {
    QRect frame;
    // Message boxes and file dialogs are QDialogs too, so one handler serves all three. The frame
    // is read before done() ends the dialog and lets open() return. If no dialog appears, frame
    // stays empty.
    test::whenModal<QDialog>([&](QDialog* d) {
        frame = d->frameGeometry();
        d->done(QDialog::Rejected);
    });
    open();
    return frame;
}

// Along each side a dialog is centred over its owner where it fits and begins at the
// owner's edge where it does not (so it covers the owner), then moved onto the screen.
int expectedStart(int ownerStart, int ownerSize, int size, int screenStart, int screenSize) {
    // An owner at 50 and 308 wide puts a 200 wide dialog at 50 + 54 = 104; a 400 wide one would
    // give a negative offset, so it starts at 50.
    const int ideal = ownerStart + std::max(0, (ownerSize - size) / 2);
    // On a screen from 0 to 1920 a 400 wide dialog may start at 1520 at most. The inner max keeps
    // the upper bound from falling below the lower one when the dialog is larger than the screen,
    // which std::clamp does not allow.
    return std::clamp(ideal, screenStart, std::max(screenStart, screenStart + screenSize - size));
}

void expectOverOwner(const QRect& dialog, const QRect& owner, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(dialog.isEmpty());
    const QRect s = screenArea();
    EXPECT_TRUE(s.contains(dialog)) << dialog.x() << "," << dialog.y();
    EXPECT_NEAR(dialog.left(),
                expectedStart(owner.left(), owner.width(), dialog.width(), s.left(), s.width()), 1);
    EXPECT_NEAR(dialog.top(),
                expectedStart(owner.top(), owner.height(), dialog.height(), s.top(), s.height()),
                1);
}

// Opens a layout dialog, a message and the file dialog over a window placed at `place`.
void openEachOver(const vox::ui::Rect& place) {
    QtUi ui{"voxfile"};
    Opened window;
    // Stays 0 if the callback does not run, which would otherwise let the test pass without a
    // single check.
    int checked = 0;
    window.onCreated = [&](vox::ui::MainWindow&) {
        const QRect owner = ownerFrame();
        Plain plain;
        expectOverOwner(shownFrame([&] { ui.runDialog(SPRACHDIALOG::name, plain); }), owner,
                        "layout dialog");
        expectOverOwner(shownFrame([&] {
                            ui.message({vox::ui::Icon::Question, "Datei umbenennen",
                                        "Soll die Datei /home/anwender/lektionen/ENGLISCH.VWD "
                                        "in /home/anwender/lektionen/ENGLISCH2.VWD umbenannt "
                                        "werden ?",
                                        false});
                        }),
                        owner, "message");
        expectOverOwner(shownFrame([&] { ui.chooseFile({}); }), owner, "file dialog");
        checked = 3;
    };
    vox::ui::MainWindowSpec windowSpec = test::plainWindow("voxfile", "Datei-Bearbeitung");
    windowSpec.placement = place;
    ui.runMainWindow(windowSpec, window);
    EXPECT_EQ(checked, 3);
}

TEST(OwnerPlacement, ASmallWindowsDialogsCoverItInsteadOfTheScreensCorner) {
    openEachOver({50, 50, 308, 390});
}

TEST(OwnerPlacement, AWindowAtTheScreensEdgeKeepsItsDialogsOnTheScreen) {
    const QRect s = screenArea();
    // About a third of the window's width and more than half its height are asked for beyond the
    // screen's edge, so its dialogs have to be pushed back.
    openEachOver({s.right() - 200, s.bottom() - 150, 308, 390});
}

TEST(OwnerPlacement, ALargeWindowsDialogIsCentredAndAMovedOneStaysWhereItWasPut) {
    QtUi ui{"voxfile"};
    Opened window;
    QRect centred, moved, owner;
    window.onCreated = [&](vox::ui::MainWindow&) {
        owner = ownerFrame();
        Plain plain;
        centred = shownFrame([&] { ui.runDialog(SPRACHDIALOG::name, plain); });
        // init() sets a position of its own, and that has to win over the centring.
        struct Placed : vox::ui::DialogProcedure {
            void init(vox::ui::Dialog& d) override { d.moveTo(3, 4); }
        } placed;
        moved = shownFrame([&] { ui.runDialog(SPRACHDIALOG::name, placed); });
    };
    const QRect s = screenArea();
    vox::ui::MainWindowSpec windowSpec = test::plainWindow("voxlern", "Vokari");
    windowSpec.placement = vox::ui::Rect{s.x(), s.y(), s.width(), s.height()};
    ui.runMainWindow(windowSpec, window);
    expectOverOwner(centred, owner, "large owner");
    // Without this the test could pass with a dialog that merely starts at the owner's edge.
    EXPECT_LT(centred.width(), owner.width());
    EXPECT_EQ(moved.topLeft(), QPoint(3, 4));
}

struct ViewerCase {
    const char* name;
    QPoint asked;
    QSize client;
};

TEST(ViewerPlacement, ClientAreaIsThePictureAndTheWholeFrameStaysOnTheScreen) {
    const QRect s = screenArea();
    const ViewerCase cases[] = {
        {"where asked", {40, 50}, {160, 120}},
        {"beyond the bottom right corner", {s.right() - 20, s.bottom() - 10}, {160, 120}},
        {"beyond the screen", {s.right() + 500, 40}, {160, 120}},
        {"taller than the screen", {10, 10}, {s.width() / 2, s.height()}},
    };
    for (const ViewerCase& c : cases) {
        SCOPED_TRACE(c.name);
        QtUi ui{"picshow"};
        Opened window;
        QRect frame, client;
        window.onCreated = [&](vox::ui::MainWindow&) {
            QTest::qWait(100); // painted, and fitted once more with the frame known
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) {
                    frame = main->frameGeometry();
                    client = main->centralWidget()->geometry();
                }
        };
        vox::ui::MainWindowSpec windowSpec = test::plainWindow("picshow", "Vokari-Bitmap");
        windowSpec.placement =
            vox::ui::Rect{c.asked.x(), c.asked.y(), c.client.width(), c.client.height()};
        // With this set, width and height are those of the client area, and the frame comes on
        // top.
        windowSpec.clientSize = true;
        windowSpec.keepOnScreen = true;
        windowSpec.activate = false;
        ui.runMainWindow(windowSpec, window);
        EXPECT_TRUE(s.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // The 120 high pictures keep their size; the one as high as the screen leaves no room for
        // a frame and takes the other branch.
        if (c.client.height() < s.height() / 2) {
            EXPECT_EQ(client.size(), c.client);
            // Moved only as far as needed.
            EXPECT_EQ(frame.left(), std::min(c.asked.x(), s.right() + 1 - frame.width()));
            EXPECT_EQ(frame.top(), std::min(c.asked.y(), s.bottom() + 1 - frame.height()));
        } else {
            EXPECT_EQ(client.width(), c.client.width());
            EXPECT_EQ(frame.height(), s.height()) << "shrunk to the screen's height";
        }
    }
}

} // namespace
} // namespace vox::qt
