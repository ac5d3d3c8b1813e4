// Printing a lesson or a cloze text: the file, the printer, the abort dialog, and
// the pages, each a print job of its own with a pause for paper between them.
#include "core/cloze_text.h"
#include "core/file_names.h"
#include "core/files.h"
#include "core/gap_contents.h"
#include "core/text.h"
#include "layout/voxlern/DRUCK_ABBRECHEN.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "platform/messages.h"
#include "shared/file_dialog.h"
#include "shared/file_messages.h"
#include "shared/gap_solutions.h"
#include "shared/lesson_io.h"
#include "voxlern/hub.h"
#include "voxlern/print/print.h"
#include "voxlern/print/print_layout.h"
#include "voxlern/settings/settings.h"

#include <algorithm>
#include <initializer_list>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// DRUCK_ABBRECHEN: the button ends the run after the page being printed.
class AbortDialog final : public ui::DialogProcedure {
public:
    AbortDialog(std::string fileName, bool& printing)
        : fileName_(std::move(fileName)), printing_(printing) {}

    void init(ui::Dialog& d) override { d.setText(DRUCK_ABBRECHEN::fileName, fileName_); }

    bool command(ui::Dialog&, ui::ControlId id, ui::Notify) override {
        if (id != DRUCK_ABBRECHEN::abort) return false;
        // Only the flag changes here; the printer is left to the loop in printPages, which reads
        // the flag after handling pending input.
        printing_ = false;
        return true;
    }

private:
    std::string fileName_;
    // Refers to the local flag of printPages, which must outlive this procedure.
    bool& printing_;
};

using MakePages = std::function<std::unique_ptr<PageSource>(const PageFormat&)>;

// Chooses the printer, measures its page, has `makePages` lay out the text for it and then prints
// page by page. The layout comes as a callback because width and line count are known only once
// printer and font are set; a cancelled choice therefore lays out nothing.
void printPages(HubContext& ctx, const std::string& fileName, bool deviceCopies,
                const MakePages& makePages) {
    ui::Ui& ui = ctx.ui;
    const Configuration& c = ctx.settings.config;
    ui::PrinterChoice choice = ui.choosePrinter({fileName, deviceCopies});
    // Cancelling ends quietly; any other outcome without a usable printer is reported.
    if (choice.status == ui::PrinterChoice::Status::Cancelled) return;
    if (choice.status != ui::PrinterChoice::Status::Chosen || !choice.printer) {
        ui::showInfo(ui, "Problem", "Der Drucker ist nicht bereit !");
        return;
    }
    ui::Printer& printer = *choice.printer;
    // The font must be selected before anything is measured: line height, text widths and the
    // lines on a page all depend on it.
    printer.selectFont(printFontOf(c.printFont));
    // A page takes no more lines than its paper holds, whatever the setting asks:
    // a line below the printable area would be lost.
    const int linesPerPage = std::min<int>(c.linesPerPage, linesOnPage(printer, c.lineSpacing));
    // The measure refers to the printer owned by `choice`, so `choice` has to live longer than
    // `format` and `pages`; the order of declaration sees to that.
    const PageFormat format{printer.pageWidth() - c.leftMargin - c.rightMargin, linesPerPage,
                            [&printer](std::string_view text) { return printer.textWidth(text); }};
    // Must stay the same step as in linesThatFit, or the line count no longer matches the paper.
    const int lineStep = c.lineSpacing + printer.lineHeight();
    std::unique_ptr<PageSource> pages = makePages(format);

    bool printing = true;
    AbortDialog procedure(fileName, printing);
    // Declared after `printing` and `procedure`, so the dialog is destroyed before the two objects
    // it works with.
    std::unique_ptr<ui::ModelessDialog> abortDialog =
        ui.openModeless(DRUCK_ABBRECHEN::name, procedure);
    // One counter serves the whole run, so the answer sheet's page numbers go on from those of the
    // questionnaire.
    for (int page = 1; printing && !pages->done(); ++page) {
        const PageLines lines = pages->nextPage(page);
        printer.startJob(fileName);
        printer.startPage();
        // If no dialog could be opened, printing goes on without a page display.
        if (abortDialog)
            abortDialog->dialog().setText(DRUCK_ABBRECHEN::page,
                                          "Drucke Seite: " + std::to_string(page));
        for (const PageLine& line : lines)
            if (!line.text.empty())
                printer.drawText(c.leftMargin, line.position * lineStep, line.text);
        // The abort button is looked at once a page.
        ui.processPendingInput();
        // The input just handled may have reached AbortDialog::command. Aborting drops this page
        // alone, as earlier pages were finished as jobs of their own.
        if (!printing) {
            printer.abortJob();
            break;
        }
        printer.endPage();
        printer.endJob();
        // Testing done() first avoids asking for new paper after the last page.
        if (!pages->done() && c.pauseForPaperChange &&
            !ui::askYesNo(ui, "Pause für Papierwechsel",
                          "Der Ausdruck ist jetzt für einen Papierwechsel unterbrochen. Bitte "
                          "legen Sie ein neues Blatt Papier ein. Soll weiter gedruckt werden ?",
                          true))
            break;
    }
}

// The chosen file, when its last three characters are one of `extensions`.
bool chooseFileToPrint(HubContext& ctx, FileKind kind, bool bothFormats,
                       std::initializer_list<std::string_view> extensions) {
    // The choice goes straight into the lesson's file name, where PrintLesson and PrintClozeText
    // read it.
    std::string& name = ctx.lesson.currentFileName;
    name.clear();
    if (!ChooseFile(ctx.ui,
                    {.open = true,
                     .bothFormats = bothFormats,
                     .mustExist = true,
                     .overwritePrompt = true,
                     .kind = kind},
                    name))
        return false;
    const std::string last = nameKind(name);
    for (std::string_view e : extensions)
        if (last == e) return true;
    // The rejected name stays in currentFileName; the false result is what keeps the caller from
    // printing it.
    ShowInvalidFileName(ctx.ui);
    return false;
}

} // namespace

ui::FontChoice printFontOf(const FontDescription& font) {
    return font.isNone() ? ui::FontChoice{} : fontChoiceOf(font);
}

// Call it after selectFont, since the line height is that of the selected font.
int linesOnPage(const ui::Printer& printer, int lineSpacing) {
    return linesThatFit(printer.pageHeight(), printer.lineHeight(), lineSpacing);
}

void PrintLesson(HubContext& ctx, bool sideBySide, bool questionnaire) {
    const LessonPrintMode mode{sideBySide, questionnaire};
    Lesson& lesson = ctx.lesson;
    const Configuration& c = ctx.settings.config;
    InitRecords(lesson, &c, false, false);
    LoadLesson(ctx.ui, lesson);
    // Nothing to print: no printer dialog either.
    if (lesson.recordCount > 0) {
        const LessonRecord& first = lesson.record(1);
        // The first record's languages decide for the whole lesson: either every record's sides
        // are exchanged or none.
        const bool swapped = c.swapSourceAndSolution && first.language1 < 8 && first.language2 < 8;
        if (swapped) {
            for (int i = 1; i <= lesson.recordCount; ++i) {
                LessonRecord& r = lesson.record(i);
                // The page layout prints the sides as they are in memory, so the exchange has to
                // come before it. It is not undone, because the records are released right after
                // printing.
                std::swap(r.side1, r.side2);
            }
        }
        const LessonPrintOptions options{c.alwaysPrintQuestion, c.numberQuestionnaire, swapped};
        // Called when a multiple-choice record is placed on a questionnaire page, not when its
        // lines are merely counted.
        PositionDraw draw = [&ctx](int n) {
            ctx.random.seed(ctx.clock.now());
            return ctx.random.from1(n);
        };
        printPages(ctx, lesson.currentFileName, false, [&](const PageFormat& format) {
            return lessonPages(lesson, mode, options, format, draw);
        });
    }
    FreeRecords(lesson);
}

void PrintClozeText(HubContext& ctx, bool withGaps) {
    const std::string& name = ctx.lesson.currentFileName;
    Result<std::string> text = ReadClozeText(name);
    if (!text) {
        ShowLoadFailed(ctx.ui);
        return;
    }
    // An empty text ends here without a message and without the printer dialog.
    if (text->empty()) return;
    std::string printed;
    if (withGaps) {
        printed = fillGapMarkers(*text, [](int) { return std::string(printedGap); });
    } else {
        // The gap contents are read once, and only for a text that has gaps.
        std::optional<std::vector<GapRecord>> records;
        printed = fillGapMarkers(*text, [&](int gap) {
            if (!records) {
                Result<GapContents> contents = ReadGapContents(GapContentsFileName(name));
                if (!contents) ShowGapContentsLoadProblem(ctx.ui);
                // A failed read leaves an empty list rather than no list, so the problem is
                // reported once even if the text has ten gaps.
                records = contents ? std::move(contents->records) : std::vector<GapRecord>{};
            }
            return FirstSolution(*records, gap);
        });
    }
    // The gaps are already filled here, so a problem with the gap contents is reported before the
    // printer dialog appears.
    printPages(ctx, name, true,
               [&printed](const PageFormat& format) { return clozePages(printed, format); });
}

// The result tells whether the id belongs to this menu, not whether anything was printed: a
// cancelled file choice also gives true.
bool printCommand(HubContext& ctx, ui::ControlId id) {
    switch (id) {
    case HAUPTMENUE::printLessonStacked:
    case HAUPTMENUE::printLessonSideBySide:
    case HAUPTMENUE::printQuestionnaireStacked:
    case HAUPTMENUE::printQuestionnaireSideBySide:
        if (chooseFileToPrint(ctx, FileKind::VocabularyLesson, true, {"VWD", "VDA", "VGR"}))
            PrintLesson(ctx,
                        id == HAUPTMENUE::printLessonSideBySide ||
                            id == HAUPTMENUE::printQuestionnaireSideBySide,
                        id == HAUPTMENUE::printQuestionnaireStacked ||
                            id == HAUPTMENUE::printQuestionnaireSideBySide);
        return true;
    case HAUPTMENUE::printClozeWithGaps:
    case HAUPTMENUE::printClozeWithoutGaps:
        if (chooseFileToPrint(ctx, FileKind::ClozeText, false, {"VWL"}))
            PrintClozeText(ctx, id == HAUPTMENUE::printClozeWithGaps);
        return true;
    case HAUPTMENUE::pageSetup:
        PageSetup(ctx);
        return true;
    default:
        return false;
    }
}

} // namespace vox::hub
