// The two languages of a vocabulary lesson, changed in the dialog SPRACHDIALOG and
// written into every record.
#include "core/file_names.h"
#include "core/lesson.h"
#include "layout/voxfile/SPRACHDIALOG.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/lesson_io.h"

#include <memory>

namespace vox::voxfile {

using namespace vox::layout::voxfile;

namespace {

// The radio buttons of the first language give codes 1..8 in their order (german1 to
// sourceSentence), those of the second 1..10 without 8 (solution is 9, multipleChoice 10).
constexpr ui::ControlId firstGroup = SPRACHDIALOG::german1;
constexpr int firstGroupSize = 8;
constexpr ui::ControlId secondGroup = SPRACHDIALOG::german2;
constexpr int secondGroupSize = 9;

int secondGroupCode(int k) {
    int code = k + 1;
    return code >= 8 ? code + 1 : code;
}

class LanguagesDialog final : public ui::DialogProcedure {
public:
    LanguagesDialog(ui::Ui& ui, const Configuration& config, Lesson& lesson)
        : ui_(ui), config_(config), lesson_(lesson) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword(managerCaption);
        const LessonRecord& first = lesson_.record(1);
        d.setText(SPRACHDIALOG::lessonLanguage1, LanguageName(first.language1, true, config_));
        d.setText(SPRACHDIALOG::lessonLanguage2, LanguageName(first.language2, false, config_));
        d.setText(SPRACHDIALOG::ownLanguage1, config_.ownLanguageName1);
        d.setText(SPRACHDIALOG::ownLanguage2, config_.ownLanguageName2);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != ui::okButton) return false;
        LessonRecord& first = lesson_.record(1);
        for (int k = 0; k < firstGroupSize; ++k)
            if (d.isChecked(ui::offset(firstGroup, k)))
                first.language1 = static_cast<std::uint8_t>(k + 1);
        for (int k = 0; k < secondGroupSize; ++k)
            if (d.isChecked(ui::offset(secondGroup, k)))
                first.language2 = static_cast<std::uint8_t>(secondGroupCode(k));
        for (int i = 2; i <= lesson_.recordCount; ++i) {
            lesson_.record(i).language1 = first.language1;
            lesson_.record(i).language2 = first.language2;
        }
        SaveLesson(ui_, lesson_, {.ask = true});
        d.end(ui::okButton);
        return true;
    }

private:
    ui::Ui& ui_;
    const Configuration& config_;
    Lesson& lesson_;
};

} // namespace

void ChangeLanguages(ui::Ui& ui, const Configuration& config, std::string_view name) {
    const std::string file = inCurrentDirectory(name);
    if (extensionOf(file) != "VWD") {
        ui::showError(ui, managerCaption,
                      "Es ist nur möglich, die Sprachen einer Lektion mit der Extension VWD zu "
                      "ändern.");
        return;
    }
    // An empty lesson goes through the dialog too: saving it tells the user why
    // nothing changes.
    std::unique_ptr<Lesson> lesson = loadLessonFile(ui, file);
    if (!lesson) return;
    LanguagesDialog dialog(ui, config, *lesson);
    ui.runDialog(SPRACHDIALOG::name, dialog);
}

} // namespace vox::voxfile
