// Every writer of the programs under a failing disk: a full disk, a read-only folder
// or a failing device at each call of the file replacement. The user hears of it in
// the writer's words, the old file keeps every byte and no temporary is left.
#include "core/cloze_text.h"
#include "core/configuration.h"
#include "core/dos_lesson.h"
#include "core/gap_contents.h"
#include "core/lesson_file.h"
#include "core/special_keys.h"
#include "gapedit/gap_editor.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/gapedit/GAPEDIT.h"
#include "layout/gapedit/VERBUND.h"
#include "layout/voxfile/DATEIFENSTER.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "layout/voxfile/IMPORTBERICHT.h"
#include "layout/voxfile/IMPORTDIALOG.h"
#include "layout/voxlern/ABFRAGEOPTIONEN.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/SONDERZEICHEN.h"
#include "layout/voxlern/SYNONYMDIALOG.h"
#include "layout/wordhunt/ABFRAGEDIALOG.h"
#include "layout/wordhunt/OPTIONENDIALOG.h"
#include "layout/wordhunt/RANGDIALOG.h"
#include "shared/balance.h"
#include "shared/companion_startup.h"
#include "shared/lesson_io.h"
#include "support/fixtures.h"
#include "support/records.h"
#include "support/scripted_ui.h"
#include "voxfile/file_manager.h"
#include "voxlern/hub.h"
#include "wordhunt/game.h"
#include "wordhunt/game_files.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vox::test {
namespace {

namespace common = layout::common;
namespace hubIds = layout::voxlern;
namespace editorIds = layout::gapedit;
namespace managerIds = layout::voxfile;
namespace gameIds = layout::wordhunt;

// Every file of a directory tree with its bytes.
std::map<std::string, std::string> snapshot(const TempDir& dir) {
    // The keys are paths relative to the directory, so comparing two snapshots shows changed,
    // missing, renamed and additional files at once. Directories have no entry of their own; an
    // empty one that is left behind does not show.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.fsPath()))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(dir.fsPath()).string()] =
                dir.read(entry.path().lexically_relative(dir.fsPath()).string());
    return files;
}

LessonRecord word(std::string_view side1, std::string_view side2) {
    // The question is the same for all records, so lessons built from this helper differ only in
    // their words. Old and new lesson contents both come from it.
    return lessonRecord("Bitte übersetzen Sie.", {std::string(side1)}, {std::string(side2)});
}

// The word game takes the first lesson, record and side.
class FirstDraws final : public wordhunt::GameRandom {
public:
    // Ignores the bound: 0 is the first choice of any non-empty range. That makes the game's
    // course fixed, which the scripted keys rely on.
    int below(int) override { return 0; }
};

// The program directory of the hub and its companions, with a known user.
void writeProgramFiles(const TempDir& dir) {
    // Both files come from the programs' own formatting functions, so the programs start with
    // files in their current format and the tests need no copy of it.
    Configuration c;
    c.userName = "Anna";
    dir.write("voxlern.cfg", formatConfiguration(c));
    dir.write("VOXLERN.SDZ", SpecialKeys().bytes());
}

// The steps of the user have to be queued in ui before this call, because the hub starts and
// finishes within it. The clock is declared before the hub that uses it and so outlives it.
void runHub(ScriptedUi& ui, const TempDir& dir) {
    FixedClock clock;
    hub::Hub hub(ui, clock, dir.path() + "/");
    hub.run();
}

// One row of the table of writers. Preparing and running are separate functions because the test
// takes its snapshot and arms the fault between them: the old files are written undisturbed, and
// only the writer meets the failure.
struct Writer {
    const char* name;
    const char* program; // the resource folder of the scripted platform
    // Puts the old files in place.
    std::function<void(const TempDir&)> prepare;
    // Queues what the user does and runs the writer, with the directory current.
    std::function<void(const TempDir&, ScriptedUi&)> run;
    // The message the user must see; the text may go on with the file's name.
    std::string caption, text;
    // Which call of a kind fails: 2 where another file is written first.
    int nth = 1;
};

// Shared by the rows Lesson, ClozeText and DosConversion. The message is a question: their scripts
// answer No and give up, while the retry test further down answers Yes.
const std::string writeAgain = "Sorry, aber es ist ein Fehler beim Schreiben der Datei "
                               "aufgetreten. Bitte prüfen Sie, ob der Datenträger in Ordnung "
                               "ist. Soll ein weiterer Schreibversuch gestartet werden ?";

// The test parameters hold only an index into this list, and the list is built anew for each use.
// Its order must therefore be the same on each call. A new row is picked up by itself, since the
// suite takes its range from the size.
std::vector<Writer> writers() {
    return {
        {"Lesson", "voxlern",
         [](const TempDir& d) { d.write("L.VWD", lessonBytes({word("alt", "old")})); },
         [](const TempDir& d, ScriptedUi& ui) {
             Lesson lesson;
             InitRecords(lesson, nullptr, false, false);
             // Records count from 1, so a count of 2 covers record(1) and record(2). The new
             // lesson differs from the old one on disk, so a write that got through would show in
             // the snapshot.
             lesson.recordCount = 2;
             lesson.record(1) = word("Haus", "house");
             lesson.record(2) = word("Baum", "tree");
             lesson.currentFileName = d.file("L.VWD");
             // Queued before SaveLesson, which asks the question while it runs. No ends the
             // attempts, and SaveLesson then has to report false.
             ui.answer("Problem", ui::Reply::No);
             EXPECT_FALSE(SaveLesson(ui, lesson, {}));
         },
         "Problem", writeAgain},
        {"Configuration", "voxlern",
         [](const TempDir& d) {
             writeProgramFiles(d);
             // The target of "save as" exists already, so the run replaces a file. With a new name
             // there would be no old content to protect.
             d.write("kopie.cfg", formatConfiguration(Configuration{}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.menu(hubIds::HAUPTMENUE::saveConfigurationAs).chooseFile(d.file("kopie.cfg"));
             runHub(ui, d);
         },
         "Konfiguration speichern",
         "Es gibt leider Probleme beim Speichern der Konfiguration. Bitte überprüfen Sie den "
         "Datenträger und den gewählen Dateinamen. "},
        {"SpecialKeys", "voxlern", writeProgramFiles,
         [](const TempDir& d, ScriptedUi& ui) {
             // The old key file holds the default keys, and the message announces that the
             // defaults are saved. The snapshot therefore expects exactly the default bytes after
             // the failure, and the typed "x" must not be among them.
             ui.menu(hubIds::HAUPTMENUE::editSpecialKeys);
             namespace S = hubIds::SONDERZEICHEN;
             ui.dialog(S::name).type(S::shiftF2, "x").press(S::ok);
             runHub(ui, d);
         },
         "Belegung der Funktionstasten",
         "Die Belegungen der Funktionstasten konnten nicht geschrieben werden, daher werden die "
         "Standardeinstellungen gespeichert."},
        {"Synonyms", "voxlern",
         [](const TempDir& d) {
             writeProgramFiles(d);
             d.write("voxlern.syn", "Auto = Wagen\r\n");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.menu(hubIds::HAUPTMENUE::editSynonyms);
             namespace S = hubIds::SYNONYMDIALOG;
             // The order of the presses matters: saveEntry takes the typed line into the list, and
             // ok then closes the dialog with the changed list.
             ui.dialog(S::name).type(S::newEntry, "Haus = Heim").press(S::saveEntry).press(S::ok);
             runHub(ui, d);
         },
         "Synonyme speichern",
         "Sorry, es ist ein Fehler beim Schreiben der Synonymdatei aufgetreten. Bitte "
         "überprüfen Sie den Datenträger. "},
        {"Balance", "voxlern",
         [](const TempDir& d) {
             // The old balance shares its base name with the lesson L.VWD given below. The lesson
             // itself is not put in place, because only its name is handed over.
             d.write("L.VVB",
                     formatBalanceFile({{"05.07.1994", "09:05", 55, 3, 2, 14, 20, 20}, {}}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             FixedClock clock;
             Configuration config;
             Balance balance(ui, clock, config);
             BalanceInput input;
             input.lessonName = d.file("L.VWD");
             input.questionCount = 10;
             // The reply has to wait in the script before ShowBalance opens the dialog.
             // SaveBalance follows as a separate call, and it is the one whose message is
             // expected.
             ui.dialog(common::BILANZDIALOG::name).press(common::BILANZDIALOG::ok);
             balance.ShowBalance(input);
             balance.SaveBalance();
         },
         "Problem",
         "Sorry, es ist ein Fehler beim Speichern der Bilanzdatei aufgetreten. Bitte prüfen Sie, "
         "ob auf den aktuellen Datenträger geschrieben werden kann ?"},
        {"ClozeText", "gapedit",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             d.write("KAP1.VWL", "Der alte Text.");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.inWindow().type(editorIds::GAPEDIT::clozeText, "Der neue Text.");
             // F2 saves the typed text and meets the failure; No declines another attempt. The
             // text is still unsaved then, so closing asks once more. A Yes at either place would
             // write again, and as the fault hits only one call, the new text would replace the
             // old file.
             ui.key("F2").answer("Problem", ui::Reply::No);
             ui.answer("Datei speichern", ui::Reply::No); // when the editor closes
             auto start =
                 runCompanionStartup(ui, Companion::GapEdit, {d.file("KAP1.VWL"), d.path()});
             // ASSERT_TRUE leaves only this function, before start is dereferenced. The test goes
             // on and also reports that the failing call was not reached.
             ASSERT_TRUE(start);
             gapedit::GapEditor editor(ui, *start, d.path() + "/");
             ui.runMainWindow(gapedit::GapEditor::windowSpec(), editor);
         },
         "Problem", writeAgain},
        {"GapContents", "gapedit",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             // The text has a gap marker with number 1, and the contents file holds the entry for
             // the same number, so the two files belong together when the editor opens them.
             d.write("KAP1.VWL", "Der " + GapMarker(1) + " bellt.");
             d.write("KAP1.VLD", gapContentsBytes({{1, 0, "Hund"}}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             namespace G = editorIds::GAPEDIT;
             // "Der " fills positions 0 to 3, so the marker begins at 4 and the selection runs
             // from 4 to 31. Changing the text in front of the marker means moving this selection
             // too.
             ui.inWindow().selectText(G::clozeText, 4, 4 + 27);
             ui.key("Alt+V");
             ui.dialog(editorIds::VERBUND::name)
                 .type(editorIds::VERBUND::linkNumber, "12")
                 .press(editorIds::VERBUND::ok);
             auto start =
                 runCompanionStartup(ui, Companion::GapEdit, {d.file("KAP1.VWL"), d.path()});
             ASSERT_TRUE(start);
             gapedit::GapEditor editor(ui, *start, d.path() + "/");
             ui.runMainWindow(gapedit::GapEditor::windowSpec(), editor);
         },
         "Lückeninhalte speichern",
         "Es gibt leider Probleme beim Speichern der Lückeninhalte. Bitte prüfen Sie, ob der "
         "Datenträger in Ordnung ist."},
        {"TopTen", "wordhunt",
         [](const TempDir& d) {
             writeProgramFiles(d);
             wordhunt::GameSettings settings;
             // A single round keeps the script short: one word, then the ranking and the question
             // about another game.
             settings.rounds = 1;
             settings.gameDirectory = d.path();
             d.write("wordhunt.cnf", wordhunt::formatGameSettings(settings));
             d.write("wordhunt.rng", wordhunt::formatTopTen(wordhunt::defaultTopTen()));
             d.write("Kurz.vwd", lessonBytes({word("Ei", "egg")}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             // FirstDraws makes the game take the first side of the only record, "Ei", so the key
             // i is a letter of the word. Another lesson or another draw would need other keys.
             ui.key("\"i\"");
             ui.dialog(gameIds::ABFRAGEDIALOG::name).press(gameIds::ABFRAGEDIALOG::cancel);
             ui.dialog(gameIds::RANGDIALOG::name).press(gameIds::RANGDIALOG::ok);
             ui.answer("Noch ein Spiel", ui::Reply::No);
             FixedClock clock;
             FirstDraws random;
             wordhunt::runWordHunt(ui, clock, random, {d.path(), "Anna", "4711"});
         },
         "Rangliste",
         "Sorry, es ist ein Fehler beim Speichern der Rangliste aufgetreten, Ihr Platz unter den "
         "10 besten Spielern ist daher verloren. Bitte prüfen Sie, ob auf den Datenträger "
         "geschrieben werden kann."},
        {"GameSettings", "wordhunt",
         [](const TempDir& d) {
             writeProgramFiles(d);
             wordhunt::GameSettings settings;
             settings.gameDirectory = d.path();
             d.write("wordhunt.cnf", wordhunt::formatGameSettings(settings));
             d.write("Kurz.vwd", lessonBytes({word("Ei", "egg")}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             // The game has to go on after the failed save, since the message says that the
             // settings hold until its end. The script therefore leaves it by a separate question,
             // "Beenden".
             ui.key("Alt+E").answer("Einstellungen", ui::Reply::Yes);
             namespace O = gameIds::OPTIONENDIALOG;
             ui.dialog(O::name).check(O::rounds5).press(O::ok);
             ui.answer("Beenden", ui::Reply::Yes);
             FixedClock clock;
             FirstDraws random;
             wordhunt::runWordHunt(ui, clock, random, {d.path(), "Anna", "4711"});
         },
         "Einstellungen",
         "Sorry, die Einstellungen konnten nicht gespeichert werden, sie gelten daher nur bis "
         "zum Ende des Spiels. Bitte prüfen Sie, ob auf den Datenträger geschrieben werden "
         "kann."},
        {"DosExport", "voxfile",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             d.write("a.vwd", lessonBytes({word("Haus", "house"), word("Baum", "tree")}));
             // The old target need not be a valid DOS lesson. Its text only has to be
             // recognisable, because it is compared byte for byte.
             d.write("A.VDA", "die alte DOS-Lektion");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.inWindow().select(managerIds::DATEIFENSTER::fileList, "a.vwd");
             ui.menu(managerIds::HAUPTMENUE::exportLesson).chooseFile(d.file("A.VDA"));
             voxfile::runVoxFile(ui, {d.path(), "4711"}, {d.path(), d.file("mounts")});
         },
         "Dos-Konvertierung",
         "Es ist leider ein Fehler beim Umwandeln der Windowslektion ins DOS-Format "
         "aufgetreten."},
        {"WordListImport", "voxfile",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             // No lesson WORTE exists beforehand, unlike the targets of most rows. Here the
             // snapshot checks that the failed import leaves no new lesson behind, and that the
             // list it read from is unchanged.
             d.write("liste.csv", "Haus;house\r\nBaum;tree\r\n");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             namespace I = managerIds::IMPORTDIALOG;
             ui.menu(managerIds::HAUPTMENUE::importWordList).chooseFile(d.file("liste.csv"));
             ui.dialog(I::name).type(I::lessonName, "WORTE").press(I::ok);
             ui.dialog(managerIds::IMPORTBERICHT::name).press(managerIds::IMPORTBERICHT::ok);
             voxfile::runVoxFile(ui, {d.path(), "4711"}, {d.path(), d.file("mounts")});
         },
         "Datei-Bearbeitung",
         "Die gewünschte Dateioperation konnte nicht ausgeführt werden. Bitte prüfen Sie, ob "
         "der Zugriff auf diese Datei zulässig ist."},
        {"WordListExport", "voxfile",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             d.write("A.VWD", lessonBytes({word("Haus", "house"), word("Baum", "tree")}));
             // The old list has other content than the export of the two words would give, so even
             // a partial replacement changes the snapshot.
             d.write("liste.csv", "alte Liste\r\n");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.inWindow().select(managerIds::DATEIFENSTER::fileList, "A.VWD");
             ui.menu(managerIds::HAUPTMENUE::exportWordList).chooseFile(d.file("liste.csv"));
             voxfile::runVoxFile(ui, {d.path(), "4711"}, {d.path(), d.file("mounts")});
         },
         "Datei-Bearbeitung",
         "Die gewünschte Dateioperation konnte nicht ausgeführt werden. Bitte prüfen Sie, ob "
         "der Zugriff auf diese Datei zulässig ist."},
        {"PronunciationSettings", "voxlern",
         [](const TempDir& d) {
             writeProgramFiles(d);
             d.write("aussprache.cfg", "aussprache=an\r\n");
         },
         [](const TempDir& d, ScriptedUi& ui) {
             namespace O = hubIds::ABFRAGEOPTIONEN;
             // Confirming the options writes another file before the pronunciation settings, hence
             // the 2 at the end of this row. That first write succeeds, so the snapshot only
             // matches if it leaves the same bytes as before. The script should change nothing
             // here that belongs into the first file.
             ui.menu(hubIds::HAUPTMENUE::editQuizSettings);
             ui.dialog(O::name).check(O::speedSlow).press(O::ok);
             ui.answer("Aussprache speichern", ui::Reply::Ok);
             runHub(ui, d);
         },
         "Aussprache speichern", "Die Einstellungen der Aussprache konnten nicht in die Datei ", 2},
        {"DosConversion", "voxfile",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             // The DOS lesson and the existing Windows lesson differ only in the extension, so the
             // conversion has to replace gut.VWD. Its old word pair is different from the
             // converted one, which makes a replacement visible.
             d.write("gut.vda",
                     crlf({std::string(dosMarker), "0", "1", "@Frage", "Haus@", "house@"}));
             d.write("gut.VWD", lessonBytes({word("alt", "old")}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             // The steps follow the order of the program: switch to the DOS files, start the
             // conversion, confirm it, and decline another attempt after the failed write.
             ui.menu(managerIds::HAUPTMENUE::showDosFiles)
                 .menu(managerIds::HAUPTMENUE::convertVocabulary)
                 .answer("Konvertierung", ui::Reply::Yes)
                 .answer("Problem", ui::Reply::No);
             voxfile::runVoxFile(ui, {d.path(), "4711"}, {d.path(), d.file("mounts")});
         },
         "Problem", writeAgain},
        {"FileManagerCopy", "voxfile",
         [](const TempDir& d) {
             d.write("voxlern.cfg", formatConfiguration(Configuration{}));
             d.write("A.VWD", lessonBytes({word("Haus", "house"), word("Baum", "tree")}));
             // The balance file stands beside the lesson under the same base name. After the
             // failure neither a B.VWD nor any other file under the new name may exist, and both
             // originals must be whole.
             d.write("A.VVB", formatBalanceFile({}));
         },
         [](const TempDir& d, ScriptedUi& ui) {
             ui.inWindow().select(managerIds::DATEIFENSTER::fileList, "A.VWD");
             ui.menu(managerIds::HAUPTMENUE::copyFile).chooseFile(d.file("B.VWD"));
             voxfile::runVoxFile(ui, {d.path(), "4711"}, {d.path(), d.file("mounts")});
         },
         "Datei-Bearbeitung",
         "Die gewünschte Dateioperation konnte nicht ausgeführt werden. Bitte prüfen Sie, ob "
         "der Zugriff auf diese Datei zulässig ist."},
    };
}

// One failing step of the file replacement: the call that fails, the errno value it reports, and a
// name for the test.
struct Fault {
    FileCall call;
    int error;
    const char* what;
};

// The rows follow the replacement from creating the temporary file to renaming it over the old
// one. The old file stays whole in all five cases only if nothing touches it before the rename.
// CloseFindsDiskFull covers a device that reports the lack of space only at closing, after the
// writes seemed to succeed.
const Fault faults[] = {
    {FileCall::Create, EROFS, "ReadOnlyFolder"}, {FileCall::Write, ENOSPC, "DiskFull"},
    {FileCall::Sync, EIO, "SyncFails"},          {FileCall::Close, ENOSPC, "CloseFindsDiskFull"},
    {FileCall::Rename, EACCES, "RenameRefused"},
};

// GoogleTest finds this function through the namespace of Fault and prints the name in failure
// messages; without it the parameter would appear as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.what;
}

class WriteFaults : public ::testing::TestWithParam<std::tuple<std::size_t, Fault>> {};

TEST_P(WriteFaults, TellTheUserAndKeepTheOldFileWhole) {
    // Copied on purpose: writers() returns a temporary vector that is gone after this statement,
    // and a reference to its element would dangle.
    const Writer writer = writers()[std::get<0>(GetParam())];
    const Fault fault = std::get<1>(GetParam());
    TempDir dir;
    // Declared after dir and so destroyed before it, while the directory still exists.
    CurrentDirectory here(dir);
    writer.prepare(dir);
    const auto before = snapshot(dir);

    ScriptedUi ui(writer.program);
    // Armed after prepare and before run. Only the call with the number nth fails and later ones
    // succeed, so a writer that silently tried again would get the new file onto the disk and fail
    // the snapshot.
    ui.failFileCall(fault.call, fault.error, writer.nth);
    writer.run(dir, ui);

    // Exactly one failure is expected. With 0 the script ended before the call in question, and
    // the unchanged files checked below would prove nothing.
    EXPECT_EQ(ui.fileFailures(), 1) << "the writer never reached the failing call";
    bool told = false;
    // The caption must match exactly, the text only at its start, because some messages go on with
    // a path in the temporary directory. A message with the information icon does not count as a
    // report of the failure. Other messages before or after it do no harm.
    for (const MessageRecord& m : ui.messages())
        told = told || (m.caption == writer.caption && m.text.starts_with(writer.text) &&
                        m.icon != ui::Icon::Information);
    EXPECT_TRUE(told) << "captions: " << testing::PrintToString(ui.captions());
    // The old files byte for byte, nothing new: no temporary, no half-written copy.
    EXPECT_EQ(snapshot(dir), before);
}

std::string caseName(const testing::TestParamInfo<WriteFaults::ParamType>& info) {
    // Gives names such as Lesson_DiskFull. GoogleTest accepts only letters, digits and underscores
    // here and needs each name to be unique, which holds for Writer::name and Fault::what as well.
    return std::string(writers()[std::get<0>(info.param)].name) + "_" +
           std::get<1>(info.param).what;
}

// Combines each writer with each fault: 15 writers and 5 faults make 75 tests.
INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteFaults,
                         testing::Combine(testing::Range<std::size_t>(0, writers().size()),
                                          testing::ValuesIn(faults)),
                         caseName);

// A second attempt after the disk was freed writes the new lesson and leaves only it.
TEST(WriteFaultsRetry, TheLessonWrittenAgainReplacesTheOldOne) {
    TempDir dir;
    dir.write("L.VWD", lessonBytes({word("alt", "old")}));
    ScriptedUi ui;
    // Without a third argument the first write call fails and the next one works, as if space had
    // been freed in between.
    ui.failFileCall(FileCall::Write, ENOSPC);
    ui.answer("Problem", ui::Reply::Yes);
    Lesson lesson;
    InitRecords(lesson, nullptr, false, false);
    lesson.recordCount = 2;
    lesson.record(1) = word("Haus", "house");
    lesson.record(2) = word("Baum", "tree");
    lesson.currentFileName = dir.file("L.VWD");
    EXPECT_TRUE(SaveLesson(ui, lesson, {}));
    EXPECT_EQ(ui.fileFailures(), 1);
    EXPECT_EQ(dir.read("L.VWD"), lessonBytes({word("Haus", "house"), word("Baum", "tree")}));
    // The failed first attempt must have removed its temporary file too, since the lesson is the
    // only entry left.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"L.VWD"});
}

// A DOS lesson and its hints are one export: when the hints cannot be written, the old
// pair stays as it was and no "created" note follows the error.
TEST(WriteFaultsDosHints, AFailedHintFileKeepsTheOldPairAndClaimsNothing) {
    TempDir dir;
    CurrentDirectory here(dir);
    dir.write("voxlern.cfg", formatConfiguration(Configuration{}));
    LessonRecord hinted = word("Haus", "house");
    // One record with a hint is enough to make the export write a hint file besides the lesson;
    // the second record stays without one.
    hinted.hint = "ein Gebäude";
    dir.write("a.vwd", lessonBytes({hinted, word("Baum", "tree")}));
    dir.write("A.VDA", "die alte DOS-Lektion");
    dir.write("A.VHW", "die alten Hinweise");
    const auto before = snapshot(dir);

    ScriptedUi ui("voxfile");
    // The first write belongs to the lesson, the second to the hints. At the failure the new
    // lesson is thus already written, yet the old A.VDA has to survive, so it may not be replaced
    // for good until the hints are written as well.
    ui.failFileCall(FileCall::Write, ENOSPC, 2);
    ui.inWindow().select(managerIds::DATEIFENSTER::fileList, "a.vwd");
    ui.menu(managerIds::HAUPTMENUE::exportLesson).chooseFile(dir.file("A.VDA"));
    voxfile::runVoxFile(ui, {dir.path(), "4711"}, {dir.path(), dir.file("mounts")});

    EXPECT_EQ(ui.fileFailures(), 1);
    // The list is compared as a whole, so a second message fails the test even if its caption is
    // the same.
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Dos-Konvertierung"});
    EXPECT_EQ(snapshot(dir), before);
}

} // namespace
} // namespace vox::test
