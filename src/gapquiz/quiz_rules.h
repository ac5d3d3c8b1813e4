#pragma once
// The cloze quiz's small rules, free of the platform: the time a text allows, the
// tips on a solution and how far they go.

#include <string>
#include <string_view>

namespace vox::gapquiz {

// round(gaps x seconds / 60), halves away from zero.
long AllowedMinutes(int gapCount, int secondsPerGap);
// The text of a tip on a solution with tipPercent per cent uncovered.
std::string TipText(std::string_view solution, int tipPercent);

// The next tip on the same gap: 10 per cent more of the solution, counted, until the
// maximum of the settings; at the maximum it shows no more and is not counted.
struct NextTip {
    int tipPercent = 0;
    bool counted = false;
    friend bool operator==(const NextTip&, const NextTip&) = default;
};
NextTip nextTip(int tipPercent, int maxTipPercent);

} // namespace vox::gapquiz
