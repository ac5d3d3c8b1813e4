#pragma once
// The cloze quiz run on the scripted platform: a program directory with the
// configuration and the cloze texts, the quiz started as the hub starts it.

#include "core/cloze_text.h"
#include "core/configuration.h"
#include "core/gap_contents.h"
#include "gapquiz/gapquiz.h"
#include "layout/common/BILANZDIALOG.h"
#include "layout/common/RANGDIALOG.h"
#include "layout/gapquiz/ABFRAGEDIALOG.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "support/fixtures.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace vox::test {

struct Gap {
    int number = 0;
    std::vector<std::string> solutions;
    int link = 0;
};

class GapQuizTest : public ::testing::Test {
protected:
    GapQuizTest() {
        config.userName = "Anna";
        config.withHints = false;
    }

    // The cloze text `name`.vwl and its gap contents (records in the order given).
    void writeText(const std::string& name, std::string_view text, const std::vector<Gap>& gaps) {
        dir.write(name + ".vwl", text);
        std::string records;
        for (const Gap& g : gaps)
            for (const std::string& s : g.solutions)
                records += formatGapRecord(
                    {static_cast<std::int16_t>(g.number), static_cast<std::int16_t>(g.link), s});
        dir.write(name + ".vld", records);
    }
    static std::string marker(int n) { return GapMarker(n); }

    // Queues opening a text with F3.
    void open(const std::string& name) {
        ui.key("F3");
        ui.chooseFile(dir.file(name));
    }
    // Queues Alt+L: the answer dialog for the next gap.
    DialogScript& nextGap() {
        ui.key("Alt+L");
        return ui.dialog(layout::gapquiz::ABFRAGEDIALOG::name);
    }
    // A right answer to the next gap.
    void answer(std::string_view text) {
        nextGap()
            .type(layout::gapquiz::ABFRAGEDIALOG::answer, text)
            .press(layout::gapquiz::ABFRAGEDIALOG::ok);
    }
    // The balance and ranking list an ending quiz shows (the ranking only when the
    // settings say so).
    static void endingBalance(ScriptedUi& ui, const Configuration& config) {
        namespace common = layout::common;
        ui.dialog(common::BILANZDIALOG::name).press(common::BILANZDIALOG::ok);
        if (config.showRankingList)
            ui.dialog(common::RANGDIALOG::name).press(common::RANGDIALOG::ok);
    }
    // The program's whole run: start-up, the queued steps, the end (with the balance
    // of an open quiz not concluded yet).
    int run(bool balanceAtEnd = true) {
        if (balanceAtEnd) endingBalance(ui, config);
        dir.write("voxlern.cfg", formatConfiguration(config));
        return quiz.run();
    }
    std::string shownText() const {
        return ui.windowControls().text(layout::gapquiz::GAPQUIZ::clozeText);
    }
    std::vector<std::string> balanceLines(const std::string& name) const {
        return dir.lines(name + ".vlb");
    }
    const MessageRecord* message(std::string_view caption) const {
        for (const MessageRecord& m : ui.messages())
            if (m.caption == caption) return &m;
        return nullptr;
    }

    TempDir dir, bin, temporary;
    ScriptedUi ui{"gapquiz"};
    FixedClock clock{LocalTime{1994, 7, 1, 10, 0, 0, 0}};
    Configuration config;
    gapquiz::GapQuiz quiz{ui, clock, bin.path() + "/", {dir.path()}, temporary.path()};
};

} // namespace vox::test
