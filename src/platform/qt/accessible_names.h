#pragma once
// The names a screen reader gives the controls of a layout. A control is named by
// its own caption, else by the label that names it (its buddy), else by the title of
// its group box, else by an accessibleName the layout gives it. Controls that would
// share a name in one window are told apart by their group, then by their place.

class QWidget;

namespace vox::qt {

// Names every control of `root` that the keyboard can reach.
void nameControls(QWidget& root);
// A label's, group box's or button's text changed: the names taken from it follow.
void renameAfterTextChange(QWidget& changed);

} // namespace vox::qt
