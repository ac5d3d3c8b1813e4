// The two languages of a vocabulary lesson, changed in the dialog SPRACHDIALOG and
// written into every record.
#include "core/lesson.h"
#include "operations.h"
#include "platform/messages.h"
#include "shared/lesson_io.h"

#include <memory>

namespace vox::voxfile {
namespace {

constexpr int lessonLanguage1 = 101;
constexpr int lessonLanguage2 = 102;
// Radio buttons with their language codes.
constexpr int firstGroup = 103;  // 103..110: codes 1..8
constexpr int secondGroup = 120; // 120..128: codes 1..10 without 8 (127 is 9, 128 is 10)
constexpr int ownLanguage1 = 109;
constexpr int ownLanguage2 = 126;

int secondGroupCode(int button) {
    int code = button - secondGroup + 1;
    return code >= 8 ? code + 1 : code;
}

class LanguagesDialog final : public ui::DialogProcedure {
public:
    LanguagesDialog(ui::Ui& ui, const Configuration& config, Lesson& lesson)
        : ui_(ui), config_(config), lesson_(lesson) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword(managerCaption);
        const LessonRecord& first = lesson_.record(1);
        d.setText(lessonLanguage1, LanguageName(first.language1, true, config_));
        d.setText(lessonLanguage2, LanguageName(first.language2, false, config_));
        d.setText(ownLanguage1, config_.ownLanguageName1);
        d.setText(ownLanguage2, config_.ownLanguageName2);
    }

    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        LessonRecord& first = lesson_.record(1);
        for (int button = firstGroup; button < firstGroup + 8; ++button)
            if (d.isChecked(button))
                first.language1 = static_cast<std::uint8_t>(button - firstGroup + 1);
        for (int button = secondGroup; button < secondGroup + 9; ++button)
            if (d.isChecked(button))
                first.language2 = static_cast<std::uint8_t>(secondGroupCode(button));
        for (int i = 2; i <= lesson_.recordCount; ++i) {
            lesson_.record(i).language1 = first.language1;
            lesson_.record(i).language2 = first.language2;
        }
        SaveLesson(ui_, lesson_, {.ask = true});
        d.end(ui::IdOk);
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
    ui.runDialog("SPRACHDIALOG", dialog);
}

} // namespace vox::voxfile
