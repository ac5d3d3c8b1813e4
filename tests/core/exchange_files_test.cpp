// Word lists from elsewhere, read and mapped to records: a table of small files in
// the shapes real lists have (tests/core/exchange/), and the files that must be refused.
#include "core/codepage.h"
#include "core/csv_file.h"
#include "core/kvtml_file.h"
#include "core/vocab_exchange.h"
#include "core/vocab_import.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vox;

namespace {

// Reads a whole file in binary mode, so that CR, zero bytes and UTF-16 units reach the reader
// unchanged. A missing file is recorded as a failure, but the caller still gets an empty string
// and goes on: ASSERT_TRUE cannot be used in a function that returns a value.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VOX_EXCHANGE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool anyLineHas(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// One row of the table below: a file and what its import must give. Rows are filled by position,
// so a member added in the middle or moved shifts the meaning of their values.
struct FileCase {
    const char* file;
    // entries is the sum of taken and skipped; broken counts apart from them. In
    // unbalanced_quotes.csv 3 entries are taken, none is skipped, and the line with the open quote
    // is the 1 broken.
    int entries, taken, skipped, broken;
    std::size_t lessons;
    std::uint8_t language1, language2;
    // The first record of the first lesson: side 1 and 2 meanings, hint, sound.
    std::vector<std::string> side1, side2;
    std::string hint, sound;
    // An empty list is a demand too: the report must then have no line. A list with parts does not
    // forbid further lines.
    std::vector<std::string> notes; // parts of report lines that must be there
};

// Expected texts are in Windows-1252, the form records hold. A row needs at least one lesson with
// a record in it, since the test looks at the first one. File names must still differ once their
// punctuation has become underscores, because they name the test cases.
const FileCase fileCases[] = {
    {"one_language.kvtml",
     3,
     3,
     0,
     0,
     1,
     1,
     1,
     {"Elefant"},
     {},
     "Ein großes graues Tier mit Rüssel",
     "",
     {}},
    {"two_languages.kvtml",
     4,
     3,
     1,
     2,
     3,
     1,
     3,
     {"Haus"},
     {"maison"},
     "féminin",
     "maison.wav",
     {"Eintrag 3: Übersetzung einer nicht erklärten Sprache übersprungen",
      "Eintrag 3: Seite 2 leer, übersprungen", "Verweis auf Eintrag 99",
      "Aussprache nicht übernommen (1 Eintrag)"}},
    {"version1.kvtml", 3, 3, 0, 0, 2, 2, 1, {"house"}, {"Haus"}, "", "", {}},
    {"semicolon_1252.csv", 3, 3, 0, 0, 1, 1, 2, {"Haus"}, {"house"}, "", "", {}},
    {"quoted_multiline.csv",
     3,
     2,
     1,
     0,
     1,
     1,
     2,
     {"Haus, Gebäude"},
     {"house"},
     "erste Zeile\r\nzweite Zeile",
     "",
     {"Zeile 6: Seite 2 leer, übersprungen"}},
    {"flashcards.txt", 2, 2, 0, 0, 1, 1, 2, {"der Hund"}, {"the dog", "the hound"}, "", "", {}},
    {"utf16.txt",
     2,
     2,
     0,
     0,
     1,
     1,
     7,
     {"Katze"},
     {"?????"},
     "",
     "",
     {"Zeile 2: Seite 2: Zeichen ohne Windows-1252-Form durch ? ersetzt"}},
    {"unbalanced_quotes.csv",
     3,
     3,
     0,
     1,
     1,
     1,
     2,
     {"Haus"},
     {"house"},
     "",
     "",
     {"Zeile 2: Anführungszeichen nicht geschlossen, Zeile übersprungen"}},
};

// Empty fixture that carries a row to TEST_P. The instances run as suite Fixtures/ExchangeFiles,
// so the plain tests named ExchangeFiles below do not clash with it.
class ExchangeFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(ExchangeFiles, EveryEntryIsTakenOrReported) {
    const FileCase& c = GetParam();
    Result<VocabTable> table = readExchange(fixture(c.file));
    ASSERT_TRUE(table) << table.error();
    const ImportPlan plan = planImport(*table, defaultChoice(*table));
    EXPECT_EQ(plan.entries, c.entries);
    EXPECT_EQ(plan.taken, c.taken);
    EXPECT_EQ(plan.skipped, c.skipped);
    EXPECT_EQ(plan.taken + plan.skipped, plan.entries);
    EXPECT_EQ(plan.broken, c.broken);
    ASSERT_EQ(plan.lessons.size(), c.lessons);
    std::size_t records = 0;
    for (const ImportedLesson& l : plan.lessons)
        records += l.records.size();
    // A lower bound: a total below taken would mean that a taken entry landed in no lesson,
    // whereas a larger total is let through.
    EXPECT_GE(records, static_cast<std::size_t>(plan.taken));
    EXPECT_EQ(plan.language1, c.language1);
    EXPECT_EQ(plan.language2, c.language2);
    const LessonRecord& r = plan.lessons[0].records.at(0);
    // The five meaning slots are compared in full, not just the listed ones. For flashcards.txt
    // side 2 must be "the dog", "the hound" and three empty strings.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(r.side1[k], k < c.side1.size() ? c.side1[k] : "") << k;
        EXPECT_EQ(r.side2[k], k < c.side2.size() ? c.side2[k] : "") << k;
    }
    EXPECT_EQ(r.hint, c.hint);
    EXPECT_EQ(r.soundFile, c.sound);
    EXPECT_EQ(r.language1, c.language1);
    const std::vector<std::string> lines = reportLines(plan);
    for (const std::string& part : c.notes)
        EXPECT_TRUE(anyLineHas(lines, part)) << part;
    // The front() in the message is evaluated when the check has failed, and then there is a line
    // to show.
    if (c.notes.empty()) {
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ExchangeFiles, ::testing::ValuesIn(fileCases),
                         [](const auto& param) {
                             // gtest takes letters, digits and underscores in such names, so
                             // one_language.kvtml becomes one_language_kvtml. The cast matters
                             // because isalnum is undefined for negative char values.
                             std::string name = param.param.file;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(ExchangeFiles, DetailsOfTheFixturesArrive) {
    // The one-language list keeps its word game: side 2 in the same language, empty.
    Result<VocabTable> animals = readExchange(fixture("one_language.kvtml"));
    ASSERT_TRUE(animals);
    const ImportPlan words = planImport(*animals, defaultChoice(*animals));
    EXPECT_EQ(words.lessons[0].records[2].side1[0], "Krokodil");
    EXPECT_EQ(words.lessons[0].records[2].hint, "");

    // Lesson containers: nested ones named after both, entries of none in a lesson of their own.
    Result<VocabTable> french = readExchange(fixture("two_languages.kvtml"));
    ASSERT_TRUE(french);
    const ImportPlan plan = planImport(*french, defaultChoice(*french));
    EXPECT_EQ(plan.lessons[0].title, "Wohnen");
    EXPECT_EQ(plan.lessons[1].title, "Wohnen / Verben");
    EXPECT_EQ(plan.lessons[1].records[0].side1[1], "laufen");
    EXPECT_EQ(plan.lessons[2].title, "Ohne Lektion");
    EXPECT_EQ(plan.lessons[2].records[0].side1[0], "Tom & Jerry");
    EXPECT_EQ(plan.lessons[2].records[0].side2[0], "Tom & Jerry");
    EXPECT_FALSE(plan.lessons[0].records[0].hintForSide1); // the comment was on side 2

    // A hint column with quotes, meanings split on '/', and HTML with a sound.
    Result<VocabTable> csv = readExchange(fixture("semicolon_1252.csv"));
    ASSERT_TRUE(csv);
    const ImportPlan fromCsv = planImport(*csv, defaultChoice(*csv));
    const LessonRecord& anger = fromCsv.lessons[0].records[2];
    EXPECT_EQ(anger.side1[0], "Ärger");
    EXPECT_EQ(anger.side2[0], "trouble");
    EXPECT_EQ(anger.side2[1], "anger");
    EXPECT_EQ(anger.hint, "mit \"Ä\"");
    Result<VocabTable> cards = readExchange(fixture("flashcards.txt"));
    ASSERT_TRUE(cards);
    const ImportPlan fromCards = planImport(*cards, defaultChoice(*cards));
    const LessonRecord& cheese = fromCards.lessons[0].records[1];
    EXPECT_EQ(cheese.side1[0], "Käse");
    EXPECT_EQ(cheese.side2[0], "cheese & bread");
    EXPECT_EQ(cheese.soundFile, "kaese.mp3");
    EXPECT_TRUE(cards->columns[2].meta);
    // A header naming a column far past the text makes no table of empty columns.
    Result<VocabTable> far = readCsv("#separator:tab\n#tags column:99999\nHund\tdog\n");
    ASSERT_TRUE(far);
    // The two columns come from the row with Hund and dog; a table sized by the header line would
    // have 99999.
    EXPECT_EQ(far->columns.size(), 2u);

    // After a broken row the rest is read with quotes as plain characters.
    Result<VocabTable> unbalanced = readExchange(fixture("unbalanced_quotes.csv"));
    ASSERT_TRUE(unbalanced);
    const ImportPlan rest = planImport(*unbalanced, defaultChoice(*unbalanced));
    EXPECT_EQ(rest.lessons[0].records[1].side1[0], "Auto");
    // The quote before way stays in the text. Read as the start of a quoted field, it would
    // swallow what follows.
    EXPECT_EQ(rest.lessons[0].records[2].side2[0], "\"way");
}

// A refused file gives a Result with a message instead of a table. The test looks for a telling
// part of that message, so a file refused for some other cause fails here.
TEST(ExchangeFiles, BadFilesAreRefusedWithAReason) {
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"truncated.kvtml", "kein gültiges XML"},
        {"wrong_root.xml", "keine KVTML-Vokabeldatei"},
        {"billion_laughs.kvtml", "eigene XML-Entitäten"},
    };
    for (const auto& c : cases) {
        Result<VocabTable> table = readExchange(fixture(c.file));
        ASSERT_FALSE(table) << c.file;
        EXPECT_NE(table.error().find(c.reason), std::string::npos) << table.error();
    }
    // The length 12 is given because a string built from the bare literal would end at the zero
    // byte and hold just Haus.
    EXPECT_FALSE(readCsv(std::string("Haus\0;house\n", 12)));
}

// A note names a lesson in the report's Windows-1252, cut: containers nest without end.
TEST(ExchangeFiles, NotesNameALessonReadablyAndShort) {
    // The literal is split after \x9C because b is a hex digit and would be read as part of the
    // escape. Entry 9 does not exist in the file, which is what brings the lesson name into a
    // note.
    std::string nested = "<container><name>\xC3\x9C"
                         "bung</name><entry id=\"9\"/></container>";
    for (int depth = 0; depth < 30; ++depth)
        nested = "<container><name>W\xC3\xB6rter</name>" + nested + "</container>";
    const std::string xml = "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
                            "<locale>de</locale></identifier></identifiers><entries>"
                            "<entry id=\"0\"><translation id=\"0\"><text>Haus</text>"
                            "</translation></entry></entries><lessons>" +
                            nested + "</lessons></kvtml>";
    Result<VocabTable> table = readKvtml(xml);
    ASSERT_TRUE(table) << table.error();
    ASSERT_EQ(table->problems.size(), 1u);
    // The name is cut to 40 characters plus three dots: four times "Wörter / " is 36, and "Wört"
    // makes 40. The count is taken in Windows-1252, where ö is one byte.
    EXPECT_EQ(table->problems[0].what,
              "Lektion \"W\xF6rter / W\xF6rter / W\xF6rter / W\xF6rter / W\xF6rt...\": "
              "Verweis auf Eintrag 9, den es nicht gibt");
}

// Counterpart of billion_laughs.kvtml, which is refused for its own entities: here the reference
// is used without a declaration in the document.
TEST(ExchangeFiles, EntitiesOfADoctypeWithoutDeclarationsStayUnexpanded) {
    // No declarations, so the file is read; an undeclared reference stays as written.
    const std::string xml =
        "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
        "<locale>en</locale></identifier></identifiers><entries><entry id=\"0\">"
        "<translation id=\"0\"><text>&lol9;</text></translation></entry>"
        "</entries></kvtml>";
    Result<VocabTable> table = readKvtml(xml);
    // pugixml leaves an unknown reference as text; it is never looked up anywhere.
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(table->entries.at(0).texts.at(0).text, "&lol9;");
}

TEST(ExchangeFiles, AFiftyMegabyteFieldIsCutAndReported) {
    // Runs once with the field in quotes and once bare, since quotes change how the end of a field
    // is found. The field has 50 * 1024 * 1024 = 52428800 characters, of which 100 stay.
    for (bool quotedField : {true, false}) {
        std::string big(50u * 1024u * 1024u, 'x');
        const std::string file = (quotedField ? "\"" + big + "\"" : big) + ";house\n";
        big.clear();
        Result<VocabTable> table = readCsv(file);
        ASSERT_TRUE(table);
        const ImportPlan plan = planImport(*table, defaultChoice(*table));
        ASSERT_EQ(plan.taken, 1);
        EXPECT_EQ(plan.lessons[0].records[0].side1[0], std::string(100, 'x'));
        const std::vector<std::string> lines = reportLines(plan);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Zeile 1: Seite 1 auf 100 Zeichen gekürzt"), std::string::npos);
        // The report quotes just the start of the cut text, so the line stays short even with a
        // field of this size.
        EXPECT_LT(lines[0].size(), 200u);
    }
}

} // namespace
