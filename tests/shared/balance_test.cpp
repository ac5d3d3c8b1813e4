// Points, elapsed time, the ranking list and the balance file.
#include "shared/balance.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace vox::test {
namespace {

// The fields before points go into the calculation, with elapsed in minutes and -1 for unknown.
// The last two are the expected results.
struct PointsCase {
    const char* what;
    int questions, unknown, tips, errors, maxPoints;
    long allowed;
    int elapsed;
    int points, deduction;
};

// The starting value is reduced by the percentage not known, by a tenth of the percentage of tips,
// by a third of the percentage of errors and by the time deduction. Each quotient is rounded
// before it is used. With all answers unknown, 10 tips and 5 errors on 10 questions, the sum falls
// far below zero and ends at 0, while the deduction is still reported as 30.
TEST(BalancePoints, ComputedWithRoundingAndDeductions) {
    const PointsCase cases[] = {
        // 100 - 25 - round(20/10) - round(15/3)
        {"in time", 20, 5, 4, 3, 100, 10, 10, 68, 0},
        {"seven minutes over", 20, 5, 4, 3, 100, 10, 17, 58, 10},
        {"never below zero", 10, 10, 10, 5, 100, 5, 30, 0, 30},
        {"past midnight", 20, 5, 4, 3, 100, 0, -1, 68, 0},
        {"no limit, no time", 20, 5, 4, 3, 100, 0, 0, 68, 0},
        {"no limit, one minute", 20, 5, 4, 3, 100, 0, 1, 66, 2},
        {"no questions", 0, 3, 3, 3, 80, 10, 5, 80, 0},
        {"suggestions", 20, 0, 0, 0, 80, 10, 5, 80, 0},
        // 12.5 -> 13: halves away from zero
        {"half of unknown", 8, 1, 0, 0, 100, 10, 5, 87, 0},
        // round(5 / 10) = round(0.5) = 1
        {"half of a tip", 20, 0, 1, 0, 100, 10, 5, 99, 0},
        // round(round(37.5) / 10) = round(3.8) = 4
        {"tips twice rounded", 8, 0, 3, 0, 100, 10, 5, 96, 0},
        // round(round(7.5) / 3) = round(8 / 3) = 3
        {"errors twice rounded", 40, 0, 0, 3, 100, 10, 5, 97, 0},
    };
    for (const PointsCase& c : cases) {
        BalanceInput input;
        input.questionCount = c.questions;
        input.unknownCount = c.unknown;
        input.tipCount = c.tips;
        input.errorCount = c.errors;
        // maxPoints is the value the calculation starts from. With 80 and no mistakes the result
        // is 80; with 0 questions no percentage can be formed, so the counts of 3 cost nothing.
        input.maxPoints = c.maxPoints;
        input.allowedMinutes = c.allowed;
        Points p = ComputePoints(input, c.elapsed);
        EXPECT_EQ(p.points, c.points) << c.what;
        EXPECT_EQ(p.deduction, c.deduction) << c.what;
    }
}

// Both ends of each step are tested, because an off-by-one would show there: 1 to 2 minutes cost 2
// points, 3 to 5 cost 5, 6 to 9 cost 10, 10 to 15 cost 20, 16 to 99 cost 30, and from 100 on it is
// 40.
TEST(BalancePoints, DeductionSteps) {
    struct Case {
        const char* name;
        int over, deduction;
    };
    const Case steps[] = {
        {"finished early", -5, 0},      {"exactly in time", 0, 0},
        {"first step starts", 1, 2},    {"first step ends", 2, 2},
        {"second step starts", 3, 5},   {"second step ends", 5, 5},
        {"third step starts", 6, 10},   {"third step ends", 9, 10},
        {"fourth step starts", 10, 20}, {"fourth step ends", 15, 20},
        {"fifth step starts", 16, 30},  {"fifth step ends", 99, 30},
        {"last step starts", 100, 40},  {"last step has no end", 100000, 40},
    };
    for (const Case& c : steps)
        EXPECT_EQ(timeDeduction(c.over), c.deduction) << c.name;
}

// Only hours and minutes are compared: 11:05 minus 10:50 is 15 despite the 59 seconds, and from
// 0:00 it is 11 * 60 + 5 = 665.
TEST(BalancePoints, ElapsedMinutesIgnoreSecondsAndMidnight) {
    LocalTime now;
    now.hour = 11;
    now.minute = 5;
    now.second = 59;
    EXPECT_EQ(ElapsedMinutes(now, 10, 50), 15);
    EXPECT_EQ(ElapsedMinutes(now, 11, 5), 0);
    EXPECT_EQ(ElapsedMinutes(now, 0, 0), 665);
    now.hour = 0;
    now.minute = 10;
    // A start later than the present time gives -1, not the 20 minutes that really passed, since
    // the start carries no date. Callers must treat -1 as unknown and not calculate with it.
    EXPECT_EQ(ElapsedMinutes(now, 23, 50), -1);
}

// Only name and points matter to the ranking tests. The other values are fixed so that whole
// entries stay comparable.
RankingEntry result(std::string name, int points) {
    RankingEntry e;
    e.name = std::move(name);
    e.date = "02.03.2024";
    e.minutes = "7";
    e.points = points;
    return e;
}

// A list holding 100, 90, ..., 10 points.
RankingList descending() {
    RankingList list;
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = result("P" + std::to_string(i + 1), 100 - 10 * static_cast<int>(i));
    return list;
}

std::vector<std::string> names(const RankingList& list) {
    std::vector<std::string> out;
    for (const RankingEntry& e : list)
        out.push_back(e.name);
    return out;
}

// A new list is not really empty: it holds ten default entries with 1 point. A first result of 1
// point still reaches the top, because a new result goes above older ones with equal points.
TEST(Ranking, EmptyListTakesAFirstResultAtTheTop) {
    RankingList list;
    EXPECT_EQ(list[9].name, "Mr.Unschlagbar");
    EXPECT_EQ(list[9].date, "01.01.1901");
    EXPECT_EQ(list[9].minutes, "1");
    EXPECT_EQ(list[9].points, 1);
    EXPECT_EQ(EnterRanking(list, result("Anna", 1)), 1);
    EXPECT_EQ(list[0].name, "Anna");
    EXPECT_EQ(list[1].name, "Mr.Unschlagbar");
}

// The return value is the place counted from 1. 75 points stand below 80 and above 70, so the
// result gets place 4, P4 to P9 move down and P10 is lost.
TEST(Ranking, PlacesShiftDownAndTheTenthDropsOut) {
    RankingList list = descending();
    EXPECT_EQ(EnterRanking(list, result("Neu", 75)), 4);
    EXPECT_EQ(names(list), (std::vector<std::string>{"P1", "P2", "P3", "Neu", "P4", "P5", "P6",
                                                     "P7", "P8", "P9"}));

    // The list is rebuilt before each further entry, because EnterRanking changes it in place.
    list = descending();
    EXPECT_EQ(EnterRanking(list, result("Gleich", 80)), 3); // above the older 80
    EXPECT_EQ(list[2].name, "Gleich");
    EXPECT_EQ(list[3].name, "P3");

    list = descending();
    EXPECT_EQ(EnterRanking(list, result("Spitze", 100)), 1);
    EXPECT_EQ(list[1].name, "P1");
}

// 15 points lie between P9 with 20 and P10 with 10, so replacing place 10 is the ordinary outcome
// here.
TEST(Ranking, WeakResultsReplaceTheTenthPlace) {
    RankingList list = descending();
    EXPECT_EQ(EnterRanking(list, result("Schwach", 15)), 10);
    EXPECT_EQ(list[8].name, "P9");
    EXPECT_EQ(list[9].name, "Schwach");

    RankingList defaults;
    // 0 points are fewer than the 1 point in place 10, and the result still replaces that entry.
    // EnterRanking thus gives a place from 1 to 10 even to the weakest result.
    EXPECT_EQ(EnterRanking(defaults, result("Null", 0)), 10);
    EXPECT_EQ(defaults[9].name, "Null");
    EXPECT_EQ(defaults[8].name, "Mr.Unschlagbar");
}

// A balance file written by hand: last balance, then place 1, places 2..9 as
// defaults, place 10.
std::string handWritten() {
    // The -1 is a duration that could not be determined, so negative minutes have to survive
    // reading and writing.
    std::string data = crlf({"05.07.1994", "09:05", "68", "5", "4", "-1", "12", "20"});
    data += crlf({"Anna", "05.07.1994", "17", "5", "4", "68"});
    for (int i = 2; i <= 9; ++i)
        data += crlf({"Mr.Unschlagbar", "01.01.1901", "1", "0", "0", "1"});
    data += crlf({"Zoë", "31.12.1999", "-1", "2", "1", "0"});
    return data;
}

// The values within the first and last entries differ as far as possible, so two swapped fields
// would show. Formatting the parsed file must give back the same bytes, which proves that nothing
// is lost on the way.
TEST(BalanceFile, ReadsEveryFieldOfTheLayout) {
    std::optional<BalanceFile> file = parseBalanceFile(handWritten());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->last, (LastBalance{"05.07.1994", "09:05", 68, 5, 4, -1, 12, 20}));
    EXPECT_EQ(file->ranking[0], (RankingEntry{"Anna", "05.07.1994", "17", 5, 4, 68}));
    EXPECT_EQ(file->ranking[5], RankingEntry{});
    EXPECT_EQ(file->ranking[9], (RankingEntry{"Zoë", "31.12.1999", "-1", 2, 1, 0}));
    EXPECT_EQ(formatBalanceFile(*file), handWritten());
}

TEST(BalanceFile, FormatsTheDefaultsAndReadsThemBack) {
    BalanceFile defaults;
    std::string data = formatBalanceFile(defaults);
    std::vector<std::string> lines = splitLines(data);
    ASSERT_EQ(lines.size(), 68u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], "0");
    EXPECT_EQ(lines[8], "Mr.Unschlagbar");
    EXPECT_EQ(lines[67], "1");
    EXPECT_EQ(data.substr(data.size() - 3), "1\r\n");
    EXPECT_EQ(parseBalanceFile(data), defaults);
}

// The date field takes 12 characters and the name 30. A name with a line break ends at the break;
// otherwise it would add a line and shift the fields after it.
TEST(BalanceFile, TextsAreCutToTheirFieldsAndKeepOneLineEach) {
    BalanceFile file;
    file.last.date = "01.02.2003 und mehr";
    file.ranking[0].name = std::string(40, 'n');
    file.ranking[1].name = "zwei\r\nZeilen";
    std::string data = formatBalanceFile(file);
    ASSERT_EQ(splitLines(data).size(), 68u);
    std::optional<BalanceFile> back = parseBalanceFile(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->last.date, "01.02.2003 u");
    EXPECT_EQ(back->ranking[0].name, std::string(30, 'n'));
    EXPECT_EQ(back->ranking[1].name, "zwei");
    // Once cut, the texts no longer change: writing the parsed file again gives identical data.
    EXPECT_EQ(formatBalanceFile(*back), data);

    // Overlong lines in a file are cut on reading too; LF alone ends a line as well.
    std::string data2 = handWritten();
    data2.replace(0, 10, "05.07.1994 war ein Dienstag");
    std::optional<BalanceFile> cutFile = parseBalanceFile(data2);
    ASSERT_TRUE(cutFile);
    EXPECT_EQ(cutFile->last.date, "05.07.1994 w");
    std::string lfOnly;
    for (const std::string& l : splitLines(handWritten()))
        lfOnly += l + "\n";
    EXPECT_EQ(parseBalanceFile(lfOnly), parseBalanceFile(handWritten()));
}

// Parsing is all or nothing: one bad number or missing line rejects the file, so callers do not
// get a partly filled balance.
TEST(BalanceFile, DamagedFilesCountAsMissing) {
    const std::string good = handWritten();
    std::vector<std::string> lines = splitLines(good);
    auto join = [](const std::vector<std::string>& ls) {
        std::string out;
        for (const std::string& l : ls)
            out += l + "\r\n";
        return out;
    };
    // Works on a copy, so each check starts from the good lines with exactly one of them changed.
    auto with = [&](std::size_t index, std::string text) {
        std::vector<std::string> changed = lines;
        changed[index] = std::move(text);
        return join(changed);
    };
    EXPECT_FALSE(parseBalanceFile(""));
    EXPECT_FALSE(parseBalanceFile(join({lines.begin(), lines.end() - 1}))); // 67 lines
    EXPECT_FALSE(parseBalanceFile(with(2, "achtundsechzig")));
    EXPECT_FALSE(parseBalanceFile(with(2, "")));
    EXPECT_FALSE(parseBalanceFile(with(2, "68 Punkte")));
    EXPECT_FALSE(parseBalanceFile(with(67, "x")));    // the last number of place 10
    // The largest value of a signed 16-bit field is 32767, so 40000 is rejected instead of
    // wrapping round to a negative count.
    EXPECT_FALSE(parseBalanceFile(with(3, "40000"))); // beyond the 16-bit field
    EXPECT_FALSE(parseBalanceFile(with(6, "99999999999")));
    EXPECT_TRUE(parseBalanceFile(with(6, "99999"))); // allowed minutes take 32 bits
    // An empty text is accepted for a name, whereas the same empty line in a number field, index 2
    // above, makes the file invalid.
    EXPECT_TRUE(parseBalanceFile(with(8, "")));      // an empty name is a name
    // Surplus lines after the 68th are ignored.
    EXPECT_TRUE(parseBalanceFile(good + "Zeile 69\r\n"));

    // Every truncation before the last number: never a crash, never a file.
    for (std::size_t n = 0; n + 2 < good.size(); ++n)
        EXPECT_FALSE(parseBalanceFile(good.substr(0, n))) << n;
    EXPECT_TRUE(parseBalanceFile(good.substr(0, good.size() - 2))); // no line end at the end
}

// Three characters are replaced by position, without looking for a dot. vocabularyQuiz chooses
// between "vvb" and "vlb", so the two kinds of quiz keep separate files for lessons of the same
// name.
TEST(BalanceFile, NameReplacesTheLastThreeCharactersWhateverTheCase) {
    TempDir dir;
    BalanceInput input;
    input.lessonName = dir.file("L1.vwd");
    EXPECT_EQ(BalanceFileName(input), dir.file("L1.vvb"));
    input.vocabularyQuiz = false;
    input.lessonName = dir.file("Text.VWL");
    EXPECT_EQ(BalanceFileName(input), dir.file("Text.vlb"));

    // An existing file wins over the derived spelling: "L2.vvb" would be the new name, but
    // "L2.VVB" is found and returned.
    dir.write("L2.VVB", "");
    input.vocabularyQuiz = true;
    input.lessonName = dir.file("L2.VWD");
    EXPECT_EQ(BalanceFileName(input), dir.file("L2.VVB"));

    // A long path is never cut: a cut name would be another file.
    std::string deep = dir.path() + "/" + std::string(150, 'd') + "/lektion.vwd";
    input.lessonName = deep;
    EXPECT_EQ(BalanceFileName(input), deep.substr(0, deep.size() - 3) + "vvb");

    // With fewer than three characters nothing of the name is left and the result is the bare
    // ending.
    input.lessonName = "ab";
    EXPECT_EQ(BalanceFileName(input), "vvb");
}

} // namespace
} // namespace vox::test
