// Dialog PFADDIALOG: start directory, picture viewer and the sounds of events.
#include "hub.h"
#include "settings.h"
#include "core/text.h"
#include "shared/configuration_io.h"

namespace vox::hub {
namespace {

// Links a control number to the Configuration string edited there, for use in both directions.
struct SoundField {
    int id;
    std::string Configuration::*setting;
};

// The numbers must match the sound fields of the PFADDIALOG layout. Since each row names its own,
// they need not be consecutive.
constexpr SoundField soundFields[] = {
    {300, &Configuration::soundRightAnswer}, {301, &Configuration::soundWrongAnswer},
    {302, &Configuration::soundFirstPlace},  {303, &Configuration::soundBalance},
    {304, &Configuration::soundSolutions},   {305, &Configuration::soundTip},
};

// Control numbers of the same layout; a change there has to be repeated here.
constexpr int startDirectoryField = 101;
constexpr int updateAtExit = 102;
constexpr int pictureViewerField = 103;
// Applies to the sounds alone; both paths are cut to store_.pathLimit.
constexpr std::size_t soundLimit = 50;

class PathsDialog final : public ui::DialogProcedure {
public:
    // The store is held by reference and must live as long as the dialog.
    explicit PathsDialog(ConfigStore& store) : store_(store) {}

    void init(ui::Dialog& d) override {
        const Configuration& c = store_.config;
        d.setText(startDirectoryField, c.startDirectory);
        d.setChecked(updateAtExit, c.updateStartDirectoryAtExit);
        for (const SoundField& f : soundFields)
            d.setText(f.id, c.*f.setting);
        d.setText(pictureViewerField, c.pictureViewer);
    }

    // Nothing reaches the configuration before OK. Then every field is copied, changed or not, and
    // texts over their limit are shortened without a message.
    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        // Nothing is tested for existence: a new start directory counts from the next
        // start, sounds and the viewer when they are used.
        Configuration& c = store_.config;
        c.startDirectory = cut(d.text(startDirectoryField), store_.pathLimit);
        for (const SoundField& f : soundFields)
            c.*f.setting = cut(d.text(f.id), soundLimit);
        c.pictureViewer = cut(d.text(pictureViewerField), store_.pathLimit);
        c.updateStartDirectoryAtExit = d.isChecked(updateAtExit);
        d.end(ui::IdOk);
        return true;
    }

private:
    ConfigStore& store_;
};

} // namespace

// Saving is a separate step from accepting: OK has already put the values into
// ctx.settings.config, and they stay there even when AskSaveConfiguration returns false and no
// file is written.
void editPaths(HubContext& ctx) {
    PathsDialog dialog(ctx.settings);
    if (ctx.ui.runDialog("PFADDIALOG", dialog) != ui::IdOk) return;
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
