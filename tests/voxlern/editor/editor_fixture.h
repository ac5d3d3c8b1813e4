#pragma once
// The lesson editor's tests: a hub of a known user in a scratch directory, and
// lessons written there as files.

#include "core/lesson_file.h"
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/VOKABELDIALOG.h"
#include "voxlern/hub_fixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::test {

class EditorTest : public HubTest {
protected:
    EditorTest() { writeConfig(knownUser()); }

    static LessonRecord vocabulary(std::string_view side1, std::string_view side2,
                                   std::string_view hint = {}) {
        LessonRecord r;
        r.question = "Frage";
        r.side1[0] = side1;
        r.side2[0] = side2;
        r.hint = hint;
        r.language1 = 1;
        r.language2 = 2;
        return r;
    }
    static LessonRecord shortText(std::string_view source, std::string_view solution) {
        LessonRecord r = vocabulary(source, solution);
        r.language1 = 8;
        r.language2 = 9;
        return r;
    }
    // Vocabulary records "w1"/"t1" .. "wn"/"tn".
    static std::vector<LessonRecord> numbered(int n) {
        std::vector<LessonRecord> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(vocabulary("w" + std::to_string(i), "t" + std::to_string(i)));
        return out;
    }
    // The main menu's editing of an existing lesson; the editor's steps follow.
    DialogScript& edit(std::string_view name,
                       ui::LayoutName layout = layout::voxlern::VOKABELDIALOG::name) {
        ui.menu(layout::voxlern::HAUPTMENUE::editLesson).chooseFile(dir.file(name));
        return ui.dialog(layout);
    }
    // The editor is the first dialog of these tests.
    const DialogRecord& editor() const { return ui.dialogs().at(0); }
    static std::string status(int n, int count) {
        return "Satz " + std::to_string(n) + " von " + std::to_string(count);
    }
};

} // namespace vox::test
