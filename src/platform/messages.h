#pragma once
// The message conventions of every program: errors beep and show the stop icon,
// warnings the exclamation mark, information the "i", questions Yes/No.

#include "ui.h"

#include <string_view>

namespace vox::ui {

inline void showError(Ui& ui, std::string_view caption, std::string_view text, bool beep = true) {
    ui.message({Icon::Error, std::string(caption), std::string(text), beep});
}

inline void showWarning(Ui& ui, std::string_view caption, std::string_view text) {
    ui.message({Icon::Warning, std::string(caption), std::string(text), false});
}

inline void showInfo(Ui& ui, std::string_view caption, std::string_view text) {
    ui.message({Icon::Information, std::string(caption), std::string(text), false});
}

// True when answered Yes.
inline bool askYesNo(Ui& ui, std::string_view caption, std::string_view text, bool beep = false) {
    return ui.message({Icon::Question, std::string(caption), std::string(text), beep}) ==
           Reply::Yes;
}

} // namespace vox::ui
