// Choosing and resetting the font of the cloze programs and of printouts.
#include "platform/messages.h"
#include "shared/configuration_io.h"
#include "voxlern/hub.h"
#include "voxlern/settings/settings.h"

namespace vox::hub {

FontDescription& fontOf(Configuration& config, ConfiguredFont which) {
    return which == ConfiguredFont::Cloze ? config.clozeFont : config.printFont;
}

void chooseConfiguredFont(HubContext& ctx, ConfiguredFont which) {
    FontDescription& font = fontOf(ctx.settings.config, which);
    std::optional<ui::FontChoice> choice =
        ctx.ui.chooseFont(fontChoiceOf(font), minFontPoints, maxFontPoints);
    if (!choice) return;
    Result<FontDescription> chosen = fontDescriptionOf(*choice);
    if (!chosen) {
        ui::showError(ctx.ui, "Schriftart auswählen", chosen.error());
        return;
    }
    // Taken at once: declining the save keeps the font for the rest of the run.
    font = std::move(*chosen);
    if (AskSaveConfiguration(ctx.ui, ctx.settings)) SaveConfiguration(ctx.ui, ctx.settings);
}

void resetConfiguredFont(HubContext& ctx, ConfiguredFont which) {
    constexpr std::string_view caption = "Schriftart zurücksetzen";
    if (!ui::askYesNo(ctx.ui, caption,
                      "Diese Funktion setzt die ausgewählte Schriftart zurück. Möchten Sie das ?"))
        return;
    fontOf(ctx.settings.config, which) = FontDescription{};
    SaveConfiguration(ctx.ui, ctx.settings);
    ui::showInfo(ctx.ui, caption, "Die Schriftart wurde zurückgesetzt.");
}

} // namespace vox::hub
