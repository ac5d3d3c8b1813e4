// A screen reader finds every control a user can reach: each has a name of its own in
// its dialog or window, taken from its label or caption.
#include "layout/common/PASSWORTEINGABE.h"
#include "platform/qt/accessible_names.h"
#include "platform/qt/layout_loader.h"
#include "platform/qt/qt_ui.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QWidget>
#include <map>

namespace vox::qt {
namespace {

bool reachable(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->isWindow() && w->objectName().startsWith("id_");
}

// The names a screen reader gives the reachable controls of `root`; every failure
// is reported with the layout's path.
void expectNamed(QWidget& root, std::string_view path) {
    SCOPED_TRACE(std::string(path));
    std::map<QString, QString> owners; // accessible name -> first control with it
    int reached = 0;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!reachable(w)) continue;
        ++reached;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << w->objectName().toStdString();
        const QString name = face->text(QAccessible::Name).trimmed();
        EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString() << " ("
                                     << w->metaObject()->className() << ") has no name";
        EXPECT_FALSE(name.startsWith("id_")) << name.toStdString();
        if (name.isEmpty()) continue;
        const auto [at, fresh] = owners.emplace(name, w->objectName());
        EXPECT_TRUE(fresh) << w->objectName().toStdString() << " and " << at->second.toStdString()
                           << " are both \"" << name.toStdString() << "\"";
    }
    EXPECT_GT(reached, 0) << "nothing to reach";
}

TEST(Accessibility, EveryReachableControlHasADistinctName) {
    int layouts = 0;
    for (std::string_view path : vox::resources::list("")) {
        const bool dialog = path.find("/dialogs/") != std::string_view::npos;
        const bool window = path.find("/windows/") != std::string_view::npos;
        if (!dialog && !window) continue;
        const vox::resources::Catalog catalog(std::string(path.substr(0, path.find('/'))));
        if (dialog) {
            LoadedLayout loaded = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr);
            ASSERT_TRUE(loaded.dialog) << path;
            expectNamed(*loaded.dialog, path);
        } else {
            LoadedWidget loaded = loadWindowLayout(catalog, test::withinFolder(path), nullptr);
            ASSERT_TRUE(loaded.root) << path;
            expectNamed(*loaded.root, path);
        }
        ++layouts;
    }
    EXPECT_GT(layouts, 40);
}

TEST(Accessibility, NamesFollowTheLabelsTheProgramChanges) {
    const std::string_view path = "voxlern/dialogs/VOKABELDIALOG.ui";
    LoadedLayout loaded =
        loadLayout(vox::resources::Catalog("voxlern"), test::withinFolder(path), nullptr, nullptr);
    ASSERT_TRUE(loaded.dialog);
    auto* first = loaded.dialog->findChild<QWidget*>("id_102");
    ASSERT_NE(first, nullptr);
    auto* group = qobject_cast<QGroupBox*>(first->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(first->accessibleName().toStdString(), "2. Muttersprache: Feld 1");
    // The editor names the side by the lesson's language.
    group->setTitle("&2. Englisch:");
    renameAfterTextChange(*group);
    EXPECT_EQ(first->accessibleName().toStdString(), "2. Englisch: Feld 1");
    EXPECT_EQ(loaded.dialog->findChild<QWidget*>("id_103")->accessibleName().toStdString(),
              "2. Englisch: Feld 2");
}

QString descriptionOf(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Description) : QString("(no interface)");
}

// What the quizzes tell only by a picture or a sound is said as the focused control's
// description, which Qt hands to AT-SPI as a property change that Orca speaks; the control's
// own description is back once the focus moves on.
class Announcing final : public vox::ui::DialogProcedure {
public:
    explicit Announcing(QtUi& ui) : ui_(ui) {}
    std::string fieldName;      // the focused control's
    std::vector<QString> heard; // the field's description after each step, then the button's

    void init(vox::ui::Dialog&) override {}
    void shown(vox::ui::Dialog& d) override {
        using namespace layout::common;
        // Offscreen, a window has the keyboard only once it is activated.
        if (QWidget* window = QApplication::activeModalWidget()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        d.setFocus(PASSWORTEINGABE::password);
        QWidget* field = QApplication::focusWidget();
        if (!field) {
            d.end(vox::ui::cancelButton);
            return;
        }
        fieldName = field->objectName().toStdString();
        field->setAccessibleDescription("eigen");
        ui_.announce("Falsch");
        QCoreApplication::processEvents();
        heard.push_back(descriptionOf(field));
        ui_.announce("L\xF6sung:"); // Windows-1252, as the programs pass it
        ui_.announce("B\xE4ume");   // in the same command: said together
        QCoreApplication::processEvents();
        heard.push_back(descriptionOf(field));
        // The command moves the focus after its verdict: the verdict goes with the focus.
        ui_.announce("Richtig");
        d.setFocus(PASSWORTEINGABE::ok);
        QCoreApplication::processEvents();
        heard.push_back(descriptionOf(field));
        heard.push_back(descriptionOf(QApplication::focusWidget()));
        d.end(vox::ui::okButton);
    }

private:
    QtUi& ui_;
};

TEST(Accessibility, AnnouncementsAreTheFocusedControlsDescriptionUntilTheFocusMoves) {
    QtUi ui{"voxlern"};
    Announcing proc(ui);
    EXPECT_EQ(ui.runDialog(layout::common::PASSWORTEINGABE::name, proc), vox::ui::okButton);
    EXPECT_EQ(proc.fieldName,
              "id_" + std::to_string(number(layout::common::PASSWORTEINGABE::password)));
    EXPECT_EQ(proc.heard, (std::vector<QString>{"Falsch", QString::fromUtf8("Lösung: Bäume"),
                                                "eigen", "Richtig"}));
}

} // namespace
} // namespace vox::qt
