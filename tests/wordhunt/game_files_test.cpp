// The settings file and the top-ten list: their layouts, damaged contents, places.
#include "wordhunt/game_files.h"

#include <gtest/gtest.h>

namespace vox::wordhunt {
namespace {

// Values carry no keys, only a fixed order: rounds, attempts, language, directory, five sounds. An
// unset sound therefore still takes an empty line, or the later sounds would move up a place.
TEST(GameSettingsFile, NineLinesRoundTrip) {
    GameSettings s;
    s.rounds = 8;
    s.attempts = 20;
    s.language = 0;
    s.gameDirectory = "/home/anna/Wörter";
    s.sounds = {"tick.wav", "", "oh.wav", "", "fanfare.wav"};
    const std::string text = formatGameSettings(s);
    EXPECT_EQ(text,
              "8\r\n20\r\n0\r\n/home/anna/Wörter\r\ntick.wav\r\n\r\noh.wav\r\n\r\nfanfare.wav\r\n");
    GameSettings read;
    parseGameSettings(text, read);
    EXPECT_EQ(formatGameSettings(read), text);
}

// A line that cannot be used leaves its own default (3 rounds, 12 attempts, language 1, the preset
// "/prog") and does not stop the lines after it: with "x" and then "15" the rounds stay 3 and the
// attempts become 15.
TEST(GameSettingsFile, DamagedValuesKeepTheirDefaults) {
    // Numbers the dialog does not offer are values all the same.
    struct Case {
        const char* name;
        std::string_view data;
        int rounds, attempts, language;
        std::string directory, sound1;
    } cases[] = {
        {"every value read", "5\r\n15\r\n3\r\n/w\r\na.wav\r\n", 5, 15, 3, "/w", "a.wav"},
        {"not a number, missing lines", "x\r\n15\r\n", 3, 15, 1, "/prog", ""},
        {"no rounds or attempts, empty directory", "0\r\n0\r\n7\r\n\r\n", 3, 12, 7, "/prog", ""},
        {"leading zero, no last line end", "4\r\n9\r\n07\r\n/w", 4, 9, 7, "/w", ""},
        {"no byte holds -1", "-1\r\n255\r\n-1\r\n", 3, 255, 1, "/prog", ""},
        {"no byte holds 256", "256\r\n1\r\n256\r\n", 3, 1, 1, "/prog", ""},
        {"LF alone, a leading blank", " 8\r\n12\n6\n/w\n", 8, 12, 6, "/w", ""},
        {"empty file", "", 3, 12, 1, "/prog", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings s;
        s.gameDirectory = "/prog";
        parseGameSettings(c.data, s);
        EXPECT_EQ(s.rounds, c.rounds);
        EXPECT_EQ(s.attempts, c.attempts);
        EXPECT_EQ(s.language, c.language);
        EXPECT_EQ(s.gameDirectory, c.directory);
        EXPECT_EQ(s.sounds[0], c.sound1);
    }
    GameSettings s;
    parseGameSettings("3\r\n12\r\n1\r\n/w\r\n" + std::string(60, 's') + "\r\n", s);
    EXPECT_EQ(s.sounds[0], std::string(50, 's'));
}

// A record is a length byte and 30 bytes of name, a length byte and 10 bytes of date, then the
// points as a signed 16-bit number, low byte first: 31 + 11 + 2 = 44. So -4 is stored as FC FF and
// 300 (0x012C) as 2C 01, and the second record's points start at 44 + 42 = 86.
TEST(TopTenFile, RecordsOf44Bytes) {
    TopTen list = defaultTopTen();
    list[0] = {"Anna Maria", "24.12.2023", -4};
    list[1].points = 300;
    const std::string bytes = formatTopTen(list);
    ASSERT_EQ(bytes.size(), 440u);
    // The literal is split because the "A" of "Anna" would otherwise be read as a further digit of
    // the hex escape.
    EXPECT_EQ(bytes.substr(0, 11), std::string("\x0A") + "Anna Maria");
    EXPECT_EQ(bytes.substr(31, 11), std::string("\x0A") + "24.12.2023");
    EXPECT_EQ(bytes.substr(42, 2), std::string("\xFC\xFF"));
    EXPECT_EQ(bytes.substr(44, 16), std::string("\x0F") + "Mr. Unschlagbar");
    EXPECT_EQ(bytes.substr(86, 2), std::string("\x2C\x01"));
    EXPECT_EQ(parseTopTen(bytes), list);
}

TEST(TopTenFile, ShortOrOddFilesAreReadSafely) {
    // One byte short of 440 already gives the whole default list, not nine good records.
    EXPECT_EQ(parseTopTen(std::string(439, 'x')), defaultTopTen());
    EXPECT_EQ(parseTopTen(""), defaultTopTen());
    // Length bytes beyond their fields are cut to the field; extra bytes are not read.
    std::string odd(440, '\xFF');
    odd += "tail";
    const TopTen list = parseTopTen(odd);
    EXPECT_EQ(list[0].name, std::string(30, '\xFF'));
    EXPECT_EQ(list[9].date, std::string(10, '\xFF'));
    // Two FF bytes make -1, as the points are signed.
    EXPECT_EQ(list[9].points, -1);
}

TEST(TopTenList, NewerScoresGoAboveEqualOnes) {
    TopTen list = defaultTopTen();
    EXPECT_EQ(InsertTopTen(list, 9, "Nina", "01.02.2024"), 0);
    EXPECT_EQ(list, defaultTopTen());
    EXPECT_EQ(InsertTopTen(list, -3, "Nina", "01.02.2024"), 0);
    // The result is the place counted from 1, or 0 for no entry. The defaults hold 10 points, so 9
    // gets no place.
    EXPECT_EQ(InsertTopTen(list, 10, "Anna", "01.02.2024"), 1); // equal: above the defaults
    EXPECT_EQ(list[0].name, "Anna");
    EXPECT_EQ(list[9].name, "Mr. Unschlagbar");
    EXPECT_EQ(InsertTopTen(list, 150, "Ben", "02.02.2024"), 1);
    EXPECT_EQ(InsertTopTen(list, 10, "Carl", "03.02.2024"), 2);
    // The 80 points rank below Ben's 150 and above Carl's 10. Four insertions have by now pushed
    // four defaults off the end, which leaves six.
    EXPECT_EQ(InsertTopTen(list, 80, std::string(40, 'L'), "04.02.2024"), 2);
    std::vector<std::string> names;
    for (const TopTenEntry& e : list)
        names.push_back(e.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ben", std::string(30, 'L'), "Carl", "Anna",
                                        "Mr. Unschlagbar", "Mr. Unschlagbar", "Mr. Unschlagbar",
                                        "Mr. Unschlagbar", "Mr. Unschlagbar", "Mr. Unschlagbar"}));
    // The list is full of better scores: place 10 takes an equal one only.
    TopTen strong;
    strong.fill({"Profi", "01.01.2000", 500});
    EXPECT_EQ(InsertTopTen(strong, 499, "Nina", "x"), 0);
    // An equal score passes all ten entries, so it lands on place 1.
    EXPECT_EQ(InsertTopTen(strong, 500, "Nina", "x"), 1);
}

} // namespace
} // namespace vox::wordhunt
