#pragma once
// Pictures from the compiled-in resources: SVG (rendered) or PNG.

#include "platform/resources.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace vox::qt {

// The picture at a resource path such as "icons/denker.svg"; null when missing or
// unreadable. An empty size means the picture's own size.
QPixmap resourcePixmap(const vox::resources::Catalog& catalog, const QString& path,
                       qreal devicePixelRatio = 1.0, QSize size = {});

// "icons/<name>.svg" or, failing that, "icons/<name>.png" as a window icon.
QIcon resourceIcon(const vox::resources::Catalog& catalog, const QString& name);

} // namespace vox::qt
