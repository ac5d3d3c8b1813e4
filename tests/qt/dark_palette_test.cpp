// In a dark palette our pictures sit on a light plate and the pages the programs paint
// follow the palette; in a light one everything is drawn as before, pixel for pixel.
#include "platform/qt/dark_palette.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_painter.h"
#include "qt_test_support.h"

#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace vox::qt {
namespace {

// Light text on dark surfaces. Tests compare painted pixels with the Window colour set here.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(text, QColor(0xe8, 0xe8, 0xe8));
    return dark;
}

// The application's palette for the lifetime of the object.
class PaletteFor {
public:
    // The old palette is stored before the new one is set; the destructor brings it back, also
    // when an ASSERT leaves the test early. A copy would restore it a second time, hence the
    // deleted copy operations.
    explicit PaletteFor(const QPalette& p) : before_(QApplication::palette()) {
        QApplication::setPalette(p);
    }
    ~PaletteFor() { QApplication::setPalette(before_); }
    PaletteFor(const PaletteFor&) = delete;
    PaletteFor& operator=(const PaletteFor&) = delete;

private:
    QPalette before_;
};

// The contrast ratio of WCAG, where 4.5 is the minimum for normal text. The order of the arguments
// doesn't matter, and black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(const QColor& a, const QColor& b) {
    const double x = relativeLuminance(a), y = relativeLuminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The darkest colour a picture draws with, over its opaque pixels.
QColor darkestInk(const QImage& image) {
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully opaque pixels count, since a half transparent edge doesn't show the ink's
            // real strength on a page. A picture without opaque pixels yields white.
            if (c.alpha() == 255 && relativeLuminance(c) < relativeLuminance(darkest)) darkest = c;
        }
    return darkest;
}

struct Shown {
    const char* layout;
    const char* control;
    const char* picture;
};

// What the layout shows for a picture label or a toolbar button.
QImage shownPicture(const Shown& s) {
    const std::string_view path(s.layout);
    // The part before the first slash names the catalog, for example "voxlern"; the rest is the
    // path within it.
    const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
    std::unique_ptr<QWidget> root;
    if (path.find("/windows/") != std::string_view::npos)
        root = loadWindowLayout(catalog, test::withinFolder(path), nullptr).root;
    else
        root = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr).dialog;
    if (!root) return {};
    // A missing control gives null, which both casts pass on, so the function ends with an empty
    // image that the comparisons of the caller reject.
    QWidget* w = root->findChild<QWidget*>(QString::fromLatin1(s.control));
    if (auto* label = qobject_cast<QLabel*>(w)) return label->pixmap().toImage();
    // The icon is asked for at the picture's own size, so that the result can be compared with the
    // original pixel by pixel.
    if (auto* button = qobject_cast<QToolButton*>(w))
        return button->icon().pixmap(resourcePixmap(catalog, s.picture).size()).toImage();
    return {};
}

TEST(DarkPalette, OurPicturesStandOnALightPlate) {
    for (const Shown& s : {Shown{"voxlern/dialogs/LOESUNGSDIALOG.ui", "id_400", "icons/falsch.svg"},
                           Shown{"gapquiz/windows/GAPQUIZ.ui", "id_102", "icons/oeffnen.svg"}}) {
        SCOPED_TRACE(s.layout);
        const vox::resources::Catalog catalog(std::string(
            std::string_view(s.layout).substr(0, std::string_view(s.layout).find('/'))));
        const QImage own = resourcePixmap(catalog, s.picture).toImage();
        ASSERT_FALSE(own.isNull());
        // The picture's own surroundings are transparent: on a dark page its dark
        // strokes would vanish.
        ASSERT_EQ(own.pixelColor(own.width() / 2, 0).alpha(), 0);
        {
            // The palette must be in place before the layout is loaded, and the block must end
            // before the light check below, which needs the former palette back.
            const PaletteFor dark(darkPalette());
            const QImage shown = shownPicture(s);
            ASSERT_EQ(shown.size(), own.size());
            const QColor around = shown.pixelColor(shown.width() / 2, 0);
            EXPECT_EQ(around.alpha(), 255);
            // The plate has to stand out twice: against the darkest stroke drawn on it and against
            // the dark window around it.
            EXPECT_GE(contrast(around, darkestInk(own)), 4.5);
            EXPECT_GE(contrast(around, darkPalette().color(QPalette::Window)), 4.5);
        }
        // Both images are brought to one format first, so a difference in how the pixels are
        // stored can't count as a difference in the picture.
        EXPECT_EQ(shownPicture(s).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  own.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << "a light palette shows the picture as drawn";
    }
}

// A page the program paints with its own colours (the word game: grey, black captions,
// a red mark, a drawing with transparent surroundings).
QImage paintedPage(const QPalette& palette) {
    PictureStore pictures;
    QImage drawing(10, 10, QImage::Format_ARGB32);
    // Entirely transparent, so whatever shows at its place on the page is what the painter put
    // beneath it.
    drawing.fill(Qt::transparent);
    const int handle = pictures.add(drawing)->handle;
    QImage page(120, 40, QImage::Format_RGB32);
    QPainter painter(&page);
    // The palette is handed over directly, so the page follows this argument without changing the
    // application's palette.
    QtPainter adapter(painter, page.rect(), pictures, palette);
    adapter.fillRect({0, 0, 120, 40}, {192, 192, 192});
    adapter.drawText(4, 4, "Wort", {0, 0, 0});
    adapter.fillRect({100, 0, 10, 10}, {255, 0, 0});
    adapter.drawPicture(100, 20, handle);
    return page;
}

TEST(DarkPalette, APaintedPageFollowsADarkPaletteOnly) {
    const QPalette dark = darkPalette();
    const QImage page = paintedPage(dark);
    // This point lies on the grey ground away from caption, mark and drawing: the grey has become
    // the window colour.
    EXPECT_EQ(page.pixelColor(60, 35), dark.color(QPalette::Window));
    EXPECT_EQ(page.pixelColor(105, 5), QColor(255, 0, 0)) << "colours of their own stay";
    // The drawing covers 100 to 109 across and 20 to 29 down. Being transparent, it shows the
    // plate laid under it.
    EXPECT_EQ(page.pixelColor(105, 25), lightPlateColor());
    // The black caption must have turned light. Glyph edges are blended with the ground, so the
    // lightest pixel in the caption's corner is taken as the text colour.
    QColor lightest = dark.color(QPalette::Window);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (relativeLuminance(page.pixelColor(x, y)) > relativeLuminance(lightest))
                lightest = page.pixelColor(x, y);
    EXPECT_GE(contrast(lightest, dark.color(QPalette::Window)), 4.5) << "the caption reads";

    // Only the Window colour differs from the dark palette, and the text colours stay light. The
    // expected change of behaviour therefore hangs on Window alone.
    QPalette light = dark;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    const QImage kept = paintedPage(light);
    EXPECT_EQ(kept.pixelColor(60, 35), QColor(192, 192, 192));
    // The grey ground shows through the transparent drawing, so no plate was laid under it.
    EXPECT_EQ(kept.pixelColor(105, 25), QColor(192, 192, 192));
    QColor darkest = Qt::white;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (relativeLuminance(kept.pixelColor(x, y)) < relativeLuminance(darkest))
                darkest = kept.pixelColor(x, y);
    EXPECT_EQ(darkest, QColor(0, 0, 0)) << "black captions on a light palette";
}

} // namespace
} // namespace vox::qt
