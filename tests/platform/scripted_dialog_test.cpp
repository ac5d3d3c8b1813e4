// The dialogs of the scripted backend: layouts decide which ids exist, the user's
// steps reach the procedure, and every run is recorded.
#include "probe.h"
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using N = ui::Notify;

class ScriptedDialogTest : public ::testing::Test {
protected:
    ScriptedDialogTest() { ui.addResource("dialogs/PROBE.ui", probeLayout); }

    // Runs PROBE and gives its record; the script is set up before.
    const DialogRecord& run() {
        result = ui.runDialog("PROBE", proc);
        return ui.dialogs().back();
    }

    ScriptedUi ui;
    Procedure proc;
    int result = -1;
};

TEST_F(ScriptedDialogTest, ControlsStartAsTheLayoutSaysAndRecordsKeepBothSnapshots) {
    proc.onInit = [](ui::Dialog& d) {
        EXPECT_EQ(d.text(120), "Start & Ziel");
        EXPECT_EQ(d.text(111), "geheim");
        EXPECT_EQ(d.text(200), "&Weiter");
        EXPECT_EQ(d.text(140), "Richtung");
        EXPECT_TRUE(d.isChecked(130));
        EXPECT_TRUE(d.isChecked(141));
        EXPECT_FALSE(d.isChecked(142));
        EXPECT_EQ(d.listCount(171), 3);
        EXPECT_EQ(d.listSelection(171), -1);
        EXPECT_EQ(d.text(180), "rot"); // a combo box shows its first entry
        d.setText(190, "40");
        d.setCaption("Neue Probe");
        d.setFocus(110);
    };
    ui.dialog("PROBE").type(110, "haus").check(130, false).press(1);
    const DialogRecord& r = run();

    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.layout, "PROBE");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.focus, 110);
    EXPECT_EQ(r.helpKeyword, "Probe-Hilfe");
    EXPECT_EQ(r.opened.caption, "Neue Probe");
    EXPECT_EQ(r.opened.text(110), "");
    EXPECT_EQ(r.opened.text(190), "40");
    EXPECT_TRUE(r.opened.checked(130));
    EXPECT_EQ(r.closed.text(110), "haus");
    EXPECT_FALSE(r.closed.checked(130));
    EXPECT_THAT(r.closed.items(171), ElementsAre("eins", "zwei", "drei"));
    EXPECT_FALSE(r.closed.enabled(200));
    EXPECT_THROW(r.closed.text(555), ScriptError);
    EXPECT_THAT(proc.commands, ElementsAre(Command{110, N::EditChanged}, Command{130, N::Clicked},
                                           Command{1, N::Clicked}));
}

TEST_F(ScriptedDialogTest, TypingRespectsTheMaximumLengthAndMovesTheFocus) {
    ui.dialog("PROBE").type(110, "Hausaufgabe").leave(110).press(1);
    std::vector<int> focus;
    proc.onCommand = [&](ui::Dialog& d, int, N) {
        focus.push_back(d.focusedControl());
        return false;
    };
    const DialogRecord& r = run();
    EXPECT_EQ(r.closed.text(110), "Hausa");
    EXPECT_THAT(focus, ElementsAre(110, 0, 0));
    EXPECT_THAT(proc.commands, ElementsAre(Command{110, N::EditChanged}, Command{110, N::FocusLost},
                                           Command{1, N::Clicked}));
}

// A control id or kind the layout does not have fails the test, whether the script
// or the program logic names it.
TEST_F(ScriptedDialogTest, MismatchesBetweenLogicAndLayoutFail) {
    struct Case {
        const char* what;
        std::function<void(ScriptedUi&)> script;
        std::function<void(ui::Dialog&)> init;
        const char* needle;
    };
    const std::vector<Case> cases = {
        {"press of a missing id", [](ScriptedUi& u) { u.dialog("PROBE").press(105); }, nullptr,
         "no control 105"},
        {"type into a static", [](ScriptedUi& u) { u.dialog("PROBE").type(120, "x"); }, nullptr,
         "control 120 (static text) is no edit"},
        {"press of a disabled button", [](ScriptedUi& u) { u.dialog("PROBE").press(200); }, nullptr,
         "200 is disabled"},
        {"check of a hidden box", [](ScriptedUi& u) { u.dialog("PROBE").check(130, false); },
         [](ui::Dialog& d) { d.setVisible(130, false); }, "130 is hidden"},
        {"unchecking a radio by clicking",
         [](ScriptedUi& u) { u.dialog("PROBE").check(141, false); }, nullptr, "cannot uncheck"},
        {"select past the end", [](ScriptedUi& u) { u.dialog("PROBE").select(171, 3); }, nullptr,
         "index 3 outside the 3 entries"},
        {"select of a missing entry", [](ScriptedUi& u) { u.dialog("PROBE").select(171, "vier"); },
         nullptr, "no entry \"vier\" among [\"eins\", \"zwei\", \"drei\"]"},
        {"selectMore on a single-selection list",
         [](ScriptedUi& u) { u.dialog("PROBE").selectMore(180, 0); }, nullptr,
         "not multi-selection"},
        {"setText of a missing id", [](ScriptedUi& u) { u.dialog("PROBE"); },
         [](ui::Dialog& d) { d.setText(555, "x"); }, "setText(555): the layout has no control"},
        {"isChecked of an edit", [](ScriptedUi& u) { u.dialog("PROBE"); },
         [](ui::Dialog& d) { d.isChecked(110); },
         "isChecked(110): control 110 (edit) is no check box"},
        {"list call on a check box", [](ScriptedUi& u) { u.dialog("PROBE"); },
         [](ui::Dialog& d) { d.listAdd(130, "x"); }, "listAdd(130)"},
        {"text of a list box", [](ScriptedUi& u) { u.dialog("PROBE"); },
         [](ui::Dialog& d) { d.text(170); }, "text(170)"},
        {"listItem past the end", [](ScriptedUi& u) { u.dialog("PROBE"); },
         [](ui::Dialog& d) { d.listItem(170, 0); }, "index 0 outside the 0 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi u;
        u.addResource("dialogs/PROBE.ui", probeLayout);
        c.script(u);
        Procedure p;
        p.onInit = c.init;
        try {
            u.runDialog("PROBE", p);
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.needle));
            EXPECT_THAT(e.what(), HasSubstr("PROBE: "));
        }
    }
}

TEST(ScriptedDialogs, TheScriptMustMatchTheDialogsOpened) {
    struct Case {
        std::function<void(ScriptedUi&)> script;
        const char* layout;
        const char* error;
    };
    const std::vector<Case> cases = {
        {[](ScriptedUi&) {}, "INFOBOX", "unexpected dialog INFOBOX"},
        {[](ScriptedUi& u) { u.dialog("INFOBOX").press(1); }, "GRUSS",
         "dialog GRUSS opened, but the script expects INFOBOX"},
        {[](ScriptedUi& u) { u.dialog("NOSUCH").press(1); }, "NOSUCH",
         "no layout dialogs/NOSUCH.ui"},
        {[](ScriptedUi& u) { u.dialog("INFOBOX"); }, "INFOBOX",
         "INFOBOX: dialog INFOBOX still open after the last step"},
        {[](ScriptedUi& u) { u.dialog("INFOBOX").press(1).press(998); }, "INFOBOX",
         "INFOBOX: the dialog ended with 1 before the step press(998)"},
        {[](ScriptedUi& u) {
             u.addResource("dialogs/BAD.ui", "<ui>");
             u.dialog("BAD");
         },
         "BAD", "dialogs/BAD.ui: line 1: element <ui> not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ScriptedUi u;
        c.script(u);
        Procedure p;
        try {
            u.runDialog(c.layout, p);
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(ScriptedDialogTest, UnhandledStandardButtonsEndTheDialogOrAskForHelp) {
    proc.onInit = [](ui::Dialog& d) { d.setHelpKeyword("Anderes Thema"); };
    ui.dialog("PROBE").press(998).escape();
    const DialogRecord& r = run();
    EXPECT_EQ(result, 2);
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Anderes Thema"));
    EXPECT_EQ(r.helpKeyword, "Anderes Thema");

    // A handled 1 leaves the dialog open until the procedure ends it.
    proc.commands.clear();
    proc.onInit = nullptr;
    proc.onCommand = [](ui::Dialog& d, int id, N) {
        if (id == 1 && d.text(110).empty()) return true;
        if (id == 1) d.end(7);
        return id == 1;
    };
    ui.dialog("PROBE").press(1).type(110, "ja").press(1);
    EXPECT_EQ(run().result, 7);

    // Without a control 2, Escape does nothing.
    Procedure info;
    ui.dialog("INFOBOX").escape().press(1);
    EXPECT_EQ(ui.runDialog("INFOBOX", info), 1);
    EXPECT_THAT(info.commands, ElementsAre(Command{1, N::Clicked}));
}

TEST_F(ScriptedDialogTest, RadioButtonsExcludeOthersOfTheirGroupOnly) {
    proc.onInit = [](ui::Dialog& d) { d.setChecked(162, true); };
    ui.dialog("PROBE").check(142).check(152).check(161).press(1);
    const DialogRecord& r = run();
    EXPECT_TRUE(r.opened.checked(162));
    EXPECT_FALSE(r.closed.checked(141));
    EXPECT_TRUE(r.closed.checked(142));
    EXPECT_FALSE(r.closed.checked(151));
    EXPECT_TRUE(r.closed.checked(152));
    EXPECT_TRUE(r.closed.checked(161));
    EXPECT_FALSE(r.closed.checked(162));
    EXPECT_TRUE(r.closed.checked(130)); // check boxes are no group
}

TEST_F(ScriptedDialogTest, SortedListsKeepCaseInsensitiveOrder) {
    std::vector<int> indexes;
    proc.onInit = [&](ui::Dialog& d) {
        for (const char* item : {"birne", "Apfel", "zitrone", "apfel", "Äpfel", "Birne"})
            indexes.push_back(d.listAdd(170, item));
        d.listAdd(171, "null"); // unsorted: appended
    };
    ui.dialog("PROBE").select(170, "Birne").press(1);
    const DialogRecord& r = run();
    EXPECT_THAT(indexes, ElementsAre(0, 0, 2, 1, 4, 3));
    EXPECT_THAT(r.closed.items(170),
                ElementsAre("Apfel", "apfel", "birne", "Birne", "zitrone", "Äpfel"));
    EXPECT_EQ(r.closed.selection(170), 3);
    EXPECT_EQ(r.closed.items(171).back(), "null");
}

TEST_F(ScriptedDialogTest, SelectionsFollowInsertionsAndRemovals) {
    proc.onCommand = [](ui::Dialog& d, int id, N n) {
        if (id != 1) return false;
        d.listAdd(170, "a");
        d.listAdd(170, "c");
        d.listSelect(170, 1);
        d.listAdd(170, "b");
        EXPECT_EQ(d.listSelection(170), 2);
        d.listRemove(170, 0);
        EXPECT_EQ(d.listSelection(170), 1);
        d.listRemove(170, 1);
        EXPECT_EQ(d.listSelection(170), -1);
        EXPECT_THAT(d.listSelections(171), ElementsAre(0, 2));
        d.listRemove(171, 1);
        EXPECT_THAT(d.listSelections(171), ElementsAre(0, 1));
        d.listSetSelected(171, 0, false);
        EXPECT_THAT(d.listSelections(171), ElementsAre(1));
        d.end(1);
        return n == N::Clicked;
    };
    ui.dialog("PROBE").selectMore(171, 2).selectMore(171, 0).press(1);
    run();
    EXPECT_THAT(proc.commands,
                ElementsAre(Command{171, N::SelectionChanged}, Command{171, N::SelectionChanged},
                            Command{1, N::Clicked}));
}

TEST_F(ScriptedDialogTest, DoubleClickSelectsThenReportsTheDoubleClick) {
    proc.onCommand = [](ui::Dialog& d, int id, N n) {
        if (id == 171 && n == N::DoubleClicked) d.end(d.listSelection(171) + 10);
        return true;
    };
    ui.dialog("PROBE").select(171, 0).doubleClick(171, "drei");
    EXPECT_EQ(run().result, 12);
    EXPECT_THAT(proc.commands,
                ElementsAre(Command{171, N::SelectionChanged}, Command{171, N::SelectionChanged},
                            Command{171, N::DoubleClicked}));
}

TEST_F(ScriptedDialogTest, ComboBoxesShowTheSelectedEntry) {
    ui.dialog("PROBE").select(180, "blau").press(1);
    const DialogRecord& r = run();
    EXPECT_EQ(r.closed.text(180), "blau");
    EXPECT_EQ(r.closed.selection(180), 1);
}

TEST_F(ScriptedDialogTest, NestedDialogsAreRecordedInOpeningOrder) {
    Procedure inner;
    proc.onCommand = [&](ui::Dialog& d, int id, N) {
        if (id == 1) d.setText(120, std::to_string(ui.runDialog("INFOBOX", inner)));
        return false;
    };
    ui.dialog("PROBE").press(1);
    ui.dialog("INFOBOX").press(1);
    run();
    ASSERT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.dialogs()[0].layout, "PROBE");
    EXPECT_EQ(ui.dialogs()[0].closed.text(120), "1");
    EXPECT_EQ(ui.dialogs()[1].layout, "INFOBOX");
    EXPECT_EQ(ui.dialogs()[1].result, 1);
}

TEST_F(ScriptedDialogTest, ShownFollowsInitWhileTheDialogIsOnTheScreen) {
    Procedure inner, endsAtOnce;
    endsAtOnce.onInit = [](ui::Dialog& d) { d.end(2); };
    endsAtOnce.onShown = [this](ui::Dialog&) { ui.playSound("nie.wav", false); };
    proc.onInit = [this](ui::Dialog& d) {
        d.setText(110, "da");
        ui.playSound("init.wav", false);
    };
    proc.onShown = [this](ui::Dialog& d) { ui.playSound(d.text(110) + ".wav", false); };
    inner.onShown = [this](ui::Dialog&) { ui.playSound("innen.wav", false); };
    proc.onCommand = [&](ui::Dialog&, int id, N) {
        if (id != 1) return false;
        ui.runDialog("INFOBOX", inner);
        ui.runDialog("INFOBOX", endsAtOnce);
        ui.playSound("zurück.wav", false);
        return true;
    };
    ui.dialog("PROBE").press(1).press(2);
    ui.dialog("INFOBOX").press(1);
    ui.dialog("INFOBOX");
    run();
    ui.playSound("danach.wav", false);
    std::vector<std::pair<std::string, std::string>> sounds;
    for (const SoundRecord& s : ui.sounds())
        sounds.emplace_back(s.path, s.dialogOnScreen);
    EXPECT_THAT(sounds, ElementsAre(std::pair{"init.wav", ""}, std::pair{"da.wav", "PROBE"},
                                    std::pair{"innen.wav", "INFOBOX"},
                                    std::pair{"zurück.wav", "PROBE"}, std::pair{"danach.wav", ""}));
}

TEST_F(ScriptedDialogTest, CustomStepsWorkOnTheDialog) {
    ui.dialog("PROBE").run([](ui::Dialog& d) { d.setText(110, "direkt"); }).press(1);
    EXPECT_EQ(run().closed.text(110), "direk");
}

TEST_F(ScriptedDialogTest, LongCommandsSeeAStopAtTheCheckTheScriptNames) {
    // Button 1 works through five files, showing each, until it is stopped.
    std::vector<int> worked;
    proc.onCommand = [&](ui::Dialog& d, int id, N) {
        if (id != 1) return false;
        for (int file = 1; file <= 5; ++file) {
            d.setText(120, "Datei " + std::to_string(file));
            if (d.stopRequested()) break;
            worked.push_back(file);
        }
        return true;
    };
    ui.dialog("PROBE").stopDuringNext(3).press(1).press(1).press(2);
    const DialogRecord& r = run();
    // The first run stops at its third check; the second is not stopped.
    EXPECT_EQ(worked, (std::vector<int>{1, 2, 1, 2, 3, 4, 5}));
    ASSERT_EQ(r.checks.size(), 8u);
    EXPECT_EQ(r.checks[2].text(120), "Datei 3");
    EXPECT_EQ(r.checks[7].text(120), "Datei 5");
    EXPECT_EQ(result, 2);
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

TEST_F(ScriptedDialogTest, DialogsAppearWhereTheProcedurePutsThem) {
    proc.onInit = [](ui::Dialog& d) {
        EXPECT_EQ(d.frame(), (ui::Rect{0, 0, 320, 200}));
        d.moveTo(300, 2);
        EXPECT_EQ(d.frame(), (ui::Rect{300, 2, 320, 200}));
    };
    ui.dialog("PROBE").press(1);
    const DialogRecord& r = run();
    EXPECT_EQ(r.opened.frame, (ui::Rect{300, 2, 320, 200}));
}

} // namespace
} // namespace vox::test
