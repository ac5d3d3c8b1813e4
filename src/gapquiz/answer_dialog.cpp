// The answer dialog ABFRAGEDIALOG and what it does with the selected gap: the answer
// checked against the gap's solutions (and those of its link group), tips, and the
// solutions shown.
#include "core/comments.h"
#include "core/gap_answer.h"
#include "core/gap_contents.h"
#include "core/text.h"
#include "gapquiz.h"
#include "layout/gapquiz/ABFRAGEDIALOG.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "platform/messages.h"
#include "shared/gap_solutions.h"

using namespace vox::layout::gapquiz;

namespace vox::gapquiz {
namespace {

constexpr std::size_t answerMax = 100;

class AnswerDialog final : public ui::DialogProcedure {
public:
    AnswerDialog(ui::Ui& ui, GapQuiz& quiz, ui::MainWindow& window)
        : ui_(ui), quiz_(quiz), window_(window) {}

    void init(ui::Dialog& d) override {
        // In the top right corner of the screen, clear of the text.
        const ui::Rect screen = ui_.screen();
        d.moveTo(screen.right() - d.frame().width - 10, screen.y + 2);
        d.setFocus(ABFRAGEDIALOG::answer);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (n != ui::Notify::Clicked) return false;
        switch (id) {
        case ABFRAGEDIALOG::ok:
            if (quiz_.CheckAnswer(window_, d))
                d.end(ui::okButton);
            else
                d.setFocus(ABFRAGEDIALOG::answer);
            return true;
        case ABFRAGEDIALOG::tip:
            quiz_.GiveTip(quiz_.SubstituteGap(GapNumberOfSelection(window_, GAPQUIZ::clozeText)));
            d.setFocus(ABFRAGEDIALOG::answer);
            return true;
        case ABFRAGEDIALOG::solution:
            quiz_.ShowSolutions(window_);
            d.end(ABFRAGEDIALOG::solution);
            return true;
        default:
            return false; // "&Abbruch" leaves the gap open and counts nothing
        }
    }

private:
    ui::Ui& ui_;
    GapQuiz& quiz_;
    ui::MainWindow& window_;
};

} // namespace

void GapQuiz::AskGap(ui::MainWindow& window) {
    AnswerDialog dialog(ui_, *this, window);
    ui_.runDialog(ABFRAGEDIALOG::name, dialog);
}

bool GapQuiz::CheckAnswer(ui::MainWindow& window, ui::Dialog& dialog) {
    const int gap = GapNumberOfSelection(window, GAPQUIZ::clozeText);
    const std::string answer = cut(dialog.text(ABFRAGEDIALOG::answer), answerMax);
    bool right = false;
    // A selection that is no marker checks nothing.
    if (gap != 0) {
        if (Result<GapContents> contents = ReadGapContents(gapFile()))
            right = reactToAnswer(window, answer,
                                  judgeGapAnswer(contents->records, gap, answer,
                                                 answered_.numbers(), config_.caseSensitive));
        else
            ShowGapContentsLoadProblem(ui_);
    }
    if (!config_.keepAnswerField) dialog.setText(ABFRAGEDIALOG::answer, "");
    return right;
}

bool GapQuiz::reactToAnswer(ui::MainWindow& window, std::string_view answer,
                            GapAnswerOutcome outcome) {
    switch (outcome.answer) {
    case GapAnswer::Right:
        play(config_.soundRightAnswer);
        ui_.announce("Richtig");
        if (config_.confirmRightAnswers)
            ui::showWarning(ui_, "Richtige Antwort",
                            CommentText(random_, clock_.now(), config_.userName));
        ++quiz_.rightCount;
        // The answer as typed takes the marker's place, not the stored solution.
        FillGap(window, answer, outcome.gap);
        return true;
    case GapAnswer::Unknown:
        play(config_.soundWrongAnswer);
        ui_.announce("Falsch");
        ui::showWarning(ui_, "Unbekannte Antwort",
                        "Hoppla, diese Antwort ist dem Vokari bisher noch nicht "
                        "untergekommen. Bitte versuchen Sie das doch noch einmal.");
        break;
    case GapAnswer::TakenInGroup:
        play(config_.soundWrongAnswer);
        ui_.announce("Falsch");
        ui::showWarning(ui_, "Doppelte/unbekannte Antwort",
                        "Nun denn, die Antwort ist entweder dem Vokari nicht bekannt oder wurde "
                        "im Rahmen des Verbundes bereits eingegeben.");
        break;
    }
    ++quiz_.wrongCount;
    return false;
}

void GapQuiz::FillGap(ui::MainWindow& window, std::string_view text, int gap) {
    window.replaceSelection(GAPQUIZ::clozeText, text);
    quiz_.tipPercent = 10;
    if (!answered_.append(gap))
        ui::showError(ui_, "Temporärdatei anlegen",
                      "Der Vokari hat Probleme beim Anlegen einer wichtigen temporären Datei, "
                      "ohne die eine korrekte Abfrage nicht gesichert ist. Bitte prüfen Sie, ob "
                      "noch Platz auf der Platte ist.");
}

int GapQuiz::SubstituteGap(int gap) {
    // Without the gap contents the marker asks for its own gap.
    Result<GapContents> contents = ReadGapContents(gapFile());
    return contents ? standInGap(contents->records, gap, answered_.numbers()) : gap;
}

void GapQuiz::GiveTip(int gap) {
    const NextTip tip = nextTip(quiz_.tipPercent, config_.maxTipPercent);
    quiz_.tipPercent = tip.tipPercent;
    if (tip.counted) ++quiz_.tipCount;
    const std::string solution = FirstSolution(ui_, gap, quiz_.currentFileName);
    quiz_.currentGap = gap;
    const std::string text = TipText(solution, quiz_.tipPercent);
    play(config_.soundTip);
    ui::showInfo(ui_, "Ein Tip zur Lösung", text);
}

void GapQuiz::ShowSolutions(ui::MainWindow& window) {
    const int gap = SubstituteGap(GapNumberOfSelection(window, GAPQUIZ::clozeText));
    play(config_.soundSolutions);
    // A marker whose number is damaged has no solutions; after the message it is
    // emptied all the same, so the quiz can go on past it.
    EditSolutions(ui_, config_, quiz_.currentFileName, gap);
    const std::string solution = FirstSolution(ui_, gap, quiz_.currentFileName);
    FillGap(window, solution, gap);
    // The solution now stands in the text; the screen reader hears it where it is read.
    // A damaged marker has none, and its message was said already.
    if (!solution.empty()) ui_.announce("Lösung: " + solution);
    ++quiz_.shownCount;
}

} // namespace vox::gapquiz
