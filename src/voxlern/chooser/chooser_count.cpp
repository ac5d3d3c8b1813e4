// ABFRAGEZAHL: how many questions the mixed quiz asks.
#include "core/text.h"
#include "layout/voxlern/ABFRAGEZAHL.h"
#include "platform/messages.h"
#include "voxlern/chooser/chooser.h"

#include <algorithm>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Characters of the input that count; cut shortens the text to this before it is parsed.
constexpr std::size_t countLength = 10;

// Fills the caller's string on the ok button alone, so after a cancel the string is still empty.
class CountDialog final : public ui::DialogProcedure {
public:
    explicit CountDialog(std::string& typed) : typed_(typed) {}

    void init(ui::Dialog& d) override {
        d.setText(ABFRAGEZAHL::count, "");
        d.setFocus(ABFRAGEZAHL::count);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id != ABFRAGEZAHL::ok || n != ui::Notify::Clicked) return false;
        typed_ = d.text(ABFRAGEZAHL::count);
        d.end(ui::okButton);
        return true;
    }

private:
    std::string& typed_;
};

} // namespace

QuestionCount questionCountOf(std::string_view typed) {
    std::optional<long> value = parseNumber(cut(typed, countLength));
    if (!value) return {};
    // The comparison is made on the long value, so the narrowing below sees nothing outside -1 to
    // 100. Typing 250 gives {100, true}, 100 gives {100, false} and -7 gives {-1, false}.
    if (*value > maxMixedQuestions) return {maxMixedQuestions, true};
    // A negative count stays negative: the caller ends the command for it.
    return {static_cast<int>(std::max<long>(*value, -1)), false};
}

int AskQuestionCount(HubContext& ctx) {
    std::string typed;
    CountDialog dialog(typed);
    // A cancelled dialog, text that is no number and a typed 0 all end up as 0, and
    // QuizSeveralLessons stops for anything below 1.
    if (ctx.ui.runDialog(ABFRAGEZAHL::name, dialog) != ABFRAGEZAHL::ok) return 0;
    QuestionCount result = questionCountOf(typed);
    if (result.tooMany)
        ui::showError(ctx.ui, "Zu viele Datensätze",
                      "Sie können leider nicht so viele Fragen auf einmal laden. Ihre Eingabe "
                      "wurde daher auf die maximal mögliche Anzahl herabgesetzt.");
    return result.count;
}

} // namespace vox::hub
