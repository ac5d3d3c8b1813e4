// Printing with Qt's print support, offscreen: the print dialog answered like a
// user who prints to a PDF file, and the file read back with the PDF tools.
#include "core/clock.h"
#include "core/lesson_file.h"
#include "layout/voxlern/DRUCK_ABBRECHEN.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"
#include "voxlern/hub.h"
#include "voxlern/print/print.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vox::qt {
namespace {

using Status = vox::ui::PrinterChoice::Status;
using namespace vox::layout::voxlern;

// Prints into a PDF in a temporary folder and checks the result by page count and extracted text.
// answerWithPdf has to be called before the code that opens the print dialog, because that code
// blocks until the dialog is answered. One test drives the Printer directly, two go through
// hub::PrintLesson with a lesson file written on the spot, and the last leaves printing out and
// checks which events get through during a long command.
class PrintingTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString& name) const { return dir_.filePath(name); }

    // The next print dialog prints to this PDF file (the last entry of the list).
    static void answerWithPdf(const QString& pdf) {
        // pdf is captured by value because the handler runs after this function has returned.
        test::whenModal<QPrintDialog>([pdf](QPrintDialog* dialog) {
            // QPrintDialog has no public access to these fields, so they are looked up by the
            // object names inside Qt's own dialog. If one is not found, the dialog is rejected so
            // that the blocked caller can go on.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !file) {
                ADD_FAILURE() << "print dialog without printer list or file name";
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(pdf);
            dialog->accept();
        });
    }

    // The output of a PDF tool of poppler-utils; the test is skipped without it.
    static QString runTool(const char* tool, const QStringList& arguments) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        // Without the tool the text is empty: pageCount then gives -1 and pageTexts an empty list.
        if (program.isEmpty()) return {};
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static bool toolsPresent() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
               !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }
    static int pageCount(const QString& pdf) {
        // From a line such as "Pages: 2" the six leading characters are cut, which leaves the
        // number.
        for (const QString& line : runTool("pdfinfo", {pdf}).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
        return -1;
    }
    // The text of each page.
    static QStringList pageTexts(const QString& pdf) {
        // pdftotext ends each page with a form feed, so two pages split into three parts and the
        // empty last one is dropped. Just one is dropped, so a blank last page still counts.
        QStringList pages =
            runTool("pdftotext", {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
        return pages;
    }

    QtUi ui_{"voxlern"};
    QTemporaryDir dir_;
};

TEST_F(PrintingTest, CancelPrintsNothing) {
    test::whenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(ui_.choosePrinter({"HAUS.VWD", false}).status, Status::Cancelled);
}

TEST_F(PrintingTest, PagesOfARunGoIntoOnePdfAtThreeHundredDotsPerInch) {
    if (!toolsPresent()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
    const QString pdf = path(QStringLiteral("lauf.pdf"));
    answerWithPdf(pdf);
    vox::ui::PrinterChoice choice = ui_.choosePrinter({"HAUS.VWD", false});
    ASSERT_EQ(choice.status, Status::Chosen);
    vox::ui::Printer& printer = *choice.printer;
    // The font comes before the measurements, since line height and text width depend on it.
    printer.selectFont({});
    // A4 or Letter less the device's margins, at 300 dots per inch.
    EXPECT_GT(printer.pageWidth(), 2200);
    // A4 is 210 mm or 2480 dots wide, Letter 8.5 inches or 2550, so the upper limit holds for both
    // even without margins.
    EXPECT_LT(printer.pageWidth(), 2600);
    // Twelve points are fifty dots; a line is a little taller.
    EXPECT_GE(printer.lineHeight(), 50);
    EXPECT_LT(printer.lineHeight(), 80);
    EXPECT_NEAR(printer.textWidth("WWWW"), 2 * printer.textWidth("WW"), 2);

    for (int page = 1; page <= 3; ++page) {
        printer.startJob("HAUS.VWD");
        printer.startPage();
        printer.drawText(30, 100, "Seite " + std::to_string(page));
        // The literal is split because b is a hex digit: written in one piece, the escape would
        // run on as \xDCb.
        printer.drawText(30, 160,
                         "\xDC"
                         "bung"); // Windows-1252
        // The second job is dropped in the middle of its page, without endPage() or endJob(). The
        // file must hold just the pages of jobs one and three, so the printer has to go on working
        // after an abort.
        if (page == 2) {
            printer.abortJob();
            continue;
        }
        printer.endPage();
        printer.endJob();
    }
    choice.printer.reset(); // the run ends: the file is closed

    EXPECT_EQ(pageCount(pdf), 2);
    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Seite 1"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Übung")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Seite 3"))) << pages[1].toStdString();
}

TEST_F(PrintingTest, AQuestionnaireAndItsAnswerSheetOnPagesOfTheirOwn) {
    if (!toolsPresent()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
    const auto record = [](const char* word, const char* meaning) {
        LessonRecord r;
        r.question = "\xDC"
                     "bersetze";
        r.side1[0] = word;
        r.side2[0] = meaning;
        r.language1 = 1;
        r.language2 = 2;
        return formatRecord(r);
    };
    const QString lesson = path(QStringLiteral("HAUS.VWD"));
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Written without QIODevice::Text, so the line ends stay as formatRecord made them.
    file.write(QByteArray::fromStdString(record("Haus", "house") + record("Baum", "tree") +
                                         record("Hund", "dog")));
    file.close();

    SystemClock clock;
    hub::HubContext ctx(ui_, clock, dir_.path().toStdString() + "/");
    Configuration& c = ctx.settings.config;
    c.userName = "Anna";
    c.pauseForPaperChange = false;
    // Unswapped, the questionnaire asks with side1 and the answer sheet gives side2.
    c.swapSourceAndSolution = false;
    ctx.lesson.currentFileName = lesson.toStdString();
    const QString pdf = path(QStringLiteral("fragebogen.pdf"));
    answerWithPdf(pdf);
    // The last argument asks for the questionnaire with its answer sheet; the test below passes
    // false and gets the plain list.
    hub::PrintLesson(ctx, false, true);

    EXPECT_EQ(pageCount(pdf), 2);
    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Fragebogen zur Datei %1, Seite: 1").arg(lesson)))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Übersetze")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1.) Haus")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("3.) Hund")));
    EXPECT_TRUE(pages[0].contains(QString(40, QLatin1Char('_'))));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("house")));
    EXPECT_TRUE(
        pages[1].contains(QStringLiteral("Antwortbogen zur Datei %1, Seite: 2").arg(lesson)))
        << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("1.) house")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("3.) dog")));
}

// Fifty lines a page, as set by default, can be more than the paper holds: here
// twelve records take 49 lines of at least 80 dots (a line of 12 points is 50 dots,
// the spacing 30), more than the 3508 dots of A4 or the 3300 of Letter. What does
// not fit goes on the next page; nothing is lost.
TEST_F(PrintingTest, EveryRecordIsPrintedWhenTheSettingAsksForMoreLinesThanThePaperHolds) {
    if (!toolsPresent()) GTEST_SKIP() << "pdfinfo and pdftotext are not installed";
    std::string records;
    for (int i = 1; i <= 12; ++i) {
        LessonRecord r;
        r.question = "Frage" + std::to_string(i); // four lines a record: 50 in all
        r.side1[0] = "Wort" + std::to_string(i);
        r.side2[0] = "word" + std::to_string(i);
        r.language1 = 1;
        r.language2 = 2;
        records += formatRecord(r);
    }
    const QString lesson = path(QStringLiteral("ZWOELF.VWD"));
    QFile file(lesson);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(records));
    file.close();

    SystemClock clock;
    hub::HubContext ctx(ui_, clock, dir_.path().toStdString() + "/");
    ctx.settings.config.userName = "Anna";
    ctx.settings.config.pauseForPaperChange = false;
    ctx.settings.config.swapSourceAndSolution = false;
    // With 30 dots of spacing the list needs at least 49 x 80 = 3920 dots, about 400 more than A4
    // has.
    ctx.settings.config.lineSpacing = 30;
    // If the default were lower, the page could break because of the setting, and the test would
    // say nothing about the paper.
    ASSERT_EQ(ctx.settings.config.linesPerPage, 50);
    ctx.lesson.currentFileName = lesson.toStdString();
    const QString pdf = path(QStringLiteral("liste.pdf"));
    answerWithPdf(pdf);
    hub::PrintLesson(ctx, false, false);

    const QStringList pages = pageTexts(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join(QString()).toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Ausdruck der Datei %1, Seite: 2").arg(lesson)));
    // Where the break falls depends on paper and margins, so the records are looked for in the
    // joined text.
    const QString all = pages.join(QString());
    for (int i = 1; i <= 12; ++i) {
        // The newline keeps Frage1 from being found inside Frage10, Frage11 or Frage12.
        EXPECT_TRUE(all.contains(QStringLiteral("Frage%1\n").arg(i))) << i;
        EXPECT_TRUE(all.contains(QStringLiteral("Wort%1\n").arg(i))) << i;
        EXPECT_TRUE(all.contains(QStringLiteral("word%1\n").arg(i))) << i;
    }
}

// A long command: the abort button was clicked and the main window asked to close
// while it ran; the check for pending input delivers the click only.
struct LongCommand final : vox::ui::WindowProcedure, vox::ui::DialogProcedure {
    explicit LongCommand(QtUi& u) : ui(u) {}
    void created(vox::ui::MainWindow& w) override {
        // This object is also the dialog's procedure, so clicks in the abort dialog arrive in the
        // second command() below.
        std::unique_ptr<vox::ui::ModelessDialog> dialog =
            ui.openModeless(DRUCK_ABBRECHEN::name, *this);
        QMainWindow* main = nullptr;
        QPushButton* abort = nullptr;
        // Only visible widgets count, and the lookup may find no button in a given widget, hence
        // the null checks.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* m = qobject_cast<QMainWindow*>(widget); m && m->isVisible()) main = m;
            if (auto* button = test::controlWidget<QPushButton>(widget, DRUCK_ABBRECHEN::abort);
                button && button->isVisible())
                abort = button;
        }
        if (dialog && main && abort) {
            // Queued, so the click waits for event processing just as the posted close event does;
            // a direct click would arrive before processPendingInput() and prove nothing.
            QMetaObject::invokeMethod(abort, &QPushButton::click, Qt::QueuedConnection);
            // postEvent takes ownership of the event, so it must be on the heap.
            QCoreApplication::postEvent(main, new QCloseEvent);
            ui.processPendingInput();
        } else {
            ADD_FAILURE() << "no abort dialog or main window";
        }
        // The dialog is closed while its main window still exists; destroy() then ends
        // runMainWindow.
        dialog.reset();
        w.destroy();
    }
    void command(vox::ui::MainWindow&, vox::ui::ControlId) override {}
    bool command(vox::ui::Dialog&, vox::ui::ControlId id, vox::ui::Notify) override {
        // Each notification is recorded, so the single entry the test expects also rules out a
        // double report.
        pressed.push_back(id);
        return true;
    }
    void closeRequested(vox::ui::MainWindow&) override { ++closeRequests; }

    QtUi& ui;
    std::vector<vox::ui::ControlId> pressed;
    int closeRequests = 0;
};

TEST_F(PrintingTest, PendingInputReachesTheAbortDialogButNotTheMainWindow) {
    LongCommand procedure(ui_);
    EXPECT_EQ(ui_.runMainWindow(test::plainWindow("voxlern", "Vokari"), procedure), 0);
    EXPECT_EQ(procedure.pressed, std::vector<vox::ui::ControlId>{DRUCK_ABBRECHEN::abort});
    EXPECT_EQ(procedure.closeRequests, 0);
}

} // namespace
} // namespace vox::qt
