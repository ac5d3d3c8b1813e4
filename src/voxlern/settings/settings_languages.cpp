// Dialog SPRACHENDIALOG: the two languages of new vocabulary lessons and the names
// of the own language definition.
#include "core/text.h"
#include "layout/voxlern/SPRACHENDIALOG.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"
#include "voxlern/settings/settings.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Button n of a group stands for language code n (1..7).
constexpr int languageCount = 7;
static_assert(SPRACHENDIALOG::language1Own ==
                  ui::offset(SPRACHENDIALOG::language1German, languageCount - 1) &&
              SPRACHENDIALOG::language2Own ==
                  ui::offset(SPRACHENDIALOG::language2German, languageCount - 1));

// The button of language `code` in the group of the first or second language.
ui::ControlId firstLanguage(int code) {
    return ui::offset(SPRACHENDIALOG::language1German, code - 1);
}
ui::ControlId secondLanguage(int code) {
    return ui::offset(SPRACHENDIALOG::language2German, code - 1);
}
constexpr std::size_t nameLimit = 30;

class LanguagesDialog final : public ui::DialogProcedure {
public:
    explicit LanguagesDialog(Configuration& config) : config_(config) {}

    void init(ui::Dialog& d) override {
        for (int code = 1; code <= languageCount; ++code) {
            d.setChecked(firstLanguage(code), false);
            d.setChecked(secondLanguage(code), false);
        }
        // A code outside 1..7 checks no button.
        if (valid(config_.defaultLanguage1))
            d.setChecked(firstLanguage(config_.defaultLanguage1), true);
        if (valid(config_.defaultLanguage2))
            d.setChecked(secondLanguage(config_.defaultLanguage2), true);
        d.setText(SPRACHENDIALOG::ownName1, config_.ownLanguageName1);
        d.setText(SPRACHENDIALOG::ownName2, config_.ownLanguageName2);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != SPRACHENDIALOG::ok) return false;
        // A group without a checked button leaves its language; both may be the same.
        for (int code = 1; code <= languageCount; ++code) {
            if (d.isChecked(firstLanguage(code)))
                config_.defaultLanguage1 = static_cast<std::uint8_t>(code);
            if (d.isChecked(secondLanguage(code)))
                config_.defaultLanguage2 = static_cast<std::uint8_t>(code);
        }
        config_.ownLanguageName1 = cut(d.text(SPRACHENDIALOG::ownName1), nameLimit);
        config_.ownLanguageName2 = cut(d.text(SPRACHENDIALOG::ownName2), nameLimit);
        d.end(ui::okButton);
        return true;
    }

private:
    static bool valid(int code) { return code >= 1 && code <= languageCount; }

    Configuration& config_;
};

} // namespace

void editLanguages(HubContext& ctx) {
    LanguagesDialog dialog(ctx.settings.config);
    if (ctx.ui.runDialog(SPRACHENDIALOG::name, dialog) != SPRACHENDIALOG::ok) return;
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
