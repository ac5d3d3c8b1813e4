#pragma once
// Parts of the backend that bring many shared libraries (sound, printing) are modules
// beside the programs, loaded on their first use so that a program starts without them.

#include <QStringList>
#include <QtGlobal>

namespace vox::qt {

// Where a module named `name` is looked for: beside the program first, then wherever
// the system's loader looks.
QStringList modulePlaces(const QString& name);

// Loads the first of `places` that exports `symbol` and returns that symbol; null when
// none does. A loaded module stays for the rest of the program's run.
QFunctionPointer loadModuleEntry(const QStringList& places, const char* symbol);

} // namespace vox::qt
