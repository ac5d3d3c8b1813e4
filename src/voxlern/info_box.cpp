/*
 * Fills the about dialog with the version text and date from hub.h as it opens; the procedure
 * handles no commands itself.
 */
#include "layout/voxlern/INFOBOX.h"
#include "voxlern/hub.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

class InfoBox final : public ui::DialogProcedure {
public:
    void init(ui::Dialog& d) override {
        d.setText(INFOBOX::version, versionText);
        d.setText(INFOBOX::versionDate, versionDate);
    }
};

} // namespace

void showInfoBox(HubContext& ctx) {
    InfoBox box;
    ctx.ui.runDialog(INFOBOX::name, box);
}

} // namespace vox::hub
