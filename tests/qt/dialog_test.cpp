// Dialogs: the real modal flow, commands from the user's actions, controls by id.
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

struct Command {
    int id;
    Notify notify;
    friend bool operator==(const Command&, const Command&) = default;
};

class Recorder : public vox::ui::DialogProcedure {
public:
    std::function<void(Dialog&)> onInit, onShown;
    std::function<void(Dialog&, int, Notify)> onCommand;
    std::set<int> handled; // ids this procedure takes care of itself
    std::vector<Command> commands;

    void init(Dialog& d) override {
        if (onInit) onInit(d);
    }
    void shown(Dialog& d) override {
        if (onShown) onShown(d);
    }
    bool command(Dialog& d, int id, Notify notify) override {
        commands.push_back({id, notify});
        if (onCommand) onCommand(d, id, notify);
        return handled.count(id) > 0;
    }
};

template <class T> T* find(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

TEST(DialogFlow, InfoboxShowsTheTextsOfInitAndEndsWithOk) {
    QtUi ui{"voxlern"};
    Recorder proc;
    proc.onInit = [](Dialog& d) {
        d.setText(101, "1.13");
        d.setText(102, "M\xE4"
                       "rz 1994"); // Windows-1252 as the programs pass it
    };
    QString version, date;
    test::whenModal([&](QWidget* dialog) {
        version = find<QLabel>(dialog, "id_101")->text();
        date = find<QLabel>(dialog, "id_102")->text();
        find<QPushButton>(dialog, "id_1")->click();
    });
    EXPECT_EQ(ui.runDialog("INFOBOX", proc), 1);
    EXPECT_EQ(version, QStringLiteral("1.13"));
    EXPECT_EQ(date, QStringLiteral("März 1994"));
    EXPECT_EQ(proc.commands, (std::vector<Command>{{1, Notify::Clicked}}));
}

TEST(DialogFlow, ShownRunsOnceWhenTheDialogIsOnTheScreen) {
    QtUi ui{"voxlern"};
    Recorder proc;
    int shown = 0;
    bool exposed = false;
    proc.onShown = [&](Dialog&) {
        ++shown;
        const QWidget* modal = QApplication::activeModalWidget();
        exposed = modal && modal->isVisible() && modal->windowHandle() &&
                  modal->windowHandle()->isExposed();
    };
    test::whenModal([&](QWidget* dialog) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 2000));
        dialog->repaint(); // painted again, but shown only once
        QTest::qWait(50);
        find<QPushButton>(dialog, "id_1")->click();
    });
    EXPECT_EQ(ui.runDialog("INFOBOX", proc), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(exposed);

    // A dialog its init ends is never on the screen.
    Recorder ended;
    ended.onInit = [](Dialog& d) { d.end(2); };
    ended.onShown = [&](Dialog&) { ++shown; };
    EXPECT_EQ(ui.runDialog("INFOBOX", ended), 2);
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
}

TEST(DialogFlow, EscapeAndCloseButtonDoNothingWithoutCancelControl) {
    QtUi ui{"voxlern"};
    Recorder proc;
    bool stillOpen = false;
    test::whenModal([&](QWidget* dialog) {
        test::pressKey(dialog, Qt::Key_Escape);
        dialog->close();
        stillOpen = dialog->isVisible();
        find<QPushButton>(dialog, "id_1")->click();
    });
    EXPECT_EQ(ui.runDialog("INFOBOX", proc), 1);
    EXPECT_TRUE(stillOpen);
}

TEST(DialogFlow, UnknownLayoutReturnsMinusOne) {
    QtUi ui{"voxlern"};
    Recorder proc;
    EXPECT_EQ(ui.runDialog("GIBTESNICHT", proc), -1);
}

// A test layout opened without the modal loop, to drive it step by step.
class DialogTest : public ::testing::Test {
protected:
    void open() {
        loaded_ = loadLayout(test::testCatalog(), QByteArray(test::testLayout), nullptr, nullptr);
        ASSERT_TRUE(loaded_.dialog) << loaded_.error.toStdString();
        dialog_.emplace(test::testCatalog(), "TESTDIALOG", *loaded_.dialog, proc_,
                        [this](const QString& keyword) { helpKeywords_ << keyword; });
        ASSERT_TRUE(dialog_->prepare());
        widget()->show();
        widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(widget()));
    }
    void TearDown() override {
        dialog_.reset();
        loaded_.dialog.reset();
    }
    LayoutDialog* widget() { return loaded_.dialog.get(); }
    template <class T> T* control(const char* name) { return find<T>(widget(), name); }

    Recorder proc_;
    QStringList helpKeywords_;
    LoadedLayout loaded_;
    std::optional<QtDialog> dialog_;
};

TEST_F(DialogTest, EscapeMeansCancelWhereTheDialogHasOne) {
    open();
    test::pressKey(control<QLineEdit>("id_101"), Qt::Key_Escape);
    EXPECT_TRUE(dialog_->ended());
    EXPECT_EQ(dialog_->result(), 2);
    EXPECT_EQ(proc_.commands, (std::vector<Command>{{2, Notify::Clicked}}));
}

TEST_F(DialogTest, HandledCommandsKeepTheDialogOpen) {
    proc_.handled = {1, 2, 998};
    open();
    control<QPushButton>("id_1")->click();
    control<QPushButton>("id_998")->click();
    widget()->close();
    EXPECT_FALSE(dialog_->ended());
    EXPECT_TRUE(helpKeywords_.isEmpty());
    EXPECT_TRUE(widget()->isVisible());
}

TEST_F(DialogTest, HelpButtonAndF1OpenTheHelpAtTheKeyword) {
    open();
    control<QPushButton>("id_998")->click();
    test::pressKey(control<QLineEdit>("id_101"), Qt::Key_F1);
    dialog_->setHelpKeyword("Abfragen");
    test::pressKey(widget(), Qt::Key_F1);
    EXPECT_EQ(helpKeywords_,
              (QStringList{QStringLiteral("Programm-Info"), QStringLiteral("Programm-Info"),
                           QStringLiteral("Abfragen")}));
    EXPECT_FALSE(dialog_->ended());
}

TEST_F(DialogTest, UserActionsReportCommandsProgramChangesDoNot) {
    open();
    auto* list = control<QListWidget>("id_104");
    dialog_->listAdd(104, "eins");
    dialog_->listAdd(104, "zwei");
    dialog_->listSelect(104, 1);
    dialog_->setText(101, "vom Programm");
    dialog_->setText(103, "vom Programm");
    dialog_->setChecked(106, true);
    dialog_->setFocus(102);
    EXPECT_TRUE(proc_.commands.empty());

    control<QCheckBox>("id_106")->click();
    QTest::keyClicks(control<QLineEdit>("id_101"), "x");
    QTest::keyClicks(control<QPlainTextEdit>("id_103"), "y");
    list->setCurrentRow(0);
    emit list->itemDoubleClicked(list->item(0));
    control<QLineEdit>("id_101")->setFocus(Qt::TabFocusReason);
    control<QPushButton>("id_2")->setFocus(Qt::TabFocusReason);
    const std::vector<Command> expected{
        {106, Notify::Clicked},          {101, Notify::EditChanged},   {103, Notify::EditChanged},
        {104, Notify::SelectionChanged}, {104, Notify::DoubleClicked}, {102, Notify::FocusLost},
        {101, Notify::FocusLost}};
    EXPECT_EQ(proc_.commands, expected);
}

TEST_F(DialogTest, TextsRoundTripThroughEveryControlKind) {
    open();
    const std::string accented = "Stra\xDF"
                                 "e \x80 \xE9l\xE8ve"; // Straße € élève
    for (int id : {110, 101, 102, 106, 109, 111}) {
        dialog_->setText(id, accented);
        EXPECT_EQ(dialog_->text(id), accented) << id;
    }
    EXPECT_EQ(control<QLabel>("id_110")->text(), QStringLiteral("Straße € élève"));
    dialog_->setText(103, "erste\r\nzweite");
    EXPECT_EQ(control<QPlainTextEdit>("id_103")->toPlainText(), QStringLiteral("erste\nzweite"));
    EXPECT_EQ(dialog_->text(103), "erste\r\nzweite");
    dialog_->setText(110, "<b>kein HTML</b>");
    EXPECT_EQ(dialog_->text(110), "<b>kein HTML</b>");
    EXPECT_EQ(control<QLabel>("id_110")->textFormat(), Qt::PlainText);
    dialog_->setCaption("Neuer Titel");
    EXPECT_EQ(widget()->windowTitle(), QStringLiteral("Neuer Titel"));
}

TEST_F(DialogTest, MissingControlsAreIgnored) {
    open();
    const int missing = 4711;
    EXPECT_FALSE(dialog_->hasControl(missing));
    EXPECT_TRUE(dialog_->hasControl(101));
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
    EXPECT_EQ(dialog_->listAdd(missing, "x"), -1);
    EXPECT_EQ(dialog_->listCount(missing), 0);
    EXPECT_EQ(dialog_->listItem(missing, 0), "");
    EXPECT_EQ(dialog_->listSelection(missing), -1);
    EXPECT_TRUE(dialog_->listSelections(missing).empty());
    // Lists are addressed with list functions only; a label is no list.
    EXPECT_EQ(dialog_->listAdd(110, "x"), -1);
}

TEST_F(DialogTest, SortedListsKeepTheirOrderIgnoringCase) {
    open();
    for (const char* item : {"beta", "Alpha", "zeta", "\xC4pfel", "alpha"})
        dialog_->listAdd(104, item);
    std::vector<std::string> items;
    for (int i = 0; i < dialog_->listCount(104); ++i)
        items.push_back(dialog_->listItem(104, i));
    EXPECT_EQ(items, (std::vector<std::string>{"Alpha", "alpha", "\xC4pfel", "beta", "zeta"}));
    EXPECT_EQ(dialog_->listAdd(104, "Gamma"), 4);
    EXPECT_EQ(dialog_->listAdd(105, "unsortiert"), 0);
    EXPECT_EQ(dialog_->listAdd(105, "Anfang"), 1);
    dialog_->listRemove(104, 0);
    dialog_->listRemove(104, 99);
    EXPECT_EQ(dialog_->listItem(104, 0), "alpha");
    EXPECT_EQ(dialog_->listItem(104, -1), "");
    EXPECT_EQ(dialog_->listCount(104), 5);
}

TEST_F(DialogTest, SingleAndMultipleSelection) {
    open();
    for (const char* item : {"a", "b", "c"}) {
        dialog_->listAdd(104, item);
        dialog_->listAdd(105, item);
    }
    EXPECT_EQ(dialog_->listSelection(104), -1);
    dialog_->listSelect(104, 2);
    EXPECT_EQ(dialog_->listSelection(104), 2);
    dialog_->listSelect(104, -1);
    EXPECT_EQ(dialog_->listSelection(104), -1);

    dialog_->listSetSelected(105, 0, true);
    dialog_->listSetSelected(105, 2, true);
    EXPECT_EQ(dialog_->listSelections(105), (std::vector<int>{0, 2}));
    dialog_->listSetSelected(105, 0, false);
    EXPECT_EQ(dialog_->listSelections(105), (std::vector<int>{2}));
    dialog_->listSetSelected(105, -1, true);
    EXPECT_EQ(dialog_->listSelections(105), (std::vector<int>{0, 1, 2}));
    dialog_->listClear(105);
    EXPECT_TRUE(dialog_->listSelections(105).empty());
    EXPECT_TRUE(proc_.commands.empty());
}

// The procedure reads the list when told of the change: a click must already have moved the
// selection, in single and multiple selection lists alike.
TEST_F(DialogTest, MouseClickReportsTheClickedEntry) {
    std::vector<std::pair<int, int>> seen; // list id, selection read in the command
    proc_.onCommand = [&](Dialog& d, int id, Notify notify) {
        if (notify != Notify::SelectionChanged) return;
        const std::vector<int> rows = d.listSelections(id);
        seen.emplace_back(id, id == 104 ? d.listSelection(id) : rows.empty() ? -1 : rows.back());
        if (id == 105) {
            EXPECT_EQ(d.listSelection(id), seen.back().second);
        }
    };
    open();
    for (const char* item : {"a", "b", "c"}) {
        dialog_->listAdd(104, item);
        dialog_->listAdd(105, item);
    }
    dialog_->listSelect(104, 0);
    auto click = [](QListWidget* list, int row) {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };
    click(control<QListWidget>("id_104"), 2);
    click(control<QListWidget>("id_104"), 1);
    click(control<QListWidget>("id_105"), 1);
    click(control<QListWidget>("id_105"), 2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{104, 2}, {104, 1}, {105, 1}, {105, 2}}));
}

TEST_F(DialogTest, FocusStartsAtTheFirstInputAndFollowsSetFocus) {
    open();
    EXPECT_EQ(dialog_->focusedControl(), 101);
    dialog_->setText(103, "ab\r\ncd");
    dialog_->setFocus(103);
    EXPECT_EQ(dialog_->focusedControl(), 103);
    EXPECT_EQ(control<QPlainTextEdit>("id_103")->textCursor().selectedText().size(), 5);
    // Positions count CR LF as two characters, as the programs do.
    dialog_->selectText(103, 4, 6);
    EXPECT_EQ(control<QPlainTextEdit>("id_103")->textCursor().selectedText(), QStringLiteral("cd"));
    dialog_->setText(101, "Haus");
    dialog_->selectText(101, 1, -1);
    EXPECT_EQ(control<QLineEdit>("id_101")->selectedText(), QStringLiteral("aus"));
    dialog_->selectText(101, 3, 99);
    EXPECT_EQ(control<QLineEdit>("id_101")->selectedText(), QStringLiteral("s"));
}

TEST_F(DialogTest, FocusPlacedByInitIsKept) {
    proc_.onInit = [](Dialog& d) {
        d.setText(102, "geheim");
        d.setFocus(102);
    };
    open();
    EXPECT_EQ(dialog_->focusedControl(), 102);
    EXPECT_EQ(control<QLineEdit>("id_102")->selectedText(), QStringLiteral("geheim"));
}

TEST_F(DialogTest, EndDuringInitEndsWithoutShowing) {
    loaded_ = loadLayout(test::testCatalog(), QByteArray(test::testLayout), nullptr, nullptr);
    ASSERT_TRUE(loaded_.dialog);
    proc_.onInit = [](Dialog& d) { d.end(7); };
    QtDialog dialog(test::testCatalog(), "TESTDIALOG", *loaded_.dialog, proc_, nullptr);
    EXPECT_EQ(dialog.run(), 7);
    EXPECT_FALSE(loaded_.dialog->isVisible());
}

TEST_F(DialogTest, EditsRefuseCharactersWindows1252CannotHold) {
    open();
    auto* edit = control<QLineEdit>("id_101");
    auto* plain = control<QPlainTextEdit>("id_103");
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(plain)}) {
        w->setFocus();
        test::typeText(w, QStringLiteral("é"));
        test::typeText(w, QStringLiteral("ж"));
        test::typeText(w, QStringLiteral("€"));
        test::typeText(w, QStringLiteral("😀"));
    }
    EXPECT_EQ(edit->text(), QStringLiteral("é€"));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("é€"));
    EXPECT_EQ(dialog_->text(101), "\xE9\x80");
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonButBreaksLinesInMultiLineEdits) {
    open();
    test::pressKey(control<QPlainTextEdit>("id_103"), Qt::Key_Return);
    EXPECT_FALSE(dialog_->ended());
    EXPECT_EQ(dialog_->text(103), "\r\n");
    QTest::keyClick(control<QLineEdit>("id_101"), Qt::Key_Return);
    EXPECT_TRUE(dialog_->ended());
    EXPECT_EQ(dialog_->result(), 1);
}

} // namespace
} // namespace vox::qt

namespace vox::qt {
namespace {

// What a long command of button 1 saw: each look for a stop, after the user's input
// `during` sent while it worked.
struct LongCommand {
    std::vector<bool> stops;
    bool timerRan = false;
};

void runLongCommand(Dialog& d, LongCommand& seen, const std::function<void()>& during) {
    seen.stops.push_back(d.stopRequested()); // nothing pending yet
    QTimer::singleShot(0, [&seen] { seen.timerRan = true; });
    during();
    QTest::qSleep(60); // longer than the pause between looks
    seen.stops.push_back(d.stopRequested());
}

TEST_F(DialogTest, LongCommandsSeeEscapeAndTheCancelButtonAndNothingElse) {
    LongCommand seen;
    std::function<void()> during;
    proc_.handled = {1};
    proc_.onCommand = [&](Dialog& d, int id, Notify) {
        if (id == 1) runLongCommand(d, seen, during);
    };
    open();
    // Escape stops; the click on OK meanwhile is dropped.
    during = [&] {
        QCoreApplication::postEvent(
            control<QLineEdit>("id_101"),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        QCoreApplication::postEvent(control<QPushButton>("id_1"),
                                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                    QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                                                    Qt::NoModifier));
    };
    control<QPushButton>("id_1")->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    EXPECT_TRUE(seen.timerRan); // other events went on meanwhile
    // The cancel button stops without ending the dialog; typing reaches nothing.
    seen = {};
    during = [&] {
        QCoreApplication::postEvent(
            control<QLineEdit>("id_101"),
            new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        QCoreApplication::postEvent(control<QPushButton>("id_2"),
                                    new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 3),
                                                    QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                                                    Qt::NoModifier));
    };
    control<QPushButton>("id_1")->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    EXPECT_EQ(dialog_->text(101), "");
    // A command without input is not stopped, and the dialog's close button stops it.
    seen = {};
    during = [] {};
    control<QPushButton>("id_1")->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, false}));
    seen = {};
    during = [&] { QCoreApplication::postEvent(widget(), new QCloseEvent); };
    control<QPushButton>("id_1")->click();
    EXPECT_EQ(seen.stops, (std::vector<bool>{false, true}));
    EXPECT_TRUE(widget()->isVisible());
    EXPECT_FALSE(dialog_->ended());
    EXPECT_EQ(proc_.commands, (std::vector<Command>(4, {1, Notify::Clicked})));
}

} // namespace
} // namespace vox::qt
