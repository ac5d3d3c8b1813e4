#pragma once
// The data of a quiz balance: the points with their deductions, the ranking list and
// the balance and ranking file of a lesson (.vvb) or cloze text (.vlb).

#include "clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vox {

struct BalanceInput {
    std::string lessonName; // full name of the lesson or cloze file
    int maxPoints = 100;
    int questionCount = 0;
    int unknownCount = 0;
    int errorCount = 0;
    int tipCount = 0;
    int startHour = 0, startMinute = 0;
    long allowedMinutes = 0;
    bool acrossLessons = false;
    bool vocabularyQuiz = true; // "vvb", else "vlb"
};

struct LastBalance {
    std::string date, time;
    int points = 0, unknownCount = 0, tipCount = 0;
    int elapsedMinutes = 0; // -1: unknown (the round passed midnight)
    long allowedMinutes = 0;
    int questionCount = 0;
    friend bool operator==(const LastBalance&, const LastBalance&) = default;
};

struct RankingEntry {
    std::string name = "Mr.Unschlagbar";
    std::string date = "01.01.1901";
    std::string minutes = "1";
    int unknownCount = 0, tipCount = 0, points = 1;
    friend bool operator==(const RankingEntry&, const RankingEntry&) = default;
};

using RankingList = std::array<RankingEntry, 10>;

// The 68 lines of a balance file.
struct BalanceFile {
    LastBalance last;
    RankingList ranking;
    friend bool operator==(const BalanceFile&, const BalanceFile&) = default;
};

// The lesson's name with its last three characters replaced by "vvb" or "vlb"
// (the companion file is found whatever the case of its name).
std::string BalanceFileName(const BalanceInput& input);
// nullopt when the file is shorter than 68 lines or a number line holds no number:
// such a file counts as missing.
std::optional<BalanceFile> parseBalanceFile(std::string_view data);
std::string formatBalanceFile(const BalanceFile& file);

// Minutes since the start; -1 when the round passed midnight. Seconds do not count.
int ElapsedMinutes(const LocalTime& now, int startHour, int startMinute);
// Points lost for minutes over the allowed time (0 when in time).
int timeDeduction(int minutesOver);
struct Points {
    int points = 0;
    int deduction = 0; // shown to the user when not 0
};
// The points of a round; `elapsed` as ElapsedMinutes gives it.
Points ComputePoints(const BalanceInput& input, int elapsed);
// Puts a result into the list (above older results with equal points); its place 1..10.
int EnterRanking(RankingList& list, const RankingEntry& result);

} // namespace vox
