// The dialogs of the scripted backend: layouts decide which ids exist, the user's
// steps reach the procedure, and every run is recorded.
#include "layout/voxlern/INFOBOX.h"
#include "probe.h"
#include "support/scripted_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vox::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using N = ui::Notify;
using namespace vox::layout::voxlern;

// An id as the messages of the scripted backend write it.
std::string idText(ui::ControlId id) {
    // Expected messages are built from the constants, so renumbering a control in the layout
    // header does not break them. The absent control, for example, gives "555".
    return std::to_string(number(id));
}

// GoogleTest builds a new fixture for each test, so scripts, records and logged commands do not
// carry over. Within one test they do accumulate, also across several calls of run().
class ScriptedDialogTest : public ::testing::Test {
protected:
    // The path is the one the backend derives from a layout name: "dialogs/", the name, then
    // ".ui". Under another path runDialog would not find PROBE.
    ScriptedDialogTest() { ui.addResource("dialogs/PROBE.ui", probeLayout); }

    // Runs PROBE and gives its record; the script is set up before.
    const DialogRecord& run() {
        // The script has to be queued before this call, because runDialog plays the steps and
        // returns when the dialog has ended.
        result = ui.runDialog(PROBE::name, proc);
        // Records are kept in opening order, so the last one is PROBE only if its procedure opened
        // no further dialog. Tests that nest dialogs index ui.dialogs() instead.
        return ui.dialogs().back();
    }

    // The member has the same name as the namespace. Both work side by side because a name before
    // :: is looked up among namespaces and types only: ui.dialog() means this object, ui::okButton
    // the namespace.
    ScriptedUi ui;
    Procedure proc;
    ui::ControlId result = ui::unknownLayout;
};

TEST_F(ScriptedDialogTest, ControlsStartAsTheLayoutSaysAndRecordsKeepBothSnapshots) {
    // These checks run before any step of the script, so they see the values of the layout.
    // Captions come back with XML entities decoded but with the & of the access key kept, as in
    // "&Weiter".
    proc.onInit = [](ui::Dialog& d) {
        EXPECT_EQ(d.text(PROBE::label), "Start & Ziel");
        EXPECT_EQ(d.text(PROBE::password), "geheim");
        EXPECT_EQ(d.text(PROBE::next), "&Weiter");
        EXPECT_EQ(d.text(PROBE::direction), "Richtung");
        EXPECT_TRUE(d.isChecked(PROBE::shuffle));
        EXPECT_TRUE(d.isChecked(PROBE::forward));
        EXPECT_FALSE(d.isChecked(PROBE::backward));
        EXPECT_EQ(d.listCount(PROBE::multiple), 3);
        // -1 stands for no selection; the list box starts without one, although it has three
        // entries.
        EXPECT_EQ(d.listSelection(PROBE::multiple), -1);
        EXPECT_EQ(d.text(PROBE::colour), "rot"); // a combo box shows its first entry
        // What init changes has to show up in the opened snapshot, which is taken after init and
        // before the first step.
        d.setText(PROBE::meter, "40");
        d.setCaption("Neue Probe");
        d.setFocus(PROBE::word);
    };
    ui.dialog(PROBE::name)
        .type(PROBE::word, "haus")
        .check(PROBE::shuffle, false)
        .press(ui::okButton);
    const DialogRecord& r = run();

    EXPECT_EQ(result, ui::okButton);
    EXPECT_EQ(r.layout, PROBE::name.text);
    EXPECT_EQ(r.result, ui::okButton);
    EXPECT_EQ(r.focus, PROBE::word);
    EXPECT_EQ(r.helpKeyword, "Probe-Hilfe");
    EXPECT_EQ(r.opened.caption, "Neue Probe");
    // The edit is empty in the opened snapshot and holds "haus" in the closed one, which proves
    // that the two are separate copies and not views of the live dialog.
    EXPECT_EQ(r.opened.text(PROBE::word), "");
    EXPECT_EQ(r.opened.text(PROBE::meter), "40");
    EXPECT_TRUE(r.opened.checked(PROBE::shuffle));
    EXPECT_EQ(r.closed.text(PROBE::word), "haus");
    EXPECT_FALSE(r.closed.checked(PROBE::shuffle));
    EXPECT_THAT(r.closed.items(PROBE::multiple), ElementsAre("eins", "zwei", "drei"));
    EXPECT_FALSE(r.closed.enabled(PROBE::next));
    // Asking a snapshot for an unknown id throws instead of giving an empty text, so a wrong id in
    // a test cannot pass as an empty control.
    EXPECT_THROW(r.closed.text(PROBE::absent), ScriptError);
    // Typing four characters gives one EditChanged, not four. The setText on the meter in init is
    // missing here because changes made by the program send no command.
    EXPECT_THAT(proc.commands, ElementsAre(Command{PROBE::word, N::EditChanged},
                                           Command{PROBE::shuffle, N::Clicked},
                                           Command{ui::okButton, N::Clicked}));
}

TEST_F(ScriptedDialogTest, TypingRespectsTheMaximumLengthAndMovesTheFocus) {
    ui.dialog(PROBE::name).type(PROBE::word, "Hausaufgabe").leave(PROBE::word).press(ui::okButton);
    std::vector<ui::ControlId> focus;
    // The focus is read inside each command, so the list shows where it was at the moment of the
    // notification. Returning false leaves the OK click to the default, which ends the dialog.
    proc.onCommand = [&](ui::Dialog& d, ui::ControlId, N) {
        focus.push_back(d.focusedControl());
        return false;
    };
    const DialogRecord& r = run();
    // The layout allows five characters, so the typed text is cut rather than refused.
    EXPECT_EQ(r.closed.text(PROBE::word), "Hausa");
    // The focus is already gone when FocusLost arrives, and pressing a button does not move it to
    // that button.
    EXPECT_THAT(focus, ElementsAre(PROBE::word, ui::noControl, ui::noControl));
    EXPECT_THAT(proc.commands,
                ElementsAre(Command{PROBE::word, N::EditChanged},
                            Command{PROBE::word, N::FocusLost}, Command{ui::okButton, N::Clicked}));
}

// A control id or kind the layout does not have fails the test, whether the script
// or the program logic names it.
TEST_F(ScriptedDialogTest, MismatchesBetweenLogicAndLayoutFail) {
    // A row fails either in a step queued by script or in a call made by init. The needle is just
    // a part of the message, which may carry more around it.
    struct Case {
        const char* what;
        std::function<void(ScriptedUi&)> script;
        std::function<void(ui::Dialog&)> init;
        std::string needle;
    };
    // Rows that queue a dialog without steps must fail inside init; if init got through, the run
    // would end with the different error about a dialog still open after the last step. Indexes
    // count from 0, so 3 is the first one outside the list of three entries.
    const std::vector<Case> cases = {
        {"press of a missing id", [](ScriptedUi& u) { u.dialog(PROBE::name).press(PROBE::absent); },
         nullptr, "no control " + idText(PROBE::absent)},
        {"type into a static", [](ScriptedUi& u) { u.dialog(PROBE::name).type(PROBE::label, "x"); },
         nullptr, "control " + idText(PROBE::label) + " (static text) is no edit"},
        {"press of a disabled button",
         [](ScriptedUi& u) { u.dialog(PROBE::name).press(PROBE::next); }, nullptr,
         idText(PROBE::next) + " is disabled"},
        {"check of a hidden box",
         [](ScriptedUi& u) { u.dialog(PROBE::name).check(PROBE::shuffle, false); },
         [](ui::Dialog& d) { d.setVisible(PROBE::shuffle, false); },
         idText(PROBE::shuffle) + " is hidden"},
        {"unchecking a radio by clicking",
         [](ScriptedUi& u) { u.dialog(PROBE::name).check(PROBE::forward, false); }, nullptr,
         "cannot uncheck"},
        {"select past the end",
         [](ScriptedUi& u) { u.dialog(PROBE::name).select(PROBE::multiple, 3); }, nullptr,
         "index 3 outside the 3 entries"},
        {"select of a missing entry",
         [](ScriptedUi& u) { u.dialog(PROBE::name).select(PROBE::multiple, "vier"); }, nullptr,
         "no entry \"vier\" among [\"eins\", \"zwei\", \"drei\"]"},
        {"selectMore on a single-selection list",
         [](ScriptedUi& u) { u.dialog(PROBE::name).selectMore(PROBE::colour, 0); }, nullptr,
         "not multi-selection"},
        {"setText of a missing id", [](ScriptedUi& u) { u.dialog(PROBE::name); },
         [](ui::Dialog& d) { d.setText(PROBE::absent, "x"); },
         "setText(" + idText(PROBE::absent) + "): the layout has no control"},
        {"isChecked of an edit", [](ScriptedUi& u) { u.dialog(PROBE::name); },
         [](ui::Dialog& d) { d.isChecked(PROBE::word); },
         "isChecked(" + idText(PROBE::word) + "): control " + idText(PROBE::word) +
             " (edit) is no check box"},
        {"list call on a check box", [](ScriptedUi& u) { u.dialog(PROBE::name); },
         [](ui::Dialog& d) { d.listAdd(PROBE::shuffle, "x"); },
         "listAdd(" + idText(PROBE::shuffle) + ")"},
        {"text of a list box", [](ScriptedUi& u) { u.dialog(PROBE::name); },
         [](ui::Dialog& d) { d.text(PROBE::sorted); }, "text(" + idText(PROBE::sorted) + ")"},
        {"listItem past the end", [](ScriptedUi& u) { u.dialog(PROBE::name); },
         [](ui::Dialog& d) { d.listItem(PROBE::sorted, 0); }, "index 0 outside the 0 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own backend, because a run cut short by an exception can leave steps
        // unplayed that would disturb the next row.
        ScriptedUi u;
        u.addResource("dialogs/PROBE.ui", probeLayout);
        // This stands outside the try block: queuing a wrong step must not throw yet, the mismatch
        // has to surface in runDialog.
        c.script(u);
        Procedure p;
        // A nullptr in the table becomes an empty std::function, which Procedure tests for and
        // skips.
        p.onInit = c.init;
        try {
            u.runDialog(PROBE::name, p);
            // Reached only when runDialog returns normally; without it a mismatch that goes
            // unnoticed would let the row pass.
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.needle));
            // The message also has to name the dialog, so that a failure in a script with several
            // dialogs can be located.
            EXPECT_THAT(e.what(), HasSubstr("PROBE: "));
        }
    }
}

// The fixture is not used here: INFOBOX is found without being added, and the rows that need a
// missing or damaged layout arrange that themselves.
TEST(ScriptedDialogs, TheScriptMustMatchTheDialogsOpened) {
    struct Case {
        const char* name;
        std::function<void(ScriptedUi&)> script;
        std::string layout;
        std::string error;
    };
    // The NOSUCH row queues the same name it opens, so the script matches and the missing layout
    // is what fails. In the row with a step after the end, OK closes the dialog and the leftover
    // press of the help button is reported together with the result.
    const std::vector<Case> cases = {
        {"dialog not in the script", [](ScriptedUi&) {}, std::string{INFOBOX::name},
         "unexpected dialog INFOBOX"},
        {"another dialog opened", [](ScriptedUi& u) { u.dialog(INFOBOX::name).press(INFOBOX::ok); },
         "GRUSS", "dialog GRUSS opened, but the script expects INFOBOX"},
        {"no such layout", [](ScriptedUi& u) { u.dialog("NOSUCH").press(ui::okButton); }, "NOSUCH",
         "no layout dialogs/NOSUCH.ui"},
        {"script ends with the dialog open", [](ScriptedUi& u) { u.dialog(INFOBOX::name); },
         std::string{INFOBOX::name}, "INFOBOX: dialog INFOBOX still open after the last step"},
        {"step after the dialog ended",
         [](ScriptedUi& u) { u.dialog(INFOBOX::name).press(INFOBOX::ok).press(INFOBOX::help); },
         std::string{INFOBOX::name},
         "INFOBOX: the dialog ended with " + idText(INFOBOX::ok) + " before the step press(" +
             idText(INFOBOX::help) + ")"},
        {"damaged layout",
         [](ScriptedUi& u) {
             // The resource exists but its root element is never closed, so the parser's message
             // with file and line is expected, not the one for a missing layout.
             u.addResource("dialogs/BAD.ui", "<ui>");
             u.dialog("BAD");
         },
         "BAD", "dialogs/BAD.ui: line 1: element <ui> not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi u;
        c.script(u);
        Procedure p;
        try {
            u.runDialog(ui::LayoutName{c.layout}, p);
            ADD_FAILURE() << "no ScriptError";
        } catch (const ScriptError& e) {
            // The whole text is compared, so a changed prefix or wording fails here, unlike in the
            // test above, which looks for parts.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(ScriptedDialogTest, UnhandledStandardButtonsEndTheDialogOrAskForHelp) {
    // This replaces the keyword "Probe-Hilfe" from the layout; both the help request and the
    // record must show the new one.
    proc.onInit = [](ui::Dialog& d) { d.setHelpKeyword("Anderes Thema"); };
    // The unhandled help button records a request and leaves the dialog open, otherwise the Escape
    // after it would be a step too many. Escape then ends the dialog with the cancel button's id.
    ui.dialog(PROBE::name).press(ui::helpButton).escape();
    const DialogRecord& r = run();
    EXPECT_EQ(result, ui::cancelButton);
    EXPECT_THAT(ui.helpRequests(), ElementsAre("Anderes Thema"));
    EXPECT_EQ(r.helpKeyword, "Anderes Thema");

    // A handled 1 leaves the dialog open until the procedure ends it.
    proc.commands.clear();
    // Drops the init of the first run, which would set the help keyword again.
    proc.onInit = nullptr;
    // The first press finds the edit empty and returns true, so nothing closes. The typing in
    // between is not handled. The second press finds "ja" and ends the dialog with 7, and this
    // value is the result rather than the id of the pressed button.
    proc.onCommand = [](ui::Dialog& d, ui::ControlId id, N) {
        if (id == ui::okButton && d.text(PROBE::word).empty()) return true;
        if (id == ui::okButton) d.end(ui::ControlId{7});
        return id == ui::okButton;
    };
    ui.dialog(PROBE::name).press(ui::okButton).type(PROBE::word, "ja").press(ui::okButton);
    EXPECT_EQ(run().result, ui::ControlId{7});

    // Without a control 2, Escape does nothing.
    Procedure info;
    ui.dialog(INFOBOX::name).escape().press(INFOBOX::ok);
    EXPECT_EQ(ui.runDialog(INFOBOX::name, info), INFOBOX::ok);
    // Escape leaves no trace in the log either; the one command is the click on OK.
    EXPECT_THAT(info.commands, ElementsAre(Command{INFOBOX::ok, N::Clicked}));
}

TEST_F(ScriptedDialogTest, RadioButtonsExcludeOthersOfTheirGroupOnly) {
    // One of the loose radios is checked beforehand, so that checking the other later has
    // something to clear. The layout itself checks neither.
    proc.onInit = [](ui::Dialog& d) { d.setChecked(PROBE::looseTwo, true); };
    // One radio is clicked in each of three groups: a group box with an id, one without, and the
    // radios outside any box. Each click must clear its own neighbour and leave the choices made
    // before it alone, so backward has to survive the two clicks that follow.
    ui.dialog(PROBE::name)
        .check(PROBE::backward)
        .check(PROBE::modeTwo)
        .check(PROBE::looseOne)
        .press(ui::okButton);
    const DialogRecord& r = run();
    EXPECT_TRUE(r.opened.checked(PROBE::looseTwo));
    EXPECT_FALSE(r.closed.checked(PROBE::forward));
    EXPECT_TRUE(r.closed.checked(PROBE::backward));
    EXPECT_FALSE(r.closed.checked(PROBE::modeOne));
    EXPECT_TRUE(r.closed.checked(PROBE::modeTwo));
    EXPECT_TRUE(r.closed.checked(PROBE::looseOne));
    EXPECT_FALSE(r.closed.checked(PROBE::looseTwo));
    EXPECT_TRUE(r.closed.checked(PROBE::shuffle)); // check boxes are no group
}

TEST_F(ScriptedDialogTest, SortedListsKeepCaseInsensitiveOrder) {
    std::vector<int> indexes;
    // Each index is the position at the time of insertion, and later entries may shift it: "birne"
    // goes in at 0 but ends at 2. An entry equal but for case goes behind the one already there,
    // so "apfel" lands at 1 after "Apfel", and "Birne" at 3 after "birne".
    proc.onInit = [&](ui::Dialog& d) {
        for (const char* item : {"birne", "Apfel", "zitrone", "apfel", "Äpfel", "Birne"})
            indexes.push_back(d.listAdd(PROBE::sorted, item));
        d.listAdd(PROBE::multiple, "null"); // unsorted: appended
    };
    // Selecting by text respects case, although sorting does not: "Birne" picks index 3, not
    // "birne" at 2.
    ui.dialog(PROBE::name).select(PROBE::sorted, "Birne").press(ui::okButton);
    const DialogRecord& r = run();
    EXPECT_THAT(indexes, ElementsAre(0, 0, 2, 1, 4, 3));
    // Letters outside ASCII are not sorted with their base letter: "Äpfel" comes after "zitrone".
    EXPECT_THAT(r.closed.items(PROBE::sorted),
                ElementsAre("Apfel", "apfel", "birne", "Birne", "zitrone", "Äpfel"));
    EXPECT_EQ(r.closed.selection(PROBE::sorted), 3);
    EXPECT_EQ(r.closed.items(PROBE::multiple).back(), "null");
}

TEST_F(ScriptedDialogTest, SelectionsFollowInsertionsAndRemovals) {
    proc.onCommand = [](ui::Dialog& d, ui::ControlId id, N n) {
        // The two selection steps also arrive here and are left unhandled; the list work is done
        // once, on the OK click.
        if (id != ui::okButton) return false;
        d.listAdd(PROBE::sorted, "a");
        d.listAdd(PROBE::sorted, "c");
        // The selection must stay with the entry, not with the number. "c" is selected at 1,
        // inserting "b" before it moves it to 2, and removing "a" moves it back to 1. Removing "c"
        // itself leaves no selection instead of passing it to a neighbour.
        d.listSelect(PROBE::sorted, 1);
        d.listAdd(PROBE::sorted, "b");
        EXPECT_EQ(d.listSelection(PROBE::sorted), 2);
        d.listRemove(PROBE::sorted, 0);
        EXPECT_EQ(d.listSelection(PROBE::sorted), 1);
        d.listRemove(PROBE::sorted, 1);
        EXPECT_EQ(d.listSelection(PROBE::sorted), -1);
        // The script selected 2 first and 0 second, but selections are listed in ascending order.
        // Removing the unselected entry 1 then turns 0 and 2 into 0 and 1.
        EXPECT_THAT(d.listSelections(PROBE::multiple), ElementsAre(0, 2));
        d.listRemove(PROBE::multiple, 1);
        EXPECT_THAT(d.listSelections(PROBE::multiple), ElementsAre(0, 1));
        d.listSetSelected(PROBE::multiple, 0, false);
        EXPECT_THAT(d.listSelections(PROBE::multiple), ElementsAre(1));
        d.end(ui::okButton);
        return n == N::Clicked;
    };
    ui.dialog(PROBE::name)
        .selectMore(PROBE::multiple, 2)
        .selectMore(PROBE::multiple, 0)
        .press(ui::okButton);
    run();
    // The selecting, deselecting and removing done by the procedure send no SelectionChanged; the
    // two logged here come from the script's selectMore steps.
    EXPECT_THAT(proc.commands, ElementsAre(Command{PROBE::multiple, N::SelectionChanged},
                                           Command{PROBE::multiple, N::SelectionChanged},
                                           Command{ui::okButton, N::Clicked}));
}

TEST_F(ScriptedDialogTest, DoubleClickSelectsThenReportsTheDoubleClick) {
    // The dialog is ended from inside the command, so the script needs no button press. By the
    // time DoubleClicked arrives the selection has already moved to "drei" at index 2, which gives
    // 12; the added 10 keeps the result apart from the ids of the standard buttons.
    proc.onCommand = [](ui::Dialog& d, ui::ControlId id, N n) {
        if (id == PROBE::multiple && n == N::DoubleClicked)
            d.end(ui::ControlId{d.listSelection(PROBE::multiple) + 10});
        return true;
    };
    ui.dialog(PROBE::name).select(PROBE::multiple, 0).doubleClick(PROBE::multiple, "drei");
    EXPECT_EQ(run().result, ui::ControlId{12});
    EXPECT_THAT(proc.commands, ElementsAre(Command{PROBE::multiple, N::SelectionChanged},
                                           Command{PROBE::multiple, N::SelectionChanged},
                                           Command{PROBE::multiple, N::DoubleClicked}));
}

TEST_F(ScriptedDialogTest, ComboBoxesShowTheSelectedEntry) {
    ui.dialog(PROBE::name).select(PROBE::colour, "blau").press(ui::okButton);
    const DialogRecord& r = run();
    // The text of a combo box follows its selection, so it moves from "rot", the first entry, to
    // "blau" at index 1.
    EXPECT_EQ(r.closed.text(PROBE::colour), "blau");
    EXPECT_EQ(r.closed.selection(PROBE::colour), 1);
}

TEST_F(ScriptedDialogTest, NestedDialogsAreRecordedInOpeningOrder) {
    Procedure inner;
    // The inner dialog runs to its end within PROBE's OK click. Returning false afterwards lets
    // that same click close PROBE, so its closed snapshot already contains the label with the
    // inner result.
    proc.onCommand = [&](ui::Dialog& d, ui::ControlId id, N) {
        if (id == ui::okButton)
            d.setText(PROBE::label, std::to_string(ui::number(ui.runDialog(INFOBOX::name, inner))));
        return false;
    };
    // Scripts are taken in the order in which dialogs open, so the outer one is queued first even
    // though it finishes last.
    ui.dialog(PROBE::name).press(ui::okButton);
    ui.dialog(INFOBOX::name).press(INFOBOX::ok);
    run();
    // Two records must exist before they are indexed. PROBE comes first because it was opened
    // first, although INFOBOX closed earlier.
    ASSERT_EQ(ui.dialogs().size(), 2u);
    EXPECT_EQ(ui.dialogs()[0].layout, PROBE::name.text);
    EXPECT_EQ(ui.dialogs()[0].closed.text(PROBE::label), "1");
    EXPECT_EQ(ui.dialogs()[1].layout, INFOBOX::name.text);
    EXPECT_EQ(ui.dialogs()[1].result, INFOBOX::ok);
}

// Sounds serve as probes here, since each sound record notes which dialog was on the screen when
// it was played.
TEST_F(ScriptedDialogTest, ShownFollowsInitWhileTheDialogIsOnTheScreen) {
    Procedure inner, endsAtOnce;
    // A dialog ended in init never reaches shown, so "nie.wav" must be missing from the list
    // below.
    endsAtOnce.onInit = [](ui::Dialog& d) { d.end(ui::cancelButton); };
    endsAtOnce.onShown = [this](ui::Dialog&) { ui.playSound("nie.wav", false); };
    proc.onInit = [this](ui::Dialog& d) {
        d.setText(PROBE::word, "da");
        ui.playSound("init.wav", false);
    };
    // The file name is built from the edit, so "da.wav" proves that shown sees what init has set.
    proc.onShown = [this](ui::Dialog& d) { ui.playSound(d.text(PROBE::word) + ".wav", false); };
    inner.onShown = [this](ui::Dialog&) { ui.playSound("innen.wav", false); };
    proc.onCommand = [&](ui::Dialog&, ui::ControlId id, N) {
        if (id != ui::okButton) return false;
        ui.runDialog(INFOBOX::name, inner);
        ui.runDialog(INFOBOX::name, endsAtOnce);
        // Both inner dialogs are over by now, one of them without having appeared, and PROBE must
        // count as the dialog on the screen again.
        ui.playSound("zurück.wav", false);
        // Handling the OK click keeps PROBE open for the cancel step, which is left to the default
        // and ends it.
        return true;
    };
    ui.dialog(PROBE::name).press(ui::okButton).press(ui::cancelButton);
    ui.dialog(INFOBOX::name).press(INFOBOX::ok);
    // The dialog that ends in init still uses up a script of its own. It has no steps, which is
    // accepted because the dialog is not open any more when they would be played.
    ui.dialog(INFOBOX::name);
    run();
    ui.playSound("danach.wav", false);
    const std::string probe{PROBE::name.text}, infobox{INFOBOX::name.text};
    std::vector<std::pair<std::string, std::string>> sounds;
    for (const SoundRecord& s : ui.sounds())
        sounds.emplace_back(s.path, s.dialogOnScreen);
    // The name is empty during PROBE's init, which runs before it appears, and again after run()
    // has returned.
    EXPECT_THAT(sounds, ElementsAre(std::pair{"init.wav", ""}, std::pair{"da.wav", probe},
                                    std::pair{"innen.wav", infobox}, std::pair{"zurück.wav", probe},
                                    std::pair{"danach.wav", ""}));
}

TEST_F(ScriptedDialogTest, CustomStepsWorkOnTheDialog) {
    ui.dialog(PROBE::name)
        .run([](ui::Dialog& d) { d.setText(PROBE::word, "direkt"); })
        .press(ui::okButton);
    // The length limit also applies to text set by the program: "direkt" has six characters and
    // loses the last.
    EXPECT_EQ(run().closed.text(PROBE::word), "direk");
}

TEST_F(ScriptedDialogTest, LongCommandsSeeAStopAtTheCheckTheScriptNames) {
    // Button 1 works through five files, showing each, until it is stopped.
    std::vector<int> worked;
    // The label is set before the check, so the snapshot taken at a check shows the file about to
    // be worked on. Returning true keeps the dialog open after each OK click.
    proc.onCommand = [&](ui::Dialog& d, ui::ControlId id, N) {
        if (id != ui::okButton) return false;
        for (int file = 1; file <= 5; ++file) {
            d.setText(PROBE::label, "Datei " + std::to_string(file));
            if (d.stopRequested()) break;
            worked.push_back(file);
        }
        return true;
    };
    // The number counts the stopRequested calls within the next command and is used up by it: the
    // first press stops at its third check, after files 1 and 2, while the second press works
    // through all five.
    ui.dialog(PROBE::name)
        .stopDuringNext(3)
        .press(ui::okButton)
        .press(ui::okButton)
        .press(ui::cancelButton);
    const DialogRecord& r = run();
    // The first run stops at its third check; the second is not stopped.
    EXPECT_EQ(worked, (std::vector<int>{1, 2, 1, 2, 3, 4, 5}));
    // Each call of stopRequested leaves one snapshot: three from the first press and five from the
    // second. Index 2 is therefore the check that stopped the work at file 3, and index 7 the last
    // check of the second press.
    ASSERT_EQ(r.checks.size(), 8u);
    EXPECT_EQ(r.checks[2].text(PROBE::label), "Datei 3");
    EXPECT_EQ(r.checks[7].text(PROBE::label), "Datei 5");
    EXPECT_EQ(result, ui::cancelButton);
}

} // namespace
} // namespace vox::test

namespace vox::test {
namespace {

TEST_F(ScriptedDialogTest, DialogsAppearWhereTheProcedurePutsThem) {
    proc.onInit = [](ui::Dialog& d) {
        // The probe layout states no geometry, so this position and size come from the backend.
        EXPECT_EQ(d.frame(), (ui::Rect{0, 0, 320, 200}));
        d.moveTo(300, 2);
        // Moving changes the first two numbers and keeps the last two, which are a width and a
        // height, not a right and bottom edge.
        EXPECT_EQ(d.frame(), (ui::Rect{300, 2, 320, 200}));
    };
    ui.dialog(PROBE::name).press(ui::okButton);
    const DialogRecord& r = run();
    // The move made in init is already part of the opened snapshot, so the dialog appears at its
    // new place.
    EXPECT_EQ(r.opened.frame, (ui::Rect{300, 2, 320, 200}));
}

} // namespace
} // namespace vox::test
