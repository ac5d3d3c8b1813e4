/*
 * Finds a layout by its exact path; the first match wins, and an unknown path gives null.
 */
#include "compiled_layouts.h"

namespace vox::qt::compiled {

const CompiledLayout* find(std::string_view path) {
    for (const CompiledLayout* const* table = layoutTables; *table; ++table)
        for (const CompiledLayout* layout = *table; layout->build; ++layout)
            if (layout->path == path) return layout;
    return nullptr;
}

} // namespace vox::qt::compiled
