/*
 * Turns catalog bytes into pixmaps and icons, picking the decoder by the ending of the path. SVG
 * data is drawn at the size and pixel ratio asked for; other data is decoded as it is, then scaled
 * if a size was given. Missing or undecodable data gives a null result instead of an error, and
 * the icon lookup relies on that to go from the drawing to the PNG.
 */
#include "pictures.h"

#include "platform/resources.h"

#include <QPainter>
#include <QSvgRenderer>
#include <optional>

namespace vox::qt {
namespace {

// A damaged picture must not ask for a gigantic pixmap.
constexpr int maxSide = 2048;

// Cuts each side on its own, so 4000x1000 becomes 2048x1000. A size with a side of zero or less
// becomes the invalid size, which callers test with isEmpty().
QSize bounded(QSize size) {
    if (size.isEmpty()) return {};
    return size.boundedTo(QSize(maxSide, maxSide));
}

// `size` is in logical pixels: 48x48 at ratio 1.5 gives a 72x72 pixmap that still shows as 48x48.
// The limit is applied again after scaling, as 1500 at ratio 2 would be 3000. The ratio is set
// after painting, so that the drawing fills the pixmap in device pixels.
QPixmap rendered(QSvgRenderer& renderer, qreal devicePixelRatio, QSize size) {
    const QSize logical = bounded(size.isEmpty() ? renderer.defaultSize() : size);
    if (logical.isEmpty()) return {};
    QPixmap pixmap(bounded(logical * devicePixelRatio));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// The array wraps the found bytes without copying them, so they must outlive it. No value means
// not found, which differs from found but empty.
std::optional<QByteArray> resourceBytes(const vox::resources::Catalog& catalog,
                                        const QString& path) {
    const QByteArray key = path.toUtf8();
    const auto data =
        catalog.find(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
    if (!data) return std::nullopt;
    return QByteArray::fromRawData(data->data(), static_cast<qsizetype>(data->size()));
}

} // namespace

QPixmap resourcePixmap(const vox::resources::Catalog& catalog, const QString& path,
                       qreal devicePixelRatio, QSize size) {
    const std::optional<QByteArray> found = resourceBytes(catalog, path);
    if (!found) return {};
    const QByteArray& bytes = *found;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) return {};
        return rendered(renderer, devicePixelRatio, size);
    }
    // A picture drawn at twice the size, NAME@2x.png, serves screens above 100 %.
    if (devicePixelRatio > 1.0 && size.isEmpty()) {
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        const QByteArray sharp = (path.left(dot) + QStringLiteral("@2x") + path.mid(dot)).toUtf8();
        if (const auto twice = catalog.find(
                std::string_view(sharp.constData(), static_cast<std::size_t>(sharp.size())))) {
            QPixmap pixmap;
            if (pixmap.loadFromData(QByteArray::fromRawData(
                    twice->data(), static_cast<qsizetype>(twice->size())))) {
                // Fixed at 2 even on a 1.5 screen: it describes the file, so 64 pixels count as 32
                // logical ones.
                pixmap.setDevicePixelRatio(2.0);
                return pixmap;
            }
        }
    }
    QPixmap pixmap;
    if (!pixmap.loadFromData(bytes)) return {};
    // The size is a box to fit into: 200x100 in 48x48 becomes 48x24.
    if (!size.isEmpty())
        pixmap = pixmap.scaled(bounded(size), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QIcon resourceIcon(const vox::resources::Catalog& catalog, const QString& name) {
    QIcon icon;
    // The drawing is read once for all its sizes.
    if (const auto svg = resourceBytes(catalog, QStringLiteral("icons/%1.svg").arg(name))) {
        QSvgRenderer renderer(*svg);
        if (renderer.isValid())
            for (int side : {16, 24, 32, 48, 64, 128}) {
                QPixmap pixmap = rendered(renderer, 1.0, QSize(side, side));
                if (pixmap.isNull()) break;
                icon.addPixmap(pixmap);
            }
    }
    if (icon.isNull()) {
        // Reached when the drawing is missing, invalid or gave no pixmap.
        QPixmap pixmap = resourcePixmap(catalog, QStringLiteral("icons/%1.png").arg(name));
        if (!pixmap.isNull()) icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vox::qt
