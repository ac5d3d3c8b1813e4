// The order of the results manager: ascending by points or by date.
#include "core/text.h"
#include "voxlern/results/results.h"

#include <algorithm>

namespace vox::hub {
namespace {

long datePart(std::string_view date, std::size_t from, std::size_t length) {
    if (from >= date.size()) return 0;
    return parseNumber(date.substr(from, length)).value_or(0);
}

} // namespace

std::tuple<long, long, long> dateKey(std::string_view date) {
    return {datePart(date, 6, 4), datePart(date, 3, 2), datePart(date, 0, 2)};
}

void orderResults(std::vector<ListedResult>& results, bool byPoints) {
    // Keys are computed once per file; a stable sort keeps the list order of equal
    // keys, as inserting each file before the first greater one did.
    struct Keyed {
        std::tuple<long, long, long> key;
        ListedResult* item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(results.size());
    for (ListedResult& r : results) {
        std::tuple<long, long, long> key =
            byPoints ? std::tuple<long, long, long>{r.result.points, 0, 0} : dateKey(r.result.date);
        keyed.push_back({key, &r});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<ListedResult> ordered;
    ordered.reserve(results.size());
    for (Keyed& k : keyed)
        ordered.push_back(std::move(*k.item));
    results = std::move(ordered);
}

} // namespace vox::hub
