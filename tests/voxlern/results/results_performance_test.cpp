// A directory of 5,000 lessons: each balance file is read once, whatever the case of
// its name, and the order is right. (The time it takes: bench/results_bench.)
#include "layout/voxlern/MANAGERDIALOG.h"
#include "voxlern/hub_fixture.h"
#include "voxlern/results/results.h"

#include <cstdio>
#include <map>

namespace vox::test {
using namespace vox::layout::voxlern;

namespace {

// Writes 5,000 lessons with computed results and keeps the expected sort keys in a map. It first
// calls lessonResults with a reader that counts its calls, then opens the manager once by points
// and once by date and compares neighbouring entries with the map. Both halves work on the same
// files, which must be written beforehand.
TEST_F(HubTest, FiveThousandLessonsEachBalanceReadOnceInOrder) {
    constexpr int lessons = 5000;
    std::map<std::string, std::pair<std::tuple<long, long, long>, int>> written;
    for (int i = 0; i < lessons; ++i) {
        char name[16], date[16];
        std::snprintf(name, sizeof name, "L%04d", i);
        // Days stop at 28, so the date exists in every month. For i = 13 this gives 14.08.1993
        // and, below, 481 % 101 = 77 points. Dates repeat after 420 lessons and points after 101,
        // so both orders contain many ties.
        const int day = i % 28 + 1, month = i * 7 % 12 + 1, year = 1990 + i % 5;
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", day, month, year);
        const int points = i * 37 % 101;
        dir.write(std::string(name) + ".vwd", "");
        // Every tenth lesson was never quizzed; every seventh balance is in capitals.
        if (i % 10 == 0) {
            // The key and points of a lesson without a result. This test comes first, so lesson 70
            // gets no balance file although 70 is also divisible by seven.
            written[std::string(name) + ".vwd"] = {{0, 0, 0}, -1};
            continue;
        }
        dir.write(std::string(name) + (i % 7 == 0 ? ".VVB" : ".vvb"),
                  crlf({date, "10:00", std::to_string(points), "0", "0", "1", "1", "1"}));
        written[std::string(name) + ".vwd"] = {{year, month, day}, points};
    }

    std::map<std::string, int> reads;
    const std::vector<hub::ListedResult> results =
        hub::lessonResults([&](const std::string& balance) {
            ++reads[balance];
            return hub::readBalanceFile(balance);
        });
    EXPECT_EQ(results.size(), static_cast<std::size_t>(lessons));
    // 5000 - 500 = 4500: the reader is not called for lessons without a balance. A file requested
    // in two spellings would add an entry and break this count.
    EXPECT_EQ(reads.size(), static_cast<std::size_t>(lessons - lessons / 10));
    for (const auto& [balance, count] : reads)
        ASSERT_EQ(count, 1) << balance;

    auto context = std::make_unique<hub::HubContext>(ui, clock, programDirectory());
    for (bool byPoints : {true, false}) {
        SCOPED_TRACE(byPoints ? "by points" : "by date");
        ui.dialog(MANAGERDIALOG::name).press(MANAGERDIALOG::ok);
        hub::ShowResults(*context, byPoints);

        const std::vector<std::string>& listed =
            ui.dialogs().back().opened.items(MANAGERDIALOG::fileList);
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(lessons));
        // If no neighbour is out of order, the whole list is ascending, so one pass is enough.
        for (std::size_t i = 1; i < listed.size(); ++i) {
            const auto& before = written.at(listed[i - 1]);
            const auto& after = written.at(listed[i]);
            if (byPoints) {
                ASSERT_LE(before.second, after.second) << listed[i - 1] << " " << listed[i];
                if (before.second == after.second) {
                    // Ties must keep the listing order. The names have equal length and the same
                    // capital, so a plain comparison matches it; being strict, it also rules out a
                    // lesson listed twice.
                    ASSERT_LT(listed[i - 1], listed[i]);
                }
            } else {
                ASSERT_LE(before.first, after.first) << listed[i - 1] << " " << listed[i];
                if (before.first == after.first) {
                    ASSERT_LT(listed[i - 1], listed[i]);
                }
            }
        }
    }
}

} // namespace
} // namespace vox::test
