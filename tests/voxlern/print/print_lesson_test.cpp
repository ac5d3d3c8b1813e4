// Printing lessons: listings and questionnaires with their answer
// sheets, one below the other and side by side, read back from the scripted printer.
#include "layout/voxlern/DRUCKERSETUPDIALOG.h"
#include "layout/voxlern/DRUCK_ABBRECHEN.h"
#include "layout/voxlern/EINGABEMENUE.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "voxlern/print/print_fixture.h"
#include "voxlern/settings/settings.h"

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

using ui::Icon;
using ui::Reply;

// Drives the hub's print commands through a scripted user interface and compares the printed
// pages, line by line, with the expected text. A test writes a configuration and lesson files,
// queues menu choices, file and printer selections and replies, and then runs the hub, which works
// through that script; the script must therefore be complete before the run. print queues one
// command and runs the hub, while runHub serves tests that queue several. pages then turns the
// recorded jobs into lines. The constant is a questionnaire's writing line: 870 units at ten a
// character make 87 underscores.
const std::string answerLine(87, '_');

TEST_F(PrintTest, QuestionnaireOfThreeRecordsThenTheAnswerSheetNumbered) {
    Configuration c = printConfig();
    writeConfig(c);
    // The three records share their question, so it heads the questionnaire once with the texts
    // below it. The answer sheet leaves it out.
    writeLesson("HAUS.VWD",
                {vocabulary("Übersetze", "Haus", "house"), vocabulary("Übersetze", "Baum", "tree"),
                 vocabulary("Übersetze", "Hund", "dog")});
    print(HAUPTMENUE::printQuestionnaireStacked, "HAUS.VWD");

    using Page = std::vector<std::string>;
    // Page numbers run on from the questionnaire to its answer sheet, so the second title says
    // page 2 although the record numbers start again at 1.
    const std::vector<Page> want = {
        {" Fragebogen zur Datei HAUS.VWD, Seite: 1", "", "Übersetze", "1.) Haus", "", answerLine,
         "", "2.) Baum", "", answerLine, "", "3.) Hund", "", answerLine},
        {" Antwortbogen zur Datei HAUS.VWD, Seite: 2", "", "1.) house", "", "2.) tree", "",
         "3.) dog"},
    };
    EXPECT_EQ(pages(c), want);
    // A page is a print job of its own, so two pages give two jobs. The count is asserted because
    // the next line indexes the list.
    ASSERT_EQ(ui.printJobs().size(), 2u);
    EXPECT_EQ(ui.printJobs()[0].document, "HAUS.VWD");
    // One copy: the device makes no copies of lessons.
    EXPECT_FALSE(ui.printRequests().at(0).deviceCopies);
    EXPECT_EQ(ui.printRequests().at(0).documentName, "HAUS.VWD");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(PrintTest, WithoutNumberingTheRecordsStartWithTheirTexts) {
    Configuration c = printConfig();
    c.numberQuestionnaire = false;
    writeConfig(c);
    writeLesson("HAUS.VWD", {vocabulary("", "Haus", "house")});
    print(HAUPTMENUE::printQuestionnaireStacked, "HAUS.VWD");
    std::vector<std::vector<std::string>> got = pages(c);
    // Index 2 is the first line below the title and the blank line. The record's question is empty
    // and takes up no line; otherwise the text would stand at index 3.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].at(2), "Haus");
    EXPECT_EQ(got[1].at(2), "house");
}

TEST_F(PrintTest, ARepeatedQuestionIsPrintedOnceUnlessAlwaysWanted) {
    Configuration c = printConfig();
    writeConfig(c);
    writeLesson("L.VWD", {vocabulary("Q", "w1", "t1"), vocabulary("Q", "w2", "t2"),
                          vocabulary("R", "w3", "t3")});
    ui.menu(HAUPTMENUE::printLessonStacked).chooseFile("L.VWD").choosePrinter();
    ui.menu(HAUPTMENUE::pageSetup);
    ui.dialog(DRUCKERSETUPDIALOG::name)
        .check(DRUCKERSETUPDIALOG::alwaysPrintQuestion, true)
        .press(DRUCKERSETUPDIALOG::ok);
    // Declining to save does not undo the change for the running program: the second printout
    // still repeats the question.
    ui.answer("Konfiguration speichern", Reply::No);
    ui.menu(HAUPTMENUE::printLessonStacked).chooseFile("L.VWD").choosePrinter();
    runHub();
    // In the first printout w2 follows without its question because record 1 had the same one,
    // while R differs and is printed. Both printouts start at page 1, as numbering begins anew
    // with the print command.
    const std::vector<std::vector<std::string>> want = {
        {" Ausdruck der Datei L.VWD, Seite: 1", "", "Q", "w1", "t1", "", "w2", "t2", "", "R", "w3",
         "t3"},
        {" Ausdruck der Datei L.VWD, Seite: 1", "", "Q", "w1", "t1", "", "Q", "w2", "t2", "", "R",
         "w3", "t3"},
    };
    EXPECT_EQ(pages(c), want);
}

TEST_F(PrintTest, ARecordThatWouldEndBelowThePageBeginsTheNextWithItsQuestion) {
    Configuration c = printConfig();
    c.linesPerPage = 9;
    c.pauseForPaperChange = true;
    writeConfig(c);
    writeLesson("L.VWD", {vocabulary("Q", "w1", "t1"), vocabulary("Q", "w2", "t2"),
                          vocabulary("Q", "w3", "t3")});
    ui.answer("Pause für Papierwechsel", Reply::Yes);
    print(HAUPTMENUE::printLessonStacked, "L.VWD");
    const std::vector<std::vector<std::string>> want = {
        {" Ausdruck der Datei L.VWD, Seite: 1", "", "Q", "w1", "t1", "", "w2", "t2"},
        {" Ausdruck der Datei L.VWD, Seite: 2", "", "Q", "w3", "t3"},
    };
    EXPECT_EQ(pages(c), want);
    // Two pages give one pause: it comes between them and not after the last.
    ASSERT_EQ(ui.messages().size(), 1u);
    const MessageRecord& pause = ui.messages()[0];
    EXPECT_EQ(pause.icon, Icon::Question);
    EXPECT_TRUE(pause.beep);
    EXPECT_EQ(pause.text, "Der Ausdruck ist jetzt für einen Papierwechsel unterbrochen. Bitte "
                          "legen Sie ein neues Blatt Papier ein. Soll weiter gedruckt werden ?");
}

// A page ends at the setting's line count or at the paper's end, whichever comes
// first: line 9 ends 290 units down at the lines' step of 30. Record 2 ends on the
// page's last line and stays there.
TEST_F(PrintTest, ThePageEndsAtTheSettingOrAtThePapersEnd) {
    struct Case {
        const char* name;
        int linesPerPage, pageHeight;
    };
    const Case cases[] = {
        {"the setting ends the page", 9, 100000},
        {"the paper ends at line 9", 50, 290},
        {"the paper ends before line 10", 50, 319},
        {"the paper ends before a large setting", 250, 300},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh user interface for the row keeps jobs and messages of earlier rows out of the
        // counts below. It needs its own hub, since the fixture's runHub would not use it.
        ScriptedUi local;
        Configuration c = printConfig();
        c.linesPerPage = static_cast<std::uint8_t>(k.linesPerPage);
        c.pauseForPaperChange = true;
        writeConfig(c);
        LessonRecord second = vocabulary("Q", "w2", "t2");
        second.side2[1] = "t2b";
        writeLesson("L.VWD", {vocabulary("Q", "w1", "t1"), second, vocabulary("Q", "w3", "t3")});
        local.answer("Pause für Papierwechsel", Reply::Yes);
        PrinterSpec paper;
        paper.pageHeight = k.pageHeight;
        local.menu(EINGABEMENUE::help).chooseFile("L.VWD").choosePrinter(paper);
        hub::Hub hub(local, clock, programDirectory());
        hub.run();
        const std::vector<std::vector<std::string>> want = {
            {" Ausdruck der Datei L.VWD, Seite: 1", "", "Q", "w1", "t1", "", "w2", "t2", "t2b"},
            {" Ausdruck der Datei L.VWD, Seite: 2", "", "Q", "w3", "t3"},
        };
        // Jobs and expected pages are paired by index, so a wrong count has to stop the test
        // before the loop.
        ASSERT_EQ(local.printJobs().size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(page(local.printJobs()[i], c), want[i]);
        EXPECT_EQ(local.captions(), (std::vector<std::string>{"Pause für Papierwechsel"}));
    }
}

TEST_F(PrintTest, SwapPrintsTheSecondLanguageFirstInVocabularyLessonsOnly) {
    Configuration c = printConfig();
    c.swapSourceAndSolution = true;
    writeConfig(c);
    writeLesson("VOK.VWD", {vocabulary("", "Haus", "house")});
    LessonRecord text;
    text.side1[0] = "Satz";
    text.side2[0] = "Lösung";
    // With these language numbers the record is not treated as vocabulary, so the swap set above
    // leaves it alone: Satz stays the question and Lösung the answer.
    text.language1 = 8;
    text.language2 = 9;
    writeLesson("TEXT.VWD", {text});
    ui.menu(HAUPTMENUE::printLessonStacked).chooseFile("VOK.VWD").choosePrinter();
    ui.menu(HAUPTMENUE::printQuestionnaireStacked).chooseFile("TEXT.VWD").choosePrinter();
    runHub();
    std::vector<std::vector<std::string>> got = pages(c);
    // The listing gives one page, the questionnaire one and its answer sheet another.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (std::vector<std::string>{" Ausdruck der Datei VOK.VWD, Seite: 1", "",
                                                "house", "Haus"}));
    EXPECT_EQ(got[1].at(2), "1.) Satz");
    EXPECT_EQ(got[2].at(2), "1.) Lösung");
}

TEST_F(PrintTest, MultipleChoiceAlternativesWithTheRightOneAtTheDrawnPlace) {
    // A clock reading that puts the right answer elsewhere than first.
    LocalTime t;
    int at = 1;
    // The loop tries clock readings until the first draw after seeding is not 1. A draw of 1 would
    // leave the right answer in front and the test could not tell whether anything had moved.
    for (t.hundredths = 0; at == 1; ++t.hundredths) {
        QuizRandom r;
        r.seed(t);
        at = r.from1(3);
    }
    // The loop's increment still runs after the reading that succeeded. If readings 0 and 1 draw 1
    // and reading 2 draws 3, the loop ends with 3 in the field, and the step back restores 2.
    --t.hundredths;
    // The clock must show this reading before the hub runs, because the expected place was drawn
    // from a generator seeded with it.
    clock.set(t);
    Configuration c = printConfig();
    writeConfig(c);
    LessonRecord r;
    r.question = "Welche Antwort?";
    r.side1[0] = "Frage";
    // The first entry is the right answer. The two empty entries print no alternative, which is
    // why the draw above is among three.
    r.side2 = {"richtig", "falsch1", "falsch2", "", ""};
    r.hint = "Tip"; // belongs to the solution: on the answer sheet only
    r.language1 = r.language2 = 10;
    writeLesson("MC.VWD", {r});
    print(HAUPTMENUE::printQuestionnaireStacked, "MC.VWD");

    std::vector<std::string> alternatives = {"[    ] richtig", "[    ] falsch1", "[    ] falsch2"};
    // The right answer changes places with the alternative at the drawn place, the others stay. A
    // draw of 3 gives falsch2, falsch1, richtig. The draw counts from 1, hence the subtraction.
    std::swap(alternatives[0], alternatives[static_cast<std::size_t>(at - 1)]);
    std::vector<std::string> questionnaire = {" Fragebogen zur Datei MC.VWD, Seite: 1", "",
                                              "Welche Antwort?", "1.) Frage"};
    questionnaire.insert(questionnaire.end(), alternatives.begin(), alternatives.end());
    const std::vector<std::vector<std::string>> want = {
        questionnaire,
        {" Antwortbogen zur Datei MC.VWD, Seite: 2", "", "1.) richtig", "Tip"},
    };
    EXPECT_EQ(pages(c), want);
}

TEST_F(PrintTest, SideBySideCutsTheFirstSideAtHalfTheWidth) {
    Configuration c = printConfig();
    writeConfig(c);
    // 870 units wide, 435 the half: 43 characters of ten units.
    writeLesson("L.VWD", {vocabulary("Q", std::string(60, 'x'), "house"),
                          vocabulary("Q", "Haus", std::string(100, 'y'))});
    ui.menu(HAUPTMENUE::printLessonSideBySide).chooseFile("L.VWD").choosePrinter();
    ui.menu(HAUPTMENUE::printQuestionnaireSideBySide).chooseFile("L.VWD").choosePrinter();
    runHub();
    std::vector<std::vector<std::string>> got = pages(c);
    ASSERT_EQ(got.size(), 3u);
    // The second side starts after 45 characters: 43 for the first half and two blanks. A short
    // text is filled up to there, here with 5 characters of "Haus ", 39 dots and one blank, which
    // leaves 87 - 45 = 42 characters for the second side.
    const std::string dots = "Haus " + std::string(39, '.') + " ";
    EXPECT_EQ(got[0], (std::vector<std::string>{" Ausdruck der Datei L.VWD, Seite: 1", "",
                                                std::string(43, 'x') + "  house",
                                                dots + std::string(87 - 45, 'y')}));
    EXPECT_EQ(got[1], (std::vector<std::string>{
                          " Fragebogen zur Datei L.VWD, Seite: 1", "",
                          "1.) " + std::string(39, 'x') + "  " + std::string(87 - 45, '_'), "",
                          "2.) Haus " + std::string(35, '.') + " " + std::string(87 - 45, '_')}));
    // The answer sheet is not halved: after the four characters of "2.) " the solution may use the
    // remaining 83 of the line's 87.
    EXPECT_EQ(got[2], (std::vector<std::string>{" Antwortbogen zur Datei L.VWD, Seite: 2", "",
                                                "1.) house", "", "2.) " + std::string(83, 'y')}));
}

TEST_F(PrintTest, SideBySideComparesWithTheExactHalfOfAnOddWidth) {
    Configuration c = printConfig();
    writeConfig(c);
    // 871 units wide, characters of five: 86 characters and the blank are 435 wide,
    // short of the half (435.5), so one dot follows.
    writeLesson("L.VWD", {vocabulary("", std::string(86, 'x'), "house")});
    PrinterSpec printer;
    // This page width leaves an odd printable width of 871 units. Halving it in whole numbers
    // would give 435, the text and its blank would already reach that, and the expected dot would
    // be missing.
    printer.pageWidth = 1001;
    printer.charWidth = 5;
    print(HAUPTMENUE::printLessonSideBySide, "L.VWD", printer);
    std::vector<std::vector<std::string>> got = pages(c, printer);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].at(2), std::string(86, 'x') + " . house");
}

TEST_F(PrintTest, ThePrintFontIsTheConfiguredOneOrThePrintersOwn) {
    Configuration c = printConfig();
    // The height of -16 has to come back as 12 points, which is 16 * 72 / 96, and the 1 after the
    // weight of 700 as italic.
    c.printFont = {-16, 0, 0, 0, 700, 1, 0, 0, 0, 0, 0, 0, 0, "Times New Roman"};
    writeConfig(c);
    writeLesson("L.VWD", {vocabulary("", "a", "b")});
    print(HAUPTMENUE::printLessonStacked, "L.VWD");
    ASSERT_EQ(ui.printJobs().size(), 1u);
    const ui::FontChoice& font = ui.printJobs()[0].font;
    EXPECT_EQ(font.face, "Times New Roman");
    EXPECT_EQ(font.pointSize, 12);
    EXPECT_TRUE(font.italic);
}

TEST_F(PrintTest, TheAbortButtonDropsThePageBeingPrintedAndEndsTheRun) {
    Configuration c = printConfig();
    c.linesPerPage = 5; // one record a page
    writeConfig(c);
    writeLesson("L.VWD", {vocabulary("", "w1", "t1"), vocabulary("", "w2", "t2"),
                          vocabulary("", "w3", "t3")});
    ui.menu(HAUPTMENUE::printLessonStacked).chooseFile("L.VWD").choosePrinter();
    // The script answers one input check a page: nothing for page 1, which is therefore finished,
    // and the press of the abort button for page 2.
    ui.nothingPending();
    ui.inModeless(DRUCK_ABBRECHEN::name).press(DRUCK_ABBRECHEN::abort);
    runHub();
    const std::vector<PrintJob>& jobs = ui.printJobs();
    // Record 3 would have been a third job. The run ends before it, and the aborted job keeps no
    // page.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[0].ended);
    EXPECT_TRUE(jobs[1].aborted);
    EXPECT_TRUE(jobs[1].pages.empty());
    EXPECT_EQ(ui.pendingInputChecks(), 2);
    // One abort dialog stays open for the whole run and has its page text updated, so at closing
    // it names the page that was dropped.
    ASSERT_EQ(ui.modelessDialogs().size(), 1u);
    const DialogRecord& abort = ui.modelessDialogs()[0];
    EXPECT_EQ(abort.layout, DRUCK_ABBRECHEN::name.text);
    EXPECT_EQ(abort.closed.caption, "Drucken");
    EXPECT_EQ(abort.closed.text(DRUCK_ABBRECHEN::fileName), "L.VWD");
    EXPECT_EQ(abort.closed.text(DRUCK_ABBRECHEN::page), "Drucke Seite: 2");
}

TEST_F(PrintTest, NoToThePauseEndsTheRun) {
    Configuration c = printConfig();
    c.linesPerPage = 5;
    c.pauseForPaperChange = true;
    writeConfig(c);
    writeLesson("L.VWD", {vocabulary("", "w1", "t1"), vocabulary("", "w2", "t2")});
    ui.answer("Pause für Papierwechsel", Reply::No);
    print(HAUPTMENUE::printLessonStacked, "L.VWD");
    // Two records at five lines a page need two pages. Refusing at the pause keeps the first,
    // already printed, and never starts the second.
    EXPECT_EQ(ui.printJobs().size(), 1u);
}

TEST_F(PrintTest, WrongNamesCancelledAndFailedDialogsPrintNothing) {
    writeConfig(printConfig());
    writeLesson("L.VWD", {vocabulary("", "w1", "t1")});
    dir.write("L.TXT", "");
    dir.write("LEER.VWD", "");
    ui.menu(HAUPTMENUE::printLessonStacked).chooseFile("L.TXT");
    ui.menu(HAUPTMENUE::printLessonSideBySide).cancelFile();
    ui.menu(HAUPTMENUE::printQuestionnaireStacked).chooseFile("L.VWD").cancelPrinter();
    ui.menu(HAUPTMENUE::printQuestionnaireSideBySide).chooseFile("L.VWD").failPrinter();
    ui.menu(HAUPTMENUE::printLessonStacked)
        .chooseFile("LEER.VWD"); // nothing to print: no print dialog
    runHub();
    EXPECT_TRUE(ui.printJobs().empty());
    EXPECT_TRUE(ui.modelessDialogs().empty());
    // The print dialog was reached twice, by the cancelled and by the failed one. The wrong name,
    // the cancelled file choice and the empty lesson end before it.
    EXPECT_EQ(ui.printRequests().size(), 2u);
    // The messages come in the order of the menu choices: first the wrong name, then the failed
    // printer. Cancelling and the empty lesson stay silent.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[0].caption, "Dateiwahl");
    EXPECT_EQ(ui.messages()[0].text, "Sorry, aber Sie haben einen für die gewünschte Aufgabe "
                                     "ungültigen Dateinamen gewählt. Bitte wählen Sie einen "
                                     "korrekten Namen.");
    EXPECT_EQ(ui.messages()[1].caption, "Problem");
    EXPECT_EQ(ui.messages()[1].text, "Der Drucker ist nicht bereit !");
    EXPECT_EQ(ui.messages()[1].icon, Icon::Information);
    EXPECT_FALSE(ui.messages()[1].beep);
    // Lessons of both formats may be chosen; the file must exist.
    const ui::FileRequest& request = ui.fileRequests().at(0);
    EXPECT_EQ(request.filters.size(), 2u);
    EXPECT_TRUE(request.mustExist);
}

} // namespace
} // namespace vox::test
