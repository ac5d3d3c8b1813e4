/*
 * Checks how the settings file is read, written and reset, together with the password cipher that
 * fills one of its lines. The file has 73 lines ended by CR LF, and a setting is known by its
 * position alone, so foreignFile and foreignConfiguration describe the same content twice, once as
 * lines and once as fields. The tests hold the parser and the writer against this pair, then alter
 * the lines, cut them short or put noise in their place. The cipher tests go through the same file
 * functions where a password has to survive storing.
 */
#include "core/configuration.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace vox;

namespace {

// Cuts at CR LF only, so a lone CR or LF stays inside its line. A final CR LF adds no empty line,
// and text behind the last pair becomes a line of its own: a, CR LF, b gives the two lines a and
// b.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Ends the last line with CR LF too, so splitCrLf gives back the same list as long as no line
// holds a CR LF itself.
std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

// Parses into a fresh Configuration, so a field that the data does not supply shows its default.
// The limit of 155 is the hub's cut for paths; the case for other programs passes 255.
Configuration parsed(const std::string& data, std::size_t pathLimit = 155) {
    Configuration c;
    parseConfiguration(data, c, pathLimit);
    return c;
}

// A file as another program would write it to the layout: every setting differs
// from its default.
std::vector<std::string> foreignFile() {
    return {"Karin", "1", "0", "0", "1", "0", "0", "0", "0", "1", "1", "0", "0", "0", "1",
            "/home/karin/vokabeln", "bildzeig.exe", "richtig.wav", "falsch.wav", "tusch.wav",
            "bilanz.wav", "lösung.wav", "tip.wav", "40", "10", "30", "7", "25", "3", "7",
            "Schwedisch", "Norwegisch", EncipherPassword("Geheim7"), "12345",
            // cloze font
            "-16", "0", "0", "0", "700", "1", "0", "0", "0", "3", "2", "1", "34", "Times New Roman",
            // print font
            "-12", "0", "900", "900", "400", "0", "1", "1", "0", "0", "0", "0", "18", "Courier New",
            "20", "120", "0", "1", "0", "0", "60", "12", "1", "1", "1"};
}

Configuration foreignConfiguration() {
    Configuration c;
    c.userName = "Karin";
    c.reserved = 12345;
    c.caseSensitive = true;
    c.mixQuestions = false;
    c.cancelCountsAsError = false;
    c.confirmRightAnswers = true;
    c.rememberTips = false;
    c.rememberWrongAnswers = false;
    c.hintOnRightAnswer = false;
    c.solutionsOnRightAnswer = false;
    c.repeatWrongAnswers = true;
    c.keepAnswerField = true;
    c.useSynonyms = false;
    c.ignorePunctuation = false;
    c.showRankingList = false;
    c.updateStartDirectoryAtExit = true;
    c.startDirectory = "/home/karin/vokabeln";
    c.pictureViewer = "bildzeig.exe";
    c.soundRightAnswer = "richtig.wav";
    c.soundWrongAnswer = "falsch.wav";
    c.soundFirstPlace = "tusch.wav";
    c.soundBalance = "bilanz.wav";
    c.soundSolutions = "lösung.wav";
    c.soundTip = "tip.wav";
    c.maxTipPercent = 40;
    c.secondsPerQuestion[0] = 10;
    c.secondsPerQuestion[1] = 30;
    c.secondsPerQuestion[2] = 7;
    c.secondsPerQuestion[3] = 25;
    c.defaultLanguage1 = 3;
    c.defaultLanguage2 = 7;
    c.ownLanguageName1 = "Schwedisch";
    c.ownLanguageName2 = "Norwegisch";
    c.password = "Geheim7";
    c.clozeFont = {-16, 0, 0, 0, 700, 1, 0, 0, 0, 3, 2, 1, 34, "Times New Roman"};
    c.printFont = {-12, 0, 900, 900, 400, 0, 1, 1, 0, 0, 0, 0, 18, "Courier New"};
    c.leftMargin = 20;
    c.rightMargin = 120;
    c.pauseForPaperChange = false;
    c.alwaysPrintQuestion = true;
    c.numberQuestionnaire = false;
    c.swapSourceAndSolution = false;
    c.linesPerPage = 60;
    c.lineSpacing = 12;
    c.soundOn = true;
    c.speechAlways = true;
    c.withHints = false;
    return c;
}

} // namespace

TEST(Configuration, DefaultsOfTheTable) {
    Configuration c;
    EXPECT_EQ(c.userName, "Anwender");
    EXPECT_FALSE(c.caseSensitive);
    EXPECT_TRUE(c.mixQuestions && c.cancelCountsAsError && c.rememberTips &&
                c.rememberWrongAnswers && c.hintOnRightAnswer && c.solutionsOnRightAnswer &&
                c.useSynonyms && c.ignorePunctuation && c.showRankingList);
    EXPECT_FALSE(c.confirmRightAnswers || c.repeatWrongAnswers || c.keepAnswerField ||
                 c.updateStartDirectoryAtExit);
    EXPECT_EQ(c.startDirectory, "");
    EXPECT_EQ(c.pictureViewer, "PICSHOW.EXE");
    EXPECT_EQ(c.soundFirstPlace, "applaus.wav");
    EXPECT_EQ(c.soundRightAnswer + c.soundWrongAnswer + c.soundBalance + c.soundSolutions +
                  c.soundTip,
              "");
    EXPECT_EQ(c.maxTipPercent, 60);
    EXPECT_EQ(std::vector<int>(c.secondsPerQuestion, c.secondsPerQuestion + 4),
              (std::vector<int>{8, 20, 5, 15}));
    EXPECT_EQ(c.defaultLanguage1, 1);
    EXPECT_EQ(c.defaultLanguage2, 2);
    EXPECT_EQ(c.ownLanguageName1, "1.Sprache");
    EXPECT_EQ(c.ownLanguageName2, "2.Sprache");
    EXPECT_EQ(c.password, "");
    EXPECT_TRUE(c.clozeFont.isNone());
    EXPECT_TRUE(c.printFont.isNone());
    EXPECT_EQ(c.leftMargin, 30);
    EXPECT_EQ(c.rightMargin, 100);
    EXPECT_TRUE(c.pauseForPaperChange && c.numberQuestionnaire && c.swapSourceAndSolution);
    EXPECT_FALSE(c.alwaysPrintQuestion);
    EXPECT_EQ(c.linesPerPage, 50);
    EXPECT_EQ(c.lineSpacing, 10);
    EXPECT_FALSE(c.soundOn || c.speechAlways);
    EXPECT_TRUE(c.withHints);
}

TEST(Configuration, FontIsNoneOnlyWhenAllZero) {
    FontDescription f;
    EXPECT_TRUE(f.isNone());
    // One nonzero number, or a face name alone, is enough to make the description count as a font.
    f.quality = 1;
    EXPECT_FALSE(f.isNone());
    FontDescription named;
    named.faceName = "Arial";
    EXPECT_FALSE(named.isNone());
}

TEST(Configuration, SetDefaultsLeavesThePrintingFlagsAlone) {
    Configuration c = foreignConfiguration();
    SetDefaults(c);
    // The expected value is the plain default plus the four foreign printing flags. Margins, lines
    // per page and the sound switches are reset, so SetDefaults is not the same as assigning a new
    // Configuration.
    Configuration expected;
    expected.pauseForPaperChange = false;
    expected.alwaysPrintQuestion = true;
    expected.numberQuestionnaire = false;
    expected.swapSourceAndSolution = false;
    EXPECT_EQ(c, expected);
}

TEST(ConfigurationFile, ForeignFileLoadsFieldByField) {
    EXPECT_EQ(parsed(joinCrLf(foreignFile())), foreignConfiguration());
}

TEST(ConfigurationFile, WriterFollowsTheLayoutLineByLine) {
    auto expected = foreignFile(); // the reserved line too: it is written back as read
    auto written = splitCrLf(formatConfiguration(foreignConfiguration()));
    // This has to stop the test, since the loop indexes expected by the written count and
    // foreignFile has just 73 entries.
    ASSERT_EQ(written.size(), 73u);
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
}

TEST(ConfigurationFile, OutputIsExactly73CrLfLines) {
    Configuration hostile = foreignConfiguration();
    // Line breaks inside a value would push the following settings down if they reached the file,
    // and a reader going by position would take each for its neighbour.
    hostile.userName = "zwei\r\nZeilen\n";
    hostile.clozeFont.faceName = "Arial\r";
    for (const Configuration& c : {Configuration(), foreignConfiguration(), hostile}) {
        std::string text = formatConfiguration(c);
        std::size_t crlf = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_GT(i, 0u);
                EXPECT_EQ(text[i - 1], '\r');
                ++crlf;
            } else if (text[i] == '\r') {
                ASSERT_LT(i + 1, text.size());
                EXPECT_EQ(text[i + 1], '\n');
            }
        }
        EXPECT_EQ(crlf, 73u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
    EXPECT_EQ(splitCrLf(formatConfiguration(Configuration())).back(), "0");
    EXPECT_EQ(splitCrLf(formatConfiguration(foreignConfiguration())).back(), "1");
}

TEST(ConfigurationFile, FormatThenParseKeepsEveryField) {
    Configuration c = foreignConfiguration();
    // The tip limit takes a large negative number, while height and weight are tried at the two
    // ends of a signed 16-bit word and charSet at the top of a byte.
    c.maxTipPercent = -12345678;
    c.clozeFont.height = -32768;
    c.clozeFont.weight = 32767;
    c.printFont.charSet = 255;
    EXPECT_EQ(parsed(formatConfiguration(c)), c);
    EXPECT_EQ(parsed(formatConfiguration(Configuration())), Configuration());
}

// Edge cases on single lines of an otherwise regular file (line numbers 1-based).
TEST(ConfigurationFile, LineCases) {
    // edit alters a fresh copy of the foreign lines, so changes do not add up from case to case,
    // and check then reads the parsed result. pathLimit stands last with a default, so just the
    // case for 255 has to give it.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> edit;
        std::function<void(const Configuration&)> check;
        std::size_t pathLimit = 155;
    };
    const std::string long300(300, 'p');
    const std::vector<Case> cases = {
        {"line 73 missing: hints on", [](auto& l) { l.pop_back(); },
         [](const Configuration& c) { EXPECT_TRUE(c.withHints); }},
        {"line 73 of 2: hints on", [](auto& l) { l[72] = "2"; },
         [](const Configuration& c) { EXPECT_TRUE(c.withHints); }},
        {"line 73 text: hints on", [](auto& l) { l[72] = "ja"; },
         [](const Configuration& c) { EXPECT_TRUE(c.withHints); }},
        {"flag 2 is off", [](auto& l) { l[2] = "2"; },
         [](const Configuration& c) { EXPECT_FALSE(c.mixQuestions); }},
        {"flag -1 is off", [](auto& l) { l[1] = "-1"; },
         [](const Configuration& c) { EXPECT_FALSE(c.caseSensitive); }},
        {"flag with blanks", [](auto& l) { l[1] = "  1 "; },
         [](const Configuration& c) { EXPECT_TRUE(c.caseSensitive); }},
        {"flag text keeps default", [](auto& l) { l[2] = "x"; },
         [](const Configuration& c) { EXPECT_TRUE(c.mixQuestions); }},
        {"number text keeps default", [](auto& l) { l[23] = "viel"; },
         [](const Configuration& c) { EXPECT_EQ(c.maxTipPercent, 60); }},
        {"number too big keeps default", [](auto& l) { l[24] = "99999999999999999999"; },
         [](const Configuration& c) { EXPECT_EQ(c.secondsPerQuestion[0], 8); }},
        {"byte takes the low byte", [](auto& l) { l[62] = "300"; },
         [](const Configuration& c) { EXPECT_EQ(c.leftMargin, 44); }},
        {"negative byte", [](auto& l) { l[28] = "-1"; },
         [](const Configuration& c) { EXPECT_EQ(c.defaultLanguage1, 255); }},
        {"font word takes the low 16 bits", [](auto& l) { l[38] = "70000"; },
         [](const Configuration& c) { EXPECT_EQ(c.clozeFont.weight, 4464); }},
        {"user name cut to 30", [](auto& l) { l[0] = std::string(40, 'n'); },
         [](const Configuration& c) { EXPECT_EQ(c.userName, std::string(30, 'n')); }},
        {"sound cut to 50", [](auto& l) { l[17] = std::string(60, 's'); },
         [](const Configuration& c) { EXPECT_EQ(c.soundRightAnswer, std::string(50, 's')); }},
        {"own language cut to 30", [](auto& l) { l[30] = std::string(35, 'o'); },
         [](const Configuration& c) { EXPECT_EQ(c.ownLanguageName1.size(), 30u); }},
        {"face name cut to 31", [](auto& l) { l[61] = std::string(40, 'f'); },
         [](const Configuration& c) { EXPECT_EQ(c.printFont.faceName, std::string(31, 'f')); }},
        {"hub cuts paths to 155",
         [&](auto& l) {
             l[15] = long300;
             l[16] = long300;
         },
         [&](const Configuration& c) {
             EXPECT_EQ(c.startDirectory, long300.substr(0, 155));
             EXPECT_EQ(c.pictureViewer, long300.substr(0, 155));
         }},
        {"other programs cut paths to 255",
         [&](auto& l) {
             l[15] = long300;
             l[16] = long300;
         },
         [&](const Configuration& c) {
             EXPECT_EQ(c.startDirectory, long300.substr(0, 255));
             EXPECT_EQ(c.pictureViewer, long300.substr(0, 255));
         },
         255},
        {"empty password line: none", [](auto& l) { l[32] = ""; },
         [](const Configuration& c) { EXPECT_EQ(c.password, ""); }},
        {"enciphered placeholder: none",
         [](auto& l) { l[32] = EncipherPassword(passwordPlaceholder); },
         [](const Configuration& c) { EXPECT_EQ(c.password, ""); }},
        {"password cut to 30", [](auto& l) { l[32] = EncipherPassword(std::string(40, 'k')); },
         [](const Configuration& c) { EXPECT_EQ(c.password, std::string(30, 'k')); }},
        {"reserved line is read over", [](auto& l) { l[33] = "kein Wert"; },
         [](const Configuration& c) { EXPECT_EQ(c.clozeFont.height, -16); }},
        {"file ends after line 20", [](auto& l) { l.resize(20); },
         [](const Configuration& c) {
             EXPECT_EQ(c.soundWrongAnswer, "falsch.wav");
             EXPECT_EQ(c.soundFirstPlace, "tusch.wav");
             EXPECT_EQ(c.soundBalance, "");
             EXPECT_EQ(c.maxTipPercent, 60);
             EXPECT_TRUE(c.withHints);
             EXPECT_EQ(c.password, "");
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto lines = foreignFile();
        test.edit(lines);
        test.check(parsed(joinCrLf(lines), test.pathLimit));
    }
}

TEST(ConfigurationFile, EmptyFileGivesDefaults) {
    EXPECT_EQ(parsed(""), Configuration());
    // A short file loaded over a filled configuration must not keep old values: the settings whose
    // lines are missing fall back to their defaults, and of Karin's values just the four printing
    // flags remain.
    Configuration loaded = foreignConfiguration();
    parseConfiguration("Otto\r\n", loaded, 155);
    Configuration expected;
    expected.userName = "Otto";
    expected.pauseForPaperChange = false; // printing flags are not reset
    expected.alwaysPrintQuestion = true;
    expected.numberQuestionnaire = false;
    expected.swapSourceAndSolution = false;
    EXPECT_EQ(loaded, expected);
}

// Every prefix of a file parses within the prefix: a line that is complete gives
// its value, a line not begun gives the default. The bytes after the prefix stay
// in memory, so reading past the end would show.
TEST(ConfigurationFile, TruncatedAtEveryByte) {
    const std::string full = joinCrLf(foreignFile());
    const Configuration whole = foreignConfiguration();
    const Configuration defaults;
    std::vector<std::size_t> lineEnd; // offset after each line's CR LF
    for (std::size_t i = 0; i + 1 < full.size(); ++i)
        if (full[i] == '\r' && full[i + 1] == '\n') lineEnd.push_back(i + 2);
    ASSERT_EQ(lineEnd.size(), 73u);
    auto lineStart = [&](int line) { return line == 1 ? 0 : lineEnd[line - 2]; };

    for (std::size_t n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(n);
        Configuration c;
        parseConfiguration(std::string_view(full.data(), n), c, 155);
        // A setting on lines first..last.
        auto expectField = [&](int first, int last, auto member) {
            if (n >= lineEnd[last - 1]) {
                EXPECT_EQ(c.*member, whole.*member) << "line " << last;
            } else if (n <= lineStart(first)) {
                EXPECT_EQ(c.*member, defaults.*member) << "line " << first;
            }
        };
        expectField(1, 1, &Configuration::userName);
        expectField(3, 3, &Configuration::mixQuestions);
        expectField(17, 17, &Configuration::pictureViewer);
        expectField(24, 24, &Configuration::maxTipPercent);
        expectField(33, 33, &Configuration::password);
        expectField(49, 62, &Configuration::printFont);
        expectField(72, 72, &Configuration::speechAlways);
        expectField(73, 73, &Configuration::withHints);
    }
}

TEST(ConfigurationFile, BinaryNoiseLoadsWithinTheLimits) {
    // The fixed seed gives the same 300 inputs on each run, so a failure can be repeated.
    std::mt19937 random(1994);
    for (int round = 0; round < 300; ++round) {
        std::string noise(random() % 3000, '\0');
        for (char& ch : noise) {
            // Mostly bytes, with enough line ends and digits to reach every field.
            unsigned r = random() % 16;
            ch = r == 0   ? '\n'
                 : r == 1 ? '\r'
                 : r < 4  ? static_cast<char>('0' + random() % 3)
                          : static_cast<char>(random());
        }
        Configuration c;
        parseConfiguration(noise, c, 155);
        EXPECT_LE(c.userName.size(), 30u);
        EXPECT_LE(c.startDirectory.size(), 155u);
        EXPECT_LE(c.soundTip.size(), 50u);
        EXPECT_LE(c.ownLanguageName2.size(), 30u);
        EXPECT_LE(c.password.size(), 30u);
        EXPECT_LE(c.clozeFont.faceName.size(), 31u);
        EXPECT_LE(c.printFont.faceName.size(), 31u);
    }
}

TEST(PasswordCipher, SubstitutesAreExactlyTheReservedBytes) {
    // The set adds up from 10 bytes listed here, 28 control bytes (1 to 31 without 10, 13 and 26),
    // 6 from 0x84 to 0x89 and 9 from 0x91 to 0x99, which makes 53.
    std::set<int> reserved = {0, 127, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x82, 0x8B, 0x9B};
    for (int b = 1; b < 32; ++b)
        if (b != 10 && b != 13 && b != 26) reserved.insert(b);
    for (int b = 0x84; b <= 0x89; ++b)
        reserved.insert(b);
    for (int b = 0x91; b <= 0x99; ++b)
        reserved.insert(b);
    ASSERT_EQ(reserved.size(), 53u); // 52 substitutes and NUL
    // A substitute byte stands for a letter when the line is read, so a password may not contain
    // one itself; it would come back as that letter.
    std::set<int> refused;
    for (int b = 0; b < 256; ++b)
        if (!passwordCharAllowed(static_cast<char>(b))) refused.insert(b);
    EXPECT_EQ(refused, reserved);

    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string enciphered = EncipherPassword(letters);
    ASSERT_EQ(enciphered.size(), 52u);
    std::set<int> used;
    for (char ch : enciphered)
        used.insert(static_cast<unsigned char>(ch));
    // NUL is refused in passwords but stands for no letter, so it leaves the set before the
    // comparison with the 52 substitutes.
    reserved.erase(0);
    EXPECT_EQ(used, reserved); // 52 distinct substitutes, none a letter, CR, LF or 26
}

TEST(PasswordCipher, EveryTypeablePasswordRoundTrips) {
    std::vector<std::string> passwords = {"Geheim",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                          "abcdefghijklmnopqrstuvwxyz",
                                          "0815",
                                          "!\"§$%&/()=?`´+*#',.-;:_<>|",
                                          "Müßiggang",
                                          "äöüÄÖÜß éÈñ",
                                          "mit Leerzeichen",
                                          "sternlein",
                                          "Sternlein2",
                                          "STERNLEIN",
                                          "x"};
    for (int b = 1; b < 256; ++b) {
        char ch = static_cast<char>(b);
        // CR and LF pass passwordCharAllowed, as the set above shows, but a line break cannot be
        // stored within a line of the file, so both are left out here.
        if (passwordCharAllowed(ch) && ch != '\r' && ch != '\n') passwords.emplace_back(1, ch);
    }
    for (const auto& password : passwords) {
        Configuration c;
        c.password = password;
        std::string text = formatConfiguration(c);
        // Index 32 is the password line. The cipher swaps characters one for one, so the length
        // stays, and no letter may be left readable.
        std::string line = splitCrLf(text).at(32);
        EXPECT_EQ(line.size(), password.size());
        for (char ch : line)
            EXPECT_FALSE((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'));
        EXPECT_EQ(parsed(text).password, password) << password;
    }
}

// Every letter-free line is the encipherment of some password that can be typed, so
// no rule on the stored bytes may take a line of the placeholder's shape for "none".
TEST(PasswordCipher, PasswordsShapedLikeThePlaceholderComeBack) {
    // In ab1c2d1e2 the 1 stands at places 3 and 7 and the 2 at places 5 and 9, the same pattern as
    // the two e and the two n of Sternlein.
    std::vector<std::string> passwords = {"ab1c2d1e2", "\xA4\xA7\xB0\xB5\xB6\xB7\xB0\xBA\xB6",
                                          "Bxyzqwyuq", "!\"1$2&1(2", "äöüÄÖüéÖè"};
    // Random passwords with the repetitions of "Sternlein": positions 3 = 7, 5 = 9.
    std::vector<char> typeable;
    for (int b = 32; b < 256; ++b)
        if (passwordCharAllowed(static_cast<char>(b))) typeable.push_back(static_cast<char>(b));
    std::mt19937 random(4711);
    std::uniform_int_distribution<std::size_t> pick(0, typeable.size() - 1);
    for (int n = 0; n < 2000; ++n) {
        std::string p;
        std::set<char> used;
        // Draws seven distinct characters, as many as Sternlein has with S, t, e, r, n, l and i.
        // The set rejects a repeated draw, so no equal places arise beyond the two pairs made
        // below.
        while (p.size() < 7) {
            char ch = typeable[pick(random)];
            if (used.insert(ch).second) p += ch;
        }
        // S t e r n l i -> S t e r n l e i n
        passwords.push_back({p[0], p[1], p[2], p[3], p[4], p[5], p[2], p[6], p[4]});
    }
    for (const auto& password : passwords) {
        Configuration c;
        c.password = password;
        EXPECT_EQ(parsed(formatConfiguration(c)).password, password) << password;
    }
}

TEST(PasswordCipher, PlaceholderMeansNoPassword) {
    // No password and Sternlein are stored as the same line, so a reader cannot tell them apart
    // and takes both as none.
    EXPECT_EQ(EncipherPassword(""), EncipherPassword("Sternlein"));
    EXPECT_NE(EncipherPassword(""), "Sternlein");
    EXPECT_EQ(DecipherPassword(EncipherPassword("")), "");
    EXPECT_EQ(DecipherPassword(""), "");
    Configuration c;
    c.password = "Sternlein";
    EXPECT_EQ(parsed(formatConfiguration(c)).password, "");
    c.password = "";
    EXPECT_EQ(splitCrLf(formatConfiguration(c)).at(32), EncipherPassword("Sternlein"));
}
