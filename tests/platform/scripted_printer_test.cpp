// The scripted print dialog and printer, and pending input during a long command.
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::HasSubstr;
using Status = ui::PrinterChoice::Status;

TEST(ScriptedPrinter, RecordsJobsPagesAndLinesAndMeasuresByTheSpec) {
    ScriptedUi ui;
    // The chained calls queue three outcomes, and each print dialog opened later takes the next
    // one: the printer, then the cancel, then the failure. The four numbers are page width, width
    // of one character, line height and page height, as the checks below read them back.
    ui.choosePrinter({2000, 12, 40, 3000}).cancelPrinter().failPrinter();
    // These braces hold a name and a flag, so they form a dialog request and open the dialog,
    // whereas the four numbers above only queued a printer.
    ui::PrinterChoice chosen = ui.choosePrinter({"C:\\HAUS.VWD", true});
    // An ASSERT, because the next line dereferences the printer and must not run without one.
    ASSERT_EQ(chosen.status, Status::Chosen);
    ui::Printer& p = *chosen.printer;
    EXPECT_EQ(p.pageWidth(), 2000);
    EXPECT_EQ(p.lineHeight(), 40);
    EXPECT_EQ(p.pageHeight(), 3000);
    // Four characters of 12 units each make 48. Counting the bytes of a UTF-8 Ü would give 60, so
    // the width goes by characters.
    EXPECT_EQ(p.textWidth("Über"), 48);

    // The font is chosen before the job starts and must still be recorded with that job, which the
    // check of jobs[0].font relies on.
    p.selectFont({"Arial", 12, 700, false, false, false});
    p.startJob("HAUS.VWD");
    p.startPage();
    p.drawText(30, 50, "Seite 1");
    p.drawText(30, 100, "Zeile 2");
    p.endPage();
    p.endJob();
    p.startJob("HAUS.VWD");
    p.startPage();
    p.drawText(30, 50, "verworfen");
    // The abort comes while the page is still open, without an endPage, and must be accepted in
    // that state.
    p.abortJob();

    EXPECT_EQ(ui.choosePrinter(ui::PrintDialogOptions{}).status, Status::Cancelled);
    EXPECT_EQ(ui.choosePrinter(ui::PrintDialogOptions{}).status, Status::Failed);
    // The cancelled and the failed dialog leave a request as well, so three are recorded although
    // only one gave a printer.
    ASSERT_EQ(ui.printRequests().size(), 3u);
    EXPECT_EQ(ui.printRequests()[0].documentName, "C:\\HAUS.VWD");
    EXPECT_TRUE(ui.printRequests()[0].deviceCopies);

    const std::vector<PrintJob>& jobs = ui.printJobs();
    // An aborted job stays in the list next to the finished one. The ASSERT guards the indexing
    // below.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].document, "HAUS.VWD");
    EXPECT_EQ(jobs[0].font.face, "Arial");
    EXPECT_TRUE(jobs[0].ended);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    // Lines are kept in drawing order, each with the x, y and text passed to drawText.
    EXPECT_EQ(jobs[0].pages[0].lines,
              (std::vector<PrintedLine>{{30, 50, "Seite 1"}, {30, 100, "Zeile 2"}}));
    EXPECT_TRUE(jobs[1].aborted);
    EXPECT_FALSE(jobs[1].ended);
    // The page with "verworfen" was started but never ended, and it must not turn up among the
    // pages of the aborted job.
    EXPECT_TRUE(jobs[1].pages.empty());
}

TEST(ScriptedPrinter, CallsOutOfOrderAndUnforeseenDialogsFail) {
    // Each call gets a ScriptedUi and a printer of its own, so a job left half open by one wrong
    // order can't influence the next case.
    const auto failure = [](const std::function<void(ui::Printer&)>& calls) -> std::string {
        ScriptedUi ui;
        // Without an argument this queues a printer with default measures. The next line passes
        // explicit options because only that form opens the dialog.
        ui.choosePrinter();
        ui::PrinterChoice choice = ui.choosePrinter(ui::PrintDialogOptions{});
        try {
            calls(*choice.printer);
        } catch (const ScriptError& e) {
            return e.what();
        }
        // This text contains none of the substrings expected below, so a wrong order that is
        // accepted silently fails the check too.
        return "(no ScriptError)";
    };
    EXPECT_THAT(failure([](ui::Printer& p) { p.startPage(); }), HasSubstr("startPage"));
    // A running job isn't enough for drawing: text also needs a page begun with startPage.
    EXPECT_THAT(failure([](ui::Printer& p) {
                    p.startJob("a");
                    p.drawText(0, 0, "x");
                }),
                HasSubstr("drawText outside a page"));
    // A job can't be ended over an open page. endPage has to come first, while abortJob has no
    // such condition.
    EXPECT_THAT(failure([](ui::Printer& p) {
                    p.startJob("a");
                    p.startPage();
                    p.endJob();
                }),
                HasSubstr("endJob"));

    ScriptedUi ui;
    // Nothing is queued here, and a dialog the script doesn't foresee throws instead of giving a
    // default answer.
    EXPECT_THROW(ui.choosePrinter(ui::PrintDialogOptions{}), ScriptError);
    ScriptedUi unused;
    // allowUnused only keeps the leftover printer from failing the test when the object goes away;
    // unused() still lists it.
    unused.choosePrinter().allowUnused();
    EXPECT_EQ(unused.unused(), std::vector<std::string>{"print dialog"});
}

namespace ABBRUCH {
inline constexpr ui::LayoutName name{"ABBRUCH"};
// The number must match the widget name id_102 in the layout below, just as 101 must match the
// ITEM line of the menu.
inline constexpr ui::ControlId stop{102};
} // namespace ABBRUCH
// A menu with the one command that starts the long command.
namespace M {
inline constexpr ui::LayoutName name{"M"};
inline constexpr ui::ControlId print{101};
} // namespace M
constexpr std::string_view menuM = "POPUP \"&Datei\"\n    ITEM 101 \"&Drucken\"\nEND\n";

constexpr std::string_view abortLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <widget class="QDialog" name="ABBRUCH">
  <property name="windowTitle"><string>Drucken</string></property>
  <layout class="QVBoxLayout" name="rows">
   <item><widget class="QPushButton" name="id_102"><property name="text"><string>&amp;Abbrechen</string></property></widget></item>
  </layout>
 </widget>
</ui>
)";

// A long command that looks for pending input three times and notes when the
// modeless dialog's button arrived.
struct LongCommand : ui::WindowProcedure, ui::DialogProcedure {
    explicit LongCommand(ui::Ui& u) : ui(u) {}
    void command(ui::MainWindow&, ui::ControlId) override {
        auto dialog = ui.openModeless(ABBRUCH::name, *this);
        // The counter is a member because the button's handler runs inside processPendingInput and
        // reads it there. A press delivered during the second call is noted with 2; one arriving
        // after the loop would be noted with 4.
        for (check = 1; check <= 3; ++check)
            ui.processPendingInput();
    }
    bool command(ui::Dialog&, ui::ControlId id, ui::Notify) override {
        pressedAt.push_back({id, check});
        return true;
    }
    ui::Ui& ui;
    int check = 0;
    std::vector<std::pair<ui::ControlId, int>> pressedAt;
};

TEST(ScriptedPendingInput, ModelessStepsArriveAtTheCheckTheyAreQueuedFor) {
    ScriptedUi ui;
    ui.addResource("dialogs/ABBRUCH.ui", abortLayout);
    ui.addResource("menus/M.menu", menuM);
    ui::MainWindowSpec mainWindow;
    mainWindow.windowClass = "probe";
    mainWindow.menu = std::string{M::name};
    ui.menu(M::print);
    // This uses up the first check, so the press queued next arrives at the second one, which
    // gives the expected pair of stop and 2. The third check finds the script empty and is still
    // allowed and counted.
    ui.nothingPending();
    ui.inModeless(ABBRUCH::name).press(ABBRUCH::stop);
    LongCommand procedure(ui);
    ui.runMainWindow(mainWindow, procedure);
    EXPECT_EQ(procedure.pressedAt,
              (std::vector<std::pair<ui::ControlId, int>>{{ABBRUCH::stop, 2}}));
    EXPECT_EQ(ui.pendingInputChecks(), 3);

    // A check expected but never made fails the run.
    ScriptedUi idle;
    idle.addResource("menus/M.menu", menuM);
    // No menu command is queued, so no command runs and this expected check is never made. The run
    // itself has to report that.
    idle.nothingPending();
    struct Nothing : ui::WindowProcedure {
        void command(ui::MainWindow&, ui::ControlId) override {}
    } nothing;
    EXPECT_THROW(idle.runMainWindow(mainWindow, nothing), ScriptError);
}

} // namespace
} // namespace vox::test
