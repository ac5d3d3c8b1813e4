#pragma once
// Balance and ranking of a quiz with the dialogs BILANZDIALOG and RANGDIALOG.
// Shared by the vocabulary quiz and the cloze quiz.

#include "core/balance_file.h"
#include "core/clock.h"
#include "core/configuration.h"
#include "platform/ui.h"

namespace vox {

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
