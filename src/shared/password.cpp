/*
 * Asks for, sets, changes and deletes the password that protects functions of the programs. Two
 * dialogs share one layout and the key filter of PasswordDialog: CheckDialog compares the input
 * with the configured password, NewPasswordDialog stores it in the configuration. The menu
 * commands change the configuration in memory first and write it only after AskSaveConfiguration
 * agrees. An empty password means that no protection is set, which is why passwordGuard then
 * passes without a dialog.
 */
#include "password.h"

#include "configuration_io.h"
#include "core/text.h"
#include "layout/common/PASSWORTEINGABE.h"
#include "platform/messages.h"

#include <algorithm>

namespace vox {

using namespace vox::layout::common;

namespace {

// Characters the cipher uses as substitutes cannot stand in a password; they are
// taken out again as they are typed.
void dropForbidden(ui::Ui& ui, ui::Dialog& d) {
    std::string text = d.text(PASSWORTEINGABE::password);
    // remove_if only moves the permitted characters to the front; the erase below cuts off the
    // rest. Returning early when nothing was forbidden also ends the matter if setText itself
    // raises another change notification.
    auto bad =
        std::remove_if(text.begin(), text.end(), [](char c) { return !passwordCharAllowed(c); });
    if (bad == text.end()) return;
    text.erase(bad, text.end());
    d.setText(PASSWORTEINGABE::password, text);
    ui.beep();
}

// Both password dialogs filter the field as it is typed and act on OK alone.
class PasswordDialog : public ui::DialogProcedure {
public:
    explicit PasswordDialog(ui::Ui& ui) : ui_(ui) {}
    // Final, so derived dialogs cannot bypass the filter; they supply only init() and accept().
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) final {
        if (id == PASSWORTEINGABE::password && n == ui::Notify::EditChanged) {
            dropForbidden(ui_, d);
            return true;
        }
        // Everything but OK is left to the caller as not handled.
        if (id != ui::okButton) return false;
        accept(d);
        return true;
    }

protected:
    virtual void accept(ui::Dialog& d) = 0;

    ui::Ui& ui_;
};

class CheckDialog final : public PasswordDialog {
public:
    CheckDialog(ui::Ui& ui, const std::string& password)
        : PasswordDialog(ui), password_(password) {}
    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Paßwort abfragen");
        d.setFocus(PASSWORTEINGABE::password);
    }
    // The comparison is exact, including upper and lower case. After a wrong entry the dialog
    // stays open with the focus back in the field, so the user can try again.
    void accept(ui::Dialog& d) override {
        if (d.text(PASSWORTEINGABE::password) == password_) {
            d.end(ui::okButton);
        } else {
            ui::showError(ui_, "Paßwort falsch",
                          "Sorry, aber diese Funktion kann nur über das richtige Paßwort erreicht "
                          "werden. Bitte wiederholen Sie ggf. Ihre Eingabe, vielleicht haben Sie "
                          "sich nur vertippt ?!");
            d.setFocus(PASSWORTEINGABE::password);
        }
    }

private:
    // Refers to the caller's string, which must stay unchanged while the dialog runs;
    // removeCheckedPassword clears it only afterwards.
    const std::string& password_;
};

class NewPasswordDialog final : public PasswordDialog {
public:
    NewPasswordDialog(ui::Ui& ui, ConfigStore& store) : PasswordDialog(ui), store_(store) {}
    void init(ui::Dialog& d) override {
        // The layout is shared with CheckDialog, so the group gets its caption for a new password
        // here.
        d.setText(PASSWORTEINGABE::passwordGroup, "Neues Paßwort:");
        d.setHelpKeyword("Paßwort");
        d.setFocus(PASSWORTEINGABE::password);
    }
    void accept(ui::Dialog& d) override {
        Configuration& c = store_.config;
        // Stored straight into the configuration and cut to 30 first, so the stars in the message
        // show the length kept: 35 typed characters give 30 stars.
        c.password = cut(d.text(PASSWORTEINGABE::password), 30);
        if (!c.password.empty()) {
            ui::showWarning(
                ui_, "Paßwort eingeben",
                cut(c.userName +
                        ", Ihr zukünftiges Paßwort lautet: " + std::string(c.password.size(), '*') +
                        ". Bitte merken Sie sich dieses Wort gut, " +
                        "ohne das Paßwort können Sie keine Lektionen mehr " + "bearbeiten !!!!!",
                    countedMax));
        } else {
            ui::showWarning(ui_, "Paßwort eingeben",
                            cut(c.userName + ", eine leeres Paßwort ist nicht " +
                                    "zulässig. Es wurde daher kein Paßwort gespeichert.",
                                countedMax));
        }
        // Empty input ends with OK too, so askNewPassword still goes on to the save question, then
        // with no password set.
        d.end(ui::okButton);
    }

private:
    ConfigStore& store_;
};

// Steps 2 to 5 of entering a password: ask for the new one and save it.
void askNewPassword(ui::Ui& ui, ConfigStore& store) {
    // The old password leaves memory before the dialog opens. Only OK leads on to the save
    // question; any other ending returns without writing.
    store.config.password.clear();
    NewPasswordDialog dialog(ui, store);
    if (ui.runDialog(PASSWORTEINGABE::name, dialog) != ui::okButton) return;
    if (AskSaveConfiguration(ui, store)) SaveConfiguration(ui, store);
}

// Changing and deleting start alike: a password must be set and be given; then it
// is gone from memory and the user is told so.
bool removeCheckedPassword(ui::Ui& ui, Configuration& c, std::string_view caption,
                           std::string_view text) {
    if (c.password.empty()) {
        ui::showError(ui, "Paßwort bearbeiten",
                      "Zur Zeit ist kein Paßwort aktiv. Sie brauchen also auch keins zu ändern "
                      "oder löschen. ");
        return false;
    }
    // The password is cleared only after the check succeeded; a cancelled check leaves the
    // configuration as it was.
    if (!CheckPassword(ui, c)) return false;
    c.password.clear();
    ui::showInfo(ui, caption, text);
    return true;
}

} // namespace

bool CheckPassword(ui::Ui& ui, const Configuration& config) {
    // The dialog borrows config.password, which works because both live until runDialog has
    // returned.
    CheckDialog dialog(ui, config.password);
    return ui.runDialog(PASSWORTEINGABE::name, dialog) == ui::okButton;
}

void EnterPassword(ui::Ui& ui, ConfigStore& store) {
    // With no password set the guard passes at once, so a first password can be entered without a
    // check.
    if (!passwordGuard(ui, store.config)) return;
    askNewPassword(ui, store);
}

void ChangePassword(ui::Ui& ui, ConfigStore& store) {
    // Unlike EnterPassword, this refuses when no password is set. The new one is asked for only
    // after the old one was given.
    if (removeCheckedPassword(ui, store.config, "Neues Paßwort",
                              "Das alte Paßwort wurde gelöscht. Drücken Sie jetzt bitte \"OK\" "
                              "und geben ein neues ein."))
        askNewPassword(ui, store);
}

void DeletePassword(ui::Ui& ui, ConfigStore& store) {
    // The order of the && matters: the save question comes only after the password was removed.
    // Answering no leaves it cleared in memory, with nothing written here.
    if (removeCheckedPassword(ui, store.config, "Paßwort löschen",
                              "Das alte Paßwort wurde gelöscht. In Zukunft können alle Funktionen "
                              "wieder direkt aufgerufen werden.") &&
        AskSaveConfiguration(ui, store))
        SaveConfiguration(ui, store);
}

} // namespace vox
