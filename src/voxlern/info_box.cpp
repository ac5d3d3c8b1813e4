#include "hub.h"

namespace vox::hub {

namespace {

class InfoBox final : public ui::DialogProcedure {
public:
    void init(ui::Dialog& d) override {
        d.setText(101, versionText);
        d.setText(102, versionDate);
    }
};

} // namespace

void showInfoBox(HubContext& ctx) {
    InfoBox box;
    ctx.ui.runDialog("INFOBOX", box);
}

} // namespace vox::hub
