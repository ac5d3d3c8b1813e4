#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace vox::qt {

QStringList modulePlaces(const QString& name) {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(name), name};
}

QFunctionPointer loadModuleEntry(const QStringList& places, const char* symbol) {
    for (const QString& place : places) {
        // QLibrary keeps what it loaded when it goes: the modules start threads and
        // register types that must outlive any unloading.
        QLibrary library(place);
        if (!library.load()) continue;
        if (QFunctionPointer entry = library.resolve(symbol)) return entry;
        library.unload();
    }
    return nullptr;
}

} // namespace vox::qt
