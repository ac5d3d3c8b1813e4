// The balance of a cloze quiz, its completion and the end of the program.
#include "core/text.h"
#include "gapquiz.h"
#include "platform/messages.h"

namespace vox::gapquiz {

void GapQuiz::ShowBalance() {
    if (quiz_.currentFileName.empty() || quiz_.gapCount <= 0) return;
    balance_.ShowBalance(balanceInput());
}

// The ranking list (when the settings show it) and the balance file.
void GapQuiz::concludeQuiz() {
    if (config_.showRankingList) {
        balance_.EnterRanking();
        balance_.ShowRanking();
        quiz_.finished = true;
    }
    balance_.SaveBalance();
}

void GapQuiz::QuizDone() {
    if (config_.withHints)
        ui::showInfo(ui_, "Lücken suchen",
                     cut(config_.userName + ", es ist geschafft. Sie haben alle " +
                             "Fragen beantwortet. Die Bilanz Ihres Erfolges " +
                             "wird nach einem Tastendruck serviert !",
                         countedMax));
    ShowBalance();
    if (!quiz_.currentFileName.empty() && quiz_.gapCount > 0) concludeQuiz();
}

void GapQuiz::EndQuiz(ui::MainWindow& window) {
    if (config_.withHints &&
        !ui::askYesNo(ui_, "Abfrage beenden", "Möchten Sie die Abfrage jetzt beenden ?"))
        return;
    // Every gap not answered right counts as shown.
    if (config_.cancelCountsAsError) quiz_.shownCount = quiz_.gapCount - quiz_.rightCount;
    if (!quiz_.currentFileName.empty() && quiz_.gapCount > 0 && !quiz_.finished) {
        ShowBalance();
        concludeQuiz();
    }
    viewers_.closeViewer();
    ui_.closeHelp();
    window.destroy();
}

} // namespace vox::gapquiz
