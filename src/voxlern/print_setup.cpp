// Dialog DRUCKERSETUPDIALOG: margins, lines per page, line spacing and the four
// printing options.
#include "core/text.h"
#include "hub.h"
#include "print.h"
#include "shared/configuration_io.h"

#include <cstdint>
#include <string>

namespace vox::hub {
namespace {

constexpr std::size_t numberFieldLength = 8;

// One row per number control, with the setting reached through a pointer to member. `most` has to
// fit into std::uint8_t, the type fieldValue returns.
struct NumberField {
    int id;
    std::uint8_t Configuration::*setting;
    long most;
};

// The numbers must agree with the controls of the dialog that PageSetup runs; the compiler cannot
// check that here.
constexpr NumberField numberFields[] = {
    {101, &Configuration::leftMargin, 250},
    {102, &Configuration::rightMargin, 250},
    {103, &Configuration::linesPerPage, 250},
    {104, &Configuration::lineSpacing, 150},
};

struct CheckBox {
    int id;
    bool Configuration::*setting;
};

constexpr CheckBox checkBoxes[] = {
    {105, &Configuration::pauseForPaperChange},
    {106, &Configuration::alwaysPrintQuestion},
    {107, &Configuration::numberQuestionnaire},
    {108, &Configuration::swapSourceAndSolution},
};

// The first eight characters as a whole number from 1 to `most`; anything else is 1.
std::uint8_t fieldValue(std::string_view text, long most) {
    std::optional<long> value = parseNumber(text.substr(0, numberFieldLength));
    // Out of range means 1, not the nearest limit: for the line spacing 150 stays 150, while 0 and
    // 151 both become 1.
    if (!value || *value < 1 || *value > most) return 1;
    return static_cast<std::uint8_t>(*value);
}

// Works directly on the caller's Configuration, which must outlive it. init fills the controls
// from it, and a dialog left without OK changes none of its fields.
class PageSetupDialog final : public ui::DialogProcedure {
public:
    explicit PageSetupDialog(Configuration& config) : config_(config) {}

    void init(ui::Dialog& d) override {
        for (const NumberField& f : numberFields)
            d.setText(f.id, std::to_string(config_.*f.setting));
        for (const CheckBox& box : checkBoxes)
            d.setChecked(box.id, config_.*box.setting);
    }

    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        // Each field is read back through the table init used; a bad entry is stored as 1 and does
        // not stop the dialog from closing.
        for (const NumberField& f : numberFields)
            config_.*f.setting = fieldValue(d.text(f.id), f.most);
        for (const CheckBox& box : checkBoxes)
            config_.*box.setting = d.isChecked(box.id);
        d.end(ui::IdOk);
        return true;
    }

private:
    Configuration& config_;
};

} // namespace

void PageSetup(HubContext& ctx) {
    PageSetupDialog dialog(ctx.settings.config);
    if (ctx.ui.runDialog("DRUCKERSETUPDIALOG", dialog) != ui::IdOk) return;
    // Saving is a separate step: the new values are in ctx.settings.config since OK, whatever is
    // answered here.
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
