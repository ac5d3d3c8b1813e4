// The balance of one quiz program: BILANZDIALOG, RANGDIALOG and the file they share.
#include "balance.h"
#include "core/files.h"
#include "core/rounding.h"
#include "core/text.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "platform/messages.h"
#include "sound.h"

#include <functional>
#include <utility>

namespace vox {

using namespace vox::layout::common;

namespace {

// The balance dialogs only fill their controls; "&OK" and "&Hilfe" need nothing more.
class FillOnOpen final : public ui::DialogProcedure {
public:
    // The fill function is kept by value for the life of the procedure. The lambdas passed in
    // capture a Balance by pointer, so that Balance must outlive the dialog run.
    explicit FillOnOpen(std::function<void(ui::Dialog&)> fill) : fill_(std::move(fill)) {}
    void init(ui::Dialog& dialog) override { fill_(dialog); }

private:
    // Run from init, so whatever it computes happens while the dialog opens and not before.
    std::function<void(ui::Dialog&)> fill_;
};

// One column of BILANZDIALOG: four bars (points, not known, tips, time) and the
// numbers beside them.
struct ColumnControls {
    // Both constants below fill this by position. A member moved here must move in both, or a
    // value lands in the wrong control without a compile error.
    ui::ControlId pointsMeter, pointsNumber, unknownMeter, unknownNumber, tipsMeter, tipsNumber,
        timeMeter, timeNumber;
};
constexpr ColumnControls lastColumn{BILANZDIALOG::lastPointsMeter,  BILANZDIALOG::lastPointsNumber,
                                    BILANZDIALOG::lastUnknownMeter, BILANZDIALOG::lastUnknownNumber,
                                    BILANZDIALOG::lastTipsMeter,    BILANZDIALOG::lastTipsNumber,
                                    BILANZDIALOG::lastTimeMeter,    BILANZDIALOG::lastTimeNumber};
constexpr ColumnControls currentColumn{
    BILANZDIALOG::currentPointsMeter,  BILANZDIALOG::currentPointsNumber,
    BILANZDIALOG::currentUnknownMeter, BILANZDIALOG::currentUnknownNumber,
    BILANZDIALOG::currentTipsMeter,    BILANZDIALOG::currentTipsNumber,
    BILANZDIALOG::currentTimeMeter,    BILANZDIALOG::currentTimeNumber};

// Filled by position too, with the question count fourth. LastBalance has it at the end, after the
// two times, so the two structures can't be filled from the same list.
struct Column {
    int points = 0, unknownCount = 0, tipCount = 0, questionCount = 0;
    // Minutes; a negative value stands for an unknown time and hides the time row.
    int elapsed = 0;
    long allowed = 0;
};

// Two values of two digits fill this exactly: "12 Min. (Max: 30 Min.)" has 22 characters. Longer
// texts go through cut.
constexpr std::size_t timeTextLimit = 22;

// Fills the bars and numbers of one column; true when the time row is shown.
bool showColumn(ui::Dialog& dialog, const ColumnControls& to, const Column& c) {
    auto number = [](long n) { return std::to_string(n); };
    dialog.setText(to.pointsMeter, number(c.points));
    dialog.setText(to.pointsNumber, number(c.points));
    // The bars for unknown words and tips get a share of the questions, the numbers beside them
    // the plain count: 3 unknown out of 12 gives a bar of 25 and the number 3. The points bar gets
    // the points themselves.
    dialog.setText(to.unknownMeter, number(percentOf(c.unknownCount, c.questionCount)));
    dialog.setText(to.unknownNumber, number(c.unknownCount));
    dialog.setText(to.tipsMeter, number(percentOf(c.tipCount, c.questionCount)));
    dialog.setText(to.tipsNumber, number(c.tipCount));
    // Without a known time or a limit the row stays empty.
    if (c.elapsed < 0 || c.allowed <= 0) return false;
    dialog.setText(to.timeMeter, number(percentOf(c.elapsed, c.allowed)));
    dialog.setText(
        to.timeNumber,
        cut(number(c.elapsed) + " Min. (Max: " + number(c.allowed) + " Min.)", timeTextLimit));
    // The caller uses this to decide whether the balance sound is played.
    return true;
}

// Only exactly 1 takes the singular: "1 Punkt !", but "2 Punkten !".
std::string deductionText(int points) {
    return "Sie haben prima durchgehalten, aber leider zu lange gebraucht. Das bedeudet einen "
           "Abzug von " +
           std::to_string(points) + (points == 1 ? " Punkt !" : " Punkten !");
}

} // namespace

// Keeps a copy of the input because SaveBalance and EnterRanking work from it later. The file and
// the points aren't ready when this starts: they are filled in by fillBalanceDialog while the
// dialog opens.
void Balance::ShowBalance(const BalanceInput& input) {
    input_ = input;
    shown_ = true;
    FillOnOpen procedure([this](ui::Dialog& dialog) { fillBalanceDialog(dialog); });
    ui_.runDialog(BILANZDIALOG::name, procedure);
}

// Replaces all of file_, the ranking list included. A result entered with EnterRanking is
// therefore lost if the balance is shown again before SaveBalance has written it.
void Balance::LoadBalance() {
    // Reset first, so each early return below leaves the defaults and not the data of an earlier
    // quiz.
    file_ = {};
    if (input_.acrossLessons) return;
    Result<std::string> data = readFile(BalanceFileName(input_));
    if (!data) return;
    if (std::optional<BalanceFile> parsed = parseBalanceFile(*data)) file_ = std::move(*parsed);
}

// Loading comes first because the left column needs the previous balance, and computing comes
// before the right column, which shows points_. A deduction message appears before the controls
// are filled.
void Balance::fillBalanceDialog(ui::Dialog& dialog) {
    LoadBalance();
    // The points rest on the time at this moment. SaveBalance and EnterRanking read the clock
    // again for the minutes they store, but take points_ as computed here.
    const int elapsed = ElapsedMinutes(clock_.now(), input_.startHour, input_.startMinute);
    // Computed each time the dialog opens, so the deduction is shown each time too.
    const Points computed = ComputePoints(input_, elapsed);
    points_ = computed.points;
    if (computed.deduction != 0)
        ui::showWarning(ui_, "Punktabzug", deductionText(computed.deduction));

    dialog.setText(BILANZDIALOG::lessonName, input_.acrossLessons
                                                 ? std::string("Verschiedene im Querbeet-Modus")
                                                 : input_.lessonName);
    dialog.setText(BILANZDIALOG::userName, config_.userName);
    const LastBalance& last = file_.last;
    // Zero points together with zero unknown words count as no previous balance, whatever the tips
    // and times say. The defaults left by a failed load are meant to end up in the else branch.
    if (last.points != 0 || last.unknownCount != 0)
        ShowLastBalance(dialog);
    else
        dialog.setText(BILANZDIALOG::lastBalanceGroup, "Letze Bearbeitung nicht ermittelbar.");

    Column now{points_, input_.unknownCount,  input_.tipCount, input_.questionCount,
               elapsed, input_.allowedMinutes};
    // The sound depends on the time row: a quiz without a time limit fills its column silently.
    if (showColumn(dialog, currentColumn, now)) playEventSound(ui_, config_, config_.soundBalance);
}

// Reads file_.last, so LoadBalance must have run. The result of showColumn is ignored, since the
// sound belongs to the current column alone.
void Balance::ShowLastBalance(ui::Dialog& dialog) const {
    const LastBalance& last = file_.last;
    dialog.setText(BILANZDIALOG::lastBalanceGroup,
                   cut("Bilanz vom " + last.date + ", " + last.time, 40));
    showColumn(dialog, lastColumn,
               {last.points, last.unknownCount, last.tipCount, last.questionCount,
                last.elapsedMinutes, last.allowedMinutes});
}

// Call it after EnterRanking if the new result is to be in the stored list, as the list is written
// just as it stands in memory.
void Balance::SaveBalance() {
    if (!shown_ || input_.acrossLessons) return; // a Querbeet quiz has no file
    const LocalTime now = clock_.now();
    // Works on a copy, so file_.last stays the previous balance and file() still returns it after
    // saving.
    BalanceFile next = file_;
    // Filled by position in the order of LastBalance: elapsed and allowed minutes come before the
    // question count, unlike in Column.
    next.last = {DateText(now),
                 TimeText(now),
                 points_,
                 input_.unknownCount,
                 input_.tipCount,
                 ElapsedMinutes(now, input_.startHour, input_.startMinute),
                 input_.allowedMinutes,
                 input_.questionCount};
    // The failure is only shown. Nothing is returned, so a caller can't tell from the call whether
    // the file was written.
    if (!writeFileAtomic(BalanceFileName(input_), formatBalanceFile(next), ui_.files()))
        ui::showError(ui_, "Problem",
                      "Sorry, es ist ein Fehler beim Speichern der Bilanzdatei aufgetreten. Bitte "
                      "prüfen Sie, ob auf den aktuellen Datenträger geschrieben werden kann ?");
}

// Needs a ShowBalance before it, which supplies the input, the points and the list the result goes
// into. Only memory changes here.
void Balance::EnterRanking() {
    const LocalTime now = clock_.now();
    RankingEntry result{cut(config_.userName, 30),
                        DateText(now),
                        std::to_string(ElapsedMinutes(now, input_.startHour, input_.startMinute)),
                        input_.unknownCount,
                        input_.tipCount,
                        points_};
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the function of the namespace.
    rankPosition_ = vox::EnterRanking(file_.ranking, result);
}

// Shows whatever list and place are in memory; without an EnterRanking before it no row is marked,
// because rankPosition_ starts at 0.
void Balance::ShowRanking() {
    FillOnOpen procedure([this](ui::Dialog& dialog) { fillRankingDialog(dialog); });
    ui_.runDialog(RANGDIALOG::name, procedure);
}

void Balance::fillRankingDialog(ui::Dialog& dialog) const {
    // Row k of the list holds place k + 1.
    for (int k = 0; k < 10; ++k) {
        const RankingEntry& entry = file_.ranking[static_cast<std::size_t>(k)];
        // A rankPosition_ of 4 marks the row with k = 3. A value outside 1 to 10 matches no row,
        // so no marker is set.
        if (k + 1 == rankPosition_) dialog.setText(ui::offset(RANGDIALOG::rank1Marker, k), "=>");
        dialog.setText(ui::offset(RANGDIALOG::rank1Name, k), entry.name);
        dialog.setText(ui::offset(RANGDIALOG::rank1Date, k), entry.date);
        dialog.setText(ui::offset(RANGDIALOG::rank1Minutes, k), entry.minutes);
        dialog.setText(ui::offset(RANGDIALOG::rank1Unknown, k), std::to_string(entry.unknownCount));
        dialog.setText(ui::offset(RANGDIALOG::rank1Tips, k), std::to_string(entry.tipCount));
        dialog.setText(ui::offset(RANGDIALOG::rank1Points, k), std::to_string(entry.points));
    }
    // Tied to the stored place and not to the act of entering, so the sound comes again whenever
    // the list is opened while the place is still 1.
    if (rankPosition_ == 1) playEventSound(ui_, config_, config_.soundFirstPlace);
}

} // namespace vox
