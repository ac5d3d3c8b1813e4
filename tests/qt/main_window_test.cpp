// Main windows: menus from menu resources, painting, commands, closing.
#include "layout/voxlern/HAUPTMENUE.h"
#include "layout/voxlern/INFOBOX.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vox::qt {
namespace {

using namespace vox::layout::voxlern;

using vox::ui::MenuItem;

// The menu as text lines: "Text", "-" for separators, nested popups indented.
void describe(const QList<QAction*>& actions, const QString& indent, QStringList& out) {
    // Both overloads must write the same form, since the test compares their lists line by line.
    // Each nested popup adds two blanks to the indent.
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << indent + QStringLiteral("-");
            continue;
        }
        out << indent + a->text();
        if (a->menu()) describe(a->menu()->actions(), indent + QStringLiteral("  "), out);
    }
}

void describe(const std::vector<MenuItem>& items, const QString& indent, QStringList& out) {
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator) {
            out << indent + QStringLiteral("-");
            continue;
        }
        out << indent + QString::fromStdString(item.text);
        if (item.kind == MenuItem::Kind::Popup)
            describe(item.items, indent + QStringLiteral("  "), out);
    }
}

TEST(Menus, EveryMenuResourceAppearsInOrder) {
    std::vector<std::string_view> paths;
    for (std::string_view path : vox::resources::list(""))
        if (path.find("/menus/") != std::string_view::npos) paths.push_back(path);
    ASSERT_FALSE(paths.empty());
    for (std::string_view path : paths) {
        SCOPED_TRACE(std::string(path));
        // The path comes from the list of resources itself, so find() has an entry to return.
        const auto parsed = vox::ui::parseMenu(*vox::resources::find(path));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        QMenuBar bar;
        // No item is triggered here, so the handler for commands can be empty.
        const auto actions = buildMenuBar(bar, parsed.menu, [](vox::ui::ControlId) {});
        QStringList shown, expected;
        describe(bar.actions(), {}, shown);
        describe(parsed.menu.items, {}, expected);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(actions.size(), vox::ui::commandItems(parsed.menu).size());
    }
}

TEST(Menus, StatesAndCommandsOfTheItems) {
    constexpr vox::ui::ControlId newLesson{101}, grey{102}, now{103};
    const auto parsed = vox::ui::parseMenu(R"(
POPUP "&Datei"
    ITEM 101 "&Neu" CHECKED
    SEPARATOR
    POPUP "&Untermenü"
        ITEM 102 "&Grau" GRAYED
    END
END
ITEM 103 "&Sofort"
)");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    QMenuBar bar;
    std::vector<vox::ui::ControlId> commands;
    const auto actions =
        buildMenuBar(bar, parsed.menu, [&](vox::ui::ControlId id) { commands.push_back(id); });
    // Only items that send a command are in the result: 101, 102 and 103, but neither the two
    // popups nor the separator.
    ASSERT_EQ(actions.size(), 3u);
    QStringList shown;
    describe(bar.actions(), {}, shown);
    EXPECT_EQ(shown,
              (QStringList{"&Datei", "  &Neu", "  -", "  &Untermenü", "    &Grau", "&Sofort"}));
    EXPECT_TRUE(actions.at(newLesson)->isChecked());
    EXPECT_FALSE(actions.at(grey)->isEnabled());
    // Qt flips a checkable action when it is triggered, so the backend must restore the mark for
    // the last check of this test to hold.
    actions.at(newLesson)->trigger();
    actions.at(now)->trigger();
    EXPECT_EQ(commands, (std::vector<vox::ui::ControlId>{newLesson, now}));
    EXPECT_TRUE(actions.at(newLesson)->isChecked())
        << "the program sets check marks, not the click";
}

// Counts what the window reports and lets a test put its steps into onCreated, which runs inside
// runMainWindow(). Unlike the counters, onCreated is optional.
class HubProcedure : public vox::ui::WindowProcedure {
public:
    std::function<void(vox::ui::MainWindow&)> onCreated;
    std::vector<vox::ui::ControlId> commands;
    int paints = 0, closeRequests = 0;
    // Clears the flag that the timer in created() reads. The timer holds its own reference to the
    // flag, so it can still read it after this object is gone.
    ~HubProcedure() override { *alive_ = false; }
    void created(vox::ui::MainWindow& w) override {
        // Never hang; nor fire into a later test once this window is gone.
        QTimer::singleShot(8000, [&w, alive = alive_] {
            if (*alive) w.destroy();
        });
        if (onCreated) onCreated(w);
    }
    void command(vox::ui::MainWindow&, vox::ui::ControlId id) override { commands.push_back(id); }
    // Counts first, then leaves the decision to the base class, which lets the window close. A
    // test that wants to refuse overrides this without that call.
    void closeRequested(vox::ui::MainWindow& w) override {
        ++closeRequests;
        vox::ui::WindowProcedure::closeRequested(w);
    }
    void paint(vox::ui::MainWindow&, vox::ui::Painter& p) override {
        ++paints;
        p.fillRect(p.area(), {0, 128, 128});
        // Program texts hold one byte per character: FC is ü and DF is ß. The literal is split
        // because the "e" would otherwise be read as another digit of the hex escape. The text
        // starts at 10,10, away from the centre pixel that the test reads.
        p.drawText(10, 10,
                   "Gr\xFC\xDF"
                   "e",
                   {255, 255, 255});
    }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Hidden windows are passed over, so a null result also shows that the window has closed.
QMainWindow* shownMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

TEST(MainWindow, ShowsTitleMenuAndPaintingAndClosesThroughTheProcedure) {
    QtUi ui{"voxlern"};
    HubProcedure proc;
    QString title;
    QRgb centre = 0;
    QStringList menus;
    proc.onCreated = [&](vox::ui::MainWindow& w) {
        QMainWindow* main = shownMainWindow();
        ASSERT_NE(main, nullptr);
        title = main->windowTitle();
        for (QAction* a : main->menuBar()->actions())
            menus << a->text();
        // grab() renders the widget at once, so the procedure's paint() runs here without waiting
        // for the event loop.
        const QImage image = main->centralWidget()->grab().toImage();
        centre = image.pixel(image.width() / 2, image.height() / 2);
        w.setTitle("Neuer Titel");
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Neuer Titel"));
        QAction* about = nullptr;
        // findChildren searches all levels, so it also reaches items inside the popups. Their text
        // still contains the "&".
        for (QAction* a : main->findChildren<QAction*>())
            if (a->text() == QStringLiteral("&Programm-Info")) about = a;
        ASSERT_NE(about, nullptr);
        w.setMenuEnabled(HAUPTMENUE::programInfo, false);
        EXPECT_FALSE(about->isEnabled());
        w.setMenuEnabled(HAUPTMENUE::programInfo, true);
        w.setMenuChecked(HAUPTMENUE::programInfo, true);
        EXPECT_TRUE(about->isChecked());
        // trigger() does nothing on a disabled action, so the item had to be enabled again above.
        // The command must arrive exactly once.
        about->trigger();
        main->close(); // the window's close button
    };
    const int code = ui.runMainWindow(
        [] {
            // The title too is given in single bytes, and the window must show FC as ü. The "r" is
            // no hex digit, so this escape ends by itself.
            auto windowSpec = test::plainWindow("voxlern", "Vokari f\xFCr Windows  1.13");
            windowSpec.menu = std::string{HAUPTMENUE::name};
            windowSpec.icon = "denker";
            windowSpec.maximised = true;
            return windowSpec;
        }(),
        proc);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(title, QStringLiteral("Vokari für Windows  1.13"));
    // first() needs a list that is not empty, so this has to stop the test.
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.first(), QStringLiteral("&Datei"));
    EXPECT_EQ(centre, qRgb(0, 128, 128));
    EXPECT_GE(proc.paints, 1);
    EXPECT_EQ(proc.commands, (std::vector<vox::ui::ControlId>{HAUPTMENUE::programInfo}));
    EXPECT_EQ(proc.closeRequests, 1);
    EXPECT_EQ(shownMainWindow(), nullptr);
}

TEST(MainWindow, ClosingCanBeRefusedByTheProcedure) {
    QtUi ui{"voxlern"};
    // Without the call to the base class the request is only counted and the window stays open.
    struct Stubborn : HubProcedure {
        void closeRequested(vox::ui::MainWindow&) override { ++closeRequests; }
    } proc;
    proc.onCreated = [&](vox::ui::MainWindow& w) {
        shownMainWindow()->close();
        EXPECT_NE(shownMainWindow(), nullptr);
        // destroy() does not ask the procedure, so it ends even a window that refuses to close,
        // and the count stays at 1.
        w.destroy();
    };
    EXPECT_EQ(ui.runMainWindow(test::plainWindow("voxlern", "Titel"), proc), 0);
    EXPECT_EQ(proc.closeRequests, 1);
}

TEST(MainWindow, DestroyEndsOpenDialogsSoTheProgramUnwinds) {
    QtUi ui{"voxlern"};
    HubProcedure proc;
    vox::ui::ControlId dialogResult{};
    struct Plain : vox::ui::DialogProcedure {
    } dialogProc;
    proc.onCreated = [&](vox::ui::MainWindow& w) {
        // This must be arranged before runDialog(), which does not return until the dialog has
        // ended. The window is then destroyed from inside the dialog's own event loop.
        test::whenModal([&](QWidget*) { w.destroy(); });
        dialogResult = ui.runDialog(INFOBOX::name, dialogProc);
    };
    EXPECT_EQ(ui.runMainWindow(test::plainWindow("voxlern", "Titel"), proc), 0);
    // A dialog ended by its window reports cancel, so the calling code carries on as if the user
    // had backed out.
    EXPECT_EQ(dialogResult, vox::ui::cancelButton);
}

} // namespace
} // namespace vox::qt
