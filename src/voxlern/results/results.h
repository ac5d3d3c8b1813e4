#pragma once
// The results manager: the lessons of a directory in the ascending order of their
// last quiz result (points or date), read from the first lines of their balance
// files, so the lessons practised longest ago or worst come first.

#include "voxlern/hub.h"

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vox::hub {

// Date text and points of a lesson's last quiz; "lange her" and -1 without one.
struct LastResult {
    std::string date = "lange her";
    int points = -1;
    friend bool operator==(const LastResult&, const LastResult&) = default;
};

// The first lines of a balance file; a missing third line, or one that holds no
// number, counts as no result.
LastResult parseLastResult(std::string_view balanceFile);
// The last result in a balance file; none when it cannot be read.
LastResult readBalanceFile(const std::string& name);
using BalanceReader = std::function<LastResult(const std::string& balanceFile)>;

struct ListedResult {
    std::string fileName;
    LastResult result;
};
// The lessons (*.vwd) of the current directory in list order, each with its last
// result. The directory is read once and each balance file once.
std::vector<ListedResult> lessonResults(const BalanceReader& readBalance = readBalanceFile);

// (year, month, day) of a DD.MM.YYYY text; a part that is no number counts as 0.
std::tuple<long, long, long> dateKey(std::string_view date);
// Ascending by points or by date; equal keys keep their order (a stable sort).
void orderResults(std::vector<ListedResult>& results, bool byPoints);

// MANAGERDIALOG (from the main menu, sorted by points or by date).
void ShowResults(HubContext& ctx, bool sortByPoints);

} // namespace vox::hub
