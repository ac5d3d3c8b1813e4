#pragma once
// Accelerator tables: keys that send a command to the main window, offered after the
// focused control has seen the key (so an edit still types and cuts as usual).
//
//   # the cloze editor
//   F5          105
//   Alt+N       114
//   Shift+Del   0        (0: the key only belongs to the control, no command)
//   "a"         101      (a typed character, without modifiers)
//   F2          103 SYMBOL save   (the command's name for the code: layout headers)
//
// Key names: F1..F12, A..Z, 0..9, Del, Ins, Backspace, Enter, Esc, Tab, Space, with
// any of Ctrl+, Alt+, Shift+ in front. Texts are UTF-8 as in the resource file;
// "#" starts a comment line.

#include "control_id.h"

#include <string>
#include <string_view>
#include <vector>

namespace vox::ui {

struct Accelerator {
    bool ctrl = false, alt = false, shift = false;
    std::string key;       // "F5", "N", "Del"; empty for a typed character
    std::string character; // the typed character, UTF-8; empty for a key
    ControlId id{};        // noControl: the key belongs to the control alone
    std::string symbol;    // the command's name for the code, when the table gives one
    // "Alt+N", "Shift+Del", "\"ä\"": the form tests and messages use.
    std::string name() const;
};

struct AcceleratorParse {
    std::vector<Accelerator> table;
    std::string error; // empty on success, else "line N: ..."
    bool ok() const { return error.empty(); }
};

AcceleratorParse parseAccelerators(std::string_view source);

// The entry for a key written as in the table ("alt+n" and "Alt+N" are the same
// key; a character in quotes matches exactly); null when none.
const Accelerator* findAccelerator(const std::vector<Accelerator>& table, std::string_view key);

} // namespace vox::ui
