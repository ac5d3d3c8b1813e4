#pragma once
// The hub's settings commands: quiz settings, languages for new lessons, paths and
// file names, and choosing or resetting the two fonts.

#include "platform/ui.h"
#include "core/configuration.h"
#include "core/result.h"

#include <optional>
#include <string_view>

namespace vox::hub {

struct HubContext;

// Dialogs ABFRAGEOPTIONEN, SPRACHENDIALOG and PFADDIALOG. The caller runs the
// password guard first.
void editQuizSettings(HubContext& ctx);
void editLanguages(HubContext& ctx);
void editPaths(HubContext& ctx);

enum class ConfiguredFont { Cloze, Print };
FontDescription& fontOf(Configuration& config, ConfiguredFont which);

// The font dialog for one of the fonts (the caller runs the password guard), and
// its reset to "no font chosen" (not guarded).
void chooseConfiguredFont(HubContext& ctx, ConfiguredFont which);
void resetConfiguredFont(HubContext& ctx, ConfiguredFont which);

// A time field of the quiz settings: 0 to 99 seconds, else nullopt.
std::optional<int> secondsFromField(std::string_view text);

// Sizes the font dialog offers.
inline constexpr int minFontPoints = 10;
inline constexpr int maxFontPoints = 50;

// The stored logical font to the platform's font choice and back. Heights are
// logical units of a 96 dpi screen; a choice whose face name does not fit the 31
// characters of the stored field is refused rather than cut to another name.
ui::FontChoice fontChoiceOf(const FontDescription& font);
Result<FontDescription> fontDescriptionOf(const ui::FontChoice& choice);

} // namespace vox::hub
