// OPTIONENDIALOG: when the shown record's hint appears and to which side it
// belongs, and copying the hint of another record.
#include "core/text.h"
#include "layout/voxlern/OPTIONENDIALOG.h"
#include "shared/lesson_io.h"
#include "voxlern/editor/editor_state.h"

namespace vox::hub::editor {
using namespace vox::layout::voxlern;

namespace {

// The procedure works straight on the shown record through e_: init reads it, and command writes
// to it only on OK, so leaving the dialog another way changes nothing.
class HintOptions final : public ui::DialogProcedure {
public:
    explicit HintOptions(Editing& e) : e_(e) {}

    void init(ui::Dialog& d) override {
        const LessonRecord& r = e_.shown();
        ShowLanguageCaptions(d, e_.config(), r.language1, r.language2, OPTIONENDIALOG::forSide1,
                             OPTIONENDIALOG::forSide2, false);
        // Only vocabulary records belong to a side. Other lessons get both side buttons hidden and
        // neither is checked.
        if (e_.state.isVocabulary) {
            d.setChecked(r.hintForSide1 ? OPTIONENDIALOG::forSide1 : OPTIONENDIALOG::forSide2,
                         true);
        } else {
            d.setVisible(OPTIONENDIALOG::forSide1, false);
            d.setVisible(OPTIONENDIALOG::forSide2, false);
        }
        d.setChecked(
            r.hintWithSolution ? OPTIONENDIALOG::withSolution : OPTIONENDIALOG::withQuestion, true);
        d.setText(OPTIONENDIALOG::copyFrom, "");
        d.setFocus(r.hintWithSolution ? OPTIONENDIALOG::withSolution
                                      : OPTIONENDIALOG::withQuestion);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify notify) override {
        if (id != OPTIONENDIALOG::ok || notify != ui::Notify::Clicked) return false;
        Lesson& l = e_.lesson();
        LessonRecord& r = e_.shown();
        // Anything but a record number copies nothing; the buttons still count.
        const std::optional<long> n = parseNumber(d.text(OPTIONENDIALOG::copyFrom));
        // The range is tested on the long before it is narrowed to int. With 20 records, 20 copies
        // the last hint, while 0 and 21 copy nothing.
        if (n && *n > 0 && *n <= l.recordCount) {
            // The source record keeps its hint, because a copy is moved. Entering the shown
            // record's own number leaves its hint as it was.
            std::string hint = l.record(static_cast<int>(*n)).hint;
            r.hint = std::move(hint);
        }
        r.hintWithSolution = !d.isChecked(OPTIONENDIALOG::withQuestion);
        // Outside vocabulary the hidden button is unchecked, so reading it would turn a stored
        // true into false.
        if (e_.state.isVocabulary) r.hintForSide1 = d.isChecked(OPTIONENDIALOG::forSide1);
        // OK counts as a change even if all settings stayed the same, so FinishEditing will go on
        // to save.
        e_.state.changed = true;
        d.end(ui::okButton);
        return true;
    }

private:
    Editing& e_;
};

} // namespace

void EditHintOptions(Editing& e) {
    HintOptions options(e);
    e.ui().runDialog(OPTIONENDIALOG::name, options);
}

} // namespace vox::hub::editor
