// Copying, deleting and renaming lessons and cloze texts with their companion files,
// clearing a ranking list and changing the languages of a lesson.
#include "core/text.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "layout/voxfile/SPRACHDIALOG.h"
#include "voxfile_fixture.h"

#include <gmock/gmock.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Names = std::vector<std::string>;
using namespace vox::layout::voxfile;

// Shared by copying and renaming. The refusal test compares the text once and tells the other
// cases apart by their captions.
constexpr std::string_view typeMessage =
    "Die Zieldatei muß vom gleichen Typ sein wie die Quelldatei, die Extensionen müssen also "
    "gleich sein. Bitte korrigieren Sie Ihre Eingabe.";

// Every file gets its own name as content, so a copy shows where it came from.
void writeAll(const TempDir& d, const Names& names) {
    for (const std::string& n : names)
        d.write(n, n);
}

// One directory before and after an operation on source. after is compared in order, and capitals
// sort before small letters, so b.VVB stands before b.vwd. The delete test does not use target.
struct CompanionCase {
    const char* name;
    Names files;
    std::string source, target;
    Names after;
};

// A lesson (VWD) takes its VVB file along, a cloze text (VWL) its VLB and VLD files. A missing
// companion is no error.
TEST_F(VoxFileTest, CopyTakesTheCompanionsAlong) {
    // In the first case A.VLB shares the name but belongs to a cloze text, so no B.VLB may appear.
    // In the last case the copied companion takes its base name from the target and a capital
    // extension, whatever the case of the source: a.vvb becomes b.VVB.
    const CompanionCase cases[] = {
        {"the balance goes along, not the text's results",
         {"A.VWD", "A.VVB", "A.VLB"},
         "A.VWD",
         "B.VWD",
         {"A.VLB", "A.VVB", "A.VWD", "B.VVB", "B.VWD"}},
        {"cloze text with both companions",
         {"A.VWL", "A.VLB", "A.VLD"},
         "A.VWL",
         "B.VWL",
         {"A.VLB", "A.VLD", "A.VWL", "B.VLB", "B.VLD", "B.VWL"}},
        {"cloze text with its solutions only",
         {"A.VWL", "A.VLD"},
         "A.VWL",
         "B.VWL",
         {"A.VLD", "A.VWL", "B.VLD", "B.VWL"}},
        {"lower-case names, the copied companion in capitals",
         {"a.vwd", "a.vvb"},
         "a.vwd",
         "b.vwd",
         {"a.vvb", "a.vwd", "b.VVB", "b.vwd"}},
    };
    for (const CompanionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        CurrentDirectory inside(here);
        writeAll(here, c.files);
        ScriptedUi u{"voxfile"};
        u.inWindow().select(DATEIFENSTER::fileList, c.source);
        u.menu(HAUPTMENUE::copyFile).chooseFile(here.file(c.target));
        voxfile::runVoxFile(u, {program.path()}, places);
        EXPECT_THAT(here.entries(), ElementsAreArray(c.after));
        // The files contain their own names, so reading "A.VWD" in B.VWD proves where the copy
        // came from.
        EXPECT_EQ(here.read(c.target), c.source);
        EXPECT_TRUE(u.messages().empty());
        // The list in the window must have been filled again after the copy, or the new file would
        // be missing.
        EXPECT_THAT(u.windowControls().items(DATEIFENSTER::fileList), testing::Contains(c.target));
        ASSERT_EQ(u.fileRequests().size(), 1u);
        EXPECT_FALSE(u.fileRequests()[0].open);
        // The dialog does not ask about overwriting because the program itself refuses a name that
        // exists, as the next test checks.
        EXPECT_FALSE(u.fileRequests()[0].overwritePrompt);
        // The names are one letter and a dot, so the extension starts at index 2: "A.VWD" gives
        // "VWD".
        EXPECT_EQ(u.fileRequests()[0].defaultExtension,
                  UpperAscii(c.source.substr(2)) == "VWD" ? "vwd" : "vwl");
    }
}

// The type is checked by extension and the name without regard to case. Both checks come before
// the first file is touched, and for a rename also before the confirming question.
TEST_F(VoxFileTest, CopyOrRenameRefusesAnotherTypeOrAnExistingNameBeforeTouchingAnything) {
    // b.vwd is in small letters so that the target B.VWD meets it in another case.
    writeAll(dir, {"A.VWD", "A.VVB", "C.VWL", "C.VLD", "b.vwd"});
    const Names before = dir.entries();
    struct Refusal {
        const char* name;
        ui::ControlId command;
        std::string source, target, caption;
    } cases[] = {
        {"lesson copied as a cloze text", HAUPTMENUE::copyFile, "A.VWD", "B.VWL",
         "Datei-Bearbeitung"},
        {"cloze text copied as a lesson", HAUPTMENUE::copyFile, "C.VWL", "D.VWD",
         "Datei-Bearbeitung"},
        {"copy without extension", HAUPTMENUE::copyFile, "A.VWD", "D", "Datei-Bearbeitung"},
        {"b.vwd in another case", HAUPTMENUE::copyFile, "A.VWD", "B.VWD", "Neue Lektion anlegen"},
        {"renamed to the other type", HAUPTMENUE::renameFile, "A.VWD", "B.VWL",
         "Datei-Bearbeitung"},
        {"renamed to itself in another case", HAUPTMENUE::renameFile, "C.VWL", "c.vwl",
         "Neue Lektion anlegen"},
    };
    // The cases share one directory and one run. That works because a refusal changes nothing, so
    // the next case finds the same files.
    for (const Refusal& r : cases) {
        onFile(r.source, r.command);
        ui.chooseFile(dir.file(r.target));
    }
    run();
    EXPECT_EQ(dir.entries(), before);
    // The list of names would not show that b.vwd had been overwritten; its content does.
    EXPECT_EQ(dir.read("b.vwd"), "b.vwd");
    // One message per case: the renames are refused without the "Datei umbenennen" question, and
    // index k below belongs to case k.
    ASSERT_EQ(ui.messages().size(), std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(ui.messages()[k].caption, cases[k].caption) << cases[k].name;
        EXPECT_TRUE(ui.messages()[k].beep);
    }
    EXPECT_EQ(ui.messages()[0].text, typeMessage);
    EXPECT_EQ(ui.messages()[3].text, "Der gewählte Dateiname ist bereits vorhanden. Bitte "
                                     "wählen Sie einen anderen Namen.");
}

// The file is selected once, for the copy. Renaming and deleting follow without a new selection
// and still refer to A.VWD, as the text of the delete question proves.
TEST_F(VoxFileTest, CancelledTargetEndsCopyOrRenameWithTheSelectionKept) {
    writeAll(dir, {"A.VWD", "A.VVB", "B.VWD"});
    onFile("A.VWD", HAUPTMENUE::copyFile);
    ui.cancelFile();
    ui.menu(HAUPTMENUE::renameFile).cancelFile();
    ui.menu(HAUPTMENUE::deleteFile).answer("Datei löschen", ui::Reply::No);
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("A.VVB", "A.VWD", "B.VWD"));
    EXPECT_EQ(ui.fileRequests().size(), 2u);
    ASSERT_THAT(ui.captions(), ElementsAre("Datei löschen"));
    EXPECT_EQ(ui.messages()[0].text, "Soll die Datei A.VWD gelöscht werden ?");
}

TEST_F(VoxFileTest, CopyWhenTheTargetCannotBeWrittenShowsTheFailure) {
    writeAll(dir, {"A.VWD", "A.VVB"});
    onFile("A.VWD", HAUPTMENUE::copyFile);
    // The directory "fehlt" does not exist, so the target passes the checks of type and name and
    // fails when it is to be written.
    ui.chooseFile(dir.file("fehlt/B.VWD"));
    // A second copy, without selecting again, shows that the program goes on after the failure
    // with the file still selected. Cancelling it adds no message.
    ui.menu(HAUPTMENUE::copyFile).cancelFile();
    run();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, "Die gewünschte Dateioperation konnte nicht ausgeführt "
                                     "werden. Bitte prüfen Sie, ob der Zugriff auf diese Datei "
                                     "zulässig ist.");
    // Neither the missing directory nor a copied companion may appear after the failure.
    EXPECT_THAT(dir.entries(), ElementsAre("A.VVB", "A.VWD"));
}

TEST_F(VoxFileTest, DeleteTakesTheCompanionsAlong) {
    // The companions belong to a type, not to a name: with A.VWL go A.VLB and A.VLD, with A.VWD
    // goes A.VVB, and the files of the other type stay. The middle case needs a search without
    // regard to case, since a.vld belongs to A.VWL.
    const CompanionCase cases[] = {
        {"cloze text, the lesson of its name stays",
         {"A.VWL", "A.VLB", "A.VLD", "A.VWD", "A.VVB"},
         "A.VWL",
         "",
         {"A.VVB", "A.VWD"}},
        {"companion in lower case", {"A.VWL", "a.vld"}, "A.VWL", "", {}},
        {"lesson, the cloze text's companions stay",
         {"A.VWD", "A.VVB", "A.VLB", "A.VLD"},
         "A.VWD",
         "",
         {"A.VLB", "A.VLD"}},
    };
    for (const CompanionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        CurrentDirectory inside(here);
        writeAll(here, c.files);
        ScriptedUi u{"voxfile"};
        u.inWindow().select(DATEIFENSTER::fileList, c.source);
        u.menu(HAUPTMENUE::deleteFile).answer("Datei löschen", ui::Reply::Yes);
        voxfile::runVoxFile(u, {program.path()}, places);
        EXPECT_THAT(here.entries(), ElementsAreArray(c.after));
        // The question is the only message; a successful deletion is not reported. The question
        // names the selected file and not its companions.
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].text, "Soll die Datei " + c.source + " gelöscht werden ?");
        EXPECT_EQ(u.messages()[0].icon, ui::Icon::Question);
        EXPECT_THAT(u.windowControls().items(DATEIFENSTER::fileList),
                    testing::Not(testing::Contains(c.source)));
    }
}

// Unlike a cancelled file dialog, a No to the delete question costs the selection, so the script
// selects the file again before it renames.
TEST_F(VoxFileTest, DeleteOrRenameAnsweredNoLeavesEverything) {
    writeAll(dir, {"A.VWL", "A.VLB", "A.VLD"});
    onFile("A.VWL", HAUPTMENUE::deleteFile);
    ui.answer("Datei löschen", ui::Reply::No);
    // The lists were filled again: the file is selected anew.
    onFile("A.VWL", HAUPTMENUE::renameFile);
    // The question comes after the target has been chosen, so both answers are needed here.
    ui.chooseFile(dir.file("B.VWL")).answer("Datei umbenennen", ui::Reply::No);
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("A.VLB", "A.VLD", "A.VWL"));
}

TEST_F(VoxFileTest, RenameIntoASubdirectoryMovesTheCompanions) {
    writeAll(dir, {"A.VWL", "A.VLB", "a.vld", "A.VWD"});
    // A leftover companion at the target, in small letters. The lesson name itself is free, so the
    // rename is allowed, and this file has to be replaced by the moved companion.
    dir.write("Archiv/B.vlb", "stale");
    onFile("A.VWL", HAUPTMENUE::renameFile);
    ui.chooseFile(dir.file("Archiv/B.VWL")).answer("Datei umbenennen", ui::Reply::Yes);
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("A.VWD", "Archiv"));
    // B.vlb keeps the spelling it already had, while B.VLD is new and gets a capital extension
    // although its source was a.vld.
    EXPECT_THAT(entriesOf(dir.fsPath() / "Archiv"), ElementsAre("B.VLD", "B.VWL", "B.vlb"));
    // The content is that of A.VLB, so the old text was replaced and not kept.
    EXPECT_EQ(dir.read("Archiv/B.vlb"), "A.VLB");
    EXPECT_EQ(dir.read("Archiv/B.VLD"), "a.vld");
    ASSERT_EQ(ui.messages().size(), 1u);
    // Here the question gives both full paths, while the delete question gives the bare file name.
    EXPECT_EQ(ui.messages()[0].text, "Soll die Datei " + dir.file("A.VWL") + " in " +
                                         dir.file("Archiv/B.VWL") + " umbenannt werden ?");
    // The moved text has left the list because it now lies in a subdirectory; the lesson of the
    // same name was not moved and remains.
    EXPECT_THAT(ui.windowControls().items(DATEIFENSTER::fileList), ElementsAre("A.VWD"));
}

// Three outcomes: a.vwd has a ranking, which is deleted after a question; c.vwd has none; b.vwl is
// a cloze text, whose b.VLD must stay.
TEST_F(VoxFileTest, ClearRankingDeletesTheRankingCompanionOnly) {
    writeAll(dir, {"a.vwd", "a.vvb", "b.vwl", "b.VLD", "c.vwd"});
    onFile("a.vwd", HAUPTMENUE::clearRanking);
    // One answer is enough, because the other two files lead to a message without a question.
    ui.answer("Datei löschen", ui::Reply::Yes);
    onFile("c.vwd", HAUPTMENUE::clearRanking);
    onFile("b.vwl", HAUPTMENUE::clearRanking);
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("a.vwd", "b.VLD", "b.vwl", "c.vwd"));
    EXPECT_THAT(ui.captions(), ElementsAre("Datei löschen", "Rangliste löschen",
                                           "Rangliste löschen", "Rangliste löschen"));
    // The path names the companion as it is spelled on disk, a.vvb, and not with a capital
    // extension.
    EXPECT_EQ(ui.messages()[0].text,
              "Soll die Rangliste " + dir.file("a.vvb") + " gelöscht werden ?");
    EXPECT_EQ(ui.messages()[1].text, "Die Rangliste wurde gelöscht !");
    EXPECT_EQ(ui.messages()[2].text, "Die Rangliste zu dieser Lektion ist bereits leer !");
    EXPECT_EQ(ui.messages()[3].icon, ui::Icon::Information);
}

TEST_F(VoxFileTest, ChangeLanguagesWritesTheNewCodesIntoEveryRecord) {
    Configuration config;
    config.ownLanguageName1 = "Dänisch";
    config.ownLanguageName2 = "Polnisch";
    // Must be written before run(), so that the dialog can show the two configured names on its
    // own-language buttons.
    program.write("voxlern.cfg", formatConfiguration(config));
    writeLesson("a.vwd", {record({"Haus"}, {"house"}), record({"Baum"}, {"tree"}),
                          record({"gehen"}, {"to go"})});
    onFile("a.vwd", HAUPTMENUE::changeLanguages);
    ui.dialog(SPRACHDIALOG::name)
        .check(SPRACHDIALOG::french1)
        .check(SPRACHDIALOG::latin2)
        .press(SPRACHDIALOG::ok);
    ui.answer("Speichern", ui::Reply::Yes);
    run();
    ASSERT_EQ(ui.dialogs().size(), 1u);
    // The state when the dialog opened, before the scripted checks were applied. That is why
    // french1 and latin2 count as unchecked below.
    const DialogSnapshot& opened = ui.dialogs()[0].opened;
    EXPECT_EQ(opened.text(SPRACHDIALOG::lessonLanguage1), "Deutsch");
    EXPECT_EQ(opened.text(SPRACHDIALOG::lessonLanguage2), "Englisch");
    EXPECT_EQ(opened.text(SPRACHDIALOG::ownLanguage1), "Dänisch");
    EXPECT_EQ(opened.text(SPRACHDIALOG::ownLanguage2), "Polnisch");
    namespace D = SPRACHDIALOG;
    // No button is set in advance. The present languages are shown as text, so a group left alone
    // can mean "keep the old code".
    for (ui::ControlId id :
         {D::german1, D::english1, D::french1, D::spanish1, D::italian1, D::latin1, D::ownLanguage1,
          D::sourceSentence, D::german2, D::english2, D::french2, D::spanish2, D::italian2,
          D::latin2, D::ownLanguage2, D::solution, D::multipleChoice})
        EXPECT_FALSE(opened.checked(id)) << id;
    const std::vector<std::string> lines = dir.lines("a.vwd");
    ASSERT_EQ(lines.size(), 3u * 18);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(lines[r * 18 + 15], "3") << r;
        EXPECT_EQ(lines[r * 18 + 16], "6") << r;
    }
    EXPECT_EQ(ui.dialogs()[0].helpKeyword, "Datei-Bearbeitung");
}

TEST_F(VoxFileTest, ChangeLanguagesButtonsGiveTheirCodes) {
    // Group 2 has no button for code 8: from "Lösung" on the codes are one ahead.
    struct ButtonCase {
        const char* name;
        ui::ControlId button1, button2;
        int code1, code2;
    } cases[] = {
        {"German", SPRACHDIALOG::german1, SPRACHDIALOG::german2, 1, 1},
        {"Latin", SPRACHDIALOG::latin1, SPRACHDIALOG::latin2, 6, 6},
        {"own language", SPRACHDIALOG::ownLanguage1, SPRACHDIALOG::ownLanguage2, 7, 7},
        {"short text", SPRACHDIALOG::sourceSentence, SPRACHDIALOG::solution, 8, 9},
        {"Spanish and multiple choice", SPRACHDIALOG::spanish1, SPRACHDIALOG::multipleChoice, 4,
         10},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = "l" + std::to_string(k) + ".vwd";
        // Two records, because a lesson with a single one is not saved.
        writeLesson(name, {record({"Haus"}, {"house"}), record({"Baum"}, {"tree"})});
        onFile(name, HAUPTMENUE::changeLanguages);
        ui.dialog(SPRACHDIALOG::name)
            .check(cases[k].button1)
            .check(cases[k].button2)
            .press(SPRACHDIALOG::ok);
        ui.answer("Speichern", ui::Reply::Yes);
    }
    run();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::vector<std::string> lines = dir.lines("l" + std::to_string(k) + ".vwd");
        SCOPED_TRACE(cases[k].name);
        ASSERT_EQ(lines.size(), 2u * 18);
        for (std::size_t r = 0; r < 2; ++r) {
            EXPECT_EQ(lines[r * 18 + 15], std::to_string(cases[k].code1));
            EXPECT_EQ(lines[r * 18 + 16], std::to_string(cases[k].code2));
        }
    }
}

// An empty lesson still gets its dialog, and the refusal comes when it is to be saved. A file that
// cannot be loaded stops earlier.
TEST_F(VoxFileTest, ChangeLanguagesOfAnEmptyLessonEndsAtTheRefusalToSave) {
    dir.write("leer.vwd", "");
    // Two blank lines make no record, so this file is treated like the one of zero bytes.
    dir.write("zeilen.vwd", "\r\n\r\n");
    dir.write("weg.vwd", "");
    for (std::string name : {"leer.vwd", "zeilen.vwd"}) {
        onFile(name, HAUPTMENUE::changeLanguages);
        ui.dialog(SPRACHDIALOG::name)
            .check(SPRACHDIALOG::english1)
            .check(SPRACHDIALOG::german2)
            .press(SPRACHDIALOG::ok);
    }
    // A file gone since the list was filled: the load's message, and no dialog.
    ui.inWindow().select(DATEIFENSTER::fileList, "weg.vwd");
    ui.inMainWindow([&](ui::MainWindow&) { std::filesystem::remove(dir.fsPath() / "weg.vwd"); });
    ui.menu(HAUPTMENUE::changeLanguages);
    run();
    EXPECT_EQ(ui.dialogs().size(), 2u);
    // "Speichern" is the caption of the refusal here; in the tests that save, it is the caption of
    // the question to be answered.
    EXPECT_THAT(ui.captions(), ElementsAre("Speichern", "Speichern", "Datei laden"));
    EXPECT_EQ(ui.messages()[0].text,
              "Der Vokari kann nur Lektionen mit mehr als einem Datensatz "
              "speichern. Das ist bei dieser Lektion leider nicht der Fall.");
    // The refusal comes before writing, so even the blank lines are still there.
    EXPECT_EQ(dir.read("leer.vwd"), "");
    EXPECT_EQ(dir.read("zeilen.vwd"), "\r\n\r\n");
}

// Covers a change in one group, a lesson with a single record, a file of the wrong type, and a
// cancelled dialog that shows the result of the first change.
TEST_F(VoxFileTest, ChangeLanguagesOfOneGroupOrRefused) {
    writeLesson("a.vwd", {record({"Satz"}, {"Lösung"}), record({"Satz 2"}, {"Lösung 2"})});
    writeLesson("one.vwd", {record({"Haus"}, {"house"})});
    dir.write("t.vwl", "Text");
    onFile("a.vwd", HAUPTMENUE::changeLanguages);
    ui.dialog(SPRACHDIALOG::name).check(SPRACHDIALOG::multipleChoice).press(SPRACHDIALOG::ok);
    ui.answer("Speichern", ui::Reply::Yes);
    // No answer is queued for this file: with one record the program refuses to save instead of
    // asking.
    onFile("one.vwd", HAUPTMENUE::changeLanguages);
    ui.dialog(SPRACHDIALOG::name).check(SPRACHDIALOG::sourceSentence).press(SPRACHDIALOG::ok);
    // A cloze text is turned away before the dialog opens, so no dialog is scripted for it.
    onFile("t.vwl", HAUPTMENUE::changeLanguages);
    onFile("a.vwd", HAUPTMENUE::changeLanguages);
    ui.dialog(SPRACHDIALOG::name).check(SPRACHDIALOG::german1).press(SPRACHDIALOG::cancel);
    run();
    const std::vector<std::string> lines = dir.lines("a.vwd");
    // Group 1 had no button checked, so its code stays 1, while group 2 changes to 10 in both
    // records; 18 + 16 = 34 is that line in the second one.
    EXPECT_EQ(lines[15], "1");
    EXPECT_EQ(lines[16], "10");
    EXPECT_EQ(lines[18 + 16], "10");
    EXPECT_EQ(dir.lines("one.vwd")[15], "1") << "one record is not saved";
    EXPECT_THAT(ui.captions(), ElementsAre("Speichern", "Speichern", "Datei-Bearbeitung"));
    EXPECT_EQ(ui.messages()[2].text,
              "Es ist nur möglich, die Sprachen einer Lektion mit der Extension VWD zu ändern.");
    // Index 2 is the second opening of a.vwd, since t.vwl opened no dialog. It shows the name for
    // code 10, so the dialog reads what the first change saved.
    EXPECT_EQ(ui.dialogs()[2].opened.text(SPRACHDIALOG::lessonLanguage2), "Lösungsvorschläge");
}

} // namespace
} // namespace vox::test
