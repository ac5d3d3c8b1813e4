#pragma once
// A dialog layout read from Qt Designer XML at run time, for the tests, which make
// layouts on the spot; the programs use the layouts compiled into them.

#include "layout_loader.h"

#include <QByteArray>

namespace vox::qt {

LoadedLayout loadLayoutText(const vox::resources::Catalog& catalog, const QByteArray& ui,
                            ProgMeterFactory progMeter, QWidget* owner);

// The root a layout's XML describes, owned by `owner`; null with the reason in `error`.
// A LayoutReader, for a QtUi whose tests add layouts of their own.
QWidget* readLayoutText(const QByteArray& ui, QWidget* owner, QString& error);

} // namespace vox::qt
