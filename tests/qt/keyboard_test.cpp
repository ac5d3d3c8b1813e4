// The keyboard in every dialog layout: the first field has the focus, Tab follows the
// reading order (the layouts' rows and columns), and each Alt letter reaches the control
// it names.
#include "platform/qt/layout_loader.h"
#include "platform/qt/qt_dialog.h"
#include "platform/resources.h"
#include "qt_test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

namespace vox::qt {
namespace {

using vox::ui::Notify;

// Handles every command itself, so no key ends the dialog.
class Keeper : public vox::ui::DialogProcedure {
public:
    std::vector<std::pair<vox::ui::ControlId, Notify>> commands;
    void init(vox::ui::Dialog&) override {}
    bool command(vox::ui::Dialog&, vox::ui::ControlId id, Notify notify) override {
        commands.emplace_back(id, notify);
        return true;
    }
};

bool takesTab(const QWidget* w, const QWidget& dialog) {
    return w->isEnabled() && w->isVisibleTo(&dialog) && (w->focusPolicy() & Qt::TabFocus);
}

// Widgets in reading order: the layouts' items in their order, a grid's and a form's by
// row, then column.
void readingOrder(const QLayout* layout, std::vector<QWidget*>& out) {
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    for (int i = 0; i < layout->count(); ++i) {
        int row = i, column = 0;
        if (auto* grid = qobject_cast<const QGridLayout*>(layout)) {
            int rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<const QFormLayout*>(layout)) {
            QFormLayout::ItemRole role{};
            form->getItemPosition(i, &row, &role);
            column = static_cast<int>(role);
        }
        items.push_back({{row, column}, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, item] : items) {
        if (QWidget* w = item->widget()) {
            out.push_back(w);
            if (w->layout()) readingOrder(w->layout(), out);
        } else if (QLayout* sub = item->layout()) {
            readingOrder(sub, out);
        }
    }
}

// The Alt letter of a control's text, lower case; 0 without one.
QChar altLetter(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (key.isEmpty()) return QChar();
    return QChar(key[0].key()).toLower();
}

struct Owner {
    QWidget* control;  // what the letter is written on
    QWidget* expected; // where the focus goes, or the button pressed
};

class KeyboardTest : public ::testing::TestWithParam<std::string> {};

TEST_P(KeyboardTest, FirstFieldTabOrderAndAltLetters) {
    const std::string path = GetParam();
    const vox::resources::Catalog catalog(path.substr(0, path.find('/')));
    LoadedLayout loaded = loadLayout(catalog, test::withinFolder(path), nullptr, nullptr);
    ASSERT_TRUE(loaded.dialog);
    LayoutDialog& dialog = *loaded.dialog;
    Keeper keeper;
    QtDialog qtDialog(catalog, "LAYOUT", dialog, keeper, [](const QString&) {});
    ASSERT_TRUE(qtDialog.prepare());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    std::vector<QWidget*> reading;
    readingOrder(dialog.layout(), reading);
    std::vector<QWidget*> fields; // what Tab reaches, in reading order
    for (QWidget* w : reading)
        if (takesTab(w, dialog)) fields.push_back(w);
    auto named = [](const QWidget* w) { return w ? w->objectName().toStdString() : "none"; };

    // Tab from each field reaches the next one in reading order (radio buttons of a
    // group count as one stop, Qt moves between them with the arrows).
    std::vector<QWidget*> stops;
    for (QWidget* w : fields) {
        auto* radio = qobject_cast<QRadioButton*>(w);
        if (radio && !stops.empty() && qobject_cast<QRadioButton*>(stops.back()) &&
            stops.back()->parentWidget() == radio->parentWidget())
            continue;
        stops.push_back(w);
    }
    // The focus chain holds every radio button; keep the first of each group.
    std::vector<QWidget*> tabOrder;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        if (!takesTab(w, dialog)) continue;
        auto* radio = qobject_cast<QRadioButton*>(w);
        bool seenGroup =
            radio && std::any_of(tabOrder.begin(), tabOrder.end(), [&](QWidget* t) {
                return qobject_cast<QRadioButton*>(t) && t->parentWidget() == radio->parentWidget();
            });
        if (!seenGroup) tabOrder.push_back(w);
    }
    std::vector<std::string> expectedNames, actualNames;
    for (QWidget* w : stops)
        expectedNames.push_back(named(w));
    for (QWidget* w : tabOrder)
        actualNames.push_back(named(w));
    EXPECT_EQ(actualNames, expectedNames) << "tab order";

    // The first field that is not a push button has the focus.
    QWidget* first = nullptr;
    for (QWidget* w : fields)
        if (!qobject_cast<QPushButton*>(w)) {
            first = w;
            break;
        }
    if (auto* radio = qobject_cast<QRadioButton*>(first))
        for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>())
            if (r->isChecked()) first = r;
    if (first) {
        EXPECT_EQ(named(QApplication::focusWidget()), named(first)) << "first field";
    }

    // Every Alt letter once, and where it leads.
    std::map<QChar, std::vector<Owner>> letters;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || !w->isEnabled()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (QChar c = altLetter(label->text()); !c.isNull() && label->buddy())
                letters[c].push_back({label, label->buddy()});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (QChar c = altLetter(group->title()); !c.isNull()) {
                QWidget* target = nullptr;
                for (QWidget* f : fields)
                    if (group->isAncestorOf(f) && !target) target = f;
                if (auto* radio = qobject_cast<QRadioButton*>(target))
                    for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>())
                        if (r->isChecked()) target = r;
                letters[c].push_back({group, target});
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A button named by its label has given the letter to the label.
            if (QChar c = altLetter(button->text()); !c.isNull() && !button->shortcut().isEmpty())
                letters[c].push_back({button, button});
        }
    }
    if (QMenuBar* bar = dialog.findChild<QMenuBar*>())
        for (QAction* title : bar->actions())
            if (QChar c = altLetter(title->text()); !c.isNull())
                letters[c].push_back({bar, nullptr});

    for (const auto& [letter, owners] : letters) {
        SCOPED_TRACE(QString(letter).toStdString());
        ASSERT_EQ(owners.size(), 1u) << named(owners[0].control) << " and "
                                     << named(owners[1].control) << " share the letter";
        const Owner& owner = owners[0];
        if (qobject_cast<QMenuBar*>(owner.control)) continue; // below
        keeper.commands.clear();
        if (!owner.expected) {
            ADD_FAILURE() << named(owner.control) << " reaches nothing";
            continue;
        }
        if (first) first->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                        Qt::Key(QKeySequence(letter)[0].key()), Qt::AltModifier);
        auto* button = qobject_cast<QAbstractButton*>(owner.expected);
        const vox::ui::ControlId id = controlId(owner.expected->objectName());
        if (button && id != vox::ui::noControl) {
            // Buttons are pressed (Qt shows the press for a moment first).
            QTRY_VERIFY_WITH_TIMEOUT(std::find(keeper.commands.begin(), keeper.commands.end(),
                                               std::make_pair(id, Notify::Clicked)) !=
                                         keeper.commands.end(),
                                     1000);
            if (qobject_cast<QCheckBox*>(button)) button->click(); // back as it was
        } else {
            EXPECT_EQ(named(QApplication::focusWidget()), named(owner.expected))
                << named(owner.control);
        }
    }

    // A menu opened with its letter and closed with Esc gives the keyboard back at once.
    if (QMenuBar* bar = dialog.findChild<QMenuBar*>()) {
        for (QAction* title : bar->actions()) {
            const QChar c = altLetter(title->text());
            ASSERT_FALSE(c.isNull()) << title->text().toStdString() << " has no Alt letter";
            first->setFocus();
            QTest::keyClick(first, Qt::Key(QKeySequence(c)[0].key()), Qt::AltModifier);
            QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 1000);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), first, 1000);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
    dialog.hide();
}

std::vector<std::string> dialogLayouts() {
    std::vector<std::string> paths;
    for (std::string_view path : vox::resources::list(""))
        if (path.find("/dialogs/") != std::string_view::npos) paths.emplace_back(path);
    return paths;
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardTest, ::testing::ValuesIn(dialogLayouts()),
                         [](const auto& param) {
                             // "gapedit/dialogs/X.ui" -> gapedit_X: equal names of two programs
                             // differ.
                             const std::string& path = param.param;
                             std::string name = path.substr(path.rfind('/') + 1);
                             return path.substr(0, path.find('/')) + "_" +
                                    name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace vox::qt
