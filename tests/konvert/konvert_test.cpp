// The command-line converter on real files in a scratch directory: word lists in,
// lessons out, its report, refusals and exit codes.
#include "core/codepage.h"
#include "core/kvtml_file.h"
#include "core/lesson_file.h"
#include "core/scratch_dir.h"
#include "konvert/konvert.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace vox;

namespace {

// Each test gets its own scratch directory, puts its input there and calls run() with the
// arguments a user would type. The checks then read the exit code, the captured out and err, and
// the files left in the directory. run() replaces out and err on every call, so they describe the
// latest command and must be checked before the next one.
class Konvert : public ::testing::Test {
protected:
    // Runs the command; its output and errors as Windows-1252 for comparing.
    int run(std::vector<std::string> args) {
        std::ostringstream o, e;
        // The arguments are a by-value copy, so converting them in place leaves the caller's table
        // of cases as it was.
        for (std::string& a : args)
            a = cp1252ToUtf8(a);
        const int code = konvert::runKonvert(args, o, e);
        out = utf8ToCp1252(o.str());
        err = utf8ToCp1252(e.str());
        return code;
    }
    std::string fixture(const std::string& name) {
        // Binary mode keeps the CR LF pairs of the fixture, which the multi-line hint is compared
        // with.
        std::ifstream in(std::string(VOX_EXCHANGE_DIR) + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::unique_ptr<Lesson> lessonAt(const std::string& name) {
        auto lesson = std::make_unique<Lesson>();
        // The parser returns the count separately; it has to be stored in the lesson before a test
        // asks for recordCount.
        lesson->recordCount = parseLessonInto(dir.get(name), *lesson).count;
        return lesson;
    }

    test::ScratchDir dir;
    std::string out, err;
};

TEST_F(Konvert, ImportsAListAndRefusesToReplaceIt) {
    dir.put("liste.csv", fixture("quoted_multiline.csv"));
    // The output is given without an extension; the converter adds .vwd, as the read of
    // WOERTER.vwd below shows.
    ASSERT_EQ(run({dir.at("liste.csv"), dir.at("WOERTER")}), konvert::exitDone) << err;
    EXPECT_NE(out.find("Zeile 6: Seite 2 leer, übersprungen"), std::string::npos) << out;
    EXPECT_NE(out.find("3 Einträge gelesen, 2 übernommen, 1 übersprungen; 1 Lektion."),
              std::string::npos)
        << out;
    const std::unique_ptr<Lesson> lesson = lessonAt("WOERTER.vwd");
    ASSERT_EQ(lesson->recordCount, 2);
    // The comma inside the quoted field does not split it, and a line break inside quotes stays in
    // the hint as CR LF.
    EXPECT_EQ(lesson->record(1).side1[0], "Haus, Gebäude");
    EXPECT_EQ(lesson->record(1).hint, "erste Zeile\r\nzweite Zeile");

    // The same name in other letter case counts as the existing lesson, so the command fails
    // instead of writing a second file.
    EXPECT_EQ(run({dir.at("liste.csv"), dir.at("woerter.VWD")}), konvert::exitFailed);
    EXPECT_NE(err.find("gibt es schon"), std::string::npos) << err;
    // A column can be chosen by its heading, here en, or by its number, here 1. The word keine
    // leaves the hints out.
    EXPECT_EQ(run({dir.at("liste.csv"), dir.at("WOERTER"), "--ueberschreiben", "--seite1", "en",
                   "--seite2", "1", "--hinweis", "keine"}),
              konvert::exitDone)
        << err;
    // The lesson is read under its first spelling: replacing it through another case keeps the
    // name on disk.
    EXPECT_EQ(lessonAt("WOERTER.vwd")->record(1).side1[0], "house");
    EXPECT_EQ(lessonAt("WOERTER.vwd")->record(1).hint, "");
}

TEST_F(Konvert, ManyEntriesGiveNumberedLessons) {
    std::string csv;
    // 650 entries fill lessons of 300, 300 and 50. Records count from 1, so record 50 of the third
    // lesson is entry 650, made with i = 649.
    for (int i = 0; i < 650; ++i)
        csv += "w" + std::to_string(i) + "|t" + std::to_string(i) + "\n";
    dir.put("gross.txt", csv);
    ASSERT_EQ(run({dir.at("gross.txt"), dir.at("GROSS.vwd"), "--trenner", "|"}), konvert::exitDone)
        << err;
    EXPECT_EQ(lessonAt("GROSS-01.vwd")->recordCount, 300);
    EXPECT_EQ(lessonAt("GROSS-03.vwd")->recordCount, 50);
    EXPECT_EQ(lessonAt("GROSS-03.vwd")->record(50).side2[0], "t649");
    // Once the output is split, nothing is written under the unnumbered name.
    EXPECT_FALSE(dir.exists("GROSS.vwd"));
}

TEST_F(Konvert, ExportsALessonAsKvtml) {
    dir.put("liste.csv", fixture("semicolon_1252.csv"));
    ASSERT_EQ(run({dir.at("liste.csv"), dir.at("L")}), konvert::exitDone) << err;
    // The lesson is named as typed, whatever the case of its name on disk.
    ASSERT_EQ(run({dir.at("l.VWD"), dir.at("l.kvtml")}), konvert::exitDone) << err;
    Result<VocabTable> back = readKvtml(dir.get("l.kvtml"));
    ASSERT_TRUE(back) << back.error();
    ASSERT_EQ(back->entries.size(), 3u);
    EXPECT_EQ(back->columns[0].locale, "de");
    // The semicolon inside this text survives both conversions without splitting it into two.
    EXPECT_EQ(back->entries[2].texts[1].text, "trouble; anger");
    ASSERT_EQ(back->groups.size(), 1u);
    EXPECT_EQ(back->groups[0].name, "L");
}

TEST_F(Konvert, BadInputAndWrongUseExitNonZeroWithAReason) {
    dir.put("lol.kvtml", fixture("billion_laughs.kvtml"));
    dir.put("liste.csv", "Haus;house\n");
    // A lesson of one record with text on side 1 and the languages 8 and 9, which the converter
    // does not accept as a vocabulary lesson.
    dir.put("text.vwd", formatRecord([] {
                LessonRecord r;
                r.side1[0] = "Satz";
                r.language1 = 8;
                r.language2 = 9;
                return r;
            }()));
    // exitUsage stands for a command line that cannot be carried out as written, exitFailed for
    // files that stop the work. The last two rows share one input: an output name without a known
    // format is reported as wrong use although the lesson itself would be refused too.
    const struct {
        std::vector<std::string> args;
        int code;
        const char* message;
    } cases[] = {
        {{}, konvert::exitUsage, "Eingabe- und eine Ausgabedatei"},
        {{dir.at("lol.kvtml"), dir.at("X")}, konvert::exitFailed, "eigene XML-Entitäten"},
        {{dir.at("fehlt.csv"), dir.at("X")}, konvert::exitFailed, "fehlt.csv"},
        {{dir.at("liste.csv"), dir.at("X"), "--seite1", "fr"},
         konvert::exitUsage,
         "keine Spalte \"fr\""},
        {{dir.at("liste.csv"), dir.at("X"), "--kopfzeile", "vielleicht"},
         konvert::exitUsage,
         "ja oder nein"},
        {{dir.at("liste.csv"), dir.at("X"), "--seite2"}, konvert::exitUsage, "fehlt ihr Wert"},
        {{dir.at("liste.csv"), dir.at("X"), "--bunt"}, konvert::exitUsage, "Unbekannte Option"},
        {{dir.at("text.vwd"), dir.at("t.csv")}, konvert::exitFailed, "nur Vokabellektionen"},
        {{dir.at("text.vwd"), dir.at("t.doc")}, konvert::exitUsage, "nennt kein Format"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.code) << c.message;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // The refused commands that named X as output must not leave a lesson behind, not even an
    // empty one.
    EXPECT_FALSE(dir.exists("X.vwd"));
    // Asking for help is a success, and its text goes to the normal output rather than to the
    // errors.
    EXPECT_EQ(run({"--hilfe"}), konvert::exitDone);
    EXPECT_NE(out.find("Aufruf: vokari-konvert EINGABE AUSGABE"), std::string::npos);
}

} // namespace
