#pragma once
// Controls and menu items are addressed by the ids their layouts give them. Each layout
// has a generated header naming its ids (layout/<program>/<LAYOUT>.h), so code writes
// VOKABELABFRAGE::solution and a renumbered or renamed control fails to compile.

#include <string_view>

namespace vox::ui {

// While the programs move from numbers to these names, an id still converts to the
// number the interfaces take.
struct ControlId {
    int value = 0;
    constexpr explicit ControlId(int v) : value(v) {}
    constexpr operator int() const { return value; }
};

constexpr int number(ControlId id) { return id.value; }
// The k-th control after `first` in a run of consecutively numbered controls.
constexpr ControlId offset(ControlId first, int k) { return ControlId{number(first) + k}; }
// How far `id` lies after `first` (negative before it).
constexpr int distance(ControlId first, ControlId id) { return number(id) - number(first); }
// Whether `id` is one of the `count` controls from `first` on.
constexpr bool inRange(ControlId id, ControlId first, int count) {
    return distance(first, id) >= 0 && distance(first, id) < count;
}

// No control (no focus, no result).
inline constexpr ControlId noControl{0};
// Ids every dialog gives its standard buttons.
inline constexpr ControlId okButton{1};
inline constexpr ControlId cancelButton{2};
inline constexpr ControlId helpButton{998};

// The name of a layout resource: a dialog, a main window's controls or a menu.
struct LayoutName {
    std::string_view text;
    constexpr operator std::string_view() const { return text; }
};

} // namespace vox::ui
