#pragma once
// The layouts compiled into the programs at build time, by resource path
// ("voxlern/dialogs/INFOBOX.ui").

#include <string_view>

class QWidget;

namespace vox::qt::compiled {

struct CompiledLayout {
    std::string_view path;
    // Makes the layout's root (a LayoutDialog or a plain widget) with its controls,
    // owned by `owner` (may be null).
    QWidget* (*build)(QWidget* owner);
};

// One table per resource folder, each ended by an entry without `build`; the list of
// tables ends with null.
extern const CompiledLayout* const layoutTables[];

const CompiledLayout* find(std::string_view path);

} // namespace vox::qt::compiled
