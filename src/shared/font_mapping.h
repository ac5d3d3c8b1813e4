#pragma once
// The fonts of the configuration (the fields of a logical font) and the platform's
// font choice (face, points and styles), both ways.

#include "core/configuration.h"
#include "core/result.h"
#include "platform/controls.h"

namespace vox {

// Sizes the font dialog offers.
inline constexpr int minFontPoints = 10;
inline constexpr int maxFontPoints = 50;

// Heights are logical units of a 96 dpi screen; a choice whose face name does not
// fit the 31 characters of the stored field is refused rather than cut to another name.
ui::FontChoice fontChoiceOf(const FontDescription& font);
Result<FontDescription> fontDescriptionOf(const ui::FontChoice& choice);

} // namespace vox
