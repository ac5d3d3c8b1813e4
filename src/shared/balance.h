#pragma once
// Balance and ranking of a quiz: the points with their deductions, the balance and
// ranking file of a lesson (.vvb) or cloze text (.vlb), the dialogs BILANZDIALOG
// and RANGDIALOG. Shared by the vocabulary quiz and the cloze quiz.

#include "clock.h"
#include "configuration.h"
#include "platform/ui.h"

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
// value × 100 / count rounded (halves away from zero); 0 when count is 0.
long percentOf(long value, long count);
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

// The balance of one quiz program: what the last ShowBalance computed, the file's
// previous balance and the ranking list in memory.
class Balance {
public:
    Balance(ui::Ui& ui, const Clock& clock, const Configuration& config)
        : ui_(ui), clock_(clock), config_(config) {}

    // BILANZDIALOG: reloads the file, computes the points (with the deduction
    // message), shows both balances.
    void ShowBalance(const BalanceInput& input);
    // Writes the file of the last ShowBalance: now as the last balance, the list as
    // in memory. Reports a failure.
    void SaveBalance();
    // The current result into the list in memory.
    void EnterRanking();
    // RANGDIALOG for the list in memory.
    void ShowRanking();

    int points() const { return points_; }
    int rankPosition() const { return rankPosition_; }
    // The previous balance as the last ShowBalance read it, with the list in memory.
    const BalanceFile& file() const { return file_; }

private:
    // The file of the current input, or the defaults (missing, damaged, Querbeet).
    void LoadBalance();
    void fillBalanceDialog(ui::Dialog& dialog);
    void ShowLastBalance(ui::Dialog& dialog) const;
    void fillRankingDialog(ui::Dialog& dialog) const;

    ui::Ui& ui_;
    const Clock& clock_;
    const Configuration& config_;
    BalanceInput input_;
    bool shown_ = false; // SaveBalance writes nothing before a ShowBalance
    BalanceFile file_;
    int points_ = 0;
    int rankPosition_ = 0;
};

} // namespace vox
