#pragma once
// The configuration keeps fonts as the fields of a Windows logical font; the font
// dialog and the edit controls work with face, points and styles.

#include "core/configuration.h"
#include "core/result.h"
#include "platform/controls.h"

namespace vox {

// Sizes the font dialog offers.
inline constexpr int minFontPoints = 10;
inline constexpr int maxFontPoints = 50;

// The stored logical font to the platform's font choice and back. Heights are
// logical units of a 96 dpi screen; a choice whose face name does not fit the 31
// characters of the stored field is refused rather than cut to another name.
ui::FontChoice fontChoiceOf(const FontDescription& font);
Result<FontDescription> fontDescriptionOf(const ui::FontChoice& choice);

} // namespace vox
