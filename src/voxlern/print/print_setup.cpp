// Dialog DRUCKERSETUPDIALOG: margins, lines per page, line spacing and the four
// printing options.
#include "core/text.h"
#include "layout/voxlern/DRUCKERSETUPDIALOG.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"
#include "voxlern/print/print.h"

#include <cstdint>
#include <string>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

constexpr std::size_t numberFieldLength = 8;
constexpr long mostLineSpacing = 150;

// Ties a control to the byte it edits through a pointer to member, so init and command can walk
// one table. `most` must stay at or below 255, because fieldValue narrows an accepted number to
// std::uint8_t.
struct NumberField {
    ui::ControlId id;
    std::uint8_t Configuration::*setting;
    long most;
};

constexpr NumberField numberFields[] = {
    {DRUCKERSETUPDIALOG::leftMargin, &Configuration::leftMargin, 250},
    {DRUCKERSETUPDIALOG::rightMargin, &Configuration::rightMargin, 250},
    {DRUCKERSETUPDIALOG::linesPerPage, &Configuration::linesPerPage, 250},
    {DRUCKERSETUPDIALOG::lineSpacing, &Configuration::lineSpacing, mostLineSpacing},
};

struct CheckBox {
    ui::ControlId id;
    bool Configuration::*setting;
};

// A further option takes one row here: the loops in init and command both run over this table, so
// a box that is filled is also stored.
constexpr CheckBox checkBoxes[] = {
    {DRUCKERSETUPDIALOG::pauseForPaperChange, &Configuration::pauseForPaperChange},
    {DRUCKERSETUPDIALOG::alwaysPrintQuestion, &Configuration::alwaysPrintQuestion},
    {DRUCKERSETUPDIALOG::numberQuestionnaire, &Configuration::numberQuestionnaire},
    {DRUCKERSETUPDIALOG::swapSourceAndSolution, &Configuration::swapSourceAndSolution},
};

// The first eight characters as a whole number from 1 to `most`; anything else is 1.
std::uint8_t fieldValue(std::string_view text, long most) {
    std::optional<long> value = parseNumber(text.substr(0, numberFieldLength));
    // A number above the limit is not clamped to it: with `most` = 150, 150 is kept but 151
    // becomes 1, as does text that gives no number.
    if (!value || *value < 1 || *value > most) return 1;
    return static_cast<std::uint8_t>(*value);
}

// Edits the configuration in place through a reference, so the Configuration must outlive the
// dialog. init copies the settings into the controls; command writes them back on OK alone, and
// until then config_ is unchanged.
class PageSetupDialog final : public ui::DialogProcedure {
public:
    PageSetupDialog(Configuration& config, std::unique_ptr<ui::Printer> printer)
        : config_(config), printer_(std::move(printer)) {
        // Selected before init runs, so linesOnPage gets a printer that already has the configured
        // print font.
        if (printer_) printer_->selectFont(printFontOf(config_.printFont));
    }

    void init(ui::Dialog& d) override {
        for (const NumberField& f : numberFields)
            d.setText(f.id, std::to_string(config_.*f.setting));
        for (const CheckBox& box : checkBoxes)
            d.setChecked(box.id, config_.*box.setting);
        // Has to follow the loop over the number fields, because it reads the spacing back from
        // its control and not from config_.
        showLinesOnPage(d);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id == DRUCKERSETUPDIALOG::lineSpacing && n == ui::Notify::EditChanged) {
            // While the field is empty or out of range, the text tells the lines for spacing 1,
            // the value OK would store at that moment.
            showLinesOnPage(d);
            return true;
        }
        if (id != DRUCKERSETUPDIALOG::ok) return false;
        // No input keeps the dialog open: a field that can't be used is stored as 1.
        for (const NumberField& f : numberFields)
            config_.*f.setting = fieldValue(d.text(f.id), f.most);
        for (const CheckBox& box : checkBoxes)
            config_.*box.setting = d.isChecked(box.id);
        d.end(ui::okButton);
        return true;
    }

private:
    // More lines than the paper holds go to the next page; the user sees how many
    // that is at the spacing being typed.
    void showLinesOnPage(ui::Dialog& d) {
        // The printer may be null; the text in the dialog is then left as it is.
        if (!printer_) return;
        const int lines = linesOnPage(
            *printer_, fieldValue(d.text(DRUCKERSETUPDIALOG::lineSpacing), mostLineSpacing));
        d.setText(DRUCKERSETUPDIALOG::linesOnPageText,
                  "Auf eine Seite des Druckers passen bei diesem Abstand " + std::to_string(lines) +
                      " Zeilen.");
    }

    Configuration& config_;
    std::unique_ptr<ui::Printer> printer_;
};

} // namespace

void PageSetup(HubContext& ctx) {
    PageSetupDialog dialog(ctx.settings.config, ctx.ui.defaultPrinter());
    if (ctx.ui.runDialog(DRUCKERSETUPDIALOG::name, dialog) != DRUCKERSETUPDIALOG::ok) return;
    // command has already written the new values to ctx.settings.config, so they stay there even
    // when the answer is not to save.
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
