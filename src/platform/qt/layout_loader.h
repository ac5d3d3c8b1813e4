#pragma once
// Dialog layouts (Qt Designer .ui files, compiled into the programs) and the conventions of ours:
// controls named "id_<number>", the caption as window title, a "helpKeyword" property on the root,
// labels with a "picture" resource, lists with a "sorted" property, and "ProgMeter" controls made
// by the bar library.

#include "list_order.h"
#include "placement.h"
#include "prog_meter_slot.h"
#include "qt_ui.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QFont;
class QListWidget;

namespace vox::qt {

// The root of every loaded layout, placed over its owner. Esc and the close button go
// to onEscape instead of rejecting; F1 goes to onHelpKey.
class LayoutDialog final : public OverOwner<QDialog> {
public:
    using OverOwner<QDialog>::OverOwner;
    std::function<void()> onEscape;
    std::function<void()> onHelpKey;
    // Once, when the events of the dialog's first paint on the screen are through.
    std::function<void()> onShown;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The Alt letter of a group box reaches the group's first field.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool painted_ = false;
};

struct LoadedLayout {
    std::unique_ptr<LayoutDialog> dialog; // null on failure
    QString error;
};

// Builds the dialog of a layout as a window owned by `owner` (may be null).
// The controls of a main window: a layout whose root is a plain widget.
struct LoadedWidget {
    std::unique_ptr<QWidget> root; // null on failure
    QString error;
};
// A main window's controls placed by position (no Qt layout) are scaled by textScale, so
// that a larger desktop text still fits them.
LoadedWidget loadWindowLayout(const vox::resources::Catalog& catalog, std::string_view path,
                              ProgMeterFactory progMeter, LayoutReader reader = nullptr);

// The layouts are drawn for a 9-point text; how much larger `font` is (at least 1).
inline constexpr qreal designPointSize = 9.0;
qreal textScale(const QFont& font);

// The layout at `path` ("dialogs/X.ui" or "windows/X.ui") is the program's own, else the
// common one, or one added to `catalog` when a reader is given; pictures and menus come
// from `catalog`.
LoadedLayout loadLayout(const vox::resources::Catalog& catalog, std::string_view path,
                        ProgMeterFactory progMeter, QWidget* owner, LayoutReader reader = nullptr);
// The same for a layout's root built another way (from XML text in the tests).
LoadedLayout finishLayout(const vox::resources::Catalog& catalog, QWidget* root,
                          ProgMeterFactory progMeter, QWidget* owner);

// The control the keyboard reaches first in `dialog`, or inside `within` when given: the
// first in the tab order that takes the focus (of radio buttons the checked one), a push
// button only when nothing else does. Null when there is none.
QWidget* firstField(QWidget& dialog, const QWidget* within = nullptr);

// 110 for "id_110"; 0 for any other name.
vox::ui::ControlId controlId(const QString& objectName);

bool isSortedList(const QListWidget& list);
// Where a new entry goes in a sorted list: after the entries that compare equal.
int sortedPosition(const QListWidget& list, const QString& text, const ListOrder& order);

} // namespace vox::qt
