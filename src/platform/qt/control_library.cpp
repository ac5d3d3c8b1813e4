// The bar library: loaded by name, from the program's own directory first.
#include "qt_text.h"
#include "qt_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vox::qt {

bool QtUi::loadControlLibrary(std::string_view name) {
    if (progMeterFactory_) return true;
    QString base = fromWin(name);
    // The old name "balken.dll" means the library of this platform.
    if (base.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)) base.chop(4);
    if (base.isEmpty()) return false;
    const QStringList candidates{QDir(QCoreApplication::applicationDirPath()).filePath(base), base};
    for (const QString& candidate : candidates) {
        auto library = std::make_unique<QLibrary>(candidate);
        if (!library->load()) continue;
        auto factory =
            reinterpret_cast<ProgMeterFactory>(library->resolve("balken_create_progmeter"));
        if (!factory) {
            library->unload();
            continue;
        }
        progMeterFactory_ = factory;
        controlLibrary_ = std::move(library);
        return true;
    }
    return false;
}

} // namespace vox::qt
