// The tip (TIPDIALOG), uncovering the beginning of the solutions, and the hint of
// a record (HINWEISDIALOG).
#include "layout/voxlern/HINWEISDIALOG.h"
#include "layout/voxlern/TIPDIALOG.h"
#include "shared/sound.h"
#include "voxlern/quiz/answer_check.h"
#include "voxlern/quiz/quiz_session.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Shows part of the solution, or the hint, of the current record in a dialog run over the quiz.
// ShowTip raises the percentage in the session before its dialog starts, because the dialog's init
// reads it from there when it builds the lines. Both dialogs hold references, so the quiz and the
// hint text must outlive the run.
class TipDialog final : public ui::DialogProcedure {
public:
    explicit TipDialog(Quiz& quiz) : quiz_(quiz) {}

    void init(ui::Dialog& d) override {
        const LessonRecord& r = quiz_.shown();
        for (int k = 0; k < quiz_.s.solutionFields && k < 5; ++k) {
            const std::string& solution = r.side2[static_cast<std::size_t>(k)];
            if (!solution.empty())
                d.setText(ui::offset(TIPDIALOG::tip1, k), TipLine(solution, quiz_.s.tipPercent));
        }
        d.setFocus(TIPDIALOG::ok);
        playEventSound(quiz_.ctx.ui, quiz_.config(), quiz_.config().soundTip);
    }

private:
    Quiz& quiz_;
};

class HintDialog final : public ui::DialogProcedure {
public:
    explicit HintDialog(const std::string& hint) : hint_(hint) {}

    void init(ui::Dialog& d) override {
        d.setText(HINWEISDIALOG::hint, hint_);
        d.selectText(HINWEISDIALOG::hint, 0, 0);
        d.setFocus(HINWEISDIALOG::ok);
    }

private:
    const std::string& hint_;
};

} // namespace

void ShowTip(Quiz& quiz, ui::Dialog& d) {
    QuizSession& s = quiz.s;
    // The share grows by ten until the maximum is reached: from 10 with a maximum of 30, three
    // calls show 20, 30 and 30 and count two tips.
    if (s.tipPercent < quiz.config().maxTipPercent) {
        s.tipPercent += 10;
        ++s.tipCount;
    }
    TipDialog dialog(quiz);
    quiz.ctx.ui.runDialog(TIPDIALOG::name, dialog);
    if (d.hasControl(quizIds::answer)) d.setFocus(quizIds::answer);
    // With this setting a record that needed a tip stays marked to be asked.
    if (quiz.config().rememberTips) quiz.shown().selected = true;
    s.progress.tipUsed = true;
}

void ShowHint(Quiz& quiz) {
    HintDialog dialog(quiz.shown().hint);
    quiz.ctx.ui.runDialog(HINWEISDIALOG::name, dialog);
}

} // namespace vox::hub
