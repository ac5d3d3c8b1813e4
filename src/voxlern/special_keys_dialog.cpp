/*
 * Lets the user edit the texts of the special keys, one field for each entry of the table
 * ctx.keys. Opening reloads the table from the program directory; OK copies the fields back and
 * saves it.
 */
#include "hub.h"
#include "shared/special_keys_io.h"

namespace vox::hub {
namespace {

// Field i has number 101 + i, so the layout must number its fields without gaps in table order.
constexpr int firstField = 101;

class SpecialKeysDialog final : public ui::DialogProcedure {
public:
    explicit SpecialKeysDialog(HubContext& ctx) : ctx_(ctx) {}

    void init(ui::Dialog& d) override {
        LoadSpecialKeys(ctx_.ui, ctx_.keys, ctx_.settings.programDirectory);
        for (int i = 0; i < specialKeyCount; ++i) d.setText(firstField + i, ctx_.keys.text(i));
        d.setFocus(firstField);
    }

    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        // The table must be filled before the save, which writes from it.
        for (int i = 0; i < specialKeyCount; ++i) ctx_.keys.setText(i, d.text(firstField + i));
        SaveSpecialKeys(ctx_.ui, ctx_.keys, ctx_.settings.programDirectory);
        d.end(ui::IdOk);
        return true;
    }

private:
    HubContext& ctx_;
};

} // namespace

void editSpecialKeys(HubContext& ctx) {
    SpecialKeysDialog dialog(ctx);
    ctx.ui.runDialog("SONDERZEICHEN", dialog);
    // The table in memory is what the keys type, whether or not it was saved.
    ctx.ui.setSpecialKeys(ctx.keys.texts());
}

} // namespace vox::hub
