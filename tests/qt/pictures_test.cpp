// Pictures of the resources at every screen scale: the same logical size, drawn from
// the picture made for that scale.
#include "platform/qt/pictures.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QImage>
#include <QPainter>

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

} // namespace
} // namespace vox::qt
