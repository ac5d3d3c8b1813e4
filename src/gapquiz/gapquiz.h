#pragma once
// The cloze quiz: shows a cloze text with its gap markers, asks for the content of
// one gap after the other, fills the markers with the right answers and ends with
// the balance and ranking of the text.

#include "answered_gaps.h"
#include "core/clock.h"
#include "core/configuration.h"
#include "core/gap_answer.h"
#include "core/quiz_random.h"
#include "platform/ui.h"
#include "quiz_rules.h"
#include "shared/balance.h"
#include "shared/show_picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::gapquiz {

// One quiz on one cloze text.
struct ClozeQuiz {
    std::string currentFileName; // empty before the first text is opened
    bool quizLoaded = false;     // a text was opened in this run
    int gapCount = 0;            // markers when the text was opened
    int rightCount = 0;
    int shownCount = 0; // gaps whose solutions were shown
    int wrongCount = 0; // typed answers that matched no solution
    int tipCount = 0;
    int tipPercent = 10; // share of a solution the next tip uncovers
    LocalTime startTime;
    long allowedMinutes = 0;
    bool finished = false; // the ranking list of this quiz was shown
    int currentGap = 0;    // the gap the last tip worked on
};

class GapQuiz final : public ui::WindowProcedure {
public:
    // `temporaryParent`: where the answered gaps' private directory is made (the
    // system's temporary directory when empty).
    GapQuiz(ui::Ui& ui, const Clock& clock, std::string executableDirectory,
            std::vector<std::string> arguments, std::string temporaryParent = {});

    // Start-up checks, then the window until the quiz ends; the exit code.
    int run();

    void created(ui::MainWindow& window) override;
    void command(ui::MainWindow& window, ui::ControlId id) override;
    void notify(ui::MainWindow& window, ui::ControlId id, ui::Notify n) override;
    void menuOpening(ui::MainWindow& window, int index) override;
    void closeRequested(ui::MainWindow& window) override { EndQuiz(window); }
    void paint(ui::MainWindow& window, ui::Painter& painter) override;

    const ClozeQuiz& quiz() const { return quiz_; }
    const AnsweredGaps& answeredGaps() const { return answered_; }

    // The operations, one per command.
    void OpenQuizText(ui::MainWindow& window);
    void NextGap(ui::MainWindow& window);
    void CountOpenGaps();
    void ShowBalance();
    void EndQuiz(ui::MainWindow& window);

    // ABFRAGEDIALOG for the gap selected in the text, and what it does with that gap.
    void AskGap(ui::MainWindow& window);
    bool CheckAnswer(ui::MainWindow& window, ui::Dialog& dialog);
    void GiveTip(int gap);
    void ShowSolutions(ui::MainWindow& window);
    int SubstituteGap(int gap);

private:
    void CountGaps(ui::MainWindow& window);
    void QuizDone();
    void concludeQuiz();
    // The procedure's side of a judged answer: sound, message, counters, the gap filled.
    bool reactToAnswer(ui::MainWindow& window, std::string_view answer, GapAnswerOutcome outcome);
    void FillGap(ui::MainWindow& window, std::string_view text, int gap);
    void showToolbarState(ui::MainWindow& window);
    BalanceInput balanceInput() const;
    std::string gapFile() const;
    void play(const std::string& sound);

    ui::Ui& ui_;
    const Clock& clock_;
    std::string executableDirectory_;
    std::vector<std::string> arguments_;
    ConfigStore settings_;
    const Configuration& config_ = settings_.config;
    Balance balance_;
    PictureViewers viewers_;
    AnsweredGaps answered_;
    QuizRandom random_;
    ClozeQuiz quiz_;
};

} // namespace vox::gapquiz
