/*
 * Asks the user for a name in a dialog, stores it in the configuration and saves that at once,
 * then shows a tip about the help. The dialog writes into a string owned by runGreeting, which is
 * read after the dialog has closed.
 */
#include "core/text.h"
#include "layout/voxlern/GRUSSDIALOG.h"
#include "platform/messages.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

class GreetingDialog final : public ui::DialogProcedure {
public:
    explicit GreetingDialog(std::string& name) : name_(name) {}
    void init(ui::Dialog& d) override { d.setFocus(GRUSSDIALOG::userName); }
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id == GRUSSDIALOG::ok) {
            // Cut to 30 characters before it reaches the configuration; an empty name is accepted
            // here.
            name_ = cut(d.text(GRUSSDIALOG::userName), 30);
            d.end(ui::okButton);
            return true;
        }
        // The greeting has no way out but giving a name (or none) with OK.
        return id == ui::cancelButton;
    }

private:
    std::string& name_;
};

} // namespace

void runGreeting(HubContext& ctx) {
    std::string name;
    GreetingDialog dialog(name);
    ctx.ui.runDialog(GRUSSDIALOG::name, dialog);
    // "Anwender" replaces an empty name. Hub::created treats it like no name, so the greeting
    // returns at the next start.
    ctx.settings.config.userName = name.empty() ? "Anwender" : name;
    SaveConfiguration(ctx.ui, ctx.settings);
    ui::showInfo(ctx.ui, "Ein kurzer Tip",
                 "Im Hilfemenü finden Sie das Handbuch zum Vokari, in dem viele nützliche "
                 "Hinweise zu finden sind. Außerdem gibt es die Hilfe-Lektion, in denen Fragen "
                 "zum Vokari gestellt werden, deren Beantwortung sehr hilfreich sein kann !");
}

} // namespace vox::hub
