#pragma once
// The hub's settings commands: quiz settings, languages for new lessons, paths and
// file names, and choosing or resetting the two fonts.

#include "core/configuration.h"
#include "core/pronunciation_settings.h"
#include "core/result.h"
#include "platform/ui.h"
#include "shared/font_choice.h"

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

// STIMMEN: a voice per language among the installed ones, into `settings` on OK.
// False, after its message, when there is no synthesizer.
bool chooseVoices(HubContext& ctx, PronunciationSettings& settings);

// A time field of the quiz settings: 0 to 99 seconds, else nullopt.
std::optional<int> secondsFromField(std::string_view text);

using vox::fontChoiceOf;
using vox::fontDescriptionOf;
using vox::maxFontPoints;
using vox::minFontPoints;

} // namespace vox::hub
