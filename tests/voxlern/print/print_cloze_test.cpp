// Printing cloze texts and the page set-up.
#include "core/cloze_text.h"
#include "core/gap_contents.h"
#include "layout/voxlern/DRUCKERSETUPDIALOG.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "voxlern/print/print_fixture.h"
#include "voxlern/settings/settings_fixture.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Reply;

TEST_F(PrintTest, ClozeLineWithAndWithoutGaps) {
    Configuration c = printConfig();
    writeConfig(c);
    dir.write("TEXT.VWL", "Der " + GapMarker(1) + " ist rot.\r\nOhne " + GapMarker(2) + ".");
    // Both records belong to gap 1. The first one, "Apfel", is printed and "Ball" is passed over,
    // while gap 2 is left without any.
    dir.write("TEXT.vld", formatGapRecord({1, 0, "Apfel"}) + formatGapRecord({1, 0, "Ball"}));
    ui.menu(HAUPTMENUE::printClozeWithGaps).chooseFile("TEXT.VWL").choosePrinter();
    ui.menu(HAUPTMENUE::printClozeWithoutGaps).chooseFile("TEXT.VWL").choosePrinter();
    runHub();
    const std::vector<std::vector<std::string>> want = {
        {"Der _________________________ ist rot.", "Ohne _________________________."},
        {"Der Apfel ist rot.", "Ohne ."}, // gap 2 has no solution
    };
    // One entry for each print job, in the order of the commands: first with blanks to fill in,
    // then with the solutions in place.
    EXPECT_EQ(pages(c), want);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(ui.printRequests().size(), 2u);
    EXPECT_TRUE(ui.printRequests()[0].deviceCopies);
    // Cloze texts of the Windows format only.
    EXPECT_EQ(ui.fileRequests().at(0).filters.size(), 1u);
    EXPECT_EQ(ui.fileRequests().at(0).defaultExtension, "vwl");
}

// Every page is a print job of its own, and the pause is asked for between jobs. Fifty lines at 20
// a page give 20, 20 and 10, so there are two questions and none after the last page.
TEST_F(PrintTest, FiftyLinesAtTwentyAPageAreThreeJobsWithTwoPauses) {
    Configuration c = printConfig();
    c.linesPerPage = 20;
    c.pauseForPaperChange = true;
    writeConfig(c);
    std::string text;
    for (int i = 1; i <= 50; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    dir.write("LANG.VWL", text);
    ui.answer("Pause für Papierwechsel", Reply::Yes).answer("Pause für Papierwechsel", Reply::Yes);
    print(HAUPTMENUE::printClozeWithGaps, "LANG.VWL");
    std::vector<std::vector<std::string>> got = pages(c);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].size(), 20u);
    EXPECT_EQ(got[1].size(), 20u);
    EXPECT_EQ(got[2].size(), 10u);
    EXPECT_EQ(got[0].front(), "Zeile 1");
    EXPECT_EQ(got[1].front(), "Zeile 21");
    EXPECT_EQ(got[2].back(), "Zeile 50");
    EXPECT_EQ(ui.captions(),
              (std::vector<std::string>{"Pause für Papierwechsel", "Pause für Papierwechsel"}));
}

TEST_F(PrintTest, ClozePagesEndAtThePapersEndWhateverTheSetting) {
    Configuration c = printConfig();
    writeConfig(c); // 50 lines a page; the paper holds 20 at the step of 30
    std::string text;
    for (int i = 1; i <= 25; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    dir.write("LANG.VWL", text);
    PrinterSpec paper;
    paper.pageHeight = 20 * 30 + 20;
    print(HAUPTMENUE::printClozeWithoutGaps, "LANG.VWL", paper);
    std::vector<std::vector<std::string>> got = pages(c);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), 20u);
    EXPECT_EQ(got[0].back(), "Zeile 20");
    EXPECT_EQ(got[1].back(), "Zeile 25");
}

// Four commands in one run. The first three end before a printer is chosen and therefore script
// none; the fourth prints although its gap contents are missing.
TEST_F(PrintTest, ClozeFilesThatGiveNothingToPrint) {
    writeConfig(printConfig());
    dir.write("LEER.VWL", "");
    // The length is given because the text starts with a zero byte; without it the string would be
    // empty and this case the same as LEER.VWL.
    dir.write("NUL.VWL", std::string("\0Text", 5));
    dir.write("OHNE.VWL", "Text " + GapMarker(1));
    dir.write("L.VWD", "");
    ui.menu(HAUPTMENUE::printClozeWithGaps).chooseFile("LEER.VWL");
    ui.menu(HAUPTMENUE::printClozeWithoutGaps).chooseFile("NUL.VWL");
    ui.menu(HAUPTMENUE::printClozeWithoutGaps).chooseFile("L.VWD");
    ui.menu(HAUPTMENUE::printClozeWithoutGaps)
        .chooseFile("OHNE.VWL")
        .choosePrinter(); // no gap contents: reported
    runHub();
    // Two messages for four commands, so two of the files are passed over without a word.
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Dateiwahl", "Lückeninhalte laden"}));
    ASSERT_EQ(ui.printJobs().size(), 1u);
    // The gap without contents becomes nothing, and the blank before it stays at the end of the
    // line.
    EXPECT_EQ(ui.printJobs()[0].pages.at(0).lines.at(0).text, "Text ");
}

// Adds nothing to SettingsTest; the class of its own gives the page set-up tests their own suite
// name.
class PageSetupTest : public SettingsTest {};

// A value that is not a number or is out of range becomes 1; it is not moved to the nearest limit.
// A line spacing of 151 gives 1, not 150. Blanks around a number are ignored, as " 20 " shows.
TEST_F(PageSetupTest, FieldsOutsideTheirRangesBecomeOne) {
    // The strings are what is typed into the four fields, the integers what has to be saved for
    // them, in the same order.
    struct Case {
        const char* name;
        std::string left, right, lines, spacing;
        int leftValue, rightValue, linesValue, spacingValue;
    };
    const Case cases[] = {
        {"all outside their ranges", "abc", "0", "300", "151", 1, 1, 1, 1},
        {"all at their limits", "250", "1", " 20 ", "150", 250, 1, 20, 150},
        {"the field takes eight characters", "-5", "12345678x", "", "7", 1, 1, 1, 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets its own scripted platform and hub, so no leftover script or record
        // reaches the next one. The hub is built here because runHub would use the fixture's
        // platform.
        ScriptedUi local;
        Configuration c = knownUser();
        start(c);
        local.menu(HAUPTMENUE::pageSetup);
        local.dialog(DRUCKERSETUPDIALOG::name)
            .type(DRUCKERSETUPDIALOG::leftMargin, k.left)
            .type(DRUCKERSETUPDIALOG::rightMargin, k.right)
            .type(DRUCKERSETUPDIALOG::linesPerPage, k.lines)
            .type(DRUCKERSETUPDIALOG::lineSpacing, k.spacing)
            .check(DRUCKERSETUPDIALOG::pauseForPaperChange, false)
            .check(DRUCKERSETUPDIALOG::alwaysPrintQuestion, true)
            .check(DRUCKERSETUPDIALOG::numberQuestionnaire, false)
            .check(DRUCKERSETUPDIALOG::swapSourceAndSolution, false)
            .press(DRUCKERSETUPDIALOG::ok);
        local.answer("Konfiguration speichern", Reply::Yes);
        hub::Hub hub(local, clock, programDirectory());
        hub.run();
        // The configuration keeps these four values in one byte each. The largest one expected
        // here is 250, so the casts lose nothing.
        c.leftMargin = static_cast<std::uint8_t>(k.leftValue);
        c.rightMargin = static_cast<std::uint8_t>(k.rightValue);
        c.linesPerPage = static_cast<std::uint8_t>(k.linesValue);
        c.lineSpacing = static_cast<std::uint8_t>(k.spacingValue);
        // These repeat the four boxes set in the dialog, because the whole configuration is
        // compared and not just the number fields.
        c.pauseForPaperChange = false;
        c.alwaysPrintQuestion = true;
        c.numberQuestionnaire = false;
        c.swapSourceAndSolution = false;
        expectSaved(c);
    }
}

TEST_F(PageSetupTest, ShowsHowManyLinesTheDefaultPrintersPageHolds) {
    Configuration c = knownUser();
    c.lineSpacing = 10;
    start(c);
    PrinterSpec paper;
    paper.pageHeight = 3300; // lines of 20 and the spacing
    ui.defaultPrinterIs(paper);
    ui.menu(HAUPTMENUE::pageSetup);
    ui.dialog(DRUCKERSETUPDIALOG::name)
        .type(DRUCKERSETUPDIALOG::lineSpacing, "80")
        .press(DRUCKERSETUPDIALOG::cancel);
    ui.menu(HAUPTMENUE::pageSetup);
    ui.dialog(DRUCKERSETUPDIALOG::name).press(DRUCKERSETUPDIALOG::cancel);
    runHub();
    const std::string text = "Auf eine Seite des Druckers passen bei diesem Abstand ";
    EXPECT_EQ(ui.dialogs().at(0).opened.text(DRUCKERSETUPDIALOG::linesOnPageText),
              text + "109 Zeilen.");
    // The snapshot at closing shows that the text follows the typed spacing while the dialog is
    // open, without OK being pressed.
    EXPECT_EQ(ui.dialogs().at(0).closed.text(DRUCKERSETUPDIALOG::linesOnPageText),
              text + "32 Zeilen.");
    // Without a printer there is nothing to measure.
    ScriptedUi none;
    none.defaultPrinterIs(std::nullopt).menu(HAUPTMENUE::pageSetup);
    none.dialog(DRUCKERSETUPDIALOG::name).press(DRUCKERSETUPDIALOG::cancel);
    hub::Hub hub(none, clock, programDirectory());
    hub.run();
    EXPECT_EQ(none.dialogs().at(0).opened.text(DRUCKERSETUPDIALOG::linesOnPageText), "");
    // The typed 80 served only for the count; after cancel it must not reach the file.
    expectUnchanged();
}

TEST_F(PageSetupTest, OpensWithTheSettingsAndCancelChangesNothing) {
    Configuration c = knownUser();
    // Four different numbers, so that two fields filled from each other's setting would be
    // noticed.
    c.leftMargin = 12;
    c.rightMargin = 34;
    c.linesPerPage = 56;
    c.lineSpacing = 7;
    c.alwaysPrintQuestion = true;
    start(c);
    ui.menu(HAUPTMENUE::pageSetup);
    ui.dialog(DRUCKERSETUPDIALOG::name)
        .type(DRUCKERSETUPDIALOG::leftMargin, "99")
        .press(DRUCKERSETUPDIALOG::cancel);
    runHub();
    // The record keeps the state at opening apart from the state at closing, so the 99 typed later
    // does not show in the checks below.
    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.opened.caption, "Druckseite einrichten");
    EXPECT_EQ(d.helpKeyword, "Druckseite einrichten");
    EXPECT_EQ(d.opened.text(DRUCKERSETUPDIALOG::leftMargin), "12");
    EXPECT_EQ(d.opened.text(DRUCKERSETUPDIALOG::rightMargin), "34");
    EXPECT_EQ(d.opened.text(DRUCKERSETUPDIALOG::linesPerPage), "56");
    EXPECT_EQ(d.opened.text(DRUCKERSETUPDIALOG::lineSpacing), "7");
    // Apart from alwaysPrintQuestion, which is set above, the boxes show the defaults of a fresh
    // configuration.
    EXPECT_TRUE(d.opened.checked(DRUCKERSETUPDIALOG::pauseForPaperChange));
    EXPECT_TRUE(d.opened.checked(DRUCKERSETUPDIALOG::alwaysPrintQuestion));
    EXPECT_TRUE(d.opened.checked(DRUCKERSETUPDIALOG::numberQuestionnaire));
    EXPECT_TRUE(d.opened.checked(DRUCKERSETUPDIALOG::swapSourceAndSolution));
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
}

} // namespace
} // namespace vox::test
