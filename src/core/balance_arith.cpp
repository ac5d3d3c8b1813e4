// The arithmetic of a balance: elapsed time, points with their deductions, the
// ranking list, and the name of the balance file.
#include "balance_file.h"
#include "file_names.h"
#include "rounding.h"

namespace vox {

std::string BalanceFileName(const BalanceInput& input) {
    // An existing file in another case ("L1.VVB") is the lesson's balance too.
    return companionName(input.lessonName, input.vocabularyQuiz ? "vvb" : "vlb");
}

int ElapsedMinutes(const LocalTime& now, int startHour, int startMinute) {
    if (now.hour < startHour) return -1; // the round passed midnight
    return (now.hour - startHour) * 60 + (now.minute - startMinute);
}

int timeDeduction(int minutesOver) {
    if (minutesOver <= 0) return 0;
    if (minutesOver <= 2) return 2;
    if (minutesOver <= 5) return 5;
    if (minutesOver <= 9) return 10;
    if (minutesOver <= 15) return 20;
    if (minutesOver <= 99) return 30;
    return 40;
}

Points ComputePoints(const BalanceInput& input, int elapsed) {
    const long n = input.questionCount;
    long points = input.maxPoints - percentOf(input.unknownCount, n);
    points -= roundedQuotient(percentOf(input.tipCount, n), 10);
    points -= roundedQuotient(percentOf(input.errorCount, n), 3);
    Points result;
    // A negative time means the round passed midnight: it costs nothing.
    if (elapsed >= 0 && elapsed > input.allowedMinutes) {
        long over = elapsed - input.allowedMinutes;
        result.deduction = timeDeduction(over > 1000 ? 1000 : static_cast<int>(over));
        points -= result.deduction;
    }
    if (points < 0) points = 0;
    if (points > 32767) points = 32767; // the file's field holds 16 bits
    result.points = static_cast<int>(points);
    return result;
}

int EnterRanking(RankingList& list, const RankingEntry& result) {
    // Places are 1..10, list indexes 0..9; a newer result goes above equal points.
    std::size_t place = list.size();
    while (place > 1 && list[place - 2].points <= result.points)
        --place;
    for (std::size_t i = list.size() - 1; i > place - 1; --i)
        list[i] = list[i - 1];
    list[place - 1] = result;
    return static_cast<int>(place);
}

} // namespace vox
