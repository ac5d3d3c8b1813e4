// Lessons of the DOS generation (.VDA, .VGR in code page 850) and their hint files,
// read through LoadLesson.
#include "core/dos_lesson.h"
#include "lesson_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vox::test {
namespace {

using ui::Icon;

// Each doubled backslash is one character: blank, three backslashes, blank, "Vokari 3", blank,
// three backslashes, blank, CR LF. The blanks at both ends count; WrongMarkerLeavesTheLessonEmpty
// drops the first one and expects a refusal.
const std::string marker = " \\\\\\ Vokari 3 \\\\\\ \r\n";

// Marker, the two language code lines, then the text lines, each with its line end. A case that
// needs a last line without one appends it itself, as "hou" further down.
std::string dosFile(std::string_view code1, std::string_view code2,
                    std::initializer_list<std::string_view> lines) {
    return marker + crlf({code1, code2}) + crlf(lines);
}

// One 434-byte hint record; bytes after each line's length are junk. `lengthByte`
// overrides the first line's length byte.
std::string hintRecord(int number, char withSolution, char forSide1, std::vector<std::string> lines,
                       int lengthByte = -1) {
    std::string r;
    // The number takes two bytes, low byte first: 500 is 0x01F4 and becomes F4 01. With two flag
    // bytes and five fields of 86 bytes the record has 2 + 2 + 430 = 434 bytes.
    r += static_cast<char>(number & 0xFF);
    r += static_cast<char>(number >> 8);
    r += withSolution;
    r += forSide1;
    lines.resize(5);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string field(86, 'Q');
        int length = k == 0 && lengthByte >= 0 ? lengthByte : static_cast<int>(lines[k].size());
        field[0] = static_cast<char>(length);
        // Overwrites as many junk characters as the text is long, so a text of up to 85 keeps the
        // field at 86 bytes. A longer one would stretch it, which the substr below cuts back.
        field.replace(1, lines[k].size(), lines[k]);
        r += field.substr(0, 86);
    }
    EXPECT_EQ(r.size(), dosHintRecordSize);
    return r;
}

class DosLessonTest : public LessonTest {
protected:
    using Texts = std::array<std::string, 5>;
};

// An '@' in a line ends the side; a line that starts with '@' is a question and stays for the
// records after it, here 2 to 6. A side also ends after four lines: "four" has no '@', yet "Käse"
// starts the next record.
TEST_F(DosLessonTest, RecordsQuestionsSidesAndVerbs) {
    // In record 7 "si@ze" ends the side although its '@' is not last; the final character is what
    // goes, leaving "si@z". In record 8 the 90 x are cut to 79 before the '@' is looked for, so
    // the side runs on to "y@". The octal escapes end after three digits; a hex escape before
    // "bersetzen" would take the b and e as digits too.
    dir.write("lektion.vda", dosFile("0", "1",
                                     {
                                         "Haus@",
                                         "house@", // 1
                                         "@\232bersetzen Sie:",
                                         "gehen",
                                         "laufen@",
                                         "to go@", // 2
                                         "schwimmen@",
                                         "To swim",
                                         "swim@", // 3
                                         "oben@",
                                         "TOP",
                                         "up",
                                         "above@", // 4
                                         "eins@",
                                         "one",
                                         "two",
                                         "three",
                                         "four", // 5
                                         "K\x84se@",
                                         "cheese@", // 6
                                         "@Neue Frage",
                                         "Gr\224\341e@",
                                         "si@ze", // 7
                                         "lang@",
                                         std::string(90, 'x') + "@",
                                         "y@", // 8
                                     }));
    load("lektion.vda");
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(lesson.recordCount, 8);
    EXPECT_EQ(lesson.loadedCount, 8);

    struct Expected {
        const char* question;
        Texts side1, side2;
        bool isVerb;
    };
    // isVerb holds for "to go" and "To swim", so capitals do not matter, but not for "TOP", where
    // no blank follows the first two letters.
    const std::vector<Expected> expected = {
        {"", {"Haus"}, {"house"}, false},
        {"Übersetzen Sie:", {"gehen", "laufen"}, {"to go"}, true},
        {"Übersetzen Sie:", {"schwimmen"}, {"To swim", "swim"}, true},
        {"Übersetzen Sie:", {"oben"}, {"TOP", "up", "above"}, false},
        {"Übersetzen Sie:", {"eins"}, {"one", "two", "three", "four"}, false},
        {"Übersetzen Sie:", {"Käse"}, {"cheese"}, false},
        {"Neue Frage", {"Größe"}, {"si@z"}, false},
        {"Neue Frage", {"lang"}, {std::string(79, 'x'), "y"}, false},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const LessonRecord& r = lesson.record(static_cast<int>(k + 1));
        EXPECT_EQ(r.question, expected[k].question);
        EXPECT_EQ(r.side1, expected[k].side1);
        EXPECT_EQ(r.side2, expected[k].side2);
        EXPECT_EQ(r.isVerb, expected[k].isVerb);
        EXPECT_EQ(r.language1, 1);
        EXPECT_EQ(r.language2, 2);
        EXPECT_EQ(r.hint, ""); // no hint file
        EXPECT_TRUE(r.hintWithSolution);
        EXPECT_EQ(r.soundFile, "");
    }
}

TEST_F(DosLessonTest, HintsComeFromTheHintFileWhateverItsCase) {
    dir.write("lektion.vda",
              dosFile("0", "1",
                      {"Haus@", "house@", "Baum@", "tree@", "Hund@", "dog@", "Katze@", "cat@"}));
    // Of the two entries for record 2 the first counts, and 500 matches no lesson record. The
    // length byte 200 claims more than the 85 characters a field holds. The cut entry for record 4
    // still contains its whole first line (4 + 86 = 90 of 100 bytes), yet "halb" must not appear.
    std::string hints = hintRecord(2, 1, 0,
                                   {"K\x84"
                                    "se",
                                    "aus Milch"}) +
                        hintRecord(1, 0, 1, {"Ein"}) +
                        hintRecord(2, 0, 1, {"zweiter Eintrag: zählt nicht"}) +
                        hintRecord(500, 1, 1, {"kein Datensatz"}) +
                        hintRecord(3, 0, 0, {std::string(85, 'z')}, 200) +
                        hintRecord(4, 1, 1, {"halb"}).substr(0, 100); // incomplete: ignored
    dir.write("LEKTION.VHW", hints);
    load("lektion.vda");
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_EQ(lesson.recordCount, 4);

    // The five lines are joined with a blank after each, empty ones included: "Ein" gets five
    // blanks, "aus Milch" four. The full line of record 3 gets none of its own, so four blanks
    // follow its 85 characters.
    EXPECT_EQ(lesson.record(1).hint, "Ein     ");
    EXPECT_FALSE(lesson.record(1).hintWithSolution);
    EXPECT_TRUE(lesson.record(1).hintForSide1);
    EXPECT_EQ(lesson.record(2).hint, "Käse aus Milch    ");
    EXPECT_TRUE(lesson.record(2).hintWithSolution);
    EXPECT_FALSE(lesson.record(2).hintForSide1);
    EXPECT_EQ(lesson.record(3).hint, std::string(85, 'z') + "    ");
    EXPECT_FALSE(lesson.record(3).hintWithSolution);
    EXPECT_EQ(lesson.record(4).hint, "");
    EXPECT_TRUE(lesson.record(4).hintWithSolution); // no hint: flags as initialised
    EXPECT_TRUE(lesson.record(4).hintForSide1);
}

// In these cases code 7 or 8 on side 1 goes with a .ghw hint file and the others with .vhw; "mix"
// has 7 on side 2 and still takes .vhw. Unknown codes give language 0 and no message.
TEST_F(DosLessonTest, LanguageCodesAndTheHintFileFollowTheKind) {
    struct Case {
        const char* what;
        const char* name;
        const char* code1;
        const char* code2;
        int language1, language2;
        const char* hintFile; // the one that must be used
        const char* otherFile;
    };
    const std::vector<Case> cases = {
        {"short text", "text.VGR", "7", "7", 8, 9, "text.ghw", "text.vhw"},
        {"multiple choice", "wahl.vgr", "8", "8", 8, 10, "wahl.GHW", "wahl.vhw"},
        {"side 1 decides", "mix.vda", "1", "7", 2, 9, "mix.vhw", "mix.ghw"},
        {"own language and Spanish", "eigen.vda", "6", "5", 7, 4, "eigen.vhw", "eigen.ghw"},
        {"unknown codes", "fremd.vda", "12", "x", 0, 0, "fremd.vhw", "fremd.ghw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write(c.name, dosFile(c.code1, c.code2, {"a@", "b@"}));
        dir.write(c.hintFile, hintRecord(1, 1, 0, {"richtig"}));
        // Both hint files exist and have an entry for record 1, so picking the wrong one shows as
        // "falsch" and not just as a missing hint.
        dir.write(c.otherFile, hintRecord(1, 1, 0, {"falsch"}));
        load(c.name, u);
        EXPECT_TRUE(u.messages().empty());
        ASSERT_EQ(lesson.recordCount, 1);
        EXPECT_EQ(lesson.record(1).language1, c.language1);
        EXPECT_EQ(lesson.record(1).language2, c.language2);
        EXPECT_EQ(lesson.record(1).hint, "richtig     ");
    }
}

TEST_F(DosLessonTest, WrongMarkerLeavesTheLessonEmpty) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // none: no file
    };
    // The missing file has to stay first, because the later cases write the same falsch.vda. The
    // four cases with a damaged marker carry valid codes and a whole record behind it, so the
    // marker alone causes the refusal.
    const std::vector<Case> cases = {
        {"missing file", std::nullopt},
        {"empty file", ""},
        {"two backslashes", " \\\\ Vokari 3 \\\\\\ \r\n0\r\n1\r\na@\r\nb@\r\n"},
        {"other version", " \\\\\\ Vokari 2 \\\\\\ \r\n0\r\n1\r\na@\r\nb@\r\n"},
        {"text after the marker", " \\\\\\ Vokari 3 \\\\\\ x\r\n0\r\n1\r\na@\r\nb@\r\n"},
        {"no blank in front", "\\\\\\ Vokari 3 \\\\\\ \r\n0\r\n1\r\na@\r\nb@\r\n"},
        {"a Windows lesson", "Frage\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        if (c.bytes) dir.write("falsch.vda", *c.bytes);
        load("falsch.vda", u);
        EXPECT_EQ(lesson.recordCount, 0);
        EXPECT_EQ(lesson.loadedCount, 0);
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].caption, "Problem");
        EXPECT_EQ(u.messages()[0].icon, Icon::Error);
        EXPECT_TRUE(u.messages()[0].beep);
        EXPECT_EQ(u.messages()[0].text,
                  "Sorry, es ist ein Fehler beim Laden der DOS-Datei aufgetreten. Bitte prüfen "
                  "Sie, ob es sich um eine korrekte Vokaridatei handelt.");
    }
}

TEST_F(DosLessonTest, MoreThanThreeHundredRecordsAreAConversionError) {
    // Gives n records of two lines each. The word carries the record number, so the test can tell
    // which record ended up as number 300.
    auto records = [](int n) {
        std::string out = marker + "0\r\n1\r\n";
        for (int i = 1; i <= n; ++i)
            out += "w" + std::to_string(i) + "@\r\nv@\r\n";
        return out;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool tooMany;
    };
    // Line ends or the 0x1A byte behind record 300 must not count as a 301st record, or a file at
    // the limit would raise the error.
    const std::vector<Case> cases = {
        {"300", records(300), false},
        {"300 and line ends", records(300) + "\r\n\r\n", false},
        {"300 and the end-of-file byte", records(300) + "\x1A", false},
        {"301", records(301), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write("gross.vda", c.bytes);
        load("gross.vda", u);
        // Holds for 301 as well: the error does not empty the lesson, the first 300 records stay.
        EXPECT_EQ(lesson.recordCount, 300);
        EXPECT_EQ(lesson.record(300).side1[0], "w300");
        if (!c.tooMany) {
            EXPECT_TRUE(u.messages().empty());
            continue;
        }
        ASSERT_EQ(u.messages().size(), 1u);
        EXPECT_EQ(u.messages()[0].caption, "Konvertierungsfehler");
        EXPECT_EQ(u.messages()[0].icon, Icon::Error);
        EXPECT_TRUE(u.messages()[0].beep);
        EXPECT_EQ(u.messages()[0].text,
                  "Die Datei " + dir.file("gross.vda") +
                      " enthält mehr Datensätze als der Vokari verarbeiten kann. Bitte "
                      "versuchen Sie, aus der Dosdatei einige Sätze zu entfernen und starten "
                      "dann die Konvertierung erneut.");
    }
}

// Whatever was read before the end makes a record: a lone question line gives record 2 with two
// empty sides, and a side needs no closing '@' if the file ends there. No message appears.
TEST_F(DosLessonTest, FileEndingInsideARecordKeepsItsFirstFields) {
    struct Case {
        const char* what;
        std::string bytes;
        int records;
        Texts side1, side2;
    };
    const std::vector<Case> cases = {
        {"after side 1", dosFile("0", "1", {"Haus@", "house@", "Baum@"}), 2, {"Baum"}, {}},
        {"inside side 1", dosFile("0", "1", {"Haus@", "house@", "Baum"}), 2, {"Baum"}, {}},
        {"after a question", dosFile("0", "1", {"Haus@", "house@", "@Frage"}), 2, {}, {}},
        {"inside side 2",
         dosFile("0", "1", {"Haus@", "house@", "Baum@", "tree", "wood"}),
         2,
         {"Baum"},
         {"tree", "wood"}},
        {"without a line end", dosFile("0", "1", {"Haus@"}) + "hou", 1, {"Haus"}, {"hou"}},
        {"only the header", marker + "0\r\n1\r\n", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        dir.write("kurz.vda", c.bytes);
        load("kurz.vda", u);
        EXPECT_TRUE(u.messages().empty());
        ASSERT_EQ(lesson.recordCount, c.records);
        // c.records doubles as the number of the last record; after the bare header there is none
        // to look at.
        if (c.records == 0) continue;
        EXPECT_EQ(lesson.record(c.records).side1, c.side1);
        EXPECT_EQ(lesson.record(c.records).side2, c.side2);
    }
}

TEST_F(DosLessonTest, HostileFilesStayWithinTheLimits) {
    // One unbroken line of 5 MiB strains the line length, the 200000 empty lines below strain the
    // number of lines.
    std::string big = marker + "0\r\n1\r\n" + std::string(5 * 1024 * 1024, '@');
    std::string lines = marker + "0\r\n1\r\n";
    for (int i = 0; i < 200000; ++i)
        lines += "\r\n";
    for (const std::string& bytes : {big, lines}) {
        ScriptedUi u;
        dir.write("boese.vda", bytes);
        // 2000 hint records of nothing but 0xFF: read unsigned, the record number is 65535 and the
        // length bytes are 255, both out of range.
        dir.write("boese.vhw", std::string(434 * 2000, '\xFF'));
        load("boese.vda", u);
        EXPECT_LE(lesson.recordCount, 300);
        for (int i = 1; i <= lesson.recordCount; ++i) {
            EXPECT_LE(lesson.record(i).question.size(), 100u);
            EXPECT_LE(lesson.record(i).side1[0].size(), 79u);
            EXPECT_LE(lesson.record(i).hint.size(), 500u);
        }
    }
}

TEST(DosLanguage, MapsEveryCodeForBothSides) {
    struct Case {
        const char* name;
        long code;
        int side1, side2;
    };
    // The codes are not simply shifted by one: Latin 3 gives 6 and Spanish 5 gives 4. Codes 7 and
    // 8 both give 8 on side 1 and differ on side 2, 9 against 10. Cut to a byte, 256 would become
    // 0 and pass for German.
    for (Case c : {Case{"German", 0, 1, 1}, Case{"English", 1, 2, 2}, Case{"French", 2, 3, 3},
                   Case{"Latin", 3, 6, 6}, Case{"Italian", 4, 5, 5}, Case{"Spanish", 5, 4, 4},
                   Case{"own language", 6, 7, 7}, Case{"short text", 7, 8, 9},
                   Case{"multiple choice", 8, 8, 10}, Case{"first unknown code", 9, 0, 0},
                   Case{"negative code", -1, 0, 0}, Case{"code above a byte", 256, 0, 0}}) {
        EXPECT_EQ(dosLanguage(c.code, true), c.side1) << c.name;
        EXPECT_EQ(dosLanguage(c.code, false), c.side2) << c.name;
    }
}

} // namespace
} // namespace vox::test
