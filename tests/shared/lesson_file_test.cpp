// The lesson file (.VWD): its byte layout, loading with its messages, and damaged
// or hostile files.
#include "core/lesson_file.h"
#include "lesson_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vox::test {
namespace {

using namespace std::string_literals;

class LessonFileTest : public LessonTest {};

TEST_F(LessonFileTest, SavedRecordsFollowTheLayoutByteForByte) {
    // Supplies the flags that are not set below: the second record is expected with 0, 1, 1, so no
    // verb, hint with the solution and hint for side 1.
    InitRecords(lesson, nullptr, false, false);
    lesson.recordCount = 2;
    LessonRecord& a = lesson.record(1);
    a.question = "Bitte übersetzen Sie folgende Vokabel.";
    a.side1 = {"gehen", "laufen", "", "", ""};
    a.side2 = {"to go", "", "", "", "to walk"};
    a.hint = "unregelmäßig:\r\nwent, gone";
    a.isVerb = true;
    a.hintWithSolution = false;
    a.language1 = 1;
    a.language2 = 2;
    a.soundFile = "gehen.wav";
    LessonRecord& b = lesson.record(2); // the mark is not written
    b.language1 = 7;
    b.language2 = 6;
    b.selected = true;
    lesson.currentFileName = dir.file("neu.vwd");

    SaveLesson(ui, lesson, {});

    // A record is the question, five texts per side, the hint closed by a NUL, three flags, two
    // languages and the sound name: 18 lines with a one-line hint, 19 for the first record here.
    // The s suffix is needed, since a plain literal would end at the first NUL when turned into a
    // string.
    const std::string expected = "Bitte übersetzen Sie folgende Vokabel.\r\n"
                                 "gehen\r\nlaufen\r\n\r\n\r\n\r\n"
                                 "to go\r\n\r\n\r\n\r\nto walk\r\n"
                                 "unregelmäßig:\r\nwent, gone\0\r\n"
                                 "1\r\n0\r\n1\r\n1\r\n2\r\ngehen.wav\r\n"
                                 "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                 "\0\r\n0\r\n1\r\n1\r\n7\r\n6\r\n\r\n"s;
    EXPECT_EQ(dir.read("neu.vwd"), expected);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(LessonFileTest, HandWrittenFileLoadsAndSavesNormalised) {
    // The flags 5 and -3 count as true because they are not 0, and of 258 the remainder 258 - 256
    // = 2 is left. Saving writes the values held in memory, so 1, 1 and 2 take their places.
    const std::string record1 = "Frage eins\r\nHaus\r\nGebäude\r\n\r\n\r\n\r\n"
                                "house\r\n\r\n\r\n\r\nbuilding\r\n"
                                "Zeile 1\r\nZeile 2\0\r\n"
                                "5\r\n0\r\n-3\r\n258\r\n2\r\nhaus.wav\r\n"s;
    const std::string record2 = "Frage zwei\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                                "\0\r\n0\r\n1\r\n0\r\n8\r\n10\r\n\r\n"s;
    dir.write("hand.vwd", record1 + record2);

    load("hand.vwd");

    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(lesson.recordCount, 2);
    EXPECT_EQ(lesson.loadedCount, 2);
    const LessonRecord& r = lesson.record(1);
    EXPECT_EQ(r.question, "Frage eins");
    EXPECT_EQ(r.side1, (std::array<std::string, 5>{"Haus", "Gebäude", "", "", ""}));
    EXPECT_EQ(r.side2, (std::array<std::string, 5>{"house", "", "", "", "building"}));
    EXPECT_EQ(r.hint, "Zeile 1\r\nZeile 2");
    EXPECT_TRUE(r.isVerb);            // "5"
    EXPECT_FALSE(r.hintWithSolution); // "0"
    EXPECT_TRUE(r.hintForSide1);      // "-3"
    EXPECT_EQ(r.language1, 2);        // 258 keeps its low byte
    EXPECT_EQ(r.language2, 2);
    EXPECT_EQ(r.soundFile, "haus.wav");
    EXPECT_EQ(lesson.record(2).question, "Frage zwei");
    EXPECT_FALSE(lesson.record(2).hintForSide1);
    EXPECT_EQ(lesson.record(2).language2, 10);

    lesson.currentFileName = dir.file("kopie.vwd");
    SaveLesson(ui, lesson, {});
    std::string normalised = record1;
    // 13 is the length of the pattern including its line ends. The rest of record 1 and the whole
    // of record 2 must come back byte for byte.
    normalised.replace(normalised.find("5\r\n0\r\n-3\r\n258"), 13, "1\r\n0\r\n1\r\n2");
    EXPECT_EQ(dir.read("kopie.vwd"), normalised + record2);
}

TEST_F(LessonFileTest, ThreeHundredRecordsAreTheLimit) {
    struct Case {
        const char* name;
        int records;
        bool tooMany;
    };
    // 450 checks that the surplus brings one message, not one for each record beyond 300.
    for (Case c : {Case{"exactly the limit", 300, false}, Case{"one too many", 301, true},
                   Case{"far too many", 450, true}}) {
        SCOPED_TRACE(c.name);
        ScriptedUi u;
        dir.write("viele.vwd", simpleRecords(c.records, "F"));
        load("viele.vwd", u);
        EXPECT_EQ(lesson.recordCount, 300);
        EXPECT_EQ(lesson.loadedCount, 300);
        EXPECT_EQ(lesson.record(300).question, "F300");
        if (c.tooMany) {
            ASSERT_EQ(u.messages().size(), 1u);
            EXPECT_EQ(u.messages()[0].caption, "Zu viele Datensätze");
            EXPECT_EQ(u.messages()[0].text,
                      "Die Lektion enthält mehr Datensätze, als der Vokari lesen kann. Es wurde "
                      "daher nur die maximal mögliche Anzahl Datensätze geladen.");
            EXPECT_EQ(u.messages()[0].icon, ui::Icon::Error);
            EXPECT_TRUE(u.messages()[0].beep);
        } else {
            EXPECT_TRUE(u.messages().empty());
        }
    }
}

TEST_F(LessonFileTest, UnsuitableFilesLeaveTheLessonEmpty) {
    dir.write("leer.vwd", "");
    dir.write("lektion.txt", simpleRecords(2, "F"));
    dir.write("GROSS.VWD", simpleRecords(2, "F"));
    // Writing a file below it makes ordner.vwd a directory: a name with the right extension that
    // cannot be read as a lesson.
    dir.write("ordner.vwd/datei", "");
    struct Case {
        const char* what;
        const char* name;
        int records;
        std::optional<std::string> caption;
    };
    // GROSS.VWD leaves two records in the lesson, so in the missing-file case after it the counts
    // have to go back to 0. No file named "vwd" exists, yet it gets "Dateiwahl" and not "Datei
    // laden": the extension is checked before the file is opened. An empty file is a valid lesson
    // without records.
    const std::vector<Case> cases = {
        {"empty file", "leer.vwd", 0, std::nullopt},
        {"upper-case extension", "GROSS.VWD", 2, std::nullopt},
        {"missing file", "fehlt.vwd", 0, "Datei laden"},
        {"a directory", "ordner.vwd", 0, "Datei laden"},
        {"wrong extension", "lektion.txt", 0, "Dateiwahl"},
        {"no extension", "vwd", 0, "Dateiwahl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        load(c.name, u);
        EXPECT_EQ(lesson.recordCount, c.records);
        EXPECT_EQ(lesson.loadedCount, c.records);
        if (!c.caption) {
            EXPECT_TRUE(u.messages().empty());
            continue;
        }
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].caption, *c.caption);
        EXPECT_EQ(u.messages()[0].icon, ui::Icon::Error);
        EXPECT_TRUE(u.messages()[0].beep);
    }
    // One ScriptedUi takes both loads, so their messages stand at 0 and 1.
    ScriptedUi u;
    load("fehlt.vwd", u);
    EXPECT_EQ(u.messages().at(0).text,
              "Sorry, es ist ein Fehler beim Laden der Datei aufgetreten. Bitte überprüfen Sie, "
              "ob der Dateiname und die Datei selbst in Ordnung sind.");
    load("lektion.txt", u);
    EXPECT_EQ(u.messages().at(1).text,
              "Sorry, aber Sie haben einen für die gewünschte Aufgabe ungültigen Dateinamen "
              "gewählt. Bitte wählen Sie einen korrekten Namen.");
}

TEST_F(LessonFileTest, OverlongFieldsAreCutOnLoadAndSavedCut) {
    const std::string q(150, 'q'), side(101, 's');
    // The first and the last of the ten texts are too long: the nine line ends between them close
    // side1[0] and leave eight texts empty. The sound name is cut to 12 characters whatever they
    // are, so its ".wav" is lost.
    dir.write("lang.vwd", q + "\r\n" + side + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + side +
                              "\r\n\0\r\n0\r\n1\r\n1\r\n1\r\n2\r\nabcdefghijklmnop.wav\r\n"s +
                              simpleRecord("danach"));
    load("lang.vwd");
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(lesson.recordCount, 2);
    EXPECT_EQ(lesson.record(1).question, std::string(100, 'q'));
    EXPECT_EQ(lesson.record(1).side1[0], std::string(100, 's'));
    EXPECT_EQ(lesson.record(1).side2[4], std::string(100, 's'));
    EXPECT_EQ(lesson.record(1).soundFile, "abcdefghijkl");
    EXPECT_EQ(lesson.record(2).question, "danach");

    SaveLesson(ui, lesson, {});
    std::vector<std::string> lines = dir.lines("lang.vwd");
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[0], std::string(100, 'q'));
    EXPECT_EQ(lines[1], std::string(100, 's'));
    EXPECT_EQ(lines[10], std::string(100, 's'));
    EXPECT_EQ(lines[17], "abcdefghijkl");
}

TEST_F(LessonFileTest, TextsThatWouldBreakTheLayoutAreWrittenSafely) {
    // Whatever a caller leaves in a record, the file must read back record for record.
    InitRecords(lesson, nullptr, false, false);
    lesson.recordCount = 2;
    LessonRecord& a = lesson.record(1);
    // Written as it is, the line end would turn one field into two lines and shift the fields
    // behind it. It is dropped without a substitute, hence "einszwei".
    a.question = "eins\r\nzwei";
    a.side1[0] = "drei\nvier";
    a.side2[4] = std::string(130, 'x');
    // A NUL inside the hint would end it early. It goes before the cut to 500, so 7 characters of
    // "mitNull" and 493 h remain. The sound name likewise has exactly 12 characters without its CR
    // LF; cutting first would leave "langname.w".
    a.hint = "mit\0Null"s + std::string(600, 'h');
    a.soundFile = "lang\r\nname.wav";
    lesson.record(2).question = "zweiter";
    lesson.record(2).soundFile = "b.wav";
    lesson.currentFileName = dir.file("sicher.vwd");
    SaveLesson(ui, lesson, {});

    load("sicher.vwd");
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(lesson.recordCount, 2);
    EXPECT_EQ(lesson.record(1).question, "einszwei");
    EXPECT_EQ(lesson.record(1).side1[0], "dreivier");
    EXPECT_EQ(lesson.record(1).side2[4], std::string(100, 'x'));
    EXPECT_EQ(lesson.record(1).hint, "mitNull" + std::string(493, 'h'));
    EXPECT_EQ(lesson.record(1).soundFile, "langname.wav");
    EXPECT_EQ(lesson.record(2).question, "zweiter");
    EXPECT_EQ(lesson.record(2).soundFile, "b.wav");
}

TEST_F(LessonFileTest, TruncatedFileIsReportedExactlyWhenCutInsideARecord) {
    const std::string first = "Frage\r\nHaus\r\n\r\n\r\n\r\n\r\nhouse\r\n\r\n\r\n\r\n\r\n"
                              "a\r\nb\0\r\n1\r\n0\r\n1\r\n1\r\n2\r\nhaus.wav\r\n"s;
    const std::string second = simpleRecord("Zweite");
    const std::string full = first + second;
    dir.write("ganz.vwd", full);
    load("ganz.vwd");
    ASSERT_EQ(lesson.recordCount, 2);
    const LessonRecord whole = lesson.record(1);

    // Tries each prefix of the file, from no bytes to the whole, so that no cut position is left
    // out.
    for (std::size_t length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        ScriptedUi u;
        dir.write("kurz.vwd", full.substr(0, length));
        load("kurz.vwd", u);
        // The last record may lack its final line end and its sound line: both records end
        // with the language line "2", then the sound line.
        const std::size_t firstTail = 3 + 10, secondTail = 3 + 2;
        bool inside = (length > 0 && length + firstTail < first.size() + 1) ||
                      (length > first.size() && length + secondTail < full.size() + 1);
        EXPECT_EQ(u.captions(),
                  inside ? std::vector<std::string>{"Datei laden"} : std::vector<std::string>{});
        // A record counts from its first byte: a cut right behind the first record gives 1, one
        // byte more gives 2.
        int expected = length == 0 ? 0 : length <= first.size() ? 1 : 2;
        EXPECT_EQ(lesson.recordCount, expected);
        EXPECT_EQ(lesson.loadedCount, expected);
        // "Frage" with its CR LF has 7 characters.
        if (length >= 7) {
            EXPECT_EQ(lesson.record(1).question, "Frage"); // the part read stays
        }
        if (length >= first.size()) {
            EXPECT_EQ(lesson.record(1), whole);
        }
    }
}

TEST_F(LessonFileTest, DamagedRecordsKeepWhatWasReadAndAreReported) {
    // Taking off 2 bytes removes the CR LF of the sound line; with an empty sound name, 4 also
    // remove that of the language line.
    auto withoutLast = [](const std::string& bytes, std::size_t n) {
        return bytes.substr(0, bytes.size() - n);
    };
    const std::string tenEmpty = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        int records;
        bool reported;
    };
    // The first two entries are used again by index after the loop, so new cases belong behind
    // them. After the last record, line ends and 0x1A are ignored, but a blank starts another
    // record, which is then incomplete.
    const std::vector<Case> cases = {
        {"hint without NUL", "F1\r\n" + tenEmpty + "Hinweis ohne Ende\r\n1\r\n0\r\n", 1, true},
        {"text in a number line",
         "F1\r\n" + tenEmpty + "\0\r\nja\r\n1\r\n1\r\n3\r\n4\r\n\r\n"s + simpleRecord("F2"), 2,
         true},
        {"empty number line",
         "F1\r\n" + tenEmpty + "\0\r\n0\r\n1\r\n1\r\n\r\n4\r\n\r\n"s + simpleRecord("F2"), 2, true},
        {"number too large",
         "F1\r\n" + tenEmpty + "\0\r\n0\r\n1\r\n1\r\n99999999999999999999\r\n4\r\n\r\n"s, 1, true},
        {"trailing CR LF", simpleRecord("F1") + "\r\n\r\n", 1, false},
        {"trailing LF", simpleRecord("F1") + "\n", 1, false},
        {"old end-of-file byte", simpleRecord("F1") + "\x1A", 1, false},
        {"line ends around it", simpleRecord("F1") + "\r\n\x1A\r\n", 1, false},
        {"a trailing blank", simpleRecord("F1") + " ", 2, true},
        {"last line without CR LF", simpleRecord("F1") + withoutLast(simpleRecord("F2", "k"), 2), 2,
         false},
        {"last empty sound line missing", simpleRecord("F1") + withoutLast(simpleRecord("F2"), 2),
         2, false},
        {"last language line without CR LF",
         simpleRecord("F1") + withoutLast(simpleRecord("F2"), 4), 2, false},
        {"LF line ends", "F1\n\n\n\n\n\n\n\n\n\n\nh\0\n1\n0\n0\n3\n4\nk.wav\n"s, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write("kaputt.vwd", c.bytes);
        load("kaputt.vwd", u);
        EXPECT_EQ(lesson.recordCount, c.records);
        EXPECT_EQ(u.captions(), c.reported ? std::vector<std::string>{"Datei laden"}
                                           : std::vector<std::string>{});
        EXPECT_EQ(lesson.record(1).question, "F1");
    }
    // A hint cut off by the end of the file keeps what is there.
    dir.write("kaputt.vwd", cases[0].bytes);
    load("kaputt.vwd", ui);
    // Without the NUL nothing ends the hint, so the two number lines become part of its text.
    EXPECT_EQ(lesson.record(1).hint, "Hinweis ohne Ende\r\n1\r\n0\r\n");
    // The lines after a bad number line are still read in their places.
    dir.write("kaputt.vwd", cases[1].bytes);
    load("kaputt.vwd", ui);
    // "ja" is no number and leaves the flag false.
    EXPECT_FALSE(lesson.record(1).isVerb);
    EXPECT_EQ(lesson.record(1).language1, 3);
    EXPECT_EQ(lesson.record(1).language2, 4);
    EXPECT_EQ(lesson.record(2).question, "F2");
    // The sound name before the missing line end is whole.
    dir.write("kaputt.vwd", simpleRecord("F1") + withoutLast(simpleRecord("F2", "k.wav"), 2));
    load("kaputt.vwd", ui);
    EXPECT_EQ(lesson.record(2).soundFile, "k.wav");
}

TEST_F(LessonFileTest, LongHintKeepsFiveHundredCharactersAndTheRestOfTheRecord) {
    std::string hint;
    // Adds 9 characters a turn and stops at 223 * 9 = 2007. The cut at 500 falls inside a word (55
    // * 9 = 495, then "Hinwe"). The reader must still go on to the NUL, or the remaining hint
    // lines would be taken for the flags.
    while (hint.size() < 2000)
        hint += "Hinweis\r\n";
    dir.write("hinweis.vwd", "F1\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + hint +
                                 "\0\r\n1\r\n0\r\n0\r\n3\r\n4\r\nklang.wav\r\n"s +
                                 simpleRecord("F2"));
    load("hinweis.vwd");
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(lesson.recordCount, 2);
    EXPECT_EQ(lesson.record(1).hint, hint.substr(0, 500));
    EXPECT_TRUE(lesson.record(1).isVerb);
    EXPECT_EQ(lesson.record(1).language2, 4);
    EXPECT_EQ(lesson.record(1).soundFile, "klang.wav");
    EXPECT_EQ(lesson.record(2).question, "F2");
}

TEST_F(LessonFileTest, OneTenMegabyteLineIsCut) {
    // Without a line end the question is all there is, so the record is kept, cut, and reported as
    // incomplete.
    std::string line(10 * 1024 * 1024, 'x');
    dir.write("riesig.vwd", line);
    load("riesig.vwd");
    EXPECT_EQ(lesson.recordCount, 1);
    EXPECT_EQ(lesson.record(1).question, std::string(100, 'x'));
    EXPECT_EQ(ui.captions(), std::vector<std::string>{"Datei laden"});

    // As a question line of an otherwise sound record it is merely cut.
    ScriptedUi u;
    // simpleRecord("") begins with its empty question line, so the long text runs into that line
    // end and becomes the question of a whole record.
    dir.write("riesig.vwd", line + simpleRecord("") + simpleRecord("F2"));
    load("riesig.vwd", u);
    EXPECT_TRUE(u.messages().empty());
    EXPECT_EQ(lesson.recordCount, 2);
    EXPECT_EQ(lesson.record(1).question, std::string(100, 'x'));
    EXPECT_EQ(lesson.record(2).question, "F2");
}

TEST_F(LessonFileTest, BinaryNoiseNeverBreaksTheLimits) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(4711);
    for (std::size_t size : {1u, 17u, 700u, 20000u, 300000u}) {
        SCOPED_TRACE(size);
        std::string noise(size, '\0');
        for (char& c : noise) {
            // LF, NUL and CR get an extra chance of 1 in 16 each. They divide the noise into
            // lines, hints and records, which evenly spread bytes would do far less often.
            unsigned pick = random() % 16;
            c = pick == 0   ? '\n'
                : pick == 1 ? '\0'
                : pick == 2 ? '\r'
                            : static_cast<char>(random());
        }
        // If the single byte of the smallest size were a line end, there would be no record, and
        // the lower bound of 1 below would fail.
        noise[0] = 'x';
        Lesson l;
        LessonRead read = parseLessonInto(noise, l);
        EXPECT_GE(read.count, 1);
        EXPECT_LE(read.count, 300);
        for (int i = 1; i <= read.count; ++i) {
            const LessonRecord& r = l.record(i);
            EXPECT_LE(r.question.size(), 100u);
            for (const auto& t : r.side1)
                EXPECT_LE(t.size(), 100u);
            for (const auto& t : r.side2)
                EXPECT_LE(t.size(), 100u);
            EXPECT_LE(r.hint.size(), 500u);
            EXPECT_LE(r.soundFile.size(), 12u);
        }
        // Counting reads over records exactly as loading reads them.
        if (read.tooMany)
            EXPECT_GT(countRecordsIn(noise), 300);
        else
            EXPECT_EQ(countRecordsIn(noise), read.count);
    }
}

TEST_F(LessonFileTest, ThreeHundredFullRecordsReadWhole) {
    // 300 records with every field at its limit (the time it takes: bench/lesson_bench).
    LessonRecord full;
    full.question = std::string(100, 'q');
    for (auto& t : full.side1)
        t = std::string(100, 'a');
    for (auto& t : full.side2)
        t = std::string(100, 'b');
    // Stops at 55 * 9 = 495 characters. One more turn would make 504, over the limit of 500, and
    // the hint would come back cut and no longer equal.
    while (full.hint.size() < 490)
        full.hint += "Hinweis\r\n";
    std::string file;
    for (int i = 0; i < 300; ++i)
        file += formatRecord(full);

    LessonRead read = parseLessonInto(file, lesson);
    EXPECT_EQ(read.count, 300);
    // Texts of exactly 100 characters are within the limit and no sign of damage.
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(lesson.record(300).hint, full.hint);
    EXPECT_EQ(countRecordsIn(file), 300);
}

} // namespace
} // namespace vox::test
