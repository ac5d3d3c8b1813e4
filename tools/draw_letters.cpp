// Draws the word game's pictures from DejaVu Sans Bold (fonts-dejavu-core): the 47
// letter pictures (18 x 25) and the guessing field RATEFELD (370 x 80), monochrome
// PNG files, and each again at twice the size (NAME@2x.png) for screens at 200 %.
// The results are kept in resources/wordhunt/bitmaps; run again only to change them:
// QT_QPA_PLATFORM=offscreen draw_letters <outdir>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

constexpr char fontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Letter {
    const char* name;
    const char* text; // UTF-8
};
// Capitals; sharp s has none. The accented capitals keep their accents.
constexpr Letter letters[] = {
    {"A", "A"},  {"B", "B"},  {"C", "C"},  {"D", "D"},  {"E", "E"},  {"F", "F"},  {"G", "G"},
    {"H", "H"},  {"I", "I"},  {"J", "J"},  {"K", "K"},  {"L", "L"},  {"M", "M"},  {"N", "N"},
    {"O", "O"},  {"P", "P"},  {"Q", "Q"},  {"R", "R"},  {"S", "S"},  {"T", "T"},  {"U", "U"},
    {"V", "V"},  {"W", "W"},  {"X", "X"},  {"Y", "Y"},  {"Z", "Z"},  {"AE", "Ä"}, {"UE", "Ü"},
    {"OE", "Ö"}, {"SZ", "ß"}, {"A1", "Á"}, {"A2", "À"}, {"A3", "Â"}, {"C1", "Ç"}, {"E1", "É"},
    {"E2", "È"}, {"E3", "Ê"}, {"I1", "Í"}, {"I2", "Ì"}, {"I3", "Î"}, {"O1", "Ó"}, {"O2", "Ò"},
    {"O3", "Ô"}, {"U1", "Ú"}, {"U2", "Ù"}, {"U3", "Û"},
};

// Black on white, one bit a pixel.
QImage monochrome(const QImage& drawn) {
    return drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
}

bool save(const QImage& image, const QDir& out, const char* name, int scale) {
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString file = out.filePath(QString::fromLatin1(name) + suffix + QStringLiteral(".png"));
    if (monochrome(image).save(file)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
}

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Every measure is of the 100 % picture, times `s`.
QImage letter(const QFont& font, const QString& text, int s) {
    QImage image = blank(18 * s, 25 * s);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics m(font);
    const int x = (18 * s - m.horizontalAdvance(text)) / 2;
    p.drawText(x, 21 * s, text);
    return image;
}

// The covered place: a bar at the foot of the letter.
QImage bar(int s) {
    QImage image = blank(18 * s, 25 * s);
    QPainter p(&image);
    p.fillRect(2 * s, 20 * s, 14 * s, 2 * s, Qt::black);
    return image;
}

// The guessing field: a white panel in a frame of two lines; the letters from x = 2 on
// must not cross it.
QImage field(int s) {
    QImage image = blank(370 * s, 80 * s);
    QPainter p(&image);
    p.fillRect(0, 0, 370 * s, 2 * s, Qt::black);
    p.fillRect(0, 78 * s, 370 * s, 2 * s, Qt::black);
    p.fillRect(0, 0, 2 * s, 80 * s, Qt::black);
    p.fillRect(368 * s, 0, 2 * s, 80 * s, Qt::black);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_letters <outdir>\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontFile));
    if (id < 0) {
        std::fprintf(stderr, "%s missing (fonts-dejavu-core)\n", fontFile);
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) return 1;
    int failures = 0;
    for (int s : {1, 2}) {
        QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
        font.setBold(true);
        font.setPixelSize(16 * s);
        font.setStyleStrategy(QFont::NoAntialias);
        for (const Letter& l : letters)
            if (!save(letter(font, QString::fromUtf8(l.text), s), out, l.name, s)) ++failures;
        if (!save(bar(s), out, "STRICH", s)) ++failures;
        if (!save(field(s), out, "RATEFELD", s)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
