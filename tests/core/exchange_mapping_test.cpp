// The rules of an import: meanings, limits, languages, lessons of 300 records, and
// the readers' pieces (delimiters, encodings, HTML).
#include "core/codepage.h"
#include "core/csv_file.h"
#include "core/html_text.h"
#include "core/language_codes.h"
#include "core/text_encoding.h"
#include "core/vocab_import.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vox;

namespace {

VocabText textOf(std::string text) {
    VocabText t;
    t.text = std::move(text);
    return t;
}

// A table of two columns from rows of UTF-8 texts.
VocabTable twoColumns(const std::vector<std::pair<std::string, std::string>>& rows,
                      std::string locale1 = "de", std::string locale2 = "en") {
    VocabTable t;
    t.columns = {{"", std::move(locale1), false}, {"", std::move(locale2), false}};
    int line = 0;
    for (const auto& [a, b] : rows) {
        VocabEntry e;
        // Rows count from 1, and reports show this number as "Zeile n". The texts stand in the
        // order of the columns: texts[0] belongs to columns[0].
        e.source = ++line;
        e.texts.resize(2);
        e.texts[0].text = a;
        e.texts[1].text = b;
        t.entries.push_back(std::move(e));
    }
    return t;
}

TEST(ExchangeMapping, MeaningsAndLimits) {
    const std::string longText(130, 'a');
    const VocabTable t = twoColumns({
        {"eins; zwei / drei", "one"},
        {"a;b;c;d;e;f;g", "x"},
        {longText, "y"},
        {cp1252ToUtf8("Straße"), "\xD0\xBA\xCE\xB1 cat"}, // Cyrillic and Greek letters
        {"  ", "leer"},
        {"links", ""},
    });
    // A default ImportChoice takes columns 0 and 1 as the sides and splits meanings at semicolon
    // and slash.
    const ImportPlan plan = planImport(t, ImportChoice{});
    ASSERT_EQ(plan.lessons.size(), 1u);
    const std::vector<LessonRecord>& r = plan.lessons[0].records;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].side1[0], "eins");
    EXPECT_EQ(r[0].side1[1], "zwei");
    EXPECT_EQ(r[0].side1[2], "drei");
    EXPECT_EQ(r[1].side1[4], "e");
    EXPECT_EQ(r[2].side1[0], std::string(100, 'a'));
    EXPECT_EQ(r[3].side1[0], "Straße");
    // One question mark for each character, not for each byte: the two letters take four bytes in
    // UTF-8.
    EXPECT_EQ(r[3].side2[0], "?? cat");
    EXPECT_EQ(plan.changed, 3);
    EXPECT_EQ(plan.skipped, 2);
    const std::vector<std::string> lines = reportLines(plan);
    const std::vector<std::string> expected = {
        "Zeile 2: Seite 1: 2 Bedeutungen über fünf weggelassen \204f; g\223",
        "Zeile 3: Seite 1 auf 100 Zeichen gekürzt \x84" + std::string(40, 'a') + "...\x93",
        "Zeile 4: Seite 2: Zeichen ohne Windows-1252-Form durch ? ersetzt \x84?? cat\x93",
        "Zeile 5: Seite 1 leer, übersprungen",
        "Zeile 6: Seite 2 leer, übersprungen",
    };
    EXPECT_EQ(lines, expected);
    // The 3 changed entries are among the 4 taken, and taken plus skipped gives the 6 read.
    EXPECT_NE(reportSummary(plan).find("6 Einträge gelesen, 4 übernommen (3 davon verändert), 2 "
                                       "übersprungen; 1 Lektion."),
              std::string::npos)
        << reportSummary(plan);
}

TEST(ExchangeMapping, SeparatorsAreChosen) {
    const VocabTable t = twoColumns({{"he/she, it", "er/sie; es"}});
    ImportChoice choice;
    // The chosen characters replace the default ones: with a comma alone, "er/sie; es" stays one
    // meaning.
    choice.separators = ",";
    // A copy, since the plan is a temporary that is gone at the end of the statement; a reference
    // into it would dangle.
    const LessonRecord r = planImport(t, choice).lessons[0].records[0];
    EXPECT_EQ(r.side1[0], "he/she");
    EXPECT_EQ(r.side1[1], "it");
    EXPECT_EQ(r.side2[0], "er/sie; es");
    // A line break inside a cell always separates, however it is written: a lone CR
    // comes from a character reference such as "&#x0d;".
    const LessonRecord lines =
        planImport(twoColumns({{"eins\r\nzwei\rdrei\nvier", "x"}}), choice).lessons[0].records[0];
    // Three breaks make four meanings. CR LF counts as one break and leaves no empty slot between
    // eins and zwei.
    EXPECT_EQ(lines.side1, (std::array<std::string, 5>{"eins", "zwei", "drei", "vier", ""}));
    choice.separators = "\xB7"; // a Windows-1252 separator matches its UTF-8 form
    EXPECT_EQ(
        planImport(twoColumns({{"a \xC2\xB7 b", "c"}}), choice).lessons[0].records[0].side1[1],
        "b");
}

TEST(ExchangeMapping, HintSoundAndTheirLimits) {
    VocabTable t = twoColumns({{"Haus", "house"}, {"Baum", "tree"}});
    // The two added columns get index 2 and 3, where defaultChoice must find them; the texts below
    // have to be pushed in the same order.
    t.columns.push_back({"Hinweis", "", false});
    t.columns.push_back({"Ton", "", false});
    t.entries[0].texts.push_back(textOf("Zeile 1\nZeile 2"));
    t.entries[0].texts.push_back(textOf("laute/haus.wav"));
    t.entries[1].texts.push_back(textOf(std::string(600, 'h')));
    t.entries[1].texts.push_back(textOf("ein_langer_name.wav"));
    const ImportChoice choice = defaultChoice(t);
    EXPECT_EQ(choice.hint, 2);
    EXPECT_EQ(choice.sound, 3);
    const ImportPlan plan = planImport(t, choice);
    const std::vector<LessonRecord>& r = plan.lessons[0].records;
    // Hints come out with CR LF and sounds without their folder. Neither change is reported, so
    // the two report lines below both concern entry 2.
    EXPECT_EQ(r[0].hint, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(r[0].soundFile, "haus.wav");
    EXPECT_EQ(r[1].hint.size(), maxHintLength);
    // A sound name that is too long is dropped whole, unlike the hint, which is cut from 600 to
    // 500 characters.
    EXPECT_EQ(r[1].soundFile, "");
    const std::vector<std::string> lines = reportLines(plan);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Zeile 2: Hinweis auf 500 Zeichen gekürzt"), std::string::npos);
    EXPECT_NE(lines[1].find("Zeile 2: Tondatei \x84"
                            "ein_langer_name.wav\x93 nicht übernommen"),
              std::string::npos);
}

TEST(ExchangeMapping, LanguagesFromLocalesAndNames) {
    // Codes 1 to 6 come without a name. Code 7 carries one, taken from the column name or, for ru
    // without a column name, from the locale. en_GB gives the code of English: the region does not
    // matter.
    const struct {
        const char* locale;
        const char* name;
        int code;
        const char* own;
    } cases[] = {
        {"de", "", 1, ""},          {"en_GB", "", 2, ""},
        {"fr", "", 3, ""},          {"es", "", 4, ""},
        {"it", "", 5, ""},          {"la", "", 6, ""},
        {"ru", "", 7, "Russisch"},  {"xx", "Klingon", 7, "Klingon"},
        {"", "Englisch", 2, ""},    {"", "Russisch", 7, "Russisch"},
        {"", "Vorderseite", 1, ""}, // names no language: the default
    };
    for (const auto& c : cases) {
        VocabTable t = twoColumns({{"a", "b"}}, c.locale, "en");
        t.columns[0].name = c.name;
        const ImportPlan plan = planImport(t, ImportChoice{});
        EXPECT_EQ(plan.language1, c.code) << c.locale << c.name;
        EXPECT_EQ(plan.ownLanguageName1, c.own) << c.locale << c.name;
        EXPECT_EQ(plan.lessons[0].records[0].language1, c.code);
    }
    EXPECT_EQ(localeOfLanguage(3), "fr");
    EXPECT_EQ(localeOfName("Niederländisch"), "nl");
}

TEST(ExchangeMapping, MoreThanThreeHundredEntriesMakeSeveralLessons) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < 650; ++i)
        rows.emplace_back("w" + std::to_string(i), "t" + std::to_string(i));
    // 650 entries fill two lessons of 300 and leave 50 for the third, so w300 opens the second and
    // w649 closes the last.
    const ImportPlan plan = planImport(twoColumns(rows), ImportChoice{});
    ASSERT_EQ(plan.lessons.size(), 3u);
    EXPECT_EQ(plan.lessons[0].records.size(), 300u);
    EXPECT_EQ(plan.lessons[1].records.front().side1[0], "w300");
    EXPECT_EQ(plan.lessons[2].records.size(), 50u);
    EXPECT_EQ(plan.lessons[2].records.back().side1[0], "w649");

    // A single lesson keeps the bare name. Several are numbered from 1, with two digits for 3
    // files and three for 334, so that the names sort in lesson order.
    EXPECT_EQ(lessonFileNames("TIERE", 1), std::vector<std::string>{"TIERE.vwd"});
    EXPECT_EQ(lessonFileNames("TIERE", 3),
              (std::vector<std::string>{"TIERE-01.vwd", "TIERE-02.vwd", "TIERE-03.vwd"}));
    const std::vector<std::string> many = lessonFileNames("L", 334);
    EXPECT_EQ(many.front(), "L-001.vwd");
    EXPECT_EQ(many.back(), "L-334.vwd");
}

TEST(ExchangeMapping, DefaultColumnsSkipTagsAndTakeOneLanguageLists) {
    VocabTable t;
    t.columns = {{"Tags", "", true}, {"Front", "", false}, {"Back", "", false}};
    ImportChoice c = defaultChoice(t);
    EXPECT_EQ(c.side1, 1);
    EXPECT_EQ(c.side2, 2);
    t.columns = {{"Wort", "de", false}};
    c = defaultChoice(t);
    // -1 stands for no column: a list in one language has no text to offer for side 2.
    EXPECT_EQ(c.side2, -1);
}

TEST(ExchangeReading, DelimiterIsFoundOutsideQuotes) {
    // The fourth text has three semicolons against two commas, but the semicolons are inside
    // quotes. In the fifth, the comma occurs in one line and the semicolon in both. The last text
    // has no delimiter and falls back to tab.
    const struct {
        const char* text;
        char delimiter;
    } cases[] = {
        {"a\tb\nc\td\n", '\t'},
        {"a;b\nc;d\n", ';'},
        {"a,b\nc,d\n", ','},
        {"\"x;y;z\",b\n\"p;q\",d\n", ','},
        {"Haus, Gebäude;house\nBaum;tree\n", ';'},
        {"one\ntwo\n", '\t'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(detectDelimiter(c.text), c.delimiter) << c.text;
}

TEST(ExchangeReading, QuotingAsRfc4180) {
    CsvFacts facts;
    Result<VocabTable> t =
        readCsv("a,\"b \"\"c\"\", d\"\r\n\"line\r\nbreak\",\"\"\r\nlast,row", {}, &facts);
    ASSERT_TRUE(t);
    EXPECT_EQ(facts.delimiter, ',');
    ASSERT_EQ(t->entries.size(), 3u);
    EXPECT_EQ(t->entries[0].texts[1].text, "b \"c\", d");
    // The CR LF inside the quotes is a plain LF in the table; planImport writes it as CR LF again
    // in a hint.
    EXPECT_EQ(t->entries[1].texts[0].text, "line\nbreak");
    EXPECT_EQ(t->entries[1].texts[1].text, "");
    EXPECT_EQ(t->entries[2].source, 4);
    EXPECT_EQ(t->entries[2].texts[1].text, "row");

    std::string out;
    // The first four fields need quotes, for a delimiter, a quote, a line break and a leading
    // blank; inner quotes are doubled. The break inside a field stays LF, while the row ends with
    // the CR LF passed in.
    appendCsvRow(out, {"a,b", "say \"hi\"", "two\nlines", " padded", "plain"}, ',', "\r\n");
    EXPECT_EQ(out, "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\" padded\",plain\r\n");
}

TEST(ExchangeReading, HeaderRowIsFoundOrChosen) {
    CsvFacts facts;
    ASSERT_TRUE(readCsv("Deutsch;Englisch\nHaus;house\n", {}, &facts));
    EXPECT_TRUE(facts.headerRow);
    ASSERT_TRUE(readCsv("Haus;house\nBaum;tree\n", {}, &facts));
    EXPECT_FALSE(facts.headerRow);
    // Detection took this same row as data above. Present forces it into the column names and
    // leaves one entry.
    Result<VocabTable> chosen = readCsv("Haus;house\nBaum;tree\n", {.header = HeaderRow::Present});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->columns[0].name, "Haus");
    EXPECT_EQ(chosen->entries.size(), 1u);
    EXPECT_EQ(readCsv("Deutsch;Englisch\n", {.header = HeaderRow::Absent})->entries.size(), 1u);
}

TEST(ExchangeReading, EncodingsAreFound) {
    // Results are UTF-8 without a byte order mark. D83D DE00 is a surrogate pair and gives one
    // character, U+1F600; a lone surrogate and an odd last byte become U+FFFD. The UTF-16 texts
    // are built with their length, as they contain zero bytes.
    const struct {
        std::string bytes;
        TextEncoding encoding;
        std::string text;
    } cases[] = {
        {"Stra\xC3\x9F"
         "e",
         TextEncoding::Utf8,
         "Stra\xC3\x9F"
         "e"},
        {"\xEF\xBB\xBFStra\xC3\x9F"
         "e",
         TextEncoding::Utf8WithMark,
         "Stra\xC3\x9F"
         "e"},
        {"Stra\xDF"
         "e \x80",
         TextEncoding::Windows1252,
         "Stra\xC3\x9F"
         "e \xE2\x82\xAC"},
        {std::string("\xFF\xFEh\0\xDF\0", 6), TextEncoding::Utf16LE, "h\xC3\x9F"},
        {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), TextEncoding::Utf16BE, "h\xF0\x9F\x98\x80"},
        {std::string("\xFF\xFEh\0\x00\xD8", 6), TextEncoding::Utf16LE, "h\xEF\xBF\xBD"},
        {std::string("\xFF\xFEh\0x", 5), TextEncoding::Utf16LE, "h\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const DecodedText d = decodeText(c.bytes);
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes;
        EXPECT_EQ(d.text, c.text) << c.bytes;
    }
}

TEST(ExchangeReading, HtmlBecomesText) {
    // Neighbouring div blocks are parted by a single LF, with none at the end; style and script go
    // with their content. An unknown reference and a bare & stay as written, while the numbers of
    // zero and of a surrogate become U+FFFD.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"the dog<br>the hound", "the dog\nthe hound"},
        {"<div>eins</div><div>zwei</div>", "eins\nzwei"},
        {"K&auml;se&nbsp;&amp;&#32;Brot&#x21;", "K\xC3\xA4se & Brot!"},
        {"<b>fett</b> <span style=\"x\">und</span> <i>schr&auml;g</i>", "fett und schr\xC3\xA4g"},
        {"a < b &unknown; &", "a < b &unknown; &"},
        {"<style>p{}</style>Text<script>x()</script>", "Text"},
        {"&#0; &#xD800;", "\xEF\xBF\xBD \xEF\xBF\xBD"},
        {"eins&#x0d;zwei&#13;drei", "eins\nzwei\ndrei"}, // line breaks are LF alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(htmlToText(c.html), c.text) << c.html;
    EXPECT_TRUE(looksLikeHtml("a<br>b"));
    EXPECT_TRUE(looksLikeHtml("Tom &amp; Jerry"));
    EXPECT_FALSE(looksLikeHtml("a < b & c"));
    // CR LF becomes one br, which comes back as LF. The round trip in the next check therefore
    // starts from a text with LF.
    EXPECT_EQ(textToHtml("a<b & c\r\nd"), "a&lt;b &amp; c<br>d");
    EXPECT_EQ(htmlToText(textToHtml("x > y & z\nw")), "x > y & z\nw");
}

} // namespace
