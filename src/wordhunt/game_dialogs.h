#pragma once
// The game's dialogs: the settings (OPTIONENDIALOG), the translation question
// (ABFRAGEDIALOG) and the top-ten list (RANGDIALOG).

#include "game_files.h"
#include "platform/ui.h"

#include <array>
#include <functional>
#include <string>

namespace vox::wordhunt {

// The settings dialog. A directory chosen in its list becomes current at once, even
// when the dialog is cancelled. True after "&OK": `settings` holds the new values
// (the game directory is then the current one).
bool RunSettingsDialog(ui::Ui& ui, GameSettings& settings);

// The translation question: shows the word's meanings; "&OK" hands the typed
// translation to `checked` while the dialog is still open, "&Abbruch" checks nothing.
void RunTranslationDialog(ui::Ui& ui, const std::array<std::string, 5>& meanings,
                          const std::function<void(const std::string&)>& checked);

// The top-ten list with ">>" at the new place; `shown` runs once the list is visible.
void RunTopTenDialog(ui::Ui& ui, const TopTen& list, int place, const std::function<void()>& shown);

} // namespace vox::wordhunt
