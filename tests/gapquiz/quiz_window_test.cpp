// The cloze quiz's program: start-up, window, menu, toolbar and keys, choosing a
// text, the protected markers and the picture viewer.
#include "gapquiz_fixture.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "layout/gapquiz/HAUPTMENUE.h"
#include "layout/gapquiz/TASTEN.h"

using namespace vox::layout::common;
using namespace vox::layout::gapquiz;

namespace vox::test {
namespace {

// Provides a small text with one gap and the name of a picture, enough for opening, editing,
// viewing and ending. The tests drive the same commands through menu, keys and toolbar buttons and
// compare what the interface recorded.
class WindowTest : public GapQuizTest {
protected:
    WindowTest() {
        writeText("haus", "Das " + marker(1) + " steht. Bild: haus.bmp", {{1, {"Haus"}}});
    }
};

TEST_F(WindowTest, StartsOnlyFromTheHubAndOnce) {
    // The empty list stands for a start without the directory that the hub hands over. The quiz
    // then refuses with a message and returns 1.
    gapquiz::GapQuiz alone(ui, clock, bin.path() + "/", {}, temporary.path());
    EXPECT_EQ(alone.run(), 1);
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Unzulässiger Programmaufruf"});

    // Directory and settings are in order for the second start, so the program already running is
    // the one reason left to refuse it.
    dir.write("voxlern.cfg", formatConfiguration(config));
    ScriptedUi second("gapquiz");
    second.setRunning("GAPQUIZ");
    gapquiz::GapQuiz twice(second, clock, bin.path() + "/", {dir.path()}, temporary.path());
    EXPECT_EQ(twice.run(), 1);
    EXPECT_EQ(second.captions(), std::vector<std::string>{"Doppelter Programmaufruf"});
    EXPECT_FALSE(second.mainWindowSpec().has_value());
}

TEST_F(WindowTest, WindowWithoutTextGreysWhatNeedsOne) {
    config.clozeFont.faceName = "Arial";
    // A negative height gives the character height in pixels, as Windows fonts do; at 96 pixels
    // per inch, 16 x 72 / 96 gives the 12 points expected below.
    config.clozeFont.height = -16;
    ui.openMenu(1);
    // Keys reach the program even while the matching menu items are grey, so the commands
    // themselves must do nothing without a text. The empty message and dialog lists below check
    // that.
    ui.key("Alt+L"); // nothing happens
    ui.key("F4");
    ui.key("Alt+Z");
    ui.menu(HAUPTMENUE::help);
    ui.inWindow().press(GAPQUIZ::help);
    run(false);
    const ui::MainWindowSpec& mainWindow = *ui.mainWindowSpec();
    EXPECT_EQ(mainWindow.windowClass, "GAPQUIZ");
    EXPECT_EQ(mainWindow.title, "Lückentexte abfragen");
    EXPECT_EQ(mainWindow.layout, GAPQUIZ::name.text);
    EXPECT_EQ(mainWindow.menu, HAUPTMENUE::name.text);
    EXPECT_EQ(mainWindow.accelerators, TASTEN::name.text);
    EXPECT_EQ(mainWindow.icon, "gapquiz");
    EXPECT_TRUE(mainWindow.maximised);
    EXPECT_EQ(ui.loadedLibraries(), std::vector<std::string>{"balken"});
    EXPECT_FALSE(ui.menuEnabled(HAUPTMENUE::nextGap));
    EXPECT_FALSE(ui.menuEnabled(HAUPTMENUE::balance));
    EXPECT_FALSE(ui.menuEnabled(HAUPTMENUE::countGaps));
    EXPECT_TRUE(ui.menuEnabled(HAUPTMENUE::open));
    EXPECT_FALSE(ui.windowControls().enabled(GAPQUIZ::nextGap));
    EXPECT_FALSE(ui.windowControls().enabled(GAPQUIZ::balance));
    EXPECT_TRUE(ui.windowControls().enabled(GAPQUIZ::open));
    EXPECT_EQ(ui.windowControls().control(GAPQUIZ::clozeText).font.face, "Arial");
    EXPECT_EQ(ui.windowControls().control(GAPQUIZ::clozeText).font.pointSize, 12);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(ui.dialogs().empty());
    EXPECT_EQ(ui.helpRequests(),
              (std::vector<std::string>{"Lückentexte abfragen", "Lückentexte abfragen"}));
    // The grey band of the toolbar over the white window.
    ASSERT_EQ(ui.paintLog().size(), 2u);
    EXPECT_EQ(ui.paintLog()[1].rect, (ui::Rect{0, 0, 640, 32}));
    EXPECT_EQ(ui.paintLog()[1].color, (ui::Color{192, 192, 192}));
}

TEST_F(WindowTest, OpeningShowsTheTextAndEnablesTheQuizCommands) {
    ui.inWindow().press(GAPQUIZ::open);
    ui.chooseFile(dir.file("haus.vwl"));
    ui.openMenu(1);
    run();
    EXPECT_EQ(ui.fileRequests().at(0).filters.at(0).patterns, "*.vwl");
    EXPECT_TRUE(ui.fileRequests().at(0).mustExist);
    EXPECT_EQ(ui.windowTitle(), "Lückentexte abfragen - [" + dir.file("haus.vwl") + "]");
    EXPECT_EQ(shownText(), "Das " + marker(1) + " steht. Bild: haus.bmp");
    EXPECT_TRUE(ui.menuEnabled(HAUPTMENUE::nextGap));
    EXPECT_TRUE(ui.menuEnabled(HAUPTMENUE::countGaps));
    EXPECT_TRUE(ui.windowControls().enabled(GAPQUIZ::nextGap));
    EXPECT_TRUE(ui.windowControls().enabled(GAPQUIZ::balance));
    // The text must come up with nothing selected and the caret at its start.
    EXPECT_EQ(ui.windowControls().control(GAPQUIZ::clozeText).selectionTo, 0);
    EXPECT_EQ(quiz.quiz().gapCount, 1);
    EXPECT_TRUE(quiz.quiz().quizLoaded);
}

TEST_F(WindowTest, WrongOrUnreadableFilesStartNoQuiz) {
    dir.write("haus.txt", "Text");
    // Three failed attempts, two messages: the first file exists but has the wrong ending, the
    // second has the right ending but does not exist, and a cancelled choice passes in silence.
    open("haus.txt");
    open("fehlt.vwl");
    ui.key("F3").cancelFile();
    run(false);
    ASSERT_EQ(ui.captions(), (std::vector<std::string>{"Dateiwahl", "Datei laden"}));
    EXPECT_EQ(ui.messages()[0].text, "Sorry, aber Sie haben einen für die gewünschte Aufgabe "
                                     "ungültigen Dateinamen gewählt. Bitte wählen Sie einen "
                                     "korrekten Namen.");
    EXPECT_TRUE(ui.messages()[0].beep);
    EXPECT_EQ(ui.messages()[1].icon, ui::Icon::Error);
    EXPECT_EQ(ui.windowTitle(), "Lückentexte abfragen");
    EXPECT_FALSE(quiz.quiz().quizLoaded);
    EXPECT_EQ(quiz.quiz().currentFileName, "");
    EXPECT_EQ(shownText(), "");
}

TEST_F(WindowTest, UnreadableTextKeepsTheRunningQuiz) {
    open("haus.vwl");
    open("fehlt.vwl");
    run();
    // Name and text change only once the new file has been read, so a failed attempt leaves the
    // running quiz as it was.
    EXPECT_EQ(quiz.quiz().currentFileName, dir.file("haus.vwl"));
    EXPECT_EQ(shownText(), "Das " + marker(1) + " steht. Bild: haus.bmp");
}

TEST_F(WindowTest, TheLearnerCannotBreakAMarker) {
    open("haus.vwl");
    const std::string text = "Das " + marker(1) + " steht. Bild: haus.bmp";
    std::string broken = text;
    // "Das " takes the offsets 0 to 3, so offset 10 falls inside the marker and the change has to
    // be refused.
    broken.erase(10, 1);
    ui.inWindow().type(GAPQUIZ::clozeText, broken);
    // Changes only the words around the marker, which is allowed. The text checked at the end is
    // this one, since the attempt after it is refused as well.
    ui.inWindow().type(GAPQUIZ::clozeText, "Das " + marker(1) + " steht fest. Bild: haus.bmp");
    ui.inWindow().type(GAPQUIZ::clozeText, text + marker(2)); // nor make one
    run();
    EXPECT_EQ(shownText(), "Das " + marker(1) + " steht fest. Bild: haus.bmp");
    EXPECT_EQ(ui.windowControls().control(GAPQUIZ::clozeText).refusedChanges, 2);
}

TEST_F(WindowTest, PictureNamedInTheTextIsShownBesideTheWindow) {
    // An empty file is enough: the viewer has to be found beside the quiz, while its start is
    // merely recorded.
    bin.write("picshow", "");
    dir.write("haus.bmp", bitmapFile(100, 80));
    open("haus.vwl");
    const std::string text = "Das " + marker(1) + " steht. Bild: ";
    const int at = static_cast<int>(text.size());
    // Selects "haus.bmp", eight characters; the selection tells the quiz which picture is meant.
    ui.inWindow().selectText(GAPQUIZ::clozeText, at, at + 8);
    ui.key("F5");
    ui.inMainWindow([this](ui::MainWindow& w) {
        // The right mouse button released over the text does the same.
        quiz.notify(w, GAPQUIZ::clozeText, ui::Notify::RightButtonUp);
    });
    run();
    ASSERT_EQ(ui.startedPrograms().size(), 2u);
    EXPECT_EQ(ui.startedPrograms()[0].executable, bin.file("picshow"));
    EXPECT_EQ(ui.startedPrograms()[1].arguments.at(0), "haus.bmp");
    // The first viewer before the second, the second at the end.
    EXPECT_EQ(ui.closeRequests(), (std::vector<std::string>{"picshow", "picshow"}));
}

TEST_F(WindowTest, TheHubsCloseRequestEndsTheQuizWithItsBalance) {
    config.withHints = true;
    open("haus.vwl");
    // A close request from outside takes the same path as the learner's own command: question,
    // balance, ranking, and only then does the program close its window.
    ui.closeFromOutside();
    ui.answer("Abfrage beenden", ui::Reply::Yes);
    ui.dialog(BILANZDIALOG::name).press(BILANZDIALOG::ok);
    ui.dialog(RANGDIALOG::name).press(RANGDIALOG::ok);
    run(false);
    EXPECT_TRUE(ui.windowClosedByProgram());
    EXPECT_EQ(dir.lines("haus.vlb").at(3), "1"); // the open gap counts as shown
    EXPECT_EQ(ui.messages().at(0).text, "Möchten Sie die Abfrage jetzt beenden ?");
}

} // namespace
} // namespace vox::test
