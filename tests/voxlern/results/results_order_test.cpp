// The last result of a balance file and the keys the results manager sorts by.
#include "support/fixtures.h"
#include "voxlern/results/results.h"

#include <gtest/gtest.h>

namespace vox::hub {
namespace {

using test::crlf;

// Checks the functions beneath the results manager on plain values, with no dialog and no files.
// parseLastResult turns the text of a balance file into a date and points, dateKey turns that date
// into a year, month, day tuple, and orderResults sorts by this key or by the points. The default
// LastResult links them: unusable input yields it, and its values sort before dated or scored
// results.
TEST(LastResult, FirstLinesOfTheBalanceFile) {
    const std::string longDate(300, '1');
    struct Case {
        const char* name;
        std::string file;
        LastResult result;
    };
    // Date and points are taken together or not at all: the rows expecting {} have a bad or absent
    // third line, and even a good date is then given up. A negative number such as -7 is accepted,
    // while 70000 lies beyond the 16-bit limit of 32767.
    const Case cases[] = {
        {"a whole balance",
         crlf({"03.11.1994", "12:00", "90", "1", "0", "3", "5", "10"}),
         {"03.11.1994", 90}},
        {"no points", crlf({"03.11.1994", "12:00", "0"}), {"03.11.1994", 0}},
        {"no line ends, no last one", "03.11.1994\n12:00\n-7", {"03.11.1994", -7}},
        {"blanks around the points", crlf({"03.11.1994", "12:00", " 42 "}), {"03.11.1994", 42}},
        {"the date is cut to 255", crlf({longDate, "", "5"}), {std::string(255, '1'), 5}},
        {"points no number", crlf({"03.11.1994", "12:00", "kaputt"}), {}},
        {"points line empty", crlf({"03.11.1994", "12:00", ""}), {}},
        {"no 16-bit number", crlf({"03.11.1994", "12:00", "70000"}), {}},
        {"no points line", crlf({"03.11.1994", "12:00"}), {}},
        {"empty file", "", {}},
        {"NUL bytes only", std::string("\0\0\0", 3), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseLastResult(c.file), c.result) << c.name;
    }
    // The {} rows above compare with whatever the default is, so its values are pinned here on
    // their own.
    EXPECT_EQ(LastResult{}.date, "lange her");
    EXPECT_EQ(LastResult{}.points, -1);
}

// The year comes first in the key because tuples compare from the left; 03.11.1994 thus precedes
// 10.02.1995.
TEST(LastResult, DateKeys) {
    using Key = std::tuple<long, long, long>;
    struct Case {
        const char* name;
        const char* date;
        Key key;
    };
    // The day is read from characters 0 and 1, the month from 3 and 4, the year from 6 to 9. In
    // "lange her" these give no number, so the key is all zeros and sorts before real dates.
    const Case cases[] = {
        {"a date", "10.02.1995", {1995, 2, 10}},
        {"an earlier date", "03.11.1994", {1994, 11, 3}},
        {"never", "lange her", {0, 0, 0}},
        {"empty", "", {0, 0, 0}},
        // A part that is no number counts as 0.
        {"day no number", "1x.02.1995", {1995, 2, 0}},
        {"no year", "03.11", {0, 11, 3}},
        // The parts stand at fixed places: "3.", "1." and "994".
        {"one-digit day", "3.11.1994", {994, 0, 0}},
        {"year cut to four digits", "01.01.19951", {1995, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateKey(c.date), c.key) << c.name;
}

TEST(LastResult, OrderIsAscendingAndStable) {
    auto listed = [](std::initializer_list<std::tuple<const char*, const char*, int>> items) {
        std::vector<ListedResult> out;
        for (const auto& [name, date, points] : items)
            out.push_back({name, {date, points}});
        return out;
    };
    auto names = [](const std::vector<ListedResult>& results) {
        std::vector<std::string> out;
        for (const ListedResult& r : results)
            out.push_back(r.fileName);
        return out;
    };
    std::vector<ListedResult> results = listed({{"a", "01.01.1996", 10},
                                                {"b", "lange her", -1},
                                                {"c", "31.12.1995", 10},
                                                {"d", "01.02.1995", 5},
                                                {"e", "lange her", -1},
                                                {"f", "01.01.1996", 3}});
    // orderResults sorts in place, so a copy is needed for both sorts to start from the same
    // order.
    std::vector<ListedResult> byDate = results;
    orderResults(byDate, false);
    // b and e have no date; then come February 1995, 31.12.1995 and the two lessons of 01.01.1996,
    // a still before f. Compared as text, 31.12.1995 would wrongly follow 01.01.1996.
    EXPECT_EQ(names(byDate), (std::vector<std::string>{"b", "e", "d", "c", "a", "f"}));
    orderResults(results, true);
    // The points are -1, -1, 3, 5, 10, 10. The date does not break a tie: c is older than a but
    // stays behind it.
    EXPECT_EQ(names(results), (std::vector<std::string>{"b", "e", "f", "d", "a", "c"}));
    EXPECT_EQ(results[2].result, (LastResult{"01.01.1996", 3})); // the results move along
}

} // namespace
} // namespace vox::hub
