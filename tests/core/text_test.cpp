/*
 * Tests the text helpers: date and time formatting, upper-casing of Windows-1252 bytes, cutting,
 * number parsing and the LineReader. Most tests compare literals or table rows with the result.
 * The LineReader tests depend on call order, because each call goes on where the one before
 * stopped.
 */
#include "core/clock.h"
#include "core/text.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace vox;

TEST(DateTimeText, PadsDayMonthHourAndMinute) {
    struct Case {
        const char* name;
        LocalTime t;
        const char* date;
        const char* time;
    };
    // The initialisers run year, month, day, hour, minute, second, hundredths. 7:03:59 stays
    // "07:03", so the minute is cut and not rounded.
    const std::vector<Case> cases = {
        {"first day, seconds dropped", {2000, 1, 1, 7, 3, 59, 99}, "01.01.2000", "07:03"},
        {"single digits padded", {1994, 7, 5, 9, 5, 0, 0}, "05.07.1994", "09:05"},
        {"last minute of the year", {2024, 12, 31, 23, 59, 0, 0}, "31.12.2024", "23:59"},
        {"midnight", {2031, 10, 10, 0, 0, 0, 0}, "10.10.2031", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DateText(c.t), c.date);
        EXPECT_EQ(TimeText(c.t), c.time);
    }
}

TEST(DateTimeText, SystemClockGivesTheLocalCalendar) {
    // The real clock cannot be compared with fixed values, so only the ranges of its fields and
    // the distance of its year from the UTC year are checked.
    auto before = std::chrono::system_clock::now();
    LocalTime t = SystemClock().now();
    auto utc = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(before));
    // Local and UTC dates differ by at most a day around midnight and new year.
    EXPECT_LE(std::abs(t.year - static_cast<int>(utc.year())), 1);
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(t.day, 1);
    EXPECT_LE(t.day, 31);
    EXPECT_GE(t.hour, 0);
    EXPECT_LE(t.hour, 23);
    EXPECT_GE(t.hundredths, 0);
    EXPECT_LE(t.hundredths, 99);
    // Two digits each for day and month, four for the year and two dots make 10.
    EXPECT_EQ(DateText(t).size(), 10u);
}

TEST(UpperText, FoldsAsciiAndTheListedAccentedLetters) {
    EXPECT_EQ(UpperText("müßig"), "MÜßIG");
    EXPECT_EQ(UpperText("élève"), "ÉLÈVE");
    // These letters have no partner in the list and stay as they are, as does the division sign,
    // which lies among the accented letters in Windows-1252.
    EXPECT_EQ(UpperText("ã õ ø ÿ ß ÷"), "ã õ ø ÿ ß ÷");
    // The signs @, [, ` and { are the direct neighbours of A to Z and a to z, so a range that is
    // one too wide shows here.
    EXPECT_EQ(UpperText("abc xyz 09 [@`{]"), "ABC XYZ 09 [@`{]");
}

TEST(UpperText, UpperLetterChangesExactlyTheListedCharacters) {
    // Both strings run in parallel: the letter at position i of lower becomes the one at position
    // i of upper.
    const std::string lower = "àáâäåæçèéêëìíîïñòóôöùúûüý";
    const std::string upper = "ÀÁÂÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜÝ";
    ASSERT_EQ(lower.size(), 25u); // the literals are single Windows-1252 bytes
    // All 256 byte values are tried, so a change to an unlisted byte fails too.
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        auto at = lower.find(c);
        char expected = at == std::string::npos ? c : upper[at];
        EXPECT_EQ(UpperLetter(c), expected) << "byte " << b;
    }
    EXPECT_EQ(UpperLetter('a'), 'a'); // plain letters are UpperText's business
}

TEST(UpperText, AsciiFoldingLeavesAccentedLetters) {
    EXPECT_EQ(UpperAscii("lektion.vwd äé"), "LEKTION.VWD äé");
    EXPECT_TRUE(equalsIgnoringAsciiCase("Lektion.VWD", "lektion.vwd"));
    // Only ASCII letters are folded, so names that differ in the case of an umlaut count as
    // different.
    EXPECT_FALSE(equalsIgnoringAsciiCase("ä.vwd", "Ä.vwd"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("abc", "abcd"));
}

TEST(Cut, KeepsAtMostNBytes) {
    EXPECT_EQ(cut("abcdef", 3), "abc");
    EXPECT_EQ(cut("ab", 3), "ab");
    EXPECT_EQ(cut("", 0), "");
    // 300 bytes are cut to countedMax, which is 255.
    EXPECT_EQ(cut(std::string(300, 'x'), countedMax).size(), 255u);
}

TEST(ParseNumber, ReadsLikeAnIntegerReadln) {
    struct Case {
        const char* name;
        const char* line;
        std::optional<long> value;
    };
    // Blanks and tabs around the number and one sign directly before it are accepted. Anything
    // else makes the whole line invalid: "1a" gives no value, not 1. Numbers beyond the range of
    // long are refused, not clamped.
    const std::vector<Case> cases = {
        {"one digit", "1", 1},
        {"zero", "0", 0},
        {"leading blanks", "  42", 42},
        {"trailing blanks", "42  ", 42},
        {"tabs around a sign", "\t-7\t", -7},
        {"plus sign", "+3", 3},
        {"leading zeros", "007", 7},
        {"empty line", "", std::nullopt},
        {"blanks only", "   ", std::nullopt},
        {"letters", "abc", std::nullopt},
        {"letter after digits", "1a", std::nullopt},
        {"two numbers", "1 2", std::nullopt},
        {"decimal point", "1.5", std::nullopt},
        {"hex prefix", "0x10", std::nullopt},
        {"minus alone", "-", std::nullopt},
        {"plus alone", "+", std::nullopt},
        {"plus then minus", "+-1", std::nullopt},
        {"two minus signs", "--1", std::nullopt},
        {"blank after the sign", "- 1", std::nullopt},
        {"too large", "99999999999999999999999999", std::nullopt},
        {"too small", "-99999999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(c.line), c.value) << c.name;
}

TEST(LineReader, SplitsOnCrLfAndLoneLf) {
    LineReader r("eins\r\nzwei\ndrei\rvier\r\n\r\nletzte");
    EXPECT_EQ(r.next(), "eins");
    EXPECT_EQ(r.next(), "zwei");
    EXPECT_EQ(r.next(), "drei\rvier"); // a lone CR is part of the line
    EXPECT_EQ(r.next(), "");
    EXPECT_EQ(r.next(), "letzte");
    // The end is reached once the last line is taken, even without a line end. From then on next()
    // gives nullopt, which differs from the empty string of an empty line.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(r.next(), std::nullopt);
}

TEST(LineReader, FinalLineEndDoesNotAddAnEmptyLine) {
    LineReader r("a\r\n");
    EXPECT_EQ(r.next(), "a");
    EXPECT_EQ(r.next(), std::nullopt);
    LineReader empty("");
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(empty.next(), std::nullopt);
    EXPECT_EQ(empty.until('\0', 10), std::nullopt);
}

TEST(LineReader, LimitCutsAndSkipsTheRestOfTheLine) {
    LineReader r("abcdefgh\r\nxy\r\n");
    // Only "abc" is kept, but "defgh" is consumed with its line end, so the next call starts at
    // "xy".
    EXPECT_EQ(r.next(3), "abc");
    EXPECT_EQ(r.next(3), "xy");
    EXPECT_EQ(r.next(3), std::nullopt);
}

TEST(LineReader, UntilReadsAHintOverLineBreaks) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the string; a plain literal would end there.
    const std::string hint = "Zeile 1\r\nZeile 2\0\r\n1\r\n"s;
    LineReader r(hint);
    // The NUL and the line end behind it are consumed as well, otherwise the next call would
    // return an empty line instead of "1".
    EXPECT_EQ(r.until('\0', 500), "Zeile 1\r\nZeile 2");
    EXPECT_EQ(r.next(), "1");

    const std::string longHint = "abcdef\0rest of line\r\nnext\r\n"s;
    LineReader cutShort(longHint);
    // The limit shortens the result only: the reader still moves past the NUL and the rest of that
    // line.
    EXPECT_EQ(cutShort.until('\0', 3), "abc");
    EXPECT_EQ(cutShort.next(), "next");

    LineReader noStop("no terminator here\r\n");
    // Without a NUL there is no hint, and the remaining data is used up.
    EXPECT_EQ(noStop.until('\0', 500), std::nullopt);
    EXPECT_TRUE(noStop.atEnd());
}

// The reader sees only a prefix of a buffer whose bytes after the cut are marked
// with 'X' and hold the missing NUL: reading past the cut would show either.
TEST(LineReader, TruncatedDataNeverReadsPastTheEnd) {
    using namespace std::string_literals;
    const std::string record =
        "Frage\r\nhouse\r\nHinweis\r\nmit Umbruch\0\r\n1\r\n0\r\nlied.wav\r\n"s;
    // Each length from 0 to the full record is tried, so the cut also falls between CR and LF and
    // directly before and after the NUL.
    for (std::size_t n = 0; n <= record.size(); ++n) {
        std::string buffer = record.substr(0, n) + "XXXX\0XX\r\n"s;
        // The view covers n bytes of buffer without copying them, so buffer has to outlive the
        // reader.
        LineReader r(std::string_view(buffer.data(), n));
        std::vector<std::string> seen;
        if (auto a = r.next(100)) seen.push_back(*a);
        if (auto b = r.next()) seen.emplace_back(*b);
        auto hint = r.until('\0', 500);
        if (hint) seen.push_back(*hint);
        while (auto line = r.next(12))
            seen.push_back(*line);
        for (const auto& s : seen)
            EXPECT_EQ(s.find('X'), std::string::npos) << "prefix " << n;
        EXPECT_LE(r.position(), n);
        EXPECT_TRUE(r.atEnd());
        // A hint may be found exactly when the NUL lies within the prefix. In shorter prefixes
        // until() takes everything that is left, and the loop after it adds nothing.
        bool nulInPrefix = record.substr(0, n).find('\0') != std::string::npos;
        EXPECT_EQ(hint.has_value(), nulInPrefix) << "prefix " << n;
    }
}
