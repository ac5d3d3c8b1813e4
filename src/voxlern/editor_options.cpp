// OPTIONENDIALOG: when the shown record's hint appears and to which side it
// belongs, and copying the hint of another record.
#include "editor_state.h"
#include "shared/lesson_io.h"
#include "core/text.h"

namespace vox::hub::editor {
namespace {

// These numbers have to match the control ids in the OPTIONENDIALOG template.
constexpr int withQuestion = 101;
constexpr int withSolution = 102;
constexpr int forSide1 = 103;
constexpr int forSide2 = 104;
constexpr int copyFrom = 105;

// Nothing is buffered here: until OK the choices live only in the controls, and command then moves
// them into the record in one go.
class HintOptions final : public ui::DialogProcedure {
public:
    explicit HintOptions(Editing& e) : e_(e) {}

    void init(ui::Dialog& d) override {
        const LessonRecord& r = e_.shown();
        ShowLanguageCaptions(d, e_.config(), r.language1, r.language2, forSide1, forSide2, false);
        // The side buttons mean something only for vocabulary; elsewhere they are hidden and left
        // unchecked.
        if (e_.state.isVocabulary) {
            d.setChecked(r.hintForSide1 ? forSide1 : forSide2, true);
        } else {
            d.setVisible(forSide1, false);
            d.setVisible(forSide2, false);
        }
        d.setChecked(r.hintWithSolution ? withSolution : withQuestion, true);
        d.setText(copyFrom, "");
        d.setFocus(r.hintWithSolution ? withSolution : withQuestion);
    }

    bool command(ui::Dialog& d, int id, ui::Notify notify) override {
        if (id != ui::IdOk || notify != ui::Notify::Clicked) return false;
        Lesson& l = e_.lesson();
        LessonRecord& r = e_.shown();
        // Anything but a record number copies nothing; the buttons still count.
        const std::optional<long> n = parseNumber(d.text(copyFrom));
        // Valid numbers run from 1 to recordCount. In a lesson of 5 records, 5 copies and 6 is
        // ignored without a message.
        if (n && *n > 0 && *n <= l.recordCount) {
            std::string hint = l.record(static_cast<int>(*n)).hint;
            r.hint = std::move(hint);
        }
        // The two buttons are alternatives, so the hint goes with the solution whenever the
        // question button is off.
        r.hintWithSolution = !d.isChecked(withQuestion);
        // Skipped for other lessons, where the unchecked hidden button would overwrite the stored
        // side with false.
        if (e_.state.isVocabulary) r.hintForSide1 = d.isChecked(forSide1);
        e_.state.changed = true;
        d.end(ui::IdOk);
        return true;
    }

private:
    Editing& e_;
};

} // namespace

void EditHintOptions(Editing& e) {
    // The procedure is a local object and has to live until runDialog returns. The result is not
    // needed, as command has already updated the record.
    HintOptions options(e);
    e.ui().runDialog("OPTIONENDIALOG", options);
}

} // namespace vox::hub::editor
