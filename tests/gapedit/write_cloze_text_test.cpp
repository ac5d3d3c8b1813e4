// A teacher writes a cloze text: the .vwl and .vld files on disk after each step.
#include "editor_fixture.h"
#include "layout/gapedit/ERSETZEN.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/HAUPTMENUE.h"
#include "layout/gapedit/VERBUND.h"
#include "layout/gapedit/ZUSATZLOESUNGEN.h"

#include <gmock/gmock.h>

using namespace vox::layout::gapedit;

namespace vox::gapedit {
namespace {

using ::testing::ElementsAre;

// One long session in which each step builds on the files left by the one before, so the order
// must stay: the gaps need a named text, and the solution and link steps need the marker of gap 1.
TEST_F(GapEditTest, WritesATextWithGapsSolutionsAndALinkNumber) {
    const std::string kap1 = dir.file("KAP1.VWL");
    ui.inWindow().type(GAPEDIT::clozeText, "Der Hund bellt laut.\r\nHaus und Hof.");
    ui.key("F2").chooseFile(kap1); // unnamed: Save as
    // The selection is "Hund " with its blank, which has to end up between the two markers and not
    // in the solution.
    selectWord("Hund", 1);         // a double click takes the blank behind it
    ui.key("Alt+N");
    selectWord("bellt");
    ui.menu(HAUPTMENUE::setGap);
    // The check is queued among the steps and so sees the file as it stands in the middle of the
    // session. It captures by reference, which works because run() plays it while the locals still
    // exist.
    ui.inMainWindow([&](ui::MainWindow&) {
        EXPECT_EQ(dir.read("KAP1.VWL"),
                  "Der " + marker(1) + " " + marker(2) + " laut.\r\nHaus und Hof.");
    });
    // The blank is dropped from the text, so "Haus" and the marker touch afterwards. This is the
    // session's only beep.
    selectWord(" und"); // a leading blank: one beep
    ui.inWindow().press(GAPEDIT::toolSetGap);
    ui.inMainWindow([&](ui::MainWindow& w) {
        EXPECT_EQ(w.text(GAPEDIT::clozeText),
                  "Der " + marker(1) + " " + marker(2) + " laut.\r\nHaus" + marker(3) + " Hof.");
        // Setting the gap leaves nothing selected, and without a selection the button is grey.
        EXPECT_FALSE(w.isEnabled(GAPEDIT::toolSetGap));
        EXPECT_EQ(dir.read("KAP1.VWL"),
                  "Der " + marker(1) + " " + marker(2) + " laut.\r\nHaus und Hof.")
            << "the toolbar leaves the text unsaved";
    });
    selectWord(marker(2));
    // Removing a gap does not close up the record file: the record of gap 2 is overwritten with
    // number 0 and an empty solution, and its place remains until the editor ends.
    ui.key("Alt+E"); // the word comes back, the text is saved
    selectWord(marker(1));
    ui.key("Alt+W");
    ui.dialog(ZUSATZLOESUNGEN::name)
        .type(ZUSATZLOESUNGEN::newSolution, "Hündchen")
        .press(ZUSATZLOESUNGEN::saveSolution)
        .press(ZUSATZLOESUNGEN::ok);
    selectWord(marker(1));
    ui.key("Alt+V");
    // Comes after the further solution on purpose: the 12 must be written to both records of gap
    // 1.
    ui.dialog(VERBUND::name).type(VERBUND::linkNumber, "12").press(VERBUND::ok);
    ui.menu(HAUPTMENUE::replace);
    ui.inModeless(ERSETZEN::name)
        .type(ERSETZEN::searchField, "Hof")
        .type(ERSETZEN::replaceField, "Garten")
        .press(ERSETZEN::replaceAll)
        .press(ERSETZEN::cancel);
    // The text is named now, so F2 saves at once and no file has to be chosen.
    ui.key("F2");
    ui.inMainWindow([&](ui::MainWindow&) {
        // Still four records: the deleted one keeps its place between gaps 1 and 3 while the
        // editor runs.
        EXPECT_EQ(dir.read("KAP1.vld"), recordBytes(1, 12, "Hund") + recordBytes(0, 0, "") +
                                            recordBytes(3, 0, "und") +
                                            recordBytes(1, 12, "Hündchen"));
    });
    ui.answer("Datei speichern", ui::Reply::No); // saving keeps the modified flag
    run();

    const std::string expected =
        "Der " + marker(1) + " bellt laut.\r\nHaus" + marker(3) + " Garten.";
    EXPECT_EQ(text(), expected);
    EXPECT_EQ(dir.read("KAP1.VWL"), expected);
    EXPECT_EQ(dir.read("KAP1.vld"), recordBytes(1, 12, "Hund") + recordBytes(3, 0, "und") +
                                        recordBytes(1, 12, "Hündchen"))
        << "the deleted record is gone at the end";
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor - [" + kap1 + "]");
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_THAT(ui.captions(), ElementsAre("Alles ersetzen...", "Datei speichern"));
    // Only the two dialogs that block the editor are listed; the replace dialog is modeless and
    // recorded elsewhere.
    EXPECT_THAT(ui.layouts(), ElementsAre(ZUSATZLOESUNGEN::name.text, VERBUND::name.text));
    EXPECT_EQ(ui.dialogs()[1].opened.text(VERBUND::linkNumber), "0");
    // Neither the saves nor the clearing out of the deleted record may leave a temporary or backup
    // file behind.
    EXPECT_THAT(dir.entries(), ElementsAre("KAP1.VWL", "KAP1.vld", "voxlern.cfg"));
}

TEST_F(GapEditTest, AReopenedTextGoesOnBehindItsHighestGapNumber) {
    dir.write("KAP2.VWL", "Ein " + marker(7) + " und eine Maus.");
    // The last record is gap 5 and the highest is 7, so the new gap must be 8. Counting on from
    // the last record would give 6.
    dir.write("KAP2.vld",
              recordBytes(7, 0, "Hund") + recordBytes(0, 0, "") + recordBytes(5, 2, "Katze"));
    selectWord("Maus");
    ui.key("Alt+N");
    ui.answer("Datei speichern", ui::Reply::Yes);
    run(dir.file("KAP2.VWL"));
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor - [" + dir.file("KAP2.VWL") + "]");
    EXPECT_EQ(dir.read("KAP2.VWL"), "Ein " + marker(7) + " und eine " + marker(8) + ".");
    // The deleted record drops out, the others keep their order and links, and the new one stands
    // at the end.
    EXPECT_EQ(dir.read("KAP2.vld"),
              recordBytes(7, 0, "Hund") + recordBytes(5, 2, "Katze") + recordBytes(8, 0, "Maus"));
    EXPECT_THAT(ui.captions(), ElementsAre("Datei speichern"));
}

TEST_F(GapEditTest, StartsEmptyInTheMaximisedWindowWithTheClozeFont) {
    Configuration config;
    // A negative height means the height of the characters in pixels. At 96 pixels per inch, 16
    // pixels are 16 * 72 / 96 = 12 points, the size expected below.
    config.clozeFont.height = -16;
    config.clozeFont.weight = 700;
    config.clozeFont.faceName = "Arial";
    // Replaces the default configuration the harness wrote; it must happen before run(), which
    // reads the file at start-up.
    dir.write("voxlern.cfg", formatConfiguration(config));
    run();
    ASSERT_TRUE(ui.mainWindowSpec());
    EXPECT_TRUE(ui.mainWindowSpec()->maximised);
    EXPECT_EQ(ui.mainWindowSpec()->windowClass, "Gapedit");
    EXPECT_EQ(ui.windowTitle(), "Vokari-Editor");
    EXPECT_EQ(text(), "");
    const ui::FontChoice& font = ui.windowControls().control(GAPEDIT::clozeText).font;
    EXPECT_EQ(font.face, "Arial");
    EXPECT_EQ(font.pointSize, 12);
    EXPECT_EQ(font.weight, 700);
    ASSERT_FALSE(ui.paintLog().empty());
    // The first thing painted is the light grey strip behind the toolbar, 32 high across the
    // window's width.
    EXPECT_EQ(ui.paintLog()[0].rect, (ui::Rect{0, 0, 640, 32}));
    EXPECT_EQ(ui.paintLog()[0].color, (ui::Color{192, 192, 192}));
    EXPECT_TRUE(ui.messages().empty());
}

// Uses no harness, since the program has to stop before it needs a directory or configuration: one
// message, exit code 1 and no main window.
TEST(GapEditStart, WithoutArgumentsTheProgramRefusesToRun) {
    test::ScriptedUi ui{"gapedit"};
    EXPECT_EQ(runGapEdit(ui, {}, "/"), 1);
    EXPECT_THAT(ui.captions(), ElementsAre("Unzulässiger Programmaufruf"));
    EXPECT_FALSE(ui.mainWindowSpec());
}

TEST_F(GapEditTest, TheToolbarAndTheMenuGreyWithTheSelectionAndTheClipboard) {
    const std::vector<ui::ControlId> selectionButtons{GAPEDIT::toolCut, GAPEDIT::toolCopy,
                                                      GAPEDIT::toolRemoveGap, GAPEDIT::toolSetGap};
    auto expectButtons = [&](bool selection, bool paste) {
        // Copies the two flags because the check is only queued here and runs later in run(), when
        // the parameters of this call are gone.
        ui.inMainWindow([=](ui::MainWindow& w) {
            for (ui::ControlId id : selectionButtons)
                EXPECT_EQ(w.isEnabled(id), selection) << id;
            EXPECT_EQ(w.isEnabled(GAPEDIT::toolPaste), paste);
            for (ui::ControlId id :
                 {GAPEDIT::toolHelp, GAPEDIT::toolOpen, GAPEDIT::toolSave, GAPEDIT::toolExit})
                EXPECT_TRUE(w.isEnabled(id)) << id;
        });
    };
    ui.inWindow().type(GAPEDIT::clozeText, "Hund und Katze");
    expectButtons(false, false);
    select(0, 4);
    expectButtons(true, false);
    // The state of the menu items is checked after the menu has been opened, the moment at which
    // they are brought up to date.
    ui.openMenu(2);
    ui.inMainWindow([](ui::MainWindow& w) {
        for (ui::ControlId id :
             {HAUPTMENUE::cutText, HAUPTMENUE::copyText, HAUPTMENUE::setGap, HAUPTMENUE::removeGap,
              HAUPTMENUE::solutions, HAUPTMENUE::linkNumber, HAUPTMENUE::undoEdit})
            EXPECT_TRUE(w.isMenuEnabled(id)) << id;
        EXPECT_FALSE(w.isMenuEnabled(HAUPTMENUE::pasteText));
    });
    ui.inWindow().press(GAPEDIT::toolCut); // "Hund" to the clipboard
    // Tells the editor that the clipboard has changed; the paste button follows this notice.
    // Cutting also used up the selection, so the other four buttons turn grey.
    ui.clipboardChanges("Hund");
    expectButtons(false, true);
    select(0, 0);
    ui.openMenu(1);
    ui.inMainWindow([](ui::MainWindow& w) {
        for (ui::ControlId id :
             {HAUPTMENUE::cutText, HAUPTMENUE::copyText, HAUPTMENUE::setGap, HAUPTMENUE::removeGap,
              HAUPTMENUE::solutions, HAUPTMENUE::linkNumber})
            EXPECT_FALSE(w.isMenuEnabled(id)) << id;
        EXPECT_TRUE(w.isMenuEnabled(HAUPTMENUE::pasteText));
    });
    ui.inWindow().press(GAPEDIT::toolPaste);
    // Undo takes back only the paste. The cut stays, so the text begins with the blank, and the
    // clipboard still holds "Hund".
    ui.menu(HAUPTMENUE::undoEdit); // the paste
    ui.answer("Datei speichern", ui::Reply::No);
    run();
    EXPECT_EQ(text(), " und Katze");
    EXPECT_EQ(ui.clipboardText(), "Hund");
}

TEST_F(GapEditTest, HelpPicturesAndTheHubsCloseRequest) {
    dir.write("bild.bmp", test::bitmapFile(100, 50));
    ui.key("F1");
    ui.inWindow().press(GAPEDIT::toolHelp);
    ui.inWindow().type(GAPEDIT::clozeText, "Siehe bild.bmp  hier");
    ui.inMainWindow([this](ui::MainWindow& w) {
        // "bild.bmp" covers 6 to 14, so the range up to 16 takes both blanks along. They must be
        // removed before the name goes to the viewer.
        w.selectText(GAPEDIT::clozeText, 6, 16); // with two blanks
        editor->notify(w, GAPEDIT::clozeText, ui::Notify::RightButtonUp);
        // Selects the name again so that F5 has it, whatever the right click left selected.
        w.selectText(GAPEDIT::clozeText, 6, 16);
    });
    ui.key("F5");
    // The close request from outside still asks about the modified text, so the answer has to be
    // queued before it.
    ui.answer("Datei speichern", ui::Reply::No);
    ui.closeFromOutside();
    run();
    // The key and the toolbar button open the same help topic.
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Lückentexte bearbeiten", "Lückentexte bearbeiten"));
    ASSERT_EQ(ui.startedPrograms().size(), 2u);
    EXPECT_EQ(ui.startedPrograms()[0].arguments.at(0), "bild.bmp");
    EXPECT_THAT(ui.closeRequests(), ElementsAre("picshow", "picshow"))
        << "the first viewer gives way to the second, the second goes with the editor";
    EXPECT_TRUE(ui.windowClosedByProgram());
}

} // namespace
} // namespace vox::gapedit
