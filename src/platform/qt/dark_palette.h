#pragma once
// The layouts and the programs' paintings were made for a light page. In a dark palette
// (a window colour of luminance below one half) they get help, and in a light one they
// stay exactly as drawn: pictures with transparent surroundings sit on a light plate,
// and a page a program paints follows the palette (`PageColors`).

#include <QColor>
#include <QPalette>
#include <QPixmap>

namespace vox::qt {

// Relative luminance as WCAG defines it: 0 black to 1 white.
double relativeLuminance(const QColor& c);
bool isDarkPalette(const QPalette& palette);

// The picture on a light rounded plate of its own size; a picture without an alpha
// channel is its own page and comes back unchanged.
QPixmap onLightPlate(const QPixmap& picture);
QColor lightPlateColor();

// The colours a program paints its page with, as a dark palette shows them: a light
// fill becomes the palette's window (white: its base), dark ink its window text, and
// everything else (the bar's red, a picture) stays. In a light palette nothing changes.
class PageColors {
public:
    explicit PageColors(const QPalette& palette);
    QColor fill(const QColor& c) const;
    QColor ink(const QColor& c) const;

private:
    bool dark_;
    QPalette palette_;
};

} // namespace vox::qt
