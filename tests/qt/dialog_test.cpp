// Dialogs: the real modal flow, commands from the user's actions, controls by id.
#include "layout/voxlern/INFOBOX.h"
#include "platform/qt/layout_text.h"
#include "platform/qt/qt_dialog.h"
#include "qt_test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <optional>
#include <set>

namespace vox::qt {
namespace {

using vox::ui::Dialog;
using vox::ui::Notify;
using namespace vox::layout::voxlern;
namespace TESTDIALOG = test::TESTDIALOG;

// One logged command. Equality compares both members, so comparing two vectors of these checks
// order and number of commands as well as their contents.
struct Command {
    vox::ui::ControlId id;
    Notify notify;
    friend bool operator==(const Command&, const Command&) = default;
};

// Stands in for a program's dialog procedure. Each test plugs in only the hooks it needs and later
// compares the log with what it expects.
class Recorder : public vox::ui::DialogProcedure {
public:
    // Hooks left empty are skipped. The test before each call is needed because calling an empty
    // std::function throws.
    std::function<void(Dialog&)> onInit, onShown;
    std::function<void(Dialog&, vox::ui::ControlId, Notify)> onCommand;
    // Left empty, every command returns false and the dialog goes on to its own reaction, such as
    // ending on OK or opening the help.
    std::set<vox::ui::ControlId> handled; // ids this procedure takes care of itself
    std::vector<Command> commands;

    void init(Dialog& d) override {
        if (onInit) onInit(d);
    }
    void shown(Dialog& d) override {
        if (onShown) onShown(d);
    }
    // Logs before running the hook, so a command is recorded whatever the hook then does. The
    // result tells the dialog whether the command is dealt with: true suppresses its default
    // reaction, false lets it happen.
    bool command(Dialog& d, vox::ui::ControlId id, Notify notify) override {
        commands.push_back({id, notify});
        if (onCommand) onCommand(d, id, notify);
        return handled.count(id) > 0;
    }
};

TEST(DialogFlow, InfoboxShowsTheTextsOfInitAndEndsWithOk) {
    QtUi ui{"voxlern"};
    Recorder proc;
    proc.onInit = [](Dialog& d) {
        d.setText(INFOBOX::version, "1.13");
        d.setText(INFOBOX::versionDate, "M\xE4"
                                        "rz 1994"); // Windows-1252 as the programs pass it
    };
    QString version, date;
    // Has to be set up before runDialog, which returns only once the dialog has ended. The texts
    // are copied into locals while the labels can still be looked up.
    test::whenModal([&](QWidget* dialog) {
        version = test::controlWidget<QLabel>(dialog, INFOBOX::version)->text();
        date = test::controlWidget<QLabel>(dialog, INFOBOX::versionDate)->text();
        test::controlWidget<QPushButton>(dialog, INFOBOX::ok)->click();
    });
    // Nothing is in handled, so the click on ok ends the dialog and its id becomes the result.
    EXPECT_EQ(ui.runDialog(INFOBOX::name, proc), INFOBOX::ok);
    EXPECT_EQ(version, QStringLiteral("1.13"));
    EXPECT_EQ(date, QStringLiteral("März 1994"));
    // A single entry also shows that the two setText calls in init reported nothing.
    EXPECT_EQ(proc.commands, (std::vector<Command>{{INFOBOX::ok, Notify::Clicked}}));
}

TEST(DialogFlow, ShownRunsOnceWhenTheDialogIsOnTheScreen) {
    QtUi ui{"voxlern"};
    Recorder proc;
    int shown = 0;
    bool exposed = false;
    // isVisible is true as soon as a widget has been shown, even before the window system displays
    // it, so isExposed is asked too. The pointers are tested first because there may be no modal
    // widget, and a widget without a native window has no windowHandle.
    proc.onShown = [&](Dialog&) {
        ++shown;
        const QWidget* modal = QApplication::activeModalWidget();
        exposed = modal && modal->isVisible() && modal->windowHandle() &&
                  modal->windowHandle()->isExposed();
    };
    test::whenModal([&](QWidget* dialog) {
        // The callback may run before the dialog has reached the screen, so it waits up to two
        // seconds for the first call.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 2000));
        dialog->repaint(); // painted again, but shown only once
        // Keeps events running for 50 ms, so a second call caused by the repaint would be counted
        // before the dialog closes.
        QTest::qWait(50);
        test::controlWidget<QPushButton>(dialog, INFOBOX::ok)->click();
    });
    EXPECT_EQ(ui.runDialog(INFOBOX::name, proc), INFOBOX::ok);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(exposed);

    // A dialog its init ends is never on the screen.
    Recorder ended;
    ended.onInit = [](Dialog& d) { d.end(ui::cancelButton); };
    ended.onShown = [&](Dialog&) { ++shown; };
    // No whenModal is set up for this run: the call has to return by itself.
    EXPECT_EQ(ui.runDialog(INFOBOX::name, ended), ui::cancelButton);
    QTest::qWait(50);
    // The counter is shared with the first dialog, so 1 means that the ended dialog added nothing.
    EXPECT_EQ(shown, 1);
}

TEST(DialogFlow, EscapeAndCloseButtonDoNothingWithoutCancelControl) {
    QtUi ui{"voxlern"};
    Recorder proc;
    bool stillOpen = false;
    // Both ways out are tried before ok is clicked. An accepted close would hide the widget at
    // once, so reading isVisible directly afterwards shows whether it was refused.
    test::whenModal([&](QWidget* dialog) {
        test::pressKey(dialog, Qt::Key_Escape);
        dialog->close();
        stillOpen = dialog->isVisible();
        test::controlWidget<QPushButton>(dialog, INFOBOX::ok)->click();
    });
    EXPECT_EQ(ui.runDialog(INFOBOX::name, proc), INFOBOX::ok);
    EXPECT_TRUE(stillOpen);
}

TEST(DialogFlow, UnknownLayoutReturnsMinusOne) {
    QtUi ui{"voxlern"};
    Recorder proc;
    // Nothing is prepared to answer a dialog here, so the unknown name must be noticed before any
    // modal loop starts.
    EXPECT_EQ(ui.runDialog(vox::ui::LayoutName{"GIBTESNICHT"}, proc), vox::ui::unknownLayout);
}

// A test layout opened without the modal loop, to drive it step by step.
class DialogTest : public ::testing::Test {
protected:
    // Builds the dialog in the order its parts depend on each other: the widgets from the layout
    // text, the QtDialog working on them, then prepare and the window. The procedure's init runs
    // in here, so a test that needs onInit sets it before calling open.
    void open() {
        loaded_ =
            loadLayoutText(test::testCatalog(), QByteArray(test::testLayout), nullptr, nullptr);
        ASSERT_TRUE(loaded_.dialog) << loaded_.error.toStdString();
        // The help callback only collects keywords, so tests can check which page was asked for
        // without a help window.
        dialog_.emplace(test::testCatalog(), std::string{TESTDIALOG::name}, *loaded_.dialog, proc_,
                        [this](const QString& keyword) { helpKeywords_ << keyword; });
        ASSERT_TRUE(dialog_->prepare());
        widget()->show();
        widget()->activateWindow();
        // Qt gives keyboard focus only within the active window. Without this wait the focus
        // checks and FocusLost commands would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget()));
    }
    // The QtDialog works on the widget owned by loaded_, so it has to go first. Both resets do no
    // harm where a test never filled the members.
    void TearDown() override {
        dialog_.reset();
        loaded_.dialog.reset();
    }
    // Null until open has loaded the layout. The widget stays owned by loaded_, so callers must
    // not delete it.
    LayoutDialog* widget() { return loaded_.dialog.get(); }
    template <class T> T* control(vox::ui::ControlId id) {
        return test::controlWidget<T>(widget(), id);
    }

    // This and helpKeywords_ are declared before dialog_ and therefore outlive it, which matters
    // because the dialog calls back into both.
    Recorder proc_;
    QStringList helpKeywords_;
    LoadedLayout loaded_;
    // Optional because the dialog can only be built in open, after the test has prepared proc_ and
    // the layout is loaded.
    std::optional<QtDialog> dialog_;
};

TEST_F(DialogTest, EscapeMeansCancelWhereTheDialogHasOne) {
    open();
    // The key goes to a child rather than to the dialog, so this also covers its way up from the
    // edit field.
    test::pressKey(control<QLineEdit>(TESTDIALOG::entry), Qt::Key_Escape);
    EXPECT_TRUE(dialog_->ended());
    EXPECT_EQ(dialog_->result(), ui::cancelButton);
    // Escape is reported as a click on the cancel button, so a procedure needs no separate case
    // for it.
    EXPECT_EQ(proc_.commands, (std::vector<Command>{{ui::cancelButton, Notify::Clicked}}));
}

TEST_F(DialogTest, HandledCommandsKeepTheDialogOpen) {
    // With all three ids handled, the default reactions to OK, help and closing are switched off
    // together.
    proc_.handled = {ui::okButton, ui::cancelButton, ui::helpButton};
    open();
    control<QPushButton>(ui::okButton)->click();
    control<QPushButton>(ui::helpButton)->click();
    // Closing the window counts as cancel, which the procedure has taken over, so the window
    // stays.
    widget()->close();
    EXPECT_FALSE(dialog_->ended());
    EXPECT_TRUE(helpKeywords_.isEmpty());
    EXPECT_TRUE(widget()->isVisible());
}

TEST_F(DialogTest, HelpButtonAndF1OpenTheHelpAtTheKeyword) {
    open();
    // The help button is not in handled, so the dialog's own reaction runs. Unlike OK, it leaves
    // the dialog open.
    control<QPushButton>(ui::helpButton)->click();
    test::pressKey(control<QLineEdit>(TESTDIALOG::entry), Qt::Key_F1);
    // A new keyword holds for later requests only: the button and the first F1 still gave the old
    // one, the F1 after this line gives the new one.
    dialog_->setHelpKeyword("Abfragen");
    test::pressKey(widget(), Qt::Key_F1);
    EXPECT_EQ(helpKeywords_,
              (QStringList{QStringLiteral("Programm-Info"), QStringLiteral("Programm-Info"),
                           QStringLiteral("Abfragen")}));
    EXPECT_FALSE(dialog_->ended());
}

TEST_F(DialogTest, UserActionsReportCommandsProgramChangesDoNot) {
    open();
    auto* list = control<QListWidget>(TESTDIALOG::sortedList);
    dialog_->listAdd(TESTDIALOG::sortedList, "eins");
    dialog_->listAdd(TESTDIALOG::sortedList, "zwei");
    // Selects row 1, \"zwei\", so that moving to row 0 further down is a real change.
    dialog_->listSelect(TESTDIALOG::sortedList, 1);
    dialog_->setText(TESTDIALOG::entry, "vom Programm");
    dialog_->setText(TESTDIALOG::multiLine, "vom Programm");
    dialog_->setChecked(TESTDIALOG::checkBox, true);
    // Moves the focus away from entry without a FocusLost for it, and leaves it on password, where
    // the focus steps below begin.
    dialog_->setFocus(TESTDIALOG::password);
    // Everything so far went through QtDialog and must be silent. From here on the widgets are
    // worked directly, which counts as the user's doing.
    EXPECT_TRUE(proc_.commands.empty());

    control<QCheckBox>(TESTDIALOG::checkBox)->click();
    // keyClicks sends the keys straight to the given widget and does not move the focus, so
    // password keeps it while the edits are typed into.
    QTest::keyClicks(control<QLineEdit>(TESTDIALOG::entry), "x");
    QTest::keyClicks(control<QPlainTextEdit>(TESTDIALOG::multiLine), "y");
    list->setCurrentRow(0);
    // The signal is emitted by hand, so no mouse events come along that could add further
    // commands.
    emit list->itemDoubleClicked(list->item(0));
    // Focus goes from password to entry and then to the cancel button. Each edit reports its loss
    // as it is left, giving password first and entry second.
    control<QLineEdit>(TESTDIALOG::entry)->setFocus(Qt::TabFocusReason);
    control<QPushButton>(ui::cancelButton)->setFocus(Qt::TabFocusReason);
    const std::vector<Command> expected{{TESTDIALOG::checkBox, Notify::Clicked},
                                        {TESTDIALOG::entry, Notify::EditChanged},
                                        {TESTDIALOG::multiLine, Notify::EditChanged},
                                        {TESTDIALOG::sortedList, Notify::SelectionChanged},
                                        {TESTDIALOG::sortedList, Notify::DoubleClicked},
                                        {TESTDIALOG::password, Notify::FocusLost},
                                        {TESTDIALOG::entry, Notify::FocusLost}};
    EXPECT_EQ(proc_.commands, expected);
}

TEST_F(DialogTest, TextsRoundTripThroughEveryControlKind) {
    open();
    // The literal is split after \\xDF because a hex escape swallows all hex digits that follow,
    // and the next letter, e, is one.
    const std::string accented = "Stra\xDF"
                                 "e \x80 \xE9l\xE8ve"; // Straße € élève
    for (vox::ui::ControlId id : {TESTDIALOG::label, TESTDIALOG::entry, TESTDIALOG::password,
                                  TESTDIALOG::checkBox, TESTDIALOG::direction, TESTDIALOG::meter}) {
        dialog_->setText(id, accented);
        // The comparison is on the Windows-1252 bytes, so both conversions, into the widget and
        // back, have to agree.
        EXPECT_EQ(dialog_->text(id), accented) << id;
    }
    EXPECT_EQ(control<QLabel>(TESTDIALOG::label)->text(), QStringLiteral("Straße € élève"));
    dialog_->setText(TESTDIALOG::multiLine, "erste\r\nzweite");
    // The widget holds a bare line feed while the program side sees CR LF. The conversion must
    // work in both directions, or line breaks would be lost or doubled on each round trip.
    EXPECT_EQ(control<QPlainTextEdit>(TESTDIALOG::multiLine)->toPlainText(),
              QStringLiteral("erste\nzweite"));
    EXPECT_EQ(dialog_->text(TESTDIALOG::multiLine), "erste\r\nzweite");
    dialog_->setText(TESTDIALOG::label, "<b>kein HTML</b>");
    EXPECT_EQ(dialog_->text(TESTDIALOG::label), "<b>kein HTML</b>");
    // By default a QLabel guesses the format and would draw this text as bold HTML. Plain text
    // makes it show the tags as written.
    EXPECT_EQ(control<QLabel>(TESTDIALOG::label)->textFormat(), Qt::PlainText);
    dialog_->setCaption("Neuer Titel");
    EXPECT_EQ(widget()->windowTitle(), QStringLiteral("Neuer Titel"));
}

TEST_F(DialogTest, MissingControlsAreIgnored) {
    open();
    constexpr vox::ui::ControlId missing{4711};
    // Makes sure the layout really has no control with this number, as the rest of the test rests
    // on that.
    EXPECT_FALSE(dialog_->hasControl(missing));
    EXPECT_TRUE(dialog_->hasControl(TESTDIALOG::entry));
    // These calls return nothing to check. The test is that they come back without crashing.
    dialog_->setText(missing, "x");
    dialog_->setChecked(missing, true);
    dialog_->setEnabled(missing, false);
    dialog_->setVisible(missing, false);
    dialog_->setFocus(missing);
    dialog_->selectText(missing, 0, -1);
    dialog_->listClear(missing);
    dialog_->listRemove(missing, 0);
    dialog_->listSelect(missing, 0);
    dialog_->listSetSelected(missing, 0, true);
    EXPECT_EQ(dialog_->text(missing), "");
    EXPECT_FALSE(dialog_->isChecked(missing));
    // -1 stands for nothing added, since 0 would be the valid index of a first entry.
    EXPECT_EQ(dialog_->listAdd(missing, "x"), -1);
    EXPECT_EQ(dialog_->listCount(missing), 0);
    EXPECT_EQ(dialog_->listItem(missing, 0), "");
    // Reads like a list without a selection, so callers need no extra case for a missing one.
    EXPECT_EQ(dialog_->listSelection(missing), -1);
    EXPECT_TRUE(dialog_->listSelections(missing).empty());
    // Lists are addressed with list functions only; a label is no list.
    EXPECT_EQ(dialog_->listAdd(TESTDIALOG::label, "x"), -1);
}

TEST_F(DialogTest, SortedListsKeepTheirOrderIgnoringCase) {
    open();
    // The items arrive unordered and every add has to find its place.
    for (const char* item : {"beta", "Alpha", "zeta", "\xC4pfel", "alpha"})
        dialog_->listAdd(TESTDIALOG::sortedList, item);
    std::vector<std::string> items;
    for (int i = 0; i < dialog_->listCount(TESTDIALOG::sortedList); ++i)
        items.push_back(dialog_->listItem(TESTDIALOG::sortedList, i));
    // Upper and lower case count as equal, and Alpha stands before the alpha added later. Äpfel
    // sorts among the words with a, although its byte 0xC4 is greater than that of z.
    EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "alpha", "\xC4pfel", "beta", "zeta"}));
    // The result is the index the entry landed on, not the old count: Gamma goes between beta at 3
    // and zeta, so it gets 4.
    EXPECT_EQ(dialog_->listAdd(TESTDIALOG::sortedList, "Gamma"), 4);
    EXPECT_EQ(dialog_->listAdd(TESTDIALOG::multiList, "unsortiert"), 0);
    // An unsorted list appends, so Anfang gets 1 although it would sort before the first entry.
    EXPECT_EQ(dialog_->listAdd(TESTDIALOG::multiList, "Anfang"), 1);
    dialog_->listRemove(TESTDIALOG::sortedList, 0);
    // An index past the end is ignored. Six entries less the one removed above leave the 5 checked
    // below.
    dialog_->listRemove(TESTDIALOG::sortedList, 99);
    EXPECT_EQ(dialog_->listItem(TESTDIALOG::sortedList, 0), "alpha");
    EXPECT_EQ(dialog_->listItem(TESTDIALOG::sortedList, -1), "");
    EXPECT_EQ(dialog_->listCount(TESTDIALOG::sortedList), 5);
}

TEST_F(DialogTest, SingleAndMultipleSelection) {
    open();
    for (const char* item : {"a", "b", "c"}) {
        dialog_->listAdd(TESTDIALOG::sortedList, item);
        dialog_->listAdd(TESTDIALOG::multiList, item);
    }
    // Adding entries must not select any of them.
    EXPECT_EQ(dialog_->listSelection(TESTDIALOG::sortedList), -1);
    dialog_->listSelect(TESTDIALOG::sortedList, 2);
    EXPECT_EQ(dialog_->listSelection(TESTDIALOG::sortedList), 2);
    // Selecting -1 clears the selection.
    dialog_->listSelect(TESTDIALOG::sortedList, -1);
    EXPECT_EQ(dialog_->listSelection(TESTDIALOG::sortedList), -1);

    dialog_->listSetSelected(TESTDIALOG::multiList, 0, true);
    dialog_->listSetSelected(TESTDIALOG::multiList, 2, true);
    EXPECT_EQ(dialog_->listSelections(TESTDIALOG::multiList), (std::vector<int>{0, 2}));
    // Takes back one row only; row 2 stays selected.
    dialog_->listSetSelected(TESTDIALOG::multiList, 0, false);
    EXPECT_EQ(dialog_->listSelections(TESTDIALOG::multiList), (std::vector<int>{2}));
    // Row -1 means all rows here, so the selection grows from {2} to {0, 1, 2}.
    dialog_->listSetSelected(TESTDIALOG::multiList, -1, true);
    EXPECT_EQ(dialog_->listSelections(TESTDIALOG::multiList), (std::vector<int>{0, 1, 2}));
    dialog_->listClear(TESTDIALOG::multiList);
    EXPECT_TRUE(dialog_->listSelections(TESTDIALOG::multiList).empty());
    // Selecting and clearing by the program stayed silent in both kinds of list.
    EXPECT_TRUE(proc_.commands.empty());
}

// The procedure reads the list when told of the change: a click must already have moved the
// selection, in single and multiple selection lists alike.
TEST_F(DialogTest, MouseClickReportsTheClickedEntry) {
    std::vector<std::pair<vox::ui::ControlId, int>> seen; // list id, selection read in the command
    proc_.onCommand = [&](Dialog& d, vox::ui::ControlId id, Notify notify) {
        if (notify != Notify::SelectionChanged) return;
        const std::vector<int> rows = d.listSelections(id);
        // A list with multiple selection may hold several rows, so its last one is taken. The
        // clicks go downwards, row 1 then row 2, so that is the clicked row even if row 1 stays
        // selected. -1 would show that the command came too early.
        seen.emplace_back(id, id == TESTDIALOG::sortedList ? d.listSelection(id)
                              : rows.empty()               ? -1
                                                           : rows.back());
        if (id == TESTDIALOG::multiList) {
            // listSelection must name the clicked row for multiple selection lists too, not just
            // the first selected one.
            EXPECT_EQ(d.listSelection(id), seen.back().second);
        }
    };
    open();
    for (const char* item : {"a", "b", "c"}) {
        dialog_->listAdd(TESTDIALOG::sortedList, item);
        dialog_->listAdd(TESTDIALOG::multiList, item);
    }
    // Starts from row 0, so the click on row 2 is a change. Being made by the program, this
    // selection does not appear in seen.
    dialog_->listSelect(TESTDIALOG::sortedList, 0);
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    auto click = [](QListWidget* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };
    click(control<QListWidget>(TESTDIALOG::sortedList), 2);
    click(control<QListWidget>(TESTDIALOG::sortedList), 1);
    click(control<QListWidget>(TESTDIALOG::multiList), 1);
    click(control<QListWidget>(TESTDIALOG::multiList), 2);
    // Exactly one entry per click, so no click reported its change twice.
    EXPECT_EQ(seen, (std::vector<std::pair<vox::ui::ControlId, int>>{{TESTDIALOG::sortedList, 2},
                                                                     {TESTDIALOG::sortedList, 1},
                                                                     {TESTDIALOG::multiList, 1},
                                                                     {TESTDIALOG::multiList, 2}}));
}

TEST_F(DialogTest, FocusStartsAtTheFirstInputAndFollowsSetFocus) {
    open();
    EXPECT_EQ(dialog_->focusedControl(), TESTDIALOG::entry);
    dialog_->setText(TESTDIALOG::multiLine, "ab\r\ncd");
    dialog_->setFocus(TESTDIALOG::multiLine);
    EXPECT_EQ(dialog_->focusedControl(), TESTDIALOG::multiLine);
    // Focusing an edit selects its whole text. For \"ab\\r\\ncd\" that is five characters in Qt,
    // where the line break counts once.
    EXPECT_EQ(control<QPlainTextEdit>(TESTDIALOG::multiLine)->textCursor().selectedText().size(),
              5);
    // Positions count CR LF as two characters, as the programs do.
    dialog_->selectText(TESTDIALOG::multiLine, 4, 6);
    // For the program a and b are 0 and 1, CR LF is 2 and 3, and c and d are 4 and 5, so 4 to 6 is
    // \"cd\". In the widget's own count this is 3 to 5.
    EXPECT_EQ(control<QPlainTextEdit>(TESTDIALOG::multiLine)->textCursor().selectedText(),
              QStringLiteral("cd"));
    dialog_->setText(TESTDIALOG::entry, "Haus");
    // An end of -1 reaches to the end of the text.
    dialog_->selectText(TESTDIALOG::entry, 1, -1);
    EXPECT_EQ(control<QLineEdit>(TESTDIALOG::entry)->selectedText(), QStringLiteral("aus"));
    // An end beyond the text is cut to its length, so 3 to 99 in \"Haus\" leaves just the last
    // letter.
    dialog_->selectText(TESTDIALOG::entry, 3, 99);
    EXPECT_EQ(control<QLineEdit>(TESTDIALOG::entry)->selectedText(), QStringLiteral("s"));
}

TEST_F(DialogTest, FocusPlacedByInitIsKept) {
    // Init runs before the window is shown. The focus it sets must survive showing, where entry
    // would otherwise get it. The text is set first, so that setFocus has something to select.
    proc_.onInit = [](Dialog& d) {
        d.setText(TESTDIALOG::password, "geheim");
        d.setFocus(TESTDIALOG::password);
    };
    open();
    EXPECT_EQ(dialog_->focusedControl(), TESTDIALOG::password);
    EXPECT_EQ(control<QLineEdit>(TESTDIALOG::password)->selectedText(), QStringLiteral("geheim"));
}

TEST_F(DialogTest, EndDuringInitEndsWithoutShowing) {
    // Loads the layout without open, because the test needs run and not a window already shown.
    // dialog_ stays empty.
    loaded_ = loadLayoutText(test::testCatalog(), QByteArray(test::testLayout), nullptr, nullptr);
    ASSERT_TRUE(loaded_.dialog);
    proc_.onInit = [](Dialog& d) { d.end(vox::ui::ControlId{7}); };
    QtDialog dialog(test::testCatalog(), std::string{TESTDIALOG::name}, *loaded_.dialog, proc_,
                    nullptr);
    // The id passed to end comes back unchanged, even though the layout need not have such a
    // button.
    EXPECT_EQ(dialog.run(), vox::ui::ControlId{7});
    EXPECT_FALSE(loaded_.dialog->isVisible());
}

TEST_F(DialogTest, EditsRefuseCharactersWindows1252CannotHold) {
    open();
    auto* edit = control<QLineEdit>(TESTDIALOG::entry);
    auto* plain = control<QPlainTextEdit>(TESTDIALOG::multiLine);
    // Both edit classes get the same input. Two of the four characters exist in Windows-1252, and
    // they alternate with refused ones, so a refusal must not block what is typed after it.
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(plain)}) {
        w->setFocus();
        test::typeText(w, QStringLiteral("é"));
        test::typeText(w, QStringLiteral("ж"));
        test::typeText(w, QStringLiteral("€"));
        test::typeText(w, QStringLiteral("😀"));
    }
    EXPECT_EQ(edit->text(), QStringLiteral("é€"));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("é€"));
    // One byte for each character kept: 0xE9 for é and 0x80 for €.
    EXPECT_EQ(dialog_->text(TESTDIALOG::entry), "\xE9\x80");
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonButBreaksLinesInMultiLineEdits) {
    open();
    // The edit itself uses the key, so it never reaches the default button. The line break reads
    // back as CR LF.
    test::pressKey(control<QPlainTextEdit>(TESTDIALOG::multiLine), Qt::Key_Return);
    EXPECT_FALSE(dialog_->ended());
    EXPECT_EQ(dialog_->text(TESTDIALOG::multiLine), "\r\n");
    // A single-line edit has no use for Return, so the key moves on to the default button, here
    // OK.
    QTest::keyClick(control<QLineEdit>(TESTDIALOG::entry), Qt::Key_Return);
    EXPECT_TRUE(dialog_->ended());
    EXPECT_EQ(dialog_->result(), ui::okButton);
}

} // namespace
} // namespace vox::qt

namespace vox::qt {
namespace {

// What a long command of button 1 saw: each look for a stop, after the user's input
// `during` sent while it worked.
struct LongCommand {
    // One entry per call of stopRequested, in order.
    std::vector<bool> stops;
    bool timerRan = false;
};

// Plays a command that works for a while and looks for a stop at its start and end. It never
// returns to the event loop in between, so whatever `during` posts can only be handled inside
// stopRequested.
void runLongCommand(Dialog& d, LongCommand& seen, const std::function<void()>& during) {
    seen.stops.push_back(d.stopRequested()); // nothing pending yet
    // A zero timer fires only when events are processed. qSleep does not process any, so timerRan
    // shows that stopRequested did.
    QTimer::singleShot(0, [&seen] { seen.timerRan = true; });
    during();
    QTest::qSleep(60); // longer than the pause between looks
    seen.stops.push_back(d.stopRequested());
}

TEST_F(DialogTest, LongCommandsSeeEscapeAndTheCancelButtonAndNothingElse) {
    LongCommand seen;
    std::function<void()> during;
    // OK counts as handled, so the dialog survives each run and can be used for the next one.
    proc_.handled = {ui::okButton};
    // seen and during are captured by reference, so each section below can set its own input and a
    // fresh record before it clicks.
    proc_.onCommand = [&](Dialog& d, vox::ui::ControlId id, Notify) {
        if (id == ui::okButton) runLongCommand(d, seen, during);
    };
    open();
    // Escape stops; the click on OK meanwhile is dropped.
    during = [&] {
        // Posted and not sent: the events wait in the queue until the command looks for a stop.
        // The queue takes over and deletes them.
        QCoreApplication::postEvent(
            control<QLineEdit>(TESTDIALOG::entry),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(control<QPushButton>(ui::okButton),
                                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                    QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                                                    Qt::NoModifier));
    };
    // click runs the whole command before it returns, so the results can be checked right away.
    control<QPushButton>(ui::okButton)->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    EXPECT_TRUE(seen.timerRan); // other events went on meanwhile
    // The cancel button stops without ending the dialog; typing reaches nothing.
    seen = {};
    during = [&] {
        QCoreApplication::postEvent(
            control<QLineEdit>(TESTDIALOG::entry),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        QCoreApplication::postEvent(control<QPushButton>(ui::cancelButton),
                                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                    QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                                                    Qt::NoModifier));
    };
    control<QPushButton>(ui::okButton)->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog_->text(TESTDIALOG::entry), "");
    // A command without input is not stopped, and the dialog's close button stops it.
    seen = {};
    during = [] {};
    control<QPushButton>(ui::okButton)->click();
    // Shows that the earlier stop requests do not linger into the next command.
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, false}));
    seen = {};
    during = [&] { QCoreApplication::postEvent(widget(), new QCloseEvent); };
    control<QPushButton>(ui::okButton)->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    // The close event was spent on stopping the command, so the window is neither closed nor the
    // dialog ended.
    EXPECT_TRUE(widget()->isVisible());
    EXPECT_FALSE(dialog_->ended());
    // Four clicks on OK gave four commands. The OK press posted during the first run and the
    // cancel press of the second added none.
    EXPECT_EQ(proc_.commands, (std::vector<Command>(4, {ui::okButton, Notify::Clicked})));
}

} // namespace
} // namespace vox::qt
