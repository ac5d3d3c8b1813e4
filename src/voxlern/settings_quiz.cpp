// Dialog ABFRAGEOPTIONEN: the settings of the quizzes and the user's name.
#include "hub.h"
#include "platform/messages.h"
#include "settings.h"
#include "core/text.h"
#include "shared/configuration_io.h"

#include <string>

namespace vox::hub {
namespace {

struct CheckBox {
    int id;
    bool Configuration::*setting;
};

constexpr CheckBox checkBoxes[] = {
    {101, &Configuration::caseSensitive},
    {102, &Configuration::rememberWrongAnswers},
    {103, &Configuration::rememberTips},
    {104, &Configuration::cancelCountsAsError},
    {105, &Configuration::mixQuestions},
    {106, &Configuration::hintOnRightAnswer},
    {107, &Configuration::solutionsOnRightAnswer},
    {108, &Configuration::confirmRightAnswers},
    {109, &Configuration::repeatWrongAnswers},
    {110, &Configuration::keepAnswerField},
    {120, &Configuration::useSynonyms},
    {121, &Configuration::ignorePunctuation},
    {122, &Configuration::showRankingList},
    {123, &Configuration::soundOn},
    {124, &Configuration::speechAlways},
};

constexpr int withoutHints = 125; // checked = withHints off
constexpr int tipButtons[] = {112, 113, 114};
constexpr int tipPercents[] = {40, 50, 60};
constexpr int firstTimeField = 115; // 115..118: vocabulary, short text, suggestion, gaps
constexpr int nameField = 119;
constexpr std::size_t captionLimit = 55;
constexpr std::size_t timeFieldLength = 5;
constexpr std::size_t nameLimit = 30;

class QuizSettingsDialog final : public ui::DialogProcedure {
public:
    QuizSettingsDialog(ui::Ui& ui, ConfigStore& store) : ui_(ui), store_(store) {}

    void init(ui::Dialog& d) override {
        const Configuration& c = store_.config;
        d.setCaption(cut("Einstellungen aus " + store_.configFilePath, captionLimit));
        for (const CheckBox& box : checkBoxes)
            d.setChecked(box.id, c.*box.setting);
        d.setChecked(withoutHints, !c.withHints);
        // A percentage of another value checks no button.
        for (int i = 0; i < 3; ++i)
            d.setChecked(tipButtons[i], c.maxTipPercent == tipPercents[i]);
        for (int i = 0; i < 4; ++i)
            d.setText(firstTimeField + i, std::to_string(c.secondsPerQuestion[i]));
        d.setText(nameField, c.userName);
    }

    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        Configuration& c = store_.config;
        for (const CheckBox& box : checkBoxes)
            c.*box.setting = d.isChecked(box.id);
        c.withHints = !d.isChecked(withoutHints);
        for (int i = 0; i < 3; ++i)
            if (d.isChecked(tipButtons[i])) c.maxTipPercent = tipPercents[i];
        // Each wrong time keeps its old value and is reported on its own; the other
        // values of the dialog are taken.
        for (int i = 0; i < 4; ++i) {
            if (std::optional<int> seconds = secondsFromField(d.text(firstTimeField + i))) {
                c.secondsPerQuestion[i] = *seconds;
            } else {
                ui::showError(ui_, "Abfrage Einstellungen",
                              "Sie haben in einem der Eingabefelder einen ungültigen Wert "
                              "eingegeben. Dieser Wert wurde nicht übernommen. ");
            }
        }
        c.userName = cut(d.text(nameField), nameLimit);
        d.end(ui::IdOk);
        return true;
    }

private:
    ui::Ui& ui_;
    ConfigStore& store_;
};

} // namespace

std::optional<int> secondsFromField(std::string_view text) {
    // The field holds five characters. A longer text (which the field itself does not
    // let through) is refused rather than cut, since a cut could turn it into another
    // valid number.
    if (text.size() > timeFieldLength) return std::nullopt;
    std::optional<long> value = parseNumber(text);
    if (!value || *value < 0 || *value >= 100) return std::nullopt;
    return static_cast<int>(*value);
}

void editQuizSettings(HubContext& ctx) {
    QuizSettingsDialog dialog(ctx.ui, ctx.settings);
    if (ctx.ui.runDialog("ABFRAGEOPTIONEN", dialog) == ui::IdOk)
        SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
