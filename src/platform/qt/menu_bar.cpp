// Menu resources as Qt menus: actions by command id, the check mark left to the program.
#include "main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vox::qt {

using vox::ui::MenuItem;

namespace {

void addItems(QMenu& menu, const std::vector<MenuItem>& items,
              std::map<ui::ControlId, QAction*>& actions,
              const std::function<void(ui::ControlId)>& command);

// Puts one new action in `owner` and records it in `actions`. The owner is also its Qt parent, so
// the pointers in the map hold only while that menu or bar lives.
QAction* addCommand(QWidget& owner, const MenuItem& item,
                    std::map<ui::ControlId, QAction*>& actions,
                    const std::function<void(ui::ControlId)>& command) {
    auto* action = new QAction(QString::fromStdString(item.text), &owner);
    owner.addAction(action);
    if (item.checked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    action->setEnabled(!item.grayed);
    const ui::ControlId id = item.id;
    // Qt has already flipped a checkable action when it emits triggered, so flipping it again
    // restores the old state: a checked item becomes unchecked by the click and checked again
    // here. The id and the function are captured by value because the references are gone by the
    // time of a click.
    QObject::connect(action, &QAction::triggered, action, [action, id, command] {
        // The check mark belongs to the program, not to the click.
        if (action->isCheckable()) action->setChecked(!action->isChecked());
        // Called after the mark is restored; the other way round, a mark set by the command itself
        // would be flipped back.
        command(id);
    });
    // The first action of an id stays in the map; a later item with the same id still sends its
    // command.
    actions.emplace(id, action);
    return action;
}

void addItems(QMenu& menu, const std::vector<MenuItem>& items,
              std::map<ui::ControlId, QAction*>& actions,
              const std::function<void(ui::ControlId)>& command) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Command:
            addCommand(menu, item, actions, command);
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(!item.grayed);
            // Submenus fill the same map, so a command is found by id at any depth, while popups
            // get no entry.
            addItems(*sub, item.items, actions, command);
            break;
        }
        }
    }
}

} // namespace

std::map<ui::ControlId, QAction*> buildMenuBar(QMenuBar& bar, const vox::ui::Menu& menu,
                                               std::function<void(ui::ControlId)> command) {
    std::map<ui::ControlId, QAction*> actions;
    for (const MenuItem& item : menu.items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            bar.addSeparator();
            break;
        case MenuItem::Kind::Command:
            addCommand(bar, item, actions, command);
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = bar.addMenu(QString::fromStdString(item.text));
            sub->setEnabled(!item.grayed);
            addItems(*sub, item.items, actions, command);
            break;
        }
        }
    }
    return actions;
}

} // namespace vox::qt
