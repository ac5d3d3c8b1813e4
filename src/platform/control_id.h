#pragma once
// Controls and menu items are addressed by the ids their layouts give them. Each layout
// has a generated header naming its ids (layout/<program>/<LAYOUT>.h), so code writes
// VOKABELABFRAGE::solution and a renumbered or renamed control fails to compile.

#include <ostream>
#include <string_view>

namespace vox::ui {

enum class ControlId : int {};

constexpr int number(ControlId id) {
    return static_cast<int>(id);
}
// Tests and messages show an id as its number.
inline std::ostream& operator<<(std::ostream& out, ControlId id) {
    return out << number(id);
}
// The k-th control after `first` in a run of consecutively numbered controls.
constexpr ControlId offset(ControlId first, int k) {
    return ControlId{number(first) + k};
}
// How far `id` lies after `first` (negative before it).
constexpr int distance(ControlId first, ControlId id) {
    return number(id) - number(first);
}
// Whether `id` is one of the `count` controls from `first` on.
constexpr bool inRange(ControlId id, ControlId first, int count) {
    return distance(first, id) >= 0 && distance(first, id) < count;
}

// No control (no focus, no result).
inline constexpr ControlId noControl{0};
// What running a dialog of a layout the program does not have returns.
inline constexpr ControlId unknownLayout{-1};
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
