// Dialog PFADDIALOG: start directory, picture viewer and the sounds of events.
#include "core/text.h"
#include "layout/voxlern/PFADDIALOG.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"
#include "voxlern/settings/settings.h"

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// Ties one edit field to the Configuration string it shows. The member pointer lets init and
// command walk the same table in opposite directions.
struct SoundField {
    ui::ControlId id;
    std::string Configuration::*setting;
};

// A further sound needs only a row here: both loops run over the whole table, so it is shown and
// stored without other code.
constexpr SoundField soundFields[] = {
    {PFADDIALOG::soundRightAnswer, &Configuration::soundRightAnswer},
    {PFADDIALOG::soundWrongAnswer, &Configuration::soundWrongAnswer},
    {PFADDIALOG::soundFirstPlace, &Configuration::soundFirstPlace},
    {PFADDIALOG::soundBalance, &Configuration::soundBalance},
    {PFADDIALOG::soundSolutions, &Configuration::soundSolutions},
    {PFADDIALOG::soundTip, &Configuration::soundTip},
};

// Limit for each sound entry; the two path fields use the store's pathLimit instead.
constexpr std::size_t soundLimit = 50;

class PathsDialog final : public ui::DialogProcedure {
public:
    // Keeps a reference, so the store must outlive the dialog, and OK changes the caller's
    // configuration directly.
    explicit PathsDialog(ConfigStore& store) : store_(store) {}

    void init(ui::Dialog& d) override {
        const Configuration& c = store_.config;
        d.setText(PFADDIALOG::startDirectory, c.startDirectory);
        d.setChecked(PFADDIALOG::updateAtExit, c.updateStartDirectoryAtExit);
        for (const SoundField& f : soundFields)
            d.setText(f.id, c.*f.setting);
        d.setText(PFADDIALOG::pictureViewer, c.pictureViewer);
    }

    // Edits live only in the controls until OK. For any other control this returns false and
    // leaves the configuration as it was.
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != PFADDIALOG::ok) return false;
        // Nothing is tested for existence: a new start directory counts from the next
        // start, sounds and the viewer when they are used.
        Configuration& c = store_.config;
        c.startDirectory = cut(d.text(PFADDIALOG::startDirectory), store_.pathLimit);
        for (const SoundField& f : soundFields)
            c.*f.setting = cut(d.text(f.id), soundLimit);
        c.pictureViewer = cut(d.text(PFADDIALOG::pictureViewer), store_.pathLimit);
        c.updateStartDirectoryAtExit = d.isChecked(PFADDIALOG::updateAtExit);
        d.end(ui::okButton);
        return true;
    }

private:
    ConfigStore& store_;
};

} // namespace

// By the time the save question comes, command has already changed the configuration in memory. If
// it is answered with false, the new values still hold there and just SaveConfiguration is left
// out.
void editPaths(HubContext& ctx) {
    PathsDialog dialog(ctx.settings);
    if (ctx.ui.runDialog(PFADDIALOG::name, dialog) != PFADDIALOG::ok) return;
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

} // namespace vox::hub
