// Importing word lists into lessons and exporting a lesson, through the menu, the
// file dialog, the column choice with its preview and the report.
#include "core/kvtml_file.h"
#include "core/lesson_file.h"
#include "layout/common/PASSWORTEINGABE.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "layout/voxfile/IMPORTBERICHT.h"
#include "layout/voxfile/IMPORTDIALOG.h"
#include "voxfile_fixture.h"

#include <gmock/gmock.h>
#include <memory>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using namespace vox::layout::voxfile;
using namespace vox::layout::common;

// A semicolon list in Windows-1252 with a header row, as spreadsheets save it.
const std::string list = "Deutsch;Englisch;Hinweis\r\n"
                         "Haus;house;mit Dach\r\n"
                         "Baum;;\r\n"
                         "Straße;street / road;\r\n";

// Adds a way to read back what an import wrote, so the tests compare records instead of raw bytes.
class WordListTest : public VoxFileTest {
protected:
    std::unique_ptr<Lesson> lessonIn(std::string_view name) {
        auto lesson = std::make_unique<Lesson>();
        // The parser returns the number of records, and the caller stores it in the lesson. The
        // tests assert recordCount before they touch a record; records count from 1, the meanings
        // of a side from 0.
        lesson->recordCount = parseLessonInto(dir.read(name), *lesson).count;
        return lesson;
    }
};

// Follows one import from the file dialog through column choice and report to the written lesson.
// The scripted answers stand in the order in which the program asks for them.
TEST_F(WordListTest, ImportShowsTheColumnsAndTheReportThenWritesTheLesson) {
    dir.write("liste.csv", list);
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("liste.csv"));
    // The sides are swapped against the program's own proposal, so that the result shows the
    // user's choice being used: column 2 goes to side 1 and column 1 to side 2.
    ui.dialog(IMPORTDIALOG::name)
        .select(IMPORTDIALOG::side1, "2: Englisch")
        .select(IMPORTDIALOG::side2, "1: Deutsch")
        .type(IMPORTDIALOG::lessonName, "WORTE")
        .press(IMPORTDIALOG::ok);
    ui.dialog(IMPORTBERICHT::name).press(IMPORTBERICHT::ok);
    ui.answer("Importieren", ui::Reply::Ok);
    run();

    // "opened" holds the dialog as it first appeared, before the scripted selections, and so shows
    // what the program proposed.
    const DialogSnapshot& choice = ui.dialogs().at(0).opened;
    // The header row is not counted: four lines in the file make three entries.
    EXPECT_EQ(choice.text(IMPORTDIALOG::fileFacts),
              "CSV/TSV-Datei, Trennzeichen: Semikolon, Kodierung: Windows-1252; 3 Einträge, "
              "3 Spalten");
    EXPECT_THAT(choice.items(IMPORTDIALOG::preview),
                ElementsAre("Zeile 2: Haus | house | mit Dach", "Zeile 3: Baum |  | ",
                            "Zeile 4: Straße | street / road | "));
    EXPECT_THAT(choice.items(IMPORTDIALOG::side2),
                ElementsAre("(keine)", "1: Deutsch", "2: Englisch", "3: Hinweis"));
    // Found by itself: side 1 and 2 in order, the hint by its name, the header row.
    EXPECT_EQ(choice.selection(IMPORTDIALOG::side1), 0);
    // "(keine)" takes index 0 in this list, so index 2 is "2: Englisch". Side 1 is selected at
    // index 0 for the first column, having no such entry before it.
    EXPECT_EQ(choice.selection(IMPORTDIALOG::side2), 2);
    EXPECT_EQ(choice.selection(IMPORTDIALOG::hint), 3);
    EXPECT_TRUE(choice.checked(IMPORTDIALOG::headerRow));
    // The proposed lesson name is the file name without its extension.
    EXPECT_EQ(choice.text(IMPORTDIALOG::lessonName), "liste");

    const DialogSnapshot& report = ui.dialogs().at(1).opened;
    // With English on side 1, the row "Baum;;" has nothing to ask and is skipped: 3 read, 2 taken
    // over, 1 skipped.
    EXPECT_EQ(report.text(IMPORTBERICHT::summary),
              "3 Einträge gelesen, 2 übernommen, 1 übersprungen; 1 Lektion.");
    EXPECT_THAT(report.items(IMPORTBERICHT::notes),
                ElementsAre("Zeile 3: Seite 1 leer, übersprungen"));
    EXPECT_THAT(report.items(IMPORTBERICHT::lessons), ElementsAre("WORTE.vwd: 2 Datensätze"));

    const std::unique_ptr<Lesson> lesson = lessonIn("WORTE.vwd");
    ASSERT_EQ(lesson->recordCount, 2);
    EXPECT_EQ(lesson->record(1).side1[0], "house");
    EXPECT_EQ(lesson->record(1).side2[0], "Haus");
    EXPECT_EQ(lesson->record(1).hint, "mit Dach");
    // The language goes with the column: side 1 took the column headed "Englisch" and gets that
    // language's number, although the column is second in the file.
    EXPECT_EQ(lesson->record(1).language1, 2);
    // "street / road" is split at the slash into two meanings, the second of which is at index 1.
    EXPECT_EQ(lesson->record(2).side1[1], "road");
    EXPECT_EQ(ui.messages().back().text,
              "Es wurde eine Lektion mit zusammen 2 Datensätzen geschrieben.");
    // The window's file list must show the new lesson without any further action by the user.
    const auto& files = ui.windowControls().items(DATEIFENSTER::fileList);
    EXPECT_NE(std::find(files.begin(), files.end(), "WORTE.vwd"), files.end());
}

// Two imports of the same file are stopped at different points: the first by cancelling the
// report, the second by answering No to the question about overwriting.
TEST_F(WordListTest, NothingIsWrittenWhenTheReportOrTheQuestionSaysNo) {
    dir.write("liste.csv", list);
    // The existing file has the name the import proposes, which brings up the question. Its
    // content is not a lesson, so any write would show in the comparison below.
    dir.write("liste.vwd", "alt");
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("liste.csv"));
    ui.dialog(IMPORTDIALOG::name).press(IMPORTDIALOG::ok);
    ui.dialog(IMPORTBERICHT::name).press(IMPORTBERICHT::cancel);
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("liste.csv"));
    ui.dialog(IMPORTDIALOG::name).press(IMPORTDIALOG::ok);
    ui.dialog(IMPORTBERICHT::name).press(IMPORTBERICHT::ok);
    ui.answer("Importieren", ui::Reply::No);
    run();
    EXPECT_EQ(dir.read("liste.vwd"), "alt");
    // The one message is the question of the second import. A cancelled report asks nothing, and
    // after No no success is reported.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text,
              "Die Lektion liste.vwd gibt es schon. Möchten Sie sie überschreiben ?");
}

// Covers a file that the reader refuses and two choices that the column dialog does not accept.
// None of them may leave a lesson behind.
TEST_F(WordListTest, ARefusedFileAndAWrongChoiceAreSaid) {
    dir.write("lol.kvtml", "<?xml version=\"1.0\"?><!DOCTYPE kvtml [<!ENTITY a \"aaaa\">]>"
                           "<kvtml version=\"2.0\"/>");
    dir.write("liste.csv", list);
    // No column dialog is scripted for this file: the refusal comes while reading, before there
    // are columns to choose.
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("lol.kvtml"));
    ui.answer("Importieren", ui::Reply::Ok);
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("liste.csv"));
    // One script covers both mistakes because the dialog stays open after each message. Side 1 is
    // preset to column 1, so choosing "1: Deutsch" for side 2 uses that column twice. Then the
    // columns are right, but the slash makes "a/b" unusable as a lesson name.
    ui.dialog(IMPORTDIALOG::name)
        .select(IMPORTDIALOG::side2, "1: Deutsch")
        .press(IMPORTDIALOG::ok)
        .select(IMPORTDIALOG::side2, "2: Englisch")
        .type(IMPORTDIALOG::lessonName, "a/b")
        .press(IMPORTDIALOG::ok)
        .escape();
    ui.answer("Importieren", ui::Reply::Ok).answer("Importieren", ui::Reply::Ok);
    run();
    ASSERT_EQ(ui.messages().size(), 3u);
    EXPECT_NE(ui.messages()[0].text.find("eigene XML-Entitäten"), std::string::npos);
    EXPECT_EQ(ui.messages()[0].icon, ui::Icon::Error);
    EXPECT_NE(ui.messages()[1].text.find("verschiedene Spalten"), std::string::npos);
    EXPECT_NE(ui.messages()[2].text.find("Namen für die Lektion"), std::string::npos);
    EXPECT_THAT(dir.entries(), ElementsAre("liste.csv", "lol.kvtml"));
}

// The list has one language, which the configuration does not know. The test follows it from the
// proposal in the dialog to the saved configuration.
TEST_F(WordListTest, AOneLanguageListOffersItsLanguageAsTheOwnOne) {
    dir.write("tiere.kvtml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><kvtml version=\"2.0\">"
                             "<identifiers><identifier id=\"0\"><locale>ru</locale></identifier>"
                             "</identifiers><entries><entry id=\"0\"><translation id=\"0\">"
                             "<text>\xD0\xBA\xD0\xBE\xD1\x82 cat</text><comment>Tier</comment>"
                             "</translation></entry></entries></kvtml>");
    ui.menu(HAUPTMENUE::importWordList).chooseFile(dir.file("tiere.kvtml"));
    ui.dialog(IMPORTDIALOG::name).press(IMPORTDIALOG::ok);
    ui.dialog(IMPORTBERICHT::name).press(IMPORTBERICHT::ok);
    // The first answer accepts the new language, the second closes the message at the end of the
    // import.
    ui.answer("Importieren", ui::Reply::Yes).answer("Importieren", ui::Reply::Ok);
    run();
    EXPECT_EQ(ui.dialogs().at(0).opened.selection(IMPORTDIALOG::side2), 0); // "(keine)"
    // The text starts with three Cyrillic letters of two UTF-8 bytes each. One question mark
    // replaces a letter, not a byte, so there are three. \x84 and \x93 are the German quotation
    // marks in Windows-1252.
    EXPECT_THAT(ui.dialogs().at(1).opened.items(IMPORTBERICHT::notes),
                ElementsAre("Eintrag 1: Seite 1: Zeichen ohne Windows-1252-Form durch ? ersetzt "
                            "\x84??? cat\x93"));
    const std::unique_ptr<Lesson> lesson = lessonIn("tiere.vwd");
    ASSERT_EQ(lesson->recordCount, 1);
    EXPECT_EQ(lesson->record(1).side1[0], "??? cat");
    EXPECT_EQ(lesson->record(1).side2[0], "");
    EXPECT_EQ(lesson->record(1).hint, "Tier");
    EXPECT_EQ(lesson->record(1).language1, 7);
    // Side 2 is empty but still carries the same language number as side 1.
    EXPECT_EQ(lesson->record(1).language2, 7);
    ASSERT_EQ(ui.messages().size(), 2u); // asked once for the one language
    EXPECT_EQ(ui.messages()[0].text, "Die 1. Sprache der Liste, \x84Russisch\x93, kennt der Vokari "
                                     "nicht. Soll sie als eigene 1. Sprache eingetragen werden ?");
    // The configuration is read back from the file, since the accepted name has to outlast the
    // run.
    Configuration saved;
    parseConfiguration(program.read("voxlern.cfg"), saved, 155);
    EXPECT_EQ(saved.ownLanguageName1, "Russisch");
}

// Both commands meet the password dialog first, and leaving it with escape ends them, whether or
// not something was typed.
TEST_F(WordListTest, ThePasswordGuardsImportAndExport) {
    Configuration c;
    c.password = "Geheim";
    // Replaces the configuration written by the fixture. This must happen before run(), which
    // starts the program on that file.
    program.write("voxlern.cfg", formatConfiguration(c));
    writeLesson("L.vwd", {record({"Haus"}, {"house"})});
    ui.menu(HAUPTMENUE::importWordList);
    ui.dialog(PASSWORTEINGABE::name).type(PASSWORTEINGABE::password, "falsch").escape();
    onFile("L.vwd", HAUPTMENUE::exportWordList);
    ui.dialog(PASSWORTEINGABE::name).escape();
    run();
    // No file dialog was requested, so the password is asked for before any file can be chosen.
    EXPECT_TRUE(ui.fileRequests().empty());
    EXPECT_THAT(dir.entries(), ElementsAre("L.vwd"));
}

// The extension typed in the file dialog decides the format: "l.csv" gives CSV, and "ohne", having
// none, gets ".kvtml" and that format.
TEST_F(WordListTest, ExportWritesTheFormatOfTheExtension) {
    writeLesson("L.vwd", {record({"Haus", "Gebäude"}, {"house"})});
    onFile("L.vwd", HAUPTMENUE::exportWordList);
    ui.chooseFile(dir.file("l.csv")).answer("Exportieren", ui::Reply::Ok);
    onFile("L.vwd", HAUPTMENUE::exportWordList);
    ui.chooseFile(dir.file("ohne")).answer("Exportieren", ui::Reply::Ok);
    run();
    // Commas separate the fields, so the two meanings can share one field with "; " between them.
    // The output is UTF-8, where ä takes the bytes C3 A4. The empty hint and sound leave the two
    // commas at the end.
    EXPECT_EQ(dir.read("l.csv"),
              "Deutsch,Englisch,Hinweis,Ton\r\nHaus; Geb\xC3\xA4ude,house,,\r\n");
    Result<VocabTable> kvtml = readKvtml(dir.read("ohne.kvtml"));
    ASSERT_TRUE(kvtml) << kvtml.error();
    ASSERT_EQ(kvtml->entries.size(), 1u);
    // Index 1 is side 2 of the record; index 0 would be side 1.
    EXPECT_EQ(kvtml->entries[0].texts[1].text, "house");
    // The lesson's file name without its extension becomes the name of the group.
    EXPECT_EQ(kvtml->groups.at(0).name, "L");
    // The question about overwriting an existing target is left to the file dialog.
    EXPECT_TRUE(ui.fileRequests().at(0).overwritePrompt);
    EXPECT_EQ(ui.messages().at(0).text,
              "Die Lektion wurde mit einem Datensatz als CSV exportiert. Mehrere Bedeutungen einer "
              "Seite stehen dort mit \"; \" getrennt in einem Feld.");
}

} // namespace
} // namespace vox::test
