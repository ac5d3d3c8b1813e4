// The Qt backend: pieces of a multi-line edit kept from the user, and a dialog put
// where its procedure wants it.
#include "layout/gapquiz/ABFRAGEDIALOG.h"
#include "layout/gapquiz/GAPQUIZ.h"
#include "platform/qt/qt_ui.h"
#include "qt_test_support.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace vox::qt {
namespace {

using namespace vox::layout::gapquiz;

// Twenty-seven characters: the 22-character prefix handed to protectPieces below, then 0001@. The
// literal 27 in the test stands for this length, so both must change together.
constexpr char marker[] = "@____________________#0001@";

struct TextWindow : vox::ui::WindowProcedure {
    std::function<void(vox::ui::MainWindow&, QPlainTextEdit&)> onCreated;
    // The callback runs while the window is being created. It is called at most once, and with a
    // real edit field.
    void created(vox::ui::MainWindow& w) override {
        auto* edit = QApplication::activeWindow()
                         ? test::controlWidget<QPlainTextEdit>(QApplication::activeWindow(),
                                                               GAPQUIZ::clozeText)
                         : nullptr;
        // There may be no active window yet, or one without the field, so the other top-level
        // windows are searched too. The first hit is kept.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!edit) edit = test::controlWidget<QPlainTextEdit>(top, GAPQUIZ::clozeText);
        if (edit && onCreated) onCreated(w, *edit);
        // Reached with or without an edit field: if none was found, the window still goes and the
        // test fails on its ran flag.
        w.destroy();
    }
    void command(vox::ui::MainWindow&, vox::ui::ControlId) override {}
};

// Without an anchor this sets a bare caret; with one it selects from anchor to position, the caret
// ending at position. textCursor() returns a copy, so nothing changes until setTextCursor.
void caretAt(QPlainTextEdit& edit, int position, int anchor = -1) {
    QTextCursor c = edit.textCursor();
    c.setPosition(anchor < 0 ? position : anchor);
    if (anchor >= 0) c.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
}

TEST(ProtectedPieces, TypingDeletingPastingAndUndoingCannotBreakAMarker) {
    QtUi ui{"gapquiz"};
    TextWindow window;
    bool ran = false;
    window.onCreated = [&](vox::ui::MainWindow& w, QPlainTextEdit& edit) {
        ran = true;
        // "Der " takes positions 0 to 3, so the marker covers 4 up to, but not including, 31.
        const QString text = QStringLiteral("Der ") + marker + QStringLiteral(" bellt.");
        w.setText(GAPQUIZ::clozeText, text.toStdString());
        w.protectPieces(GAPQUIZ::clozeText, "@____________________#", 27);
        edit.setFocus();

        caretAt(edit, 10); // inside the marker
        test::typeText(&edit, QStringLiteral("x"));
        EXPECT_EQ(edit.toPlainText(), text);
        // Position 31: Backspace here would take the marker's closing @.
        caretAt(edit, 4 + 27); // right behind it
        test::pressKey(&edit, Qt::Key_Backspace);
        EXPECT_EQ(edit.toPlainText(), text);
        caretAt(edit, 0, 2); // "De" and the start of the marker
        // Replaces the selection made just before. From 2 to 6 it holds "r " and the first two
        // characters of the marker; the whole deletion is refused, the unprotected part included.
        caretAt(edit, 6, 2);
        test::pressKey(&edit, Qt::Key_Delete);
        EXPECT_EQ(edit.toPlainText(), text);
        // The caret will stand at 0, outside the marker, so it is the pasted content that gets
        // refused, and "neu " goes with it.
        QGuiApplication::clipboard()->setText(QStringLiteral("neu ") + marker);
        caretAt(edit, 0);
        test::pressKey(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.toPlainText(), text) << "nor can a marker be pasted in";

        // Elsewhere the text is the learner's; each change undoes on its own.
        caretAt(edit, static_cast<int>(text.size()));
        test::typeText(&edit, QStringLiteral("!"));
        test::typeText(&edit, QStringLiteral("?"));
        EXPECT_EQ(edit.toPlainText(), text + QStringLiteral("!?"));
        // Qt would normally join characters typed in a row into one undo step; here Ctrl+Z must
        // take back the ? alone.
        test::pressKey(&edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.toPlainText(), text + QStringLiteral("!"));

        // The program fills the marker; undoing that would bring it back.
        w.selectText(GAPQUIZ::clozeText, 4, 4 + 27);
        // Ctrl+Z after this leaves the text as it is: neither does the marker return nor is the
        // earlier ! taken back.
        w.replaceSelection(GAPQUIZ::clozeText, "Hund");
        test::pressKey(&edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit.toPlainText(), QStringLiteral("Der Hund bellt.!"));
    };
    vox::ui::MainWindowSpec mainWindow = test::plainWindow("GAPQUIZ", "Probe");
    mainWindow.layout = std::string{GAPQUIZ::name};
    ui.runMainWindow(mainWindow, window);
    EXPECT_TRUE(ran);
}

TEST(DialogPlacement, TheProcedureMovesTheDialogBeforeItAppears) {
    QtUi ui{"gapquiz"};
    struct Placed : vox::ui::DialogProcedure {
        vox::ui::Rect before;
        // Reads the frame before moving, so the size check sees what the layout gave and not a
        // result of moveTo.
        void init(vox::ui::Dialog& d) override {
            before = d.frame();
            d.moveTo(17, 2);
        }
    } proc;
    QPoint shownAt;
    // Has to be set up before runDialog, which does not return until the dialog is closed; the
    // timer's answer closes it with reject().
    test::whenModal<QDialog>([&](QDialog* d) {
        shownAt = d->frameGeometry().topLeft();
        d->reject();
    });
    ui.runDialog(ABFRAGEDIALOG::name, proc);
    EXPECT_GT(proc.before.width, 200); // the layout's own size
    EXPECT_GT(proc.before.height, 50);
    EXPECT_EQ(shownAt, QPoint(17, 2));
}

} // namespace
} // namespace vox::qt
