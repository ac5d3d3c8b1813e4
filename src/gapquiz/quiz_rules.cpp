/*
 * Works out the quiz's time limit and its tips by plain arithmetic, without any state.
 */
#include "quiz_rules.h"

#include "core/rounding.h"
#include "core/text.h"

namespace vox::gapquiz {

long AllowedMinutes(int gapCount, int secondsPerGap) {
    // 9 gaps of 10 seconds make 90 seconds, and 1.5 is rounded to 2 minutes.
    return roundedQuotient(static_cast<long>(gapCount) * secondsPerGap, 60);
}

std::string TipText(std::string_view solution, int tipPercent) {
    if (solution.size() <= 5) return "Auf so eine kurze Antwort kommen Sie auch ohne Tip !";
    // At 20 per cent, 12 bytes give 2.4, so 2 are shown.
    const long n =
        roundedQuotient(static_cast<long>(tipPercent) * static_cast<long>(solution.size()), 100);
    return cut("Eine der Lösungen beginnt mit: " +
                   std::string(solution.substr(0, static_cast<std::size_t>(n))),
               countedMax);
}

NextTip nextTip(int tipPercent, int maxTipPercent) {
    if (tipPercent < maxTipPercent) return {tipPercent + 10, true};
    return {tipPercent, false};
}

} // namespace vox::gapquiz
