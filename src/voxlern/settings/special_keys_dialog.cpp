#include "layout/voxlern/SONDERZEICHEN.h"
#include "shared/special_keys_io.h"
#include "voxlern/hub.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// The fields run through the table's keys in its order: Shift+F2 to Shift+F12, then Ctrl.
static_assert(SONDERZEICHEN::ctrlF2 == ui::offset(SONDERZEICHEN::shiftF2, specialKeyCount / 2) &&
              SONDERZEICHEN::ctrlF12 == ui::offset(SONDERZEICHEN::shiftF2, specialKeyCount - 1));

class SpecialKeysDialog final : public ui::DialogProcedure {
public:
    explicit SpecialKeysDialog(HubContext& ctx) : ctx_(ctx) {}

    void init(ui::Dialog& d) override {
        LoadSpecialKeys(ctx_.ui, ctx_.keys, ctx_.settings.programDirectory);
        for (int i = 0; i < specialKeyCount; ++i)
            d.setText(ui::offset(SONDERZEICHEN::shiftF2, i), ctx_.keys.text(i));
        d.setFocus(SONDERZEICHEN::shiftF2);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != SONDERZEICHEN::ok) return false;
        for (int i = 0; i < specialKeyCount; ++i)
            ctx_.keys.setText(i, d.text(ui::offset(SONDERZEICHEN::shiftF2, i)));
        SaveSpecialKeys(ctx_.ui, ctx_.keys, ctx_.settings.programDirectory);
        d.end(ui::okButton);
        return true;
    }

private:
    HubContext& ctx_;
};

} // namespace

void editSpecialKeys(HubContext& ctx) {
    SpecialKeysDialog dialog(ctx);
    ctx.ui.runDialog(SONDERZEICHEN::name, dialog);
    // The table in memory is what the keys type, whether or not it was saved.
    ctx.ui.setSpecialKeys(ctx.keys.texts());
}

} // namespace vox::hub
