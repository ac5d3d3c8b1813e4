// Converting every DOS lesson of a directory, exporting lessons and cloze texts to the
// DOS format.
#include "core/cloze_text.h"
#include "core/dos_lesson.h"
#include "core/gap_contents.h"
#include "layout/voxfile/DATEIFENSTER.h"
#include "layout/voxfile/HAUPTMENUE.h"
#include "voxfile_fixture.h"

#include <cerrno>
#include <gmock/gmock.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;
using namespace vox::layout::voxfile;

// Kept as a std::string so that it can be the first element of the line lists below, both in DOS
// files written as input and in lines expected from an export.
const std::string marker(dosMarker);

constexpr std::string_view lessonDone =
    "Die Lektion für die Dos-Version des Vokaris wurde erstellt. Bitte beachten Sie, daß "
    "aufgrund der unterschiedlichen Feldlängen beider Programme in der konvertierten Lektion "
    "Daten fehlen können.";

// Five DOS files go in and two come out. Kaputt.VDA lacks the marker line, leer.vda has no record
// after its two codes, and text.vgr is not a vocabulary file, so the closing message counts
// gut.vda and Zwei.VDA.
TEST_F(VoxFileTest, ConversionConvertsTheGoodDosLessonsAndLeavesDamagedOnesAlone) {
    // After the marker come two code lines, then the records. A leading @ marks a question, a
    // trailing @ ends one side of a record. Haus/house and Baum/tree are therefore two records
    // under one question.
    dir.write("gut.vda", crlf({marker, "0", "1", "@Frage", "Haus@", "house@", "Baum@", "tree@"}));
    dir.write("Kaputt.VDA", crlf({"kein Vokari", "0", "1", "Haus@", "house@"}));
    // An older result for a file that will be rejected. It must keep its content, because a failed
    // conversion may not empty or remove what was there.
    dir.write("Kaputt.VWD", "alt");
    dir.write("leer.vda", crlf({marker, "0", "1"}));
    dir.write("text.vgr", crlf({marker, "7", "7", "Satz@", "Lösung@"}));
    // A Windows lesson of the same name in another case is the one replaced.
    dir.write("Zwei.VDA", crlf({marker, "0", "1", "@Frage", "Tür@", "door@"}));
    // The conversion would name its result Zwei.VWD. Finding this file without regard to case has
    // to lead it back to the existing name, so that no second lesson appears beside it on a file
    // system that tells the cases apart.
    dir.write("zwei.vwd", "alt");
    ui.menu(HAUPTMENUE::showDosFiles)
        .menu(HAUPTMENUE::convertVocabulary)
        .answer("Konvertierung", ui::Reply::Yes);
    run();
    // One record takes 18 lines in the Windows format, so a size of 18 shows that the old single
    // line was replaced by the one converted record.
    EXPECT_EQ(dir.lines("zwei.vwd").size(), 18u);
    EXPECT_FALSE(dir.exists("Zwei.VWD"));
    EXPECT_EQ(dir.read("Kaputt.VWD"), "alt");
    EXPECT_FALSE(dir.exists("leer.VWD")) << "no empty lesson is written";
    EXPECT_FALSE(dir.exists("text.VWD"));
    const Lines lines = dir.lines("gut.VWD");
    ASSERT_EQ(lines.size(), 2u * 18);
    EXPECT_EQ(lines[0], "Frage");
    EXPECT_EQ(lines[18 + 6], "tree");
    // Two files are rejected, yet there is one "Problem" message, between the question and the
    // result. That fixes index 2 for the result text.
    EXPECT_THAT(ui.captions(), ElementsAre("Konvertierung", "Problem", "Datei Konvertierung"));
    EXPECT_EQ(ui.messages()[2].text, "Es wurden 2 Dateien in das Vokari für Windows Format "
                                     "konvertiert und unter gleichem Namen mit der Extension VWD "
                                     "abgespeichert.");
    EXPECT_EQ(ui.messages()[2].icon, ui::Icon::Information);
    // One busy period spans the whole batch instead of one per file, and it has ended by the time
    // the program returns.
    EXPECT_EQ(ui.busyPeriods(), 1);
    EXPECT_FALSE(ui.busy());
}

// The converted lessons are written together. A failure asks to write again: Yes writes
// them all; No keeps the old file of a lesson not written and counts the ones written.
TEST_F(VoxFileTest, ConversionThatFailsWritesAgainOrCountsWhatItWrote) {
    struct FailureCase {
        const char* name;
        FileCall call;
        // Which call of that kind fails, counted from 1. Refusing rename 2 lets a.VWD through and
        // hits b.VWD.
        int nth;
        ui::Reply reply;
        std::string_view oldB; // b.VWD afterwards, empty: converted
        std::string_view count;
    } cases[] = {
        {"second rename refused, given up", FileCall::Rename, 2, ui::Reply::No, "alt", "1"},
        {"disk full, written again", FileCall::Write, 1, ui::Reply::Yes, "", "2"},
    };
    // Each case gets its own directory and script, so failure counts and messages start from zero.
    // The CurrentDirectory object is declared after the TempDir and is therefore destroyed before
    // it.
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        CurrentDirectory inside(here);
        here.write("a.vda", crlf({marker, "0", "1", "@Frage", "Haus@", "house@"}));
        here.write("b.vda", crlf({marker, "0", "1", "@Frage", "Baum@", "tree@"}));
        here.write("b.VWD", "alt");
        ScriptedUi u{"voxfile"};
        u.failFileCall(c.call, EACCES, c.nth);
        u.menu(HAUPTMENUE::showDosFiles)
            .menu(HAUPTMENUE::convertVocabulary)
            .answer("Konvertierung", ui::Reply::Yes)
            .answer("Problem", c.reply);
        voxfile::runVoxFile(u, {program.path(), "4711"}, places);
        // Shows that the planned failure really happened, and that it happened once: in the Yes
        // case the second attempt runs without an error.
        EXPECT_EQ(u.fileFailures(), 1);
        EXPECT_EQ(here.lines("a.VWD").size(), 18u);
        if (c.oldB.empty())
            EXPECT_EQ(here.lines("b.VWD").size(), 18u);
        else
            EXPECT_EQ(here.read("b.VWD"), c.oldB);
        // The exact list also proves that neither a refused rename nor a repeated write leaves an
        // extra file behind.
        EXPECT_THAT(here.entries(), ElementsAre("a.VWD", "a.vda", "b.VWD", "b.vda"));
        ASSERT_THAT(u.captions(), ElementsAre("Konvertierung", "Problem", "Datei Konvertierung"));
        // With the second rename refused and No answered, a.VWD counts and b.VWD does not, which
        // gives "1". After Yes both are written, which gives "2". The sentence around the number
        // stays the same for either count.
        EXPECT_EQ(u.messages()[2].text, "Es wurden " + std::string(c.count) +
                                            " Dateien in das Vokari für Windows Format "
                                            "konvertiert und unter gleichem Namen mit der "
                                            "Extension VWD abgespeichert.");
    }
}

// The result text depends on how many DOS files were found: one file has a wording of its own,
// from two on the number is named. Both differ from the text for a directory without DOS files,
// checked in the next test.
TEST_F(VoxFileTest, ConversionWhoseFilesWereAllRejectedSaysSo) {
    struct RejectedCase {
        const char* name;
        // Serves twice: its size decides whether leer.vda is written, and the list is compared
        // with the directory afterwards. It must therefore be in the order in which entries()
        // returns the names.
        std::vector<std::string> files;
        std::string_view text;
    } cases[] = {
        {"one file",
         {"kaputt.vda"},
         "Das aktuelle Verzeichnis enthält eine Datei des Vokari für DOS, die sich aber nicht in "
         "das Windows-Format konvertieren ließ. Es wurde daher keine Lektion abgespeichert."},
        {"two files",
         {"kaputt.vda", "leer.vda"},
         "Das aktuelle Verzeichnis enthält 2 Dateien des Vokari für DOS, von denen sich aber "
         "keine in das Windows-Format konvertieren ließ. Es wurde daher keine Lektion "
         "abgespeichert."},
    };
    for (const RejectedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir here;
        CurrentDirectory inside(here);
        here.write("kaputt.vda", crlf({"kein Vokari", "0", "1", "Haus@", "house@"}));
        if (c.files.size() > 1) here.write("leer.vda", crlf({marker, "0", "1"}));
        ScriptedUi u{"voxfile"};
        u.menu(HAUPTMENUE::showDosFiles)
            .menu(HAUPTMENUE::convertVocabulary)
            .answer("Konvertierung", ui::Reply::Yes);
        voxfile::runVoxFile(u, {program.path()}, places);
        // The same names as before the run mean that no .VWD file was created, not even an empty
        // one.
        EXPECT_EQ(here.entries(), c.files);
        ASSERT_THAT(u.captions(), ElementsAre("Konvertierung", "Problem", "Datei Konvertierung"));
        EXPECT_EQ(u.messages()[2].text, c.text);
        EXPECT_EQ(u.messages()[2].icon, ui::Icon::Information);
    }
}

// The first conversion has a fitting text.vgr but is answered No; the second is answered Yes but
// finds no .vda file. The question comes in both cases, so it does not depend on whether there is
// anything to convert.
TEST_F(VoxFileTest, ConversionAskedNoOrWithoutDosFilesConvertsNothing) {
    dir.write("text.vgr", crlf({marker, "7", "7", "Satz@", "Lösung@"}));
    ui.menu(HAUPTMENUE::showDosFiles)
        .menu(HAUPTMENUE::convertText)
        .answer("Konvertierung", ui::Reply::No);
    ui.menu(HAUPTMENUE::convertVocabulary).answer("Konvertierung", ui::Reply::Yes);
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("text.vgr"));
    // The No ends the first conversion without a further message. The third caption belongs to the
    // second conversion, which reports that no DOS files were found.
    EXPECT_THAT(ui.captions(),
                ElementsAre("Konvertierung", "Konvertierung", "Datei Konvertierung"));
    EXPECT_EQ(ui.messages()[2].text,
              "Das aktuelle Verzeichnis enthält keine Dateien des Vokari für DOS ab Version 3.0. "
              "Bitte wechseln Sie ggf. erst das Verzeichnis.");
}

// One export: the records of the Windows lesson and the complete DOS file expected from them,
// marker and code lines included.
struct ExportCase {
    std::string what;
    std::vector<LessonRecord> records;
    Lines lines;
};

TEST_F(VoxFileTest, ExportWritesTheDosLinesOfEachRecord) {
    // Codes 8 and 10 make it a multiple choice record. Its DOS file is expected to start with "8"
    // and "8", and the save dialog proposes another extension.
    LessonRecord choice = record({"Satz"}, {"richtig", "falsch"}, "Welche?");
    choice.language1 = 8;
    choice.language2 = 10;
    // Rules to read from the cases: ä becomes the single byte 0x84; an empty side 1 is written as
    // " @"; a question appears again only when it changes; a record whose first side-2 meaning is
    // empty is dropped even if a second one follows. Texts are cut to 77 characters, and the @ is
    // not counted: 80 times s becomes 77 times s plus @.
    const ExportCase cases[] = {
        {"two meanings each side",
         {record({"Haus", "Gebäude"}, {"house", "building"})},
         {marker, "0", "1", "Haus", "Geb\x84ude@", "house", "building@"}},
        {"one meaning, none on side 1",
         {record({"Haus"}, {"house"}), record({}, {"nothing"})},
         {marker, "0", "1", "Haus@", "house@", " @", "nothing@"}},
        {"one question for consecutive records",
         {record({"a"}, {"b"}, "Frage"), record({"c"}, {"d"}, "Frage"),
          record({"e"}, {"f"}, "Andere")},
         {marker, "0", "1", "@Frage", "a@", "b@", "c@", "d@", "@Andere", "e@", "f@"}},
        {"no first side-2 meaning",
         {record({"a"}, {"b"}), record({"c"}, {"", "d"}), record({"e"}, {"f"})},
         {marker, "0", "1", "a@", "b@", "e@", "f@"}},
        {"multiple choice",
         {choice, choice},
         {marker, "8", "8", "@Welche?", "Satz@", "richtig", "falsch@", "Satz@", "richtig",
          "falsch@"}},
        {"77 characters",
         {record({std::string(80, 's')}, {std::string(78, 't')}, std::string(90, 'q'))},
         {marker, "0", "1", "@" + std::string(77, 'q'), std::string(77, 's') + "@",
          std::string(77, 't') + "@"}},
    };
    // The cases are queued as l0 to l5 and exported in a single run. Messages and file requests
    // therefore have the same index as their case.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = "l" + std::to_string(k);
        writeLesson(name + ".vwd", cases[k].records);
        onFile(name + ".vwd", HAUPTMENUE::exportLesson);
        ui.chooseFile(dir.file(name + ".vda"));
    }
    run();
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(dir.lines("l" + std::to_string(k) + ".vda"), cases[k].lines) << cases[k].what;
    ASSERT_EQ(ui.messages().size(), std::size(cases));
    EXPECT_EQ(ui.messages()[0].caption, "Lektion konvertieren");
    EXPECT_EQ(ui.messages()[0].text, lessonDone);
    EXPECT_EQ(ui.fileRequests()[0].defaultExtension, "vda");
    EXPECT_TRUE(ui.fileRequests()[0].overwritePrompt);
    // Request 4 is the multiple choice case. The extension is a proposal: the file was chosen as
    // l4.vda and is read under that name above.
    EXPECT_EQ(ui.fileRequests()[4].defaultExtension, "vgr");
}

// The hint file consists of blocks of 434 bytes: 4 bytes in front, then 5 lines of 86 bytes each
// (4 + 5 * 86 = 434). A line starts with its length byte, followed by at most 77 characters.
TEST_F(VoxFileTest, ExportRebuildsTheHintFile) {
    LessonRecord first = record({"Haus"}, {"house"});
    // Longer than a block can hold: 5 * 77 = 385 characters fit, so the last 15 are lost.
    first.hint = std::string(400, 'h');
    first.hintWithSolution = false;
    // Without a side-2 meaning the record is not exported, and its hint must go with it. It still
    // counts when the hints are numbered.
    LessonRecord skipped = record({"leer"}, {});
    skipped.hint = "fällt weg";
    LessonRecord third = record({"Baum"}, {"tree"});
    third.hint = "Größe";
    writeLesson("hints.vwd", {first, skipped, third});
    writeLesson("plain.vwd", {record({"a"}, {"b"}), record({"c"}, {"d"})});
    dir.write("P.VHW", std::string(434, 'x'));
    // An old hint file with three blocks and a lower-case extension, although the target is H.VDA.
    // It must be found all the same and end up shorter, with two blocks.
    dir.write("H.vhw", std::string(3 * 434, 'x'));
    onFile("hints.vwd", HAUPTMENUE::exportLesson);
    ui.chooseFile(dir.file("H.VDA"));
    onFile("plain.vwd", HAUPTMENUE::exportLesson);
    ui.chooseFile(dir.file("P.VDA"));
    run();

    EXPECT_FALSE(dir.exists("P.VHW")) << "a lesson without hints leaves no old hints behind";
    const std::string hints = dir.read("H.vhw");
    ASSERT_EQ(hints.size(), 2u * 434);
    // The length 4 is passed because the literal contains zero bytes; without it the string would
    // end after the first byte.
    EXPECT_EQ(hints.substr(0, 4), std::string("\x01\x00\x00\x01", 4));
    for (std::size_t line = 0; line < 5; ++line) {
        // The length bytes are at 4, 90, 176, 262 and 348; the last line ends at 348 + 86 = 434,
        // where the next block starts.
        EXPECT_EQ(hints[4 + line * 86], 77);
        EXPECT_EQ(hints.substr(5 + line * 86, 77), std::string(77, 'h'));
    }
    EXPECT_EQ(hints.substr(434, 2), std::string("\x03\x00", 2)) << "numbered as in the lesson";
    // The text starts at 434 + 4 = 438. Its length is 5 because ö and ß take one byte each here,
    // while the UTF-8 source needs 7 bytes for the word. The literal is split because the e would
    // otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(hints.substr(438, 6), "\x05Gr\x94\xE1"
                                    "e");
    EXPECT_THAT(ui.captions(), ElementsAre("Lektion konvertieren", "Lektion konvertieren"));
}

TEST_F(VoxFileTest, ExportedLessonConvertsBackToTheSameLesson) {
    LessonRecord go = record({"gehen", "laufen"}, {"to go", "to walk", "to run", "to move"},
                             "Bitte übersetzen Sie folgende Vokabel.");
    go.isVerb = true;
    writeLesson("quelle.vwd",
                {record({"Haus"}, {"house"}, "Bitte übersetzen Sie folgende Vokabel."), go,
                 record({"Straße"}, {"street", "road"}, "Neue Frage")});
    // The order matters: the export creates ziel.vda, which the conversion queued after it then
    // finds in the same run.
    onFile("quelle.vwd", HAUPTMENUE::exportLesson);
    ui.chooseFile(dir.file("ziel.vda"));
    ui.menu(HAUPTMENUE::showDosFiles)
        .menu(HAUPTMENUE::convertVocabulary)
        .answer("Konvertierung", ui::Reply::Yes);
    run();
    // Compared as whole files, so questions, meanings, language codes and line ends must all
    // survive the way there and back. The conversion writes its extension in capitals.
    EXPECT_EQ(dir.read("ziel.VWD"), dir.read("quelle.vwd"));
    EXPECT_THAT(ui.captions(),
                ElementsAre("Lektion konvertieren", "Konvertierung", "Datei Konvertierung"));
}

TEST_F(VoxFileTest, ExportOfALessonWithoutRecordsSaysWhy) {
    dir.write("leer.vwd", "");
    dir.write("weg.vwd", "");
    onFile("leer.vwd", HAUPTMENUE::exportLesson);
    // A file gone since the list was filled: the load's message is enough.
    ui.inWindow().select(DATEIFENSTER::fileList, "weg.vwd");
    // Runs between the selection and the menu command, so the list still shows the file when the
    // export tries to load it.
    ui.inMainWindow([&](ui::MainWindow&) { std::filesystem::remove(dir.fsPath() / "weg.vwd"); });
    ui.menu(HAUPTMENUE::exportLesson);
    run();
    // Both lessons are given up before a target is asked for, so no save dialog opens.
    EXPECT_TRUE(ui.fileRequests().empty());
    EXPECT_THAT(dir.entries(), ElementsAre("leer.vwd"));
    ASSERT_THAT(ui.captions(), ElementsAre("Dos-Konvertierung", "Datei laden"));
    EXPECT_EQ(ui.messages()[0].text, "Die gewählte Lektion enthält keine Datensätze. Daher gibt "
                                     "es nichts, was ins DOS-Format umgewandelt werden könnte.");
    EXPECT_TRUE(ui.messages()[0].beep);
}

TEST_F(VoxFileTest, ExportCancelledWritesNothing) {
    writeLesson("a.vwd", {record({"a"}, {"b"})});
    dir.write("t.vwl", "Text");
    onFile("a.vwd", HAUPTMENUE::exportLesson);
    ui.cancelFile();
    onFile("t.vwl", HAUPTMENUE::exportLesson);
    ui.cancelFile();
    run();
    EXPECT_THAT(dir.entries(), ElementsAre("a.vwd", "t.vwl"));
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(ui.fileRequests().size(), 2u);
    // The proposed extension follows the type of the source: vtx for a cloze text, where a lesson
    // gets vda.
    EXPECT_EQ(ui.fileRequests()[1].defaultExtension, "vtx");
}

// Four texts: one with an overlong line, one with gaps and their solutions, one with a gap but no
// solution file, and an empty one, for which no target file may appear.
TEST_F(VoxFileTest, ClozeTextExportExpandsTheGapsAndBreaksTheLines) {
    dir.write("lang.vwl", std::string(100, 'a'));
    dir.write("tiere.vwl", "Der " + GapMarker(1) + " bellt.\r\nDie " + GapMarker(2) + " miaut.");
    // Deliberately out of order, and with two solutions for gap 1. The gaps are matched by number,
    // and the first solution stored for a number is used: "Hund", not "Köter".
    dir.write("tiere.VLD", formatGapRecord({2, 0, "Katze"}) + formatGapRecord({1, 0, "Hund"}) +
                               formatGapRecord({1, 0, "Köter"}));
    dir.write("ohne.vwl", "Ein " + GapMarker(1) + ".");
    dir.write("leer.vwl", "");
    for (std::string name : {"lang", "tiere", "ohne", "leer"}) {
        onFile(name + ".vwl", HAUPTMENUE::exportLesson);
        ui.chooseFile(dir.file(name + ".vtx"));
    }
    run();
    // A line is broken after 73 characters even without a space to break at: 100 = 73 + 27.
    EXPECT_EQ(dir.lines("lang.vtx"), (Lines{std::string(73, 'a'), std::string(27, 'a')}));
    // The single line break of the source becomes an empty line between the two sentences.
    EXPECT_EQ(dir.lines("tiere.vtx"), (Lines{"Der Hund bellt.", "", "Die Katze miaut."}));
    // Without a solution file the gap is replaced by nothing, and the text is exported all the
    // same.
    EXPECT_EQ(dir.lines("ohne.vtx"), (Lines{"Ein ."}));
    EXPECT_FALSE(dir.exists("leer.vtx"));
    EXPECT_THAT(ui.captions(), ElementsAre("Lückentexte konvertieren", "Lückentexte konvertieren",
                                           "Lückeninhalte laden", "Lückentexte konvertieren"));
    EXPECT_EQ(ui.messages()[0].text,
              "Der Lückentext für die Dos-Version des Vokaris wurde erstellt. Bitte beachten Sie, "
              "daß dieser allerdings aufgrund des unterschiedlichen Zeilenumbruches beider "
              "Programme vom Vokari für DOS nachbearbeitet werden muß.");
}

} // namespace
} // namespace vox::test
