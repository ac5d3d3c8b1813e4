// A screen reader finds every control a user can reach: each has a name of its own in
// its dialog or window, taken from its label or caption.
#include "platform/qt/accessible_names.h"
#include "platform/qt/layout_loader.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGroupBox>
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
            LoadedLayout loaded = loadLayout(catalog, test::resourceBytes(path), nullptr, nullptr);
            ASSERT_TRUE(loaded.dialog) << path;
            expectNamed(*loaded.dialog, path);
        } else {
            LoadedWidget loaded = loadWindowLayout(catalog, test::resourceBytes(path), nullptr);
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
        loadLayout(vox::resources::Catalog("voxlern"), test::resourceBytes(path), nullptr, nullptr);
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

} // namespace
} // namespace vox::qt
