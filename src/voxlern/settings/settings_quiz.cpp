// Dialog ABFRAGEOPTIONEN: the settings of the quizzes and the user's name.
#include "core/text.h"
#include "layout/voxlern/ABFRAGEOPTIONEN.h"
#include "platform/messages.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"
#include "voxlern/settings/settings.h"

#include <string>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

struct CheckBox {
    ui::ControlId id;
    bool Configuration::*setting;
};

constexpr CheckBox checkBoxes[] = {
    {ABFRAGEOPTIONEN::caseSensitive, &Configuration::caseSensitive},
    {ABFRAGEOPTIONEN::rememberWrongAnswers, &Configuration::rememberWrongAnswers},
    {ABFRAGEOPTIONEN::rememberTips, &Configuration::rememberTips},
    {ABFRAGEOPTIONEN::cancelCountsAsError, &Configuration::cancelCountsAsError},
    {ABFRAGEOPTIONEN::mixQuestions, &Configuration::mixQuestions},
    {ABFRAGEOPTIONEN::hintOnRightAnswer, &Configuration::hintOnRightAnswer},
    {ABFRAGEOPTIONEN::solutionsOnRightAnswer, &Configuration::solutionsOnRightAnswer},
    {ABFRAGEOPTIONEN::confirmRightAnswers, &Configuration::confirmRightAnswers},
    {ABFRAGEOPTIONEN::repeatWrongAnswers, &Configuration::repeatWrongAnswers},
    {ABFRAGEOPTIONEN::keepAnswerField, &Configuration::keepAnswerField},
    {ABFRAGEOPTIONEN::useSynonyms, &Configuration::useSynonyms},
    {ABFRAGEOPTIONEN::ignorePunctuation, &Configuration::ignorePunctuation},
    {ABFRAGEOPTIONEN::showRankingList, &Configuration::showRankingList},
    {ABFRAGEOPTIONEN::soundOn, &Configuration::soundOn},
    {ABFRAGEOPTIONEN::speechAlways, &Configuration::speechAlways},
};

constexpr ui::ControlId tipButtons[] = {ABFRAGEOPTIONEN::maxTip40, ABFRAGEOPTIONEN::maxTip50,
                                        ABFRAGEOPTIONEN::maxTip60};
constexpr int tipPercents[] = {40, 50, 60};
// The seconds per question run from the vocabulary field: short text, suggestion, gaps.
static_assert(ABFRAGEOPTIONEN::gapSeconds == ui::offset(ABFRAGEOPTIONEN::vocabularySeconds, 3));
constexpr std::size_t captionLimit = 55;
constexpr std::size_t timeFieldLength = 5;
constexpr std::size_t nameLimit = 30;

class QuizSettingsDialog final : public ui::DialogProcedure {
public:
    QuizSettingsDialog(HubContext& ctx, PronunciationSettings& speech)
        : ui_(ctx.ui), store_(ctx.settings), ctx_(ctx), speech_(speech) {}

    void init(ui::Dialog& d) override {
        const Configuration& c = store_.config;
        d.setCaption(cut("Einstellungen aus " + store_.configFilePath, captionLimit));
        for (const CheckBox& box : checkBoxes)
            d.setChecked(box.id, c.*box.setting);
        d.setChecked(ABFRAGEOPTIONEN::withoutHints, !c.withHints);
        // A percentage of another value checks no button.
        for (int i = 0; i < 3; ++i)
            d.setChecked(tipButtons[i], c.maxTipPercent == tipPercents[i]);
        for (int i = 0; i < 4; ++i)
            d.setText(ui::offset(ABFRAGEOPTIONEN::vocabularySeconds, i),
                      std::to_string(c.secondsPerQuestion[i]));
        d.setText(ABFRAGEOPTIONEN::userName, c.userName);
        d.setChecked(ABFRAGEOPTIONEN::pronunciationOn, speech_.on);
        d.setChecked(ABFRAGEOPTIONEN::speedNormal, !speech_.slow);
        d.setChecked(ABFRAGEOPTIONEN::speedSlow, speech_.slow);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id == ABFRAGEOPTIONEN::voices) {
            // The voices chosen count only when the dialog ends with OK.
            if (!chooseVoices(ctx_, voices_)) d.setEnabled(ABFRAGEOPTIONEN::voices, false);
            return true;
        }
        if (id != ABFRAGEOPTIONEN::ok) return false;
        speech_.on = d.isChecked(ABFRAGEOPTIONEN::pronunciationOn);
        speech_.slow = d.isChecked(ABFRAGEOPTIONEN::speedSlow);
        speech_.voices = voices_.voices;
        Configuration& c = store_.config;
        for (const CheckBox& box : checkBoxes)
            c.*box.setting = d.isChecked(box.id);
        c.withHints = !d.isChecked(ABFRAGEOPTIONEN::withoutHints);
        for (int i = 0; i < 3; ++i)
            if (d.isChecked(tipButtons[i])) c.maxTipPercent = tipPercents[i];
        // Each wrong time keeps its old value and is reported on its own; the other
        // values of the dialog are taken.
        for (int i = 0; i < 4; ++i) {
            if (std::optional<int> seconds =
                    secondsFromField(d.text(ui::offset(ABFRAGEOPTIONEN::vocabularySeconds, i)))) {
                c.secondsPerQuestion[i] = *seconds;
            } else {
                ui::showError(ui_, "Abfrage Einstellungen",
                              "Sie haben in einem der Eingabefelder einen ungültigen Wert "
                              "eingegeben. Dieser Wert wurde nicht übernommen. ");
            }
        }
        c.userName = cut(d.text(ABFRAGEOPTIONEN::userName), nameLimit);
        d.end(ui::okButton);
        return true;
    }

private:
    ui::Ui& ui_;
    ConfigStore& store_;
    HubContext& ctx_;
    PronunciationSettings& speech_;
    PronunciationSettings voices_ = speech_;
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
    PronunciationSettings speech = LoadPronunciation(ctx.settings.programDirectory);
    QuizSettingsDialog dialog(ctx, speech);
    if (ctx.ui.runDialog(ABFRAGEOPTIONEN::name, dialog) != ABFRAGEOPTIONEN::ok) return;
    SaveConfiguration(ctx.ui, ctx.settings);
    // Only a change is written: the file of a directory no one set up stays away.
    if (speech != LoadPronunciation(ctx.settings.programDirectory))
        SavePronunciation(ctx.ui, ctx.settings.programDirectory, speech);
    ctx.pronouncer.settings = speech;
}

} // namespace vox::hub
