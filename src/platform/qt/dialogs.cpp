// Modal dialogs from the compiled-in layouts.
#include "help_window.h"
#include "layout_loader.h"
#include "platform/resources.h"
#include "qt_dialog.h"
#include "qt_ui.h"

#include <QtGlobal>

namespace vox::qt {

int QtUi::runDialog(std::string_view layout, vox::ui::DialogProcedure& procedure) {
    const std::string path = "dialogs/" + std::string(layout) + ".ui";
    const auto bytes = catalog_.find(path);
    if (!bytes) return -1;
    LoadedLayout loaded =
        loadLayout(catalog_, QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())),
                   progMeterFactory_, activeOwner());
    if (!loaded.dialog) {
        qWarning("dialog layout %s: %s", path.c_str(), qUtf8Printable(loaded.error));
        return -1;
    }
    QtDialog dialog(catalog_, std::string(layout), *loaded.dialog, procedure, [this](const QString& keyword) {
        if (keyword.isEmpty())
            help().showIndex();
        else
            help().showKeyword(keyword);
    });
    return dialog.run();
}

} // namespace vox::qt
