// The tip (TIPDIALOG), uncovering the beginning of the solutions, and the hint of
// a record (HINWEISDIALOG).
#include "answer_check.h"
#include "quiz_session.h"
#include "shared/sound.h"

namespace vox::hub {
namespace {

// Opens two small dialogs over the quiz: one with the beginnings of the shown record's solutions,
// one with its hint. The percentage travels through the session, so ShowTip has to raise it before
// running the dialog that reads it.
class TipDialog final : public ui::DialogProcedure {
public:
    explicit TipDialog(Quiz& quiz) : quiz_(quiz) {}

    void init(ui::Dialog& d) override {
        const LessonRecord& r = quiz_.shown();
        // At most five lines are filled, controls 101 to 105; an empty solution leaves its line as
        // it is.
        for (int k = 0; k < quiz_.s.solutionFields && k < 5; ++k) {
            const std::string& solution = r.side2[static_cast<std::size_t>(k)];
            if (!solution.empty()) d.setText(101 + k, TipLine(solution, quiz_.s.tipPercent));
        }
        d.setFocus(ui::IdOk);
        playEventSound(quiz_.ctx.ui, quiz_.config(), quiz_.config().soundTip);
    }

private:
    Quiz& quiz_;
};

class HintDialog final : public ui::DialogProcedure {
public:
    // Keeps a reference, so the string must live until the dialog has ended.
    explicit HintDialog(const std::string& hint) : hint_(hint) {}

    void init(ui::Dialog& d) override {
        d.setText(101, hint_);
        d.selectText(101, 0, 0);
        d.setFocus(ui::IdOk);
    }

private:
    const std::string& hint_;
};

} // namespace

void ShowTip(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    // Once the maximum is reached, further calls repeat the same tip and are not counted.
    if (s.tipPercent < quiz.config().maxTipPercent) {
        s.tipPercent += 10;
        ++s.tipCount;
    }
    TipDialog dialog(quiz);
    quiz.ctx.ui.runDialog("TIPDIALOG", dialog);
    if (d.hasControl(110)) d.setFocus(110);
    if (quiz.config().rememberTips) quiz.shown().selected = true;
    s.tipUsed = true;
}

void ShowHint(Quiz& quiz) {
    HintDialog dialog(quiz.shown().hint);
    quiz.ctx.ui.runDialog("HINWEISDIALOG", dialog);
}

} // namespace vox::hub
