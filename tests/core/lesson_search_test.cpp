/*
 * Checks the fast search through lesson files against the plain reader and against fixed
 * expectations. The first tests feed whole, odd and broken files to the fuzz targets, which
 * compare both ways of reading. The others go from the inside out: TermFinder matches a term in
 * one text, RecordMatches applies the settings to the texts of a record, and LessonSearch and
 * DuplicateSearch run over the bytes of a file and report record numbers counted from 1.
 */
#include "../../fuzz/fuzz_target.h"
#include "core/lesson_file.h"
#include "core/lesson_search.h"
#include "support/records.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vox::fuzz {
// The fuzz targets by name, declared here so that the tests can run the same checks as the fuzzer.
std::map<std::string, Target>& targets();
}

using namespace vox;
using test::lessonBytes;

namespace {

// The default question matters: "Frage" and its line end take the first 7 bytes of a file, and
// tests below replace or skip exactly these.
LessonRecord record(std::string_view side1, std::string_view side2, std::string_view hint = {},
                    std::string_view question = "Frage") {
    LessonRecord r =
        test::lessonRecord(std::string(question), {std::string(side1)}, {std::string(side2)});
    r.hint = hint;
    return r;
}

// Runs the scan and search targets (the scan and the searches against the reader,
// with and without vector instructions); a failed check names itself.
void expectScanAgrees(const std::string& data) {
    // The catch sits inside the loop, so a failure in the scan does not keep the search from being
    // checked too. A name that is not registered makes at() throw another exception, which ends
    // the test instead of passing unnoticed.
    for (const char* target : {"lesson_scan", "lesson_search"}) {
        try {
            fuzz::targets().at(target)(data);
        } catch (const fuzz::CheckFailed& failed) {
            ADD_FAILURE() << target << ": " << failed.what;
        }
    }
}

} // namespace

TEST(LessonScan, AgreesWithTheReaderOnOddFiles) {
    using namespace std::string_literals; // the NULs inside the files count
    const std::string good = lessonBytes({record("Haus", "house", "Hinweis\r\nzwei Zeilen")});
    std::string longLines = good;
    // Puts a line of 250 characters in place of the five of "Frage".
    longLines.replace(0, 5, std::string(250, 'x'));
    std::string bigHint = lessonBytes({record("a", "b", std::string(700, 'h'))});
    std::string tooMany;
    // One record more than the 300 that are read from a file.
    for (int i = 0; i < 301; ++i)
        tooMany += good;
    // Whole files, files cut off at different fields, and stray control characters. The cuts are
    // found from the end, from the NUL that closes the hint, or by a fixed count of 20 bytes.
    std::vector<std::string> files = {
        "",
        "\r\n\r\n\x1A",
        good,
        good + good + "\r\n",
        longLines,
        bigHint,
        tooMany,
        good.substr(0, good.size() - 2), // no line end after the sound line
        good.substr(0, good.find('\0')), // ends inside the hint
        good.substr(0, 20),              // ends inside the texts
        "Fr\rage\r\n" + good.substr(7),  // a carriage return inside a text line
        "Fr\0ge\r\n"s + good.substr(7),  // a NUL inside a text line
        good + "Frage\nHaus\n\n\n\n\nhouse\n\n\n\n\nH\0\n0\n1\n1\n1\n2\n\n"s, // line feeds only
        good + "Rest ohne Ende",
    };
    // Number lines that are none, or other numbers than one digit; the rest of the
    // hint's line and the sound file's line not empty.
    std::vector<std::string> tails;
    // ':' and '/' are the characters next to '9' and '0', where a digit check that is off by one
    // goes wrong. A second sound record follows, so a scan that loses its place after the odd line
    // also disagrees with the reader.
    for (const char* number : {"x", ":", "/", "12", " 1", "", "-3"}) {
        std::string s = good + good;
        // Finds the first line that consists of "1" alone; the 2 skips the line end before it, so
        // just the digit is exchanged.
        s.replace(s.find("\r\n1\r\n") + 2, 1, number);
        tails.push_back(s);
    }
    // Text between the NUL that ends the hint and the end of its line.
    tails.push_back(good.substr(0, good.find('\0') + 1) + "rest" +
                    good.substr(good.find('\0') + 1));
    // The sound line at the end of a record is empty here. Taking off its line end and adding a
    // name gives a record with a sound, followed by one without.
    tails.push_back(good.substr(0, good.size() - 2) + "ton.wav\r\n" + good);
    files.insert(files.end(), tails.begin(), tails.end());
    for (const std::string& f : files) {
        // Names the failing file by its size, as the contents are partly unprintable.
        SCOPED_TRACE(f.size());
        expectScanAgrees(f);
    }
}

TEST(LessonScan, AgreesWithTheReaderOnRandomPieces) {
    // Files put together from record pieces, some of them broken, so every path of the
    // scan meets its neighbours at chunk borders and file ends.
    const std::vector<std::string> pieces = {
        lessonBytes({record("Haus", "house")}),
        lessonBytes({record("Rathaus", "town hall", "ein\r\nHinweis")}),
        lessonBytes({record(std::string(120, 'r'), "x")}),
        "\r\n",
        "\n",
        "\r",
        std::string(1, '\0'),
        "0\r\n",
        "x\r\n",
        "\x1A",
        "Haus",
    };
    // The seed is fixed, so a round that fails does so again on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        std::string data;
        // 0 to 11 pieces, so the empty file occurs as well.
        const int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i)
            data += pieces[random() % pieces.size()];
        // About one file in three is cut at a random place, possibly to nothing. The check for an
        // empty string comes first because a remainder by zero is undefined.
        if (!data.empty() && random() % 3 == 0) data.resize(random() % data.size());
        SCOPED_TRACE(round);
        expectScanAgrees(data);
    }
}

// The same finder answers two questions: whether the term occurs somewhere in the text, and
// whether it is the whole text.
TEST(TermFinder, FoldsAsUpperText) {
    struct Case {
        const char* name;
        const char* term;
        const char* text;
        bool matchCase;
        bool occurs;
        bool equal;
    };
    // Folding maps one letter to one letter, so "straße" and "STRASSE" differ. An empty term
    // occurs in a text but does not equal one that has content.
    const std::vector<Case> cases = {
        {"term at the start", "haus", "Haustür", false, true, false},
        {"term at the end", "haus", "Rathaus", false, true, false},
        {"case folded", "haus", "HAUS", false, true, true},
        {"case kept", "Haus", "haus", true, false, false},
        {"same case", "Haus", "Haus", true, true, true},
        {"umlaut folded", "tür", "TÜR", false, true, true},
        {"ß is no SS", "straße", "STRASSE", false, false, false},
        {"ÿ not folded", "ÿ", "Ÿ", false, false, false},
        {"empty term", "", "irgendwas", false, true, false},
        {"term longer than text", "lang", "la", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TermFinder finder(c.term, c.matchCase);
        EXPECT_EQ(finder.occursIn(c.text), c.occurs);
        EXPECT_EQ(finder.equals(c.text), c.equal);
    }
}

TEST(TermFinder, FindsEveryPositionWithAndWithoutVectors) {
    std::mt19937 random(3);
    // Few different letters over 5000 places make hits, near hits and overlaps frequent.
    std::string data(5000, ' ');
    for (char& c : data)
        c = "aAbBäÄ\r\n\0"[random() % 9];
    for (const char* term : {"a", "ab", "ÄA", "aab", "baäb", "abababababababababab"})
        for (bool matchCase : {false, true}) {
            TermFinder finder(term, matchCase);
            std::vector<std::size_t> found, expected;
            // The slow way to the expected list: equals() on a window at every position. The bound
            // adds the length to p instead of subtracting it from the size, which could wrap below
            // zero in unsigned arithmetic.
            for (std::size_t p = 0; p + std::string_view(term).size() <= data.size(); ++p)
                if (finder.equals(std::string_view(data).substr(p, std::string_view(term).size())))
                    expected.push_back(p);
            // Every instruction set the machine offers must give the same list as the slow way.
            for (Vectors vectors : availableVectors()) {
                found.clear();
                // Goes on at p + 1 and not behind the hit, so overlapping hits are listed too.
                for (std::size_t p = finder.find(data, 0, vectors); p != TermFinder::npos;
                     p = finder.find(data, p + 1, vectors))
                    found.push_back(p);
                EXPECT_EQ(found, expected) << term << " " << static_cast<int>(vectors);
            }
        }
    const TermFinder aa("aa", false);
    EXPECT_EQ(aa.find("aAaa", 1), 1u); // overlapping ones too
    EXPECT_EQ(aa.find("aAaa", 2), 2u);
    // One character is left from 3 on, too few for "aa". A start beyond the end, such as 99, also
    // gives npos and is no error.
    EXPECT_EQ(aa.find("aAaa", 3), TermFinder::npos);
    EXPECT_EQ(aa.find("aAaa", 99), TermFinder::npos);
    // find() reports no position for an empty term, although occursIn() says it occurs.
    EXPECT_EQ(TermFinder("", false).find("aAaa", 0), TermFinder::npos);
}

TEST(RecordMatches, FollowsTheSettings) {
    LessonRecord r = record("Haustür", "front door", "im Rathaus", "Wohnen");
    // The record now holds "haus" as a part of "Haustür", as a whole meaning and inside the hint,
    // so each setting changes which of them counts.
    r.side2[2] = "haus";
    const std::string bytes = lessonBytes({r});
    LessonScanner scanner;
    RecordTexts texts;
    // The texts are taken out of the callback for use below; bytes and scanner stay alive until
    // the test ends.
    scanner.scan(bytes, [&](const ScannedRecord& s) { texts = s.texts; });
    struct Case {
        const char* name;
        const char* term;
        bool matchCase, partWords, inQuestions, inHints;
        bool hit;
    };
    // Without part words a text has to equal the term. The hint is then left out altogether: "im
    // Rathaus" is the complete hint and still no hit. Question and hint are searched when their
    // own switch is on, the meanings in any case.
    const std::vector<Case> cases = {
        {"part of Haustür, and haus", "HAUS", false, true, false, false, true},
        {"haus equals it", "HAUS", false, false, false, false, true},
        {"case matters", "HAUS", true, false, false, false, false},
        {"no meaning equals it", "tür", false, false, false, false, false},
        {"only in the hint", "rathaus", false, true, false, false, false},
        {"found in the hint", "rathaus", false, true, false, true, true},
        {"hints need part words", "im Rathaus", false, false, false, true, false},
        {"only in the question", "wohn", false, true, false, true, false},
        {"part of the question", "wohn", false, true, true, false, true},
        {"question equals it", "wohnen", false, false, true, false, true},
        {"empty term in every text", "", false, true, false, false, true},
        {"empty term equals no present text", "", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SearchSettings s;
        s.term = c.term;
        s.matchCase = c.matchCase;
        s.partWords = c.partWords;
        s.inQuestions = c.inQuestions;
        s.inHints = c.inHints;
        SCOPED_TRACE(c.name);
        // Checked twice: on the texts directly and through a search of the file, which must report
        // record 1 or nothing.
        EXPECT_EQ(RecordMatches(texts, s, TermFinder(s.term, s.matchCase)), c.hit);
        EXPECT_EQ(LessonSearch(s).search(bytes).records,
                  c.hit ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST(LessonSearch, FindsWhatTheReaderKeepsNotWhatTheBytesHold) {
    SearchSettings s;
    s.term = "haus";
    // The reader drops a carriage return inside a line: "Ha\rus" is read as "Haus".
    std::string bytes = lessonBytes({record("x", "y"), record("Maus", "mouse")});
    // The bytes no longer contain "Haus" in one piece, so a search of the raw bytes alone would
    // miss record 2.
    bytes.replace(bytes.find("Maus"), 4, "Ha\rus");
    LessonHits hits = LessonSearch(s).search(bytes);
    EXPECT_EQ(hits.records, std::vector<int>{2});
    // A file ending inside the hint: the part read is searched, the file is damaged.
    std::string cut = lessonBytes({record("Haus", "house", "Hinweis")});
    // Cuts just before the NUL, so the hint has its text but not its end.
    cut.resize(cut.find('\0'));
    hits = LessonSearch(s).search(cut);
    EXPECT_TRUE(hits.read.damaged);
    EXPECT_EQ(hits.records, std::vector<int>{1});
    // Meanings count in their first 100 characters; the hint counts on all its lines.
    const std::string longMeaning = std::string(97, 'x') + "Haus";
    hits = LessonSearch(s).search(
        lessonBytes({record(longMeaning, "y"), record("a", "b", "Dach\r\nHaus")}));
    EXPECT_EQ(hits.records, std::vector<int>{2});
    // Records after the 300th are not read.
    std::string many;
    // The term stands in the 301st record alone, where i is 300. A hit would show that the limit
    // was passed.
    for (int i = 0; i < 301; ++i)
        many += formatRecord(record(i == 300 ? "Haus" : "x", "y"));
    hits = LessonSearch(s).search(many);
    EXPECT_TRUE(hits.read.tooMany);
    EXPECT_TRUE(hits.records.empty());
}

TEST(DuplicateSearch, ComparesAllTermsInOneReading) {
    LessonRecord both = record("Haus", "Heim");
    // The second record matches two of the terms, one on each side, and must still be reported as
    // one hit.
    both.side2[1] = "home";
    const std::string bytes = lessonBytes({record("x", "y"), both, record("Hausboot", "boat")});
    DuplicateSearch exact({"HAUS", "home", "fehlt"}, false, false);
    const std::vector<DuplicateHit> hits = exact.search(bytes);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].record, 2);
    // One bit for each term in the order given: "HAUS" sets 1, "home" sets 2 and "fehlt" would set
    // 4, so 3 means the first two.
    EXPECT_EQ(hits[0].terms, 3u);
    DuplicateSearch parts({"haus"}, false, true);
    // With part words "Hausboot" counts as well, giving records 2 and 3.
    EXPECT_EQ(parts.search(bytes).size(), 2u);
    // With case counting "haus" no longer equals "Haus", and no other text holds it.
    DuplicateSearch cased({"haus"}, true, false);
    EXPECT_TRUE(cased.search(bytes).empty());
}
