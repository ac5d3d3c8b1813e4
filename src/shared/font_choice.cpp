// The configuration keeps fonts as the fields of a Windows logical font; the font
// dialog works with face, points and styles.
//
// Heights: a negative height is the character height in logical units of a 96 dpi
// screen, so points = |height| x 72 / 96 and a chosen size becomes
// height = -round(points x 96 / 72). A positive height (cell height, written by
// other tools) is read the same way: the internal leading is not known here.
// Every whole size from 10 to 50 points comes back unchanged.
#include "font_choice.h"

#include <algorithm>
#include <cstdlib>

namespace vox {
namespace {

constexpr int normalWeight = 400;
constexpr std::size_t faceNameMax = 31;

int weightOf(int weight) {
    return weight <= 0 ? normalWeight : std::min(weight, 1000);
}

} // namespace

ui::FontChoice fontChoiceOf(const FontDescription& font) {
    ui::FontChoice choice;
    choice.face = font.faceName;
    const int height = std::abs(static_cast<int>(font.height));
    choice.pointSize = (height * 72 + 48) / 96; // 0 when no size is stored
    choice.weight = weightOf(font.weight);
    choice.italic = font.italic != 0;
    choice.underline = font.underline != 0;
    choice.strikeOut = font.strikeOut != 0;
    return choice;
}

Result<FontDescription> fontDescriptionOf(const ui::FontChoice& choice) {
    if (choice.face.size() > faceNameMax)
        return Error{ErrorKind::TooLong, choice.face,
                     "Der Name der Schriftart \"" + choice.face +
                         "\" ist länger als 31 Zeichen und kann daher nicht in der "
                         "Konfiguration gespeichert werden. Bitte wählen Sie eine andere "
                         "Schriftart."};
    FontDescription font;
    // The dialog keeps to the range; a size outside it is not stored.
    const int points = std::clamp(choice.pointSize, minFontPoints, maxFontPoints);
    font.height = static_cast<std::int16_t>(-((points * 96 + 36) / 72));
    font.weight = static_cast<std::int16_t>(weightOf(choice.weight));
    font.italic = choice.italic ? 1 : 0;
    font.underline = choice.underline ? 1 : 0;
    font.strikeOut = choice.strikeOut ? 1 : 0;
    // Width, angles, character set, precisions, quality and family stay 0: the
    // defaults, which let the face name decide. The texts are Windows-1252, which
    // character set 0 (ANSI) stands for.
    font.faceName = choice.face;
    return font;
}

} // namespace vox
