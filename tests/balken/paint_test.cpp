/*
 * Paints bars into images and checks them pixel by pixel, next to a table test of the number read
 * from the text. Painted does the common work: it draws one bar with a margin around it and offers
 * queries in the bar's own coordinates. The tests mostly count colours, so that an area made up of
 * exactly the fill and ink colours proves that nothing else was drawn there. The last two tests
 * call paintProgMeter directly, because they need an empty rectangle or a painter of their own.
 */
#include "progmeter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QRgb red = qRgb(255, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
// Differs from the bar's three colours, so a stray pixel in the margin cannot go unnoticed.
const QRgb untouched = qRgb(0, 128, 0);

// A bar painted into a larger image, so any pixel painted outside the bar shows up. The font has
// no antialiasing: every text pixel is exactly the ink colour.
struct Painted {
    QImage image;
    QRect bar;

    // The image is 14 wider and 10 higher than the bar, which leaves 7 pixels free on the left and
    // right and 5 above and below. A bar of 130 by 20 gets an image of 144 by 30.
    Painted(const QString& text, int width, int height = 20) : bar(7, 5, width, height) {
        image = QImage(width + 14, height + 10, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the margin needs a known colour before anything
        // is painted.
        image.fill(untouched);
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        paintProgMeter(painter, bar, text);
    }

    // Pixel at (x, y) relative to the bar's top left.
    QRgb at(int x, int y) const { return image.pixel(bar.left() + x, bar.top() + y); }

    // The area is relative to the bar, as for at(). QRect's bottom() and right() are the last row
    // and column inside it, hence the <= in both loops.
    int count(const QRect& area, QRgb colour) const {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += at(x, y) == colour;
        return n;
    }

    // Walks the whole image in image coordinates, unlike at() and count(), and skips the pixels
    // that belong to the bar.
    bool outsideUntouched() const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!bar.contains(x, y) && image.pixel(x, y) != untouched) return false;
        return true;
    }

    bool frameBlack() const {
        const int w = bar.width(), h = bar.height();
        for (int x = 0; x < w; ++x)
            if (at(x, 0) != black || at(x, h - 1) != black) return false;
        for (int y = 0; y < h; ++y)
            if (at(0, y) != black || at(w - 1, y) != black) return false;
        return true;
    }

    // The inside of the bar (without the frame) between columns from and to (exclusive).
    QRect inside(int from, int to) const { return {from, 1, to - from, bar.height() - 2}; }
};

} // namespace

// Each row pairs a text with the number expected from it. The sign and blanks use up places among
// the three characters: "-100" is cut to "-10", and "   7" to three blanks, which give 0.
TEST(ProgMeterValue, ReadsOnlyTheFirstThreeCharacters) {
    const struct {
        const char* name;
        const char* text;
        int value;
    } cases[] = {
        {"empty", "", 0},
        {"zero", "0", 0},
        {"two digits", "50", 50},
        {"full", "100", 100},
        {"fourth character dropped", "1234", 123},
        {"above 100 read as it is", "999", 999},
        {"letters", "abc", 0},
        {"letter behind digits", "12a", 12},
        {"letter first", "a12", 0},
        {"negative", "-5", -5},
        {"plus sign", "+42", 42},
        {"the sign is one of the three", "-100", -10},
        {"leading blank", " 50", 50},
        {"two leading blanks", "  5", 5},
        {"digit behind the third character", "   7", 0},
        {"a blank ends the number", "5 0", 5},
        {"minus alone", "-", 0},
        {"leading zeros", "007", 7},
        {"only ASCII digits count", "٣", 0},
    };
    // The texts are read as UTF-8 for the sake of the Arabic digit, which is a digit to Unicode
    // but must not count here. Read as Latin-1 it would become two unrelated characters.
    for (const auto& c : cases)
        EXPECT_EQ(progMeterValue(QString::fromUtf8(c.text)), c.value) << c.name;
}

TEST(ProgMeterPaint, ZeroIsAWhiteBarWithBlackText) {
    const Painted bar(QStringLiteral("0"), 130);
    // Columns 1 to 128 and rows 1 to 18, the bar without its frame.
    const QRect inside = bar.inside(1, 129);
    // White and black together fill the whole area, so not one red pixel is left at 0 %.
    EXPECT_EQ(bar.count(inside, white) + bar.count(inside, black),
              inside.width() * inside.height());
    EXPECT_GT(bar.count(inside, black), 10); // the "0%"
    EXPECT_TRUE(bar.frameBlack());
    EXPECT_TRUE(bar.outsideUntouched());
}

TEST(ProgMeterPaint, HundredIsARedBarWithWhiteText) {
    const Painted bar(QStringLiteral("100"), 130);
    const QRect inside = bar.inside(1, 129);
    // White is the ink now, and the sum leaves no room for a black pixel inside the frame.
    EXPECT_EQ(bar.count(inside, red) + bar.count(inside, white), inside.width() * inside.height());
    EXPECT_GT(bar.count(inside, white), 10); // the "100%"
    EXPECT_TRUE(bar.frameBlack());
    EXPECT_TRUE(bar.outsideUntouched());
}

TEST(ProgMeterPaint, FiftyOn130PixelsIsRedUpToColumn65) {
    const Painted bar(QStringLiteral("50"), 130);
    // Row 2 lies above the text.
    EXPECT_EQ(bar.at(1, 2), red);
    // 130 × 50 % = 65, so column 64 is the last red one and column 65 the first white one.
    EXPECT_EQ(bar.at(64, 2), red);
    EXPECT_EQ(bar.at(65, 2), white);
    EXPECT_EQ(bar.at(128, 2), white);
    // The centred "50%" straddles the split: white ink on the red side, black on the white side.
    const QRect redSide = bar.inside(1, 65), whiteSide = bar.inside(65, 129);
    // Each side may hold only its own fill and ink: black on the red side or red on the white side
    // would make the sum too small.
    EXPECT_EQ(bar.count(redSide, red) + bar.count(redSide, white),
              redSide.width() * redSide.height());
    EXPECT_EQ(bar.count(whiteSide, white) + bar.count(whiteSide, black),
              whiteSide.width() * whiteSide.height());
    // The sums would also hold for a bar without text, so some ink is required on both sides.
    EXPECT_GT(bar.count(redSide, white), 5);
    EXPECT_GT(bar.count(whiteSide, black), 5);
    EXPECT_TRUE(bar.frameBlack());
    EXPECT_TRUE(bar.outsideUntouched());
}

TEST(ProgMeterPaint, SplitIsRoundedToTheNearestPixel) {
    // 30 × 25 % = 7.5 → 8; 30 × 1 % = 0.3 → 0; 30 × 2 % = 0.6 → 1.
    const struct {
        const char* name;
        const char* text;
        int firstWhite;
    } cases[] = {
        {"7.5 rounds up", "25", 8}, {"0.3 rounds down", "1", 0}, {"0.6 rounds up", "2", 1}};
    // For 25 % columns 1 to 7 must be red and columns 8 to 28 white.
    for (const auto& c : cases) {
        const Painted bar(QString::fromLatin1(c.text), 30, 30);
        for (int x = 1; x < 29; ++x) // row 2 lies above the text, column 0 is the frame
            EXPECT_EQ(bar.at(x, 2), x < c.firstWhite ? red : white) << c.name << " x=" << x;
    }
}

// The column same names a text that must give an identical picture, and fill is the colour
// expected from end to end.
TEST(ProgMeterPaint, PaintsLikeTheValueItReads) {
    // Not a number paints as 0 %, a long text as its first three characters, and values outside
    // 0..100 stay inside the bar.
    const struct {
        const char* name;
        const char* text;
        const char* same;
        QRgb fill;
    } cases[] = {
        {"not a number", "abc", "0", white}, {"empty text", "", "0", white},
        {"long text", "1234", "123", red},   {"below 0", "-50", "-50", white},
        {"above 100", "999", "999", red},    {"percent sign dropped", "100%", "100", red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Painted bar(QString::fromLatin1(c.text), 130);
        const Painted expected(QString::fromLatin1(c.same), 130);
        // Comparing whole images covers the text shown as well as the fill. Where a text is its
        // own reference, as with "-50" and "999", the fill and margin checks below do the work.
        EXPECT_EQ(bar.image, expected.image);
        // The first and the last column inside the frame have the same colour, so there is no
        // split between them.
        EXPECT_EQ(bar.at(1, 2), c.fill);
        EXPECT_EQ(bar.at(128, 2), c.fill);
        EXPECT_TRUE(bar.frameBlack());
        EXPECT_TRUE(bar.outsideUntouched());
    }
    // "123%" differs from "100%": the text shown is the value read, not the fill.
    EXPECT_NE(Painted(QStringLiteral("1234"), 130).image,
              Painted(QStringLiteral("100"), 130).image);
}

TEST(ProgMeterPaint, TextWiderThanTheBarIsClippedToIt) {
    // The inside is only 10 columns by 6 rows, less than the 11-pixel font needs, so the text
    // overlaps the bar on all sides unless it is clipped.
    const Painted narrow(QStringLiteral("100"), 12, 8);
    EXPECT_TRUE(narrow.outsideUntouched());
    EXPECT_TRUE(narrow.frameBlack());
    // The fill is red at 100 %, so a white pixel can only come from the text.
    EXPECT_GT(narrow.count(narrow.inside(1, 11), white), 0); // part of the text still shows
}

TEST(ProgMeterPaint, EmptyBarPaintsNothing) {
    // One size has no width, the other no height; either alone must be enough to paint nothing.
    for (const QSize size : {QSize(0, 20), QSize(20, 0)}) {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(untouched);
        // QImage shares its data until one copy is written to, so before keeps the old pixels even
        // if the painter changes image.
        QImage before = image;
        QPainter painter(&image);
        paintProgMeter(painter, QRect(QPoint(5, 5), size), QStringLiteral("50"));
        // The painter is ended first, so that all painting is finished when the images are
        // compared.
        painter.end();
        EXPECT_EQ(image, before);
    }
}

TEST(ProgMeterPaint, LeavesThePainterAsItWas) {
    // The pixels stay unfilled, because only the painter's state is looked at here.
    QImage image(130, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    // A blue pen of width 3 and an explicit clip differ from a new painter's defaults, so changes
    // that are not undone show up below.
    const QPen pen(Qt::blue, 3);
    painter.setPen(pen);
    painter.setClipRect(0, 0, 130, 20);
    paintProgMeter(painter, image.rect(), QStringLiteral("50"));
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 130, 20));
}
