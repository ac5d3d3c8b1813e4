// List boxes of a dialog or main window: sorted lists keep their order, indexes are rows.
#include "layout_loader.h"
#include "qt_controls.h"
#include "qt_text.h"

#include <QListWidget>
#include <algorithm>

namespace vox::qt {
namespace {

// A list without selection counts as single; every other mode lets several rows be selected, and
// there the current row and the selection are separate things.
bool singleSelection(const QListWidget& list) {
    return list.selectionMode() == QAbstractItemView::SingleSelection ||
           list.selectionMode() == QAbstractItemView::NoSelection;
}

bool validRow(const QListWidget& list, int index) {
    return index >= 0 && index < list.count();
}

} // namespace

void ControlSet::listClear(ui::ControlId id) {
    if (auto* list = control<QListWidget>(id)) {
        Quiet quiet(*this);
        list->clear();
    }
}

// Returns the row the entry really got, or -1 without a list. In a sorted list it may land among
// the others, which shifts the rows from there on by one, so row numbers kept from before may no
// longer fit.
int ControlSet::listAdd(ui::ControlId id, std::string_view item) {
    auto* list = control<QListWidget>(id);
    if (!list) return -1;
    Quiet quiet(*this);
    const QString text = fromWin(item);
    const int row = isSortedList(*list) ? sortedPosition(*list, text, listOrder_) : list->count();
    list->insertItem(row, text);
    return row;
}

void ControlSet::listRemove(ui::ControlId id, int index) {
    auto* list = control<QListWidget>(id);
    if (!list || !validRow(*list, index)) return;
    Quiet quiet(*this);
    // takeItem hands the entry over to the caller, who has to delete it.
    delete list->takeItem(index);
}

int ControlSet::listCount(ui::ControlId id) const {
    const auto* list = control<QListWidget>(id);
    return list ? list->count() : 0;
}

std::string ControlSet::listItem(ui::ControlId id, int index) const {
    const auto* list = control<QListWidget>(id);
    if (!list || !validRow(*list, index)) return {};
    return toWin(list->item(index)->text());
}

int ControlSet::listSelection(ui::ControlId id) const {
    const auto* list = control<QListWidget>(id);
    if (!list) return -1;
    // With multiple selection this is the current row, which need not be selected; listSelections
    // gives the selected ones.
    if (!singleSelection(*list)) return list->currentRow();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void ControlSet::listSelect(ui::ControlId id, int index) {
    auto* list = control<QListWidget>(id);
    if (!list) return;
    Quiet quiet(*this);
    // An index such as -1 removes the current row; selected rows are cleared only in a
    // single-selection list.
    if (!validRow(*list, index)) {
        if (singleSelection(*list)) list->clearSelection();
        list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
        return;
    }
    // With multiple selection only the current row moves, and the rows already selected stay so.
    if (singleSelection(*list))
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    else
        list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    list->scrollToItem(list->item(index));
}

std::vector<int> ControlSet::listSelections(ui::ControlId id) const {
    std::vector<int> rows;
    const auto* list = control<QListWidget>(id);
    if (!list) return rows;
    for (const QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    // Qt promises no row order for selectedItems, so the rows are sorted ascending.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ControlSet::listSetSelected(ui::ControlId id, int index, bool on) {
    auto* list = control<QListWidget>(id);
    if (!list) return;
    Quiet quiet(*this);
    // Index -1 stands for all rows; any other index outside the list is ignored.
    if (index == -1) {
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setSelected(on);
    } else if (validRow(*list, index)) {
        list->item(index)->setSelected(on);
    }
}

} // namespace vox::qt
