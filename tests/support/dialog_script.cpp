// The steps of a dialog script and the snapshots a test inspects.
#include "script_error.h"
#include "scripted_dialog.h"

namespace vox::test {

// A wrong id ends in a ScriptError naming the layout and the number, so callers need no null
// check. The reference points into this snapshot and must not outlive it.
const ControlState& DialogSnapshot::control(ui::ControlId id) const {
    auto it = controls.find(id);
    if (it == controls.end())
        throw ScriptError(layout + ": the layout has no control " + std::to_string(ui::number(id)));
    return it->second;
}

// Gives the first stored index, or -1 when nothing is selected. With several entries selected the
// others are left out; read `selected` for those. An unknown id throws in control().
int DialogSnapshot::selection(ui::ControlId id) const {
    const std::vector<int>& s = control(id).selected;
    return s.empty() ? -1 : s.front();
}

// Only records the step; `act` runs later, when it is handed a DialogRun. Everything a step needs
// must therefore be held by its closure. Returning the script itself lets calls be chained in
// playing order.
DialogScript& DialogScript::add(std::string what, std::function<void(DialogRun&)> act) {
    steps_.push_back({std::move(what), std::move(act)});
    return *this;
}

namespace {
// Builds the step's label in the form the test wrote it, such as press(12).
std::string call(std::string_view name, ui::ControlId id) {
    return std::string(name) + "(" + std::to_string(ui::number(id)) + ")";
}
// `arg` goes in verbatim, so callers put the quotes around texts themselves: type(5, "ab") for a
// text, select(5, 2) for an index.
std::string call(std::string_view name, ui::ControlId id, std::string_view arg) {
    return std::string(name) + "(" + std::to_string(ui::number(id)) + ", " + std::string(arg) + ")";
}
} // namespace

// The closure keeps its own copy of the text, since the view may point to a string that is gone
// when the step runs.
DialogScript& DialogScript::type(ui::ControlId id, std::string_view text) {
    return add(call("type", id, "\"" + std::string(text) + "\""),
               [id, t = std::string(text)](DialogRun& d) { d.userType(id, t); });
}

DialogScript& DialogScript::stopDuringNext(int check) {
    return add("stopDuringNext(" + std::to_string(check) + ")",
               [check](DialogRun& d) { d.armStop(check); });
}

DialogScript& DialogScript::press(ui::ControlId id) {
    return add(call("press", id), [id](DialogRun& d) { d.userPress(id); });
}

DialogScript& DialogScript::check(ui::ControlId id, bool on) {
    return add(call("check", id, on ? "true" : "false"),
               [id, on](DialogRun& d) { d.userCheck(id, on); });
}

// Shares userSelect with selectMore; the two differ only in the last argument, false here and true
// there.
DialogScript& DialogScript::select(ui::ControlId id, int index) {
    return add(call("select", id, std::to_string(index)),
               [id, index](DialogRun& d) { d.userSelect(id, index, false); });
}

// The entry is copied into the closure for the same reason as the text in type().
DialogScript& DialogScript::select(ui::ControlId id, std::string_view entry) {
    return add(call("select", id, "\"" + std::string(entry) + "\""),
               [id, e = std::string(entry)](DialogRun& d) { d.userSelect(id, e); });
}

DialogScript& DialogScript::selectMore(ui::ControlId id, int index) {
    return add(call("selectMore", id, std::to_string(index)),
               [id, index](DialogRun& d) { d.userSelect(id, index, true); });
}

DialogScript& DialogScript::doubleClick(ui::ControlId id, int index) {
    return add(call("doubleClick", id, std::to_string(index)),
               [id, index](DialogRun& d) { d.userDoubleClick(id, index); });
}

DialogScript& DialogScript::doubleClick(ui::ControlId id, std::string_view entry) {
    return add(call("doubleClick", id, "\"" + std::string(entry) + "\""),
               [id, e = std::string(entry)](DialogRun& d) { d.userDoubleClick(id, e); });
}

DialogScript& DialogScript::focus(ui::ControlId id) {
    return add(call("focus", id), [id](DialogRun& d) { d.userFocus(id); });
}

DialogScript& DialogScript::leave(ui::ControlId id) {
    return add(call("leave", id), [id](DialogRun& d) { d.userLeave(id); });
}

DialogScript& DialogScript::escape() {
    return add("escape()", [](DialogRun& d) { d.userEscape(); });
}

DialogScript& DialogScript::menu(ui::ControlId id) {
    return add(call("menu", id), [id](DialogRun& d) { d.userMenu(id); });
}

// Both positions are joined into one argument for the label, giving selectText(100, 4, 33).
DialogScript& DialogScript::selectText(ui::ControlId id, int from, int to) {
    return add(call("selectText", id, std::to_string(from) + ", " + std::to_string(to)),
               [id, from, to](DialogRun& d) { d.userSelectText(id, from, to); });
}

DialogScript& DialogScript::doubleClickText(ui::ControlId id, int position) {
    return add(call("doubleClickText", id, std::to_string(position)),
               [id, position](DialogRun& d) { d.userDoubleClickText(id, position); });
}

// The label cannot show what the step does, so it is the same for each run() step. The function is
// handed the running dialog, and whatever it captured by reference must live until then.
DialogScript& DialogScript::run(std::function<void(ui::Dialog&)> step) {
    return add("run(...)", [s = std::move(step)](DialogRun& d) { s(d); });
}

} // namespace vox::test
