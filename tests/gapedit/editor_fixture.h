#pragma once
// The cloze editor on the scripted platform, started as the hub starts it, in a
// program directory with a configuration.

#include "core/cloze_text.h"
#include "core/configuration.h"
#include "core/files.h"
#include "gapedit/gap_editor.h"
#include "layout/gapedit/GAPEDIT.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vox::gapedit {

// One 260-byte record as it stands in a .vld file, built byte by byte.
inline std::string recordBytes(int gap, int link, std::string_view solution) {
    std::string r;
    for (int value : {gap, link}) {
        r += static_cast<char>(value & 0xFF);
        r += static_cast<char>((value >> 8) & 0xFF);
    }
    r += static_cast<char>(solution.size());
    r += solution;
    r.resize(260, '\0');
    return r;
}

inline std::string marker(int gap) {
    return GapMarker(gap);
}

namespace GAPEDIT = layout::gapedit::GAPEDIT;

struct EditorHarness {
    EditorHarness() { dir.write("voxlern.cfg", formatConfiguration(Configuration{})); }

    // Starts the editor with a file (or "@leer@") and the program directory and
    // plays what the test queued.
    void run(const std::string& file = "@leer@") {
        std::optional<CompanionStart> start =
            runCompanionStartup(ui, Companion::GapEdit, {file, dir.path()});
        ASSERT_TRUE(start);
        editor = std::make_unique<GapEditor>(ui, *start, dir.path() + pathSeparator);
        ui.runMainWindow(GapEditor::windowSpec(), *editor);
    }

    // Selects characters of the text with the mouse.
    void select(int from, int to) { ui.inWindow().selectText(GAPEDIT::clozeText, from, to); }
    // Selects the first occurrence of `what` (plus `extra` characters behind it).
    void selectWord(std::string_view what, int extra = 0) {
        ui.inMainWindow([this, w = std::string(what), extra](ui::MainWindow& window) {
            const std::size_t at = window.text(GAPEDIT::clozeText).find(w);
            ASSERT_NE(at, std::string::npos) << w;
            const int from = static_cast<int>(at);
            window.selectText(GAPEDIT::clozeText, from, from + static_cast<int>(w.size()) + extra);
            editor->notify(window, GAPEDIT::clozeText, ui::Notify::LeftButtonUp);
        });
    }
    std::string text() const { return ui.windowControls().text(GAPEDIT::clozeText); }
    ui::TextRange selection() const {
        const test::ControlState& s = ui.windowControls().control(GAPEDIT::clozeText);
        return {s.selectionFrom, s.selectionTo};
    }

    test::TempDir dir;
    test::ScriptedUi ui{"gapedit"};
    std::unique_ptr<GapEditor> editor;
};

class GapEditTest : public ::testing::Test, protected EditorHarness {};

} // namespace vox::gapedit
