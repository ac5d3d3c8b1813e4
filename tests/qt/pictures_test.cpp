// Pictures of the resources at every screen scale: the same logical size, drawn from
// the picture made for that scale. Picture files sized from their header and decoded
// only as far as they are shown.
#include "platform/qt/pictures.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <string>

namespace vox::qt {
namespace {

TEST(Pictures, AScreenAbove100PercentTakesTheSharpVariant) {
    const vox::resources::Catalog game("wordhunt");
    const QPixmap plain = resourcePixmap(game, "bitmaps/A.png", 1.0);
    const QPixmap sharp = resourcePixmap(game, "bitmaps/A.png", 2.0);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(sharp.isNull());
    EXPECT_EQ(plain.size(), QSize(18, 25));
    EXPECT_EQ(sharp.size(), QSize(36, 50)) << "drawn for 200 %, not doubled";
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(18, 25));
    // Every letter and the field have their sharp form.
    for (const char* name :
         {"bitmaps/AE.png", "bitmaps/U3.png", "bitmaps/STRICH.png", "bitmaps/RATEFELD.png"}) {
        const QPixmap p = resourcePixmap(game, name, 2.0);
        EXPECT_DOUBLE_EQ(p.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(p.deviceIndependentSize().toSize(), resourcePixmap(game, name).size()) << name;
    }

    // Drawn on a 200 % surface, the sharp letter keeps its place and logical size.
    QImage surface(40 * 2, 30 * 2, QImage::Format_RGB32);
    surface.setDevicePixelRatio(2.0);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    painter.drawImage(QPoint(10, 2), sharp.toImage());
    painter.end();
    int left = surface.width(), right = -1;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (qGray(surface.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GE(left, 20);
    EXPECT_LT(right, 20 + 36);
}

// A PNG that claims `width` x `height` pixels and holds a few bytes of nonsense.
QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    auto be32 = [](QByteArray& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>((v >> shift) & 0xFF));
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& data) {
        be32(png, static_cast<std::uint32_t>(data.size()));
        const QByteArray typed = QByteArray(type) + data;
        std::uint32_t crc = 0xFFFFFFFF;
        for (char c : typed) {
            crc ^= static_cast<unsigned char>(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        png.append(typed);
        be32(png, ~crc);
    };
    QByteArray header;
    be32(header, width);
    be32(header, height);
    header.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    chunk("IHDR", header);
    chunk("IDAT", QByteArray("kein Bild"));
    chunk("IEND", {});
    return png;
}

std::string writeTo(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir.filePath(name).toStdString();
}

// The size of a huge photo comes from its header: a decoder would need gigabytes.
TEST(PictureFiles, TheSizeIsReadFromTheHeaderWithoutDecoding) {
    QTemporaryDir dir;
    QtUi ui{"picshow"};
    const std::string huge = writeTo(dir, "riesig.png", pngHeaderOnly(30000, 20000));
    const std::optional<ui::PictureExtent> extent = ui.pictureExtent(huge);
    ASSERT_TRUE(extent);
    EXPECT_EQ(extent->width, 30000);
    EXPECT_EQ(extent->height, 20000);
    EXPECT_FALSE(ui.loadPicturePart(huge, {0, 0, 640, 480})) << "no pixels behind the header";
    EXPECT_FALSE(ui.pictureExtent(writeTo(dir, "kaputt.png", "\x89PNG kaputt")));
}

// Only the part the window shows is kept: a JPEG decoder cuts it while reading, other
// formats are cut after.
TEST(PictureFiles, OnlyTheShownPartIsKept) {
    QTemporaryDir dir;
    QtUi ui{"picshow"};
    QImage photo(2400, 1600, QImage::Format_RGB32);
    photo.fill(Qt::white);
    QPainter(&photo).fillRect(0, 0, 200, 100, Qt::black);
    for (const char* format : {"JPG", "PNG"}) {
        SCOPED_TRACE(format);
        const QString name = dir.filePath(QString("foto.") + format);
        ASSERT_TRUE(photo.save(name, format));
        const std::optional<ui::Picture> part =
            ui.loadPicturePart(name.toStdString(), {0, 0, 800, 2000});
        ASSERT_TRUE(part);
        EXPECT_EQ(part->width, 800);
        EXPECT_EQ(part->height, 1600) << "cut to the picture";
        ui.releasePicture(part->handle);
    }
}

// On a scaled screen a photo keeps its own pixels, one to a screen pixel: its logical
// size shrinks by the screen's ratio (a part pixel counts whole), so it stays sharp.
TEST(PictureFiles, APhotoShowsItsOwnPixelsOnAScaledScreen) {
    QTemporaryDir dir;
    QtUi ui{"picshow"};
    const double ratio = qGuiApp->devicePixelRatio();
    QImage photo(301, 201, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QString name = dir.filePath("foto.png");
    ASSERT_TRUE(photo.save(name, "PNG"));
    const int width = static_cast<int>(std::ceil(301 / ratio));
    const int height = static_cast<int>(std::ceil(201 / ratio));
    const std::optional<ui::PictureExtent> extent = ui.pictureExtent(name.toStdString());
    ASSERT_TRUE(extent);
    EXPECT_EQ(extent->width, width);
    EXPECT_EQ(extent->height, height);
    const std::optional<ui::Picture> whole =
        ui.loadPicturePart(name.toStdString(), {0, 0, width, height});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, width);
    EXPECT_EQ(whole->height, height);
    ui.releasePicture(whole->handle);
}

} // namespace
} // namespace vox::qt
