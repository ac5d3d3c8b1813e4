#pragma once
// Password protection: the check every protected function runs first, and the
// hub's commands to enter, change and delete the password.

#include "core/configuration.h"
#include "platform/ui.h"

namespace vox {

// Asks for the password in PASSWORTEINGABE; true when typed exactly right.
bool CheckPassword(ui::Ui& ui, const Configuration& config);

// The guard of every protected function: true when no password is set or the
// right one was given.
inline bool passwordGuard(ui::Ui& ui, const Configuration& config) {
    return config.password.empty() || CheckPassword(ui, config);
}

// Menu commands "Paßwort eingeben", "Paßwort ändern", "Paßwort löschen".
void EnterPassword(ui::Ui& ui, ConfigStore& store);
void ChangePassword(ui::Ui& ui, ConfigStore& store);
void DeletePassword(ui::Ui& ui, ConfigStore& store);

} // namespace vox
