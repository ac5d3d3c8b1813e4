#pragma once
// The searches' tests: lessons and cloze texts in the hub's directory.

#include "layout/voxlern/SUCHDIALOG.h"
#include "voxlern/editor/editor_fixture.h"

#include <string>
#include <vector>

namespace vox::test {

class SearchTest : public EditorTest {
protected:
    // Vocabulary records "x1"/"y1" .. with `special` put in at their numbers.
    static std::vector<LessonRecord>
    lesson(int count, const std::vector<std::pair<int, LessonRecord>>& special) {
        std::vector<LessonRecord> out;
        for (int i = 1; i <= count; ++i)
            out.push_back(vocabulary("x" + std::to_string(i), "y" + std::to_string(i)));
        for (const auto& [n, r] : special)
            out[static_cast<std::size_t>(n - 1)] = r;
        return out;
    }
    // The lesson search's hit list right now, taken during the dialog's script.
    std::function<void(ui::Dialog&)> takeHits(std::vector<std::string>& hits) {
        return [&hits](ui::Dialog& d) {
            hits.clear();
            for (int i = 0; i < d.listCount(layout::voxlern::SUCHDIALOG::hitList); ++i)
                hits.push_back(d.listItem(layout::voxlern::SUCHDIALOG::hitList, i));
        };
    }
    const DialogRecord& dialog(std::string_view layout) const {
        for (const DialogRecord& r : ui.dialogs())
            if (r.layout == layout) return r;
        throw std::runtime_error("no dialog " + std::string(layout));
    }
};

} // namespace vox::test
