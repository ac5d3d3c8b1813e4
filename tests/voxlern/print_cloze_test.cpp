// Printing cloze texts (menus 305, 306) and the page set-up (307).
#include "core/cloze_text.h"
#include "core/gap_contents.h"
#include "print_fixture.h"
#include "settings_fixture.h"

namespace vox::test {
namespace {

using ui::Reply;

// Prints cloze texts through the scripted hub, once with blank lines in the gaps (305) and once
// with the solutions filled in (306), and then checks the dialog (307) that sets margins, line
// count and spacing. A cloze page has no title line, so its first line is the text's own. The page
// tests write their files and queue the script before the hub runs, then compare jobs with lines.
// The dialog tests start from a known configuration, type into numbered fields and compare what
// was saved.
TEST_F(PrintTest, ClozeLineWithAndWithoutGaps) {
    Configuration c = printConfig();
    writeConfig(c);
    dir.write("TEXT.VWL", "Der " + GapMarker(1) + " ist rot.\r\nOhne " + GapMarker(2) + ".");
    // Both records belong to gap 1. The first one, Apfel, is printed and Ball is not, which leaves
    // gap 2 without contents.
    dir.write("TEXT.vld", formatGapRecord({1, 0, "Apfel"}) + formatGapRecord({1, 0, "Ball"}));
    ui.menu(305).chooseFile("TEXT.VWL").choosePrinter();
    ui.menu(306).chooseFile("TEXT.VWL").choosePrinter();
    runHub();
    const std::vector<std::vector<std::string>> want = {
        {"Der _________________________ ist rot.", "Ohne _________________________."},
        {"Der Apfel ist rot.", "Ohne ."}, // gap 2 has no solution
    };
    EXPECT_EQ(pages(c), want);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(ui.printRequests().size(), 2u);
    // Here the device may make the copies itself, unlike with lessons.
    EXPECT_TRUE(ui.printRequests()[0].deviceCopies);
    // Cloze texts of the Windows format only.
    EXPECT_EQ(ui.fileRequests().at(0).filters.size(), 1u);
    EXPECT_EQ(ui.fileRequests().at(0).defaultExtension, "vwl");
}

TEST_F(PrintTest, FiftyLinesAtTwentyAPageAreThreeJobsWithTwoPauses) {
    Configuration c = printConfig();
    c.linesPerPage = 20;
    c.pauseForPaperChange = true;
    writeConfig(c);
    std::string text;
    // The last line ends with a line break too. It must not count as a further, empty line, or the
    // third page would have 11 lines instead of 10.
    for (int i = 1; i <= 50; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    dir.write("LANG.VWL", text);
    ui.answer("Pause für Papierwechsel", Reply::Yes).answer("Pause für Papierwechsel", Reply::Yes);
    print(305, "LANG.VWL");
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
    print(306, "LANG.VWL", paper);
    std::vector<std::vector<std::string>> got = pages(c);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), 20u);
    EXPECT_EQ(got[0].back(), "Zeile 20");
    EXPECT_EQ(got[1].back(), "Zeile 25");
}

TEST_F(PrintTest, ClozeFilesThatGiveNothingToPrint) {
    writeConfig(printConfig());
    dir.write("LEER.VWL", "");
    // The length is given explicitly because a string built from the bare literal would stop at
    // the leading zero byte and be empty. A text that starts with that byte counts as having
    // nothing to print.
    dir.write("NUL.VWL", std::string("\0Text", 5));
    dir.write("OHNE.VWL", "Text " + GapMarker(1));
    dir.write("L.VWD", "");
    ui.menu(305).chooseFile("LEER.VWL");
    ui.menu(306).chooseFile("NUL.VWL");
    ui.menu(306).chooseFile("L.VWD");
    ui.menu(306).chooseFile("OHNE.VWL").choosePrinter(); // no gap contents: reported
    runHub();
    // The wrong extension and the absent gap contents are reported, in that order. The two texts
    // without content produce neither a message nor a print dialog.
    EXPECT_EQ(ui.captions(), (std::vector<std::string>{"Dateiwahl", "Lückeninhalte laden"}));
    // Absent gap contents do not stop the printing: the text comes out with nothing in the gap's
    // place, and the blank before it remains.
    ASSERT_EQ(ui.printJobs().size(), 1u);
    EXPECT_EQ(ui.printJobs()[0].pages.at(0).lines.at(0).text, "Text ");
}

class PageSetupTest : public SettingsTest {};

TEST_F(PageSetupTest, FieldsOutsideTheirRangesBecomeOne) {
    struct Case {
        std::string left, right, lines, spacing;
        int leftValue, rightValue, linesValue, spacingValue;
    };
    // A rejected entry becomes 1, not the nearest limit: 151 gives 1, while 150 is accepted as
    // spacing. Blanks around a number are ignored, and an empty field counts as rejected. Cut to
    // eight characters, the last row's right margin reads 12345678, which is still far out of
    // range.
    const Case cases[] = {
        {"abc", "0", "300", "151", 1, 1, 1, 1},
        {"250", "1", " 20 ", "150", 250, 1, 20, 150},
        {"-5", "12345678x", "", "7", 1, 1, 1, 7}, // the field takes eight characters
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.left + "|" + k.right + "|" + k.lines + "|" + k.spacing);
        ScriptedUi local;
        Configuration c = knownUser();
        start(c);
        local.menu(307);
        // Fields 101 to 104 take the left and right margin, the lines and the spacing. Boxes 105
        // to 108 are the pause, the repeated question, the numbering and the swap, in the order in
        // which the expected configuration is filled below.
        local.dialog("DRUCKERSETUPDIALOG")
            .type(101, k.left)
            .type(102, k.right)
            .type(103, k.lines)
            .type(104, k.spacing)
            .check(105, false)
            .check(106, true)
            .check(107, false)
            .check(108, false)
            .press(1);
        local.answer("Konfiguration speichern", Reply::Yes);
        hub::Hub hub(local, clock, programDirectory());
        hub.run();
        // The configuration fields are single bytes. The expected values stay within 250, so the
        // casts lose nothing.
        c.leftMargin = static_cast<std::uint8_t>(k.leftValue);
        c.rightMargin = static_cast<std::uint8_t>(k.rightValue);
        c.linesPerPage = static_cast<std::uint8_t>(k.linesValue);
        c.lineSpacing = static_cast<std::uint8_t>(k.spacingValue);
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
    ui.menu(307);
    ui.dialog("DRUCKERSETUPDIALOG").type(104, "80").press(2);
    ui.menu(307);
    ui.dialog("DRUCKERSETUPDIALOG").press(2);
    runHub();
    const std::string text = "Auf eine Seite des Druckers passen bei diesem Abstand ";
    EXPECT_EQ(ui.dialogs().at(0).opened.text(109), text + "109 Zeilen.");
    EXPECT_EQ(ui.dialogs().at(0).closed.text(109), text + "32 Zeilen.");
    // Without a printer there is nothing to measure.
    ScriptedUi none;
    none.defaultPrinterIs(std::nullopt).menu(307);
    none.dialog("DRUCKERSETUPDIALOG").press(2);
    hub::Hub hub(none, clock, programDirectory());
    hub.run();
    EXPECT_EQ(none.dialogs().at(0).opened.text(109), "");
    // The spacing of 80 changed the displayed count but was never saved, since the dialog was left
    // with button 2.
    expectUnchanged();
}

TEST_F(PageSetupTest, OpensWithTheSettingsAndCancelChangesNothing) {
    Configuration c = knownUser();
    c.leftMargin = 12;
    c.rightMargin = 34;
    c.linesPerPage = 56;
    c.lineSpacing = 7;
    c.alwaysPrintQuestion = true;
    start(c);
    ui.menu(307);
    ui.dialog("DRUCKERSETUPDIALOG").type(101, "99").press(2);
    runHub();
    // The record holds the dialog as it opened, before 99 was typed, so the left margin still
    // reads 12.
    const DialogRecord& d = ui.dialogs().at(0);
    EXPECT_EQ(d.opened.caption, "Druckseite einrichten");
    EXPECT_EQ(d.helpKeyword, "Druckseite einrichten");
    EXPECT_EQ(d.opened.text(101), "12");
    EXPECT_EQ(d.opened.text(102), "34");
    EXPECT_EQ(d.opened.text(103), "56");
    EXPECT_EQ(d.opened.text(104), "7");
    EXPECT_TRUE(d.opened.checked(105));
    EXPECT_TRUE(d.opened.checked(106));
    EXPECT_TRUE(d.opened.checked(107));
    EXPECT_TRUE(d.opened.checked(108));
    // Leaving with button 2 does not even ask whether to save.
    EXPECT_TRUE(ui.messages().empty());
    expectUnchanged();
}

} // namespace
} // namespace vox::test
