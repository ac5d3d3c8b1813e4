// The game's three dialogs.
#include "game_dialogs.h"

#include "core/text.h"
#include "layout/wordhunt/ABFRAGEDIALOG.h"
#include "layout/wordhunt/OPTIONENDIALOG.h"
#include "layout/wordhunt/RANGDIALOG.h"
#include "platform/messages.h"
#include "shared/directory_list.h"

namespace vox::wordhunt {

using namespace vox::layout::wordhunt;

namespace {

// Language 0..6.
constexpr ui::ControlId languageButtons[] = {OPTIONENDIALOG::mixed,   OPTIONENDIALOG::german,
                                             OPTIONENDIALOG::english, OPTIONENDIALOG::french,
                                             OPTIONENDIALOG::spanish, OPTIONENDIALOG::italian,
                                             OPTIONENDIALOG::latin};
// Button and value belong together by index: attempts20 at index 2 stands for 20. An addition must
// go into both arrays at the same position, and the loops over three entries must grow with them.
constexpr ui::ControlId attemptButtons[] = {OPTIONENDIALOG::attempts12, OPTIONENDIALOG::attempts15,
                                            OPTIONENDIALOG::attempts20};
constexpr int attemptValues[] = {12, 15, 20};
// Paired with roundValues by index in the same way, so rounds8 stands for 8.
constexpr ui::ControlId roundButtons[] = {OPTIONENDIALOG::rounds3, OPTIONENDIALOG::rounds5,
                                          OPTIONENDIALOG::rounds8};
constexpr int roundValues[] = {3, 5, 8};
// The five sound fields in the order of GameSettings::sounds.
constexpr ui::ControlId firstSound = OPTIONENDIALOG::letterChosenSound;

// Edits the caller's settings through a reference. init copies them into the controls and take
// writes them back on OK, so a cancelled dialog leaves the settings themselves unchanged.
class SettingsDialog final : public ui::DialogProcedure {
public:
    SettingsDialog(ui::Ui& ui, GameSettings& settings) : ui_(ui), settings_(settings) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Einstellungen beim Wortratespiel");
        // The settings file may hold a language up to 255, while languageButtons has seven
        // entries; the check keeps the index in range. With language 9 no button is checked, and
        // take keeps the 9 unless the player chooses another.
        if (offeredLanguage(settings_.language))
            d.setChecked(languageButtons[settings_.language], true);
        for (std::size_t i = 0; i < 3; ++i) {
            // Values that are not offered, such as 10 attempts from the file, check no button
            // here.
            if (settings_.attempts == attemptValues[i]) d.setChecked(attemptButtons[i], true);
            if (settings_.rounds == roundValues[i]) d.setChecked(roundButtons[i], true);
        }
        showDirectory(d);
        // Needs the five sound fields to have consecutive ids, starting at firstSound.
        for (int i = 0; i < 5; ++i)
            d.setText(ui::offset(firstSound, i), settings_.sounds[static_cast<std::size_t>(i)]);
    }

    // Handles a double click in the directory list and OK; false reports that the command was not
    // handled here.
    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id == OPTIONENDIALOG::directoryList && n == ui::Notify::DoubleClicked) {
            changeDirectory(d);
            return true;
        }
        if (id == ui::okButton) {
            // The controls are read before the dialog is told to end.
            take(d);
            d.end(ui::okButton);
            return true;
        }
        return false;
    }

private:
    // Fills the list and the label together, so both describe the same current directory.
    void showDirectory(ui::Dialog& d) {
        fillDirectoryList(d, OPTIONENDIALOG::directoryList);
        d.setText(OPTIONENDIALOG::directoryShown, shownDirectory());
    }

    void changeDirectory(ui::Dialog& d) {
        const int entry = d.listSelection(OPTIONENDIALOG::directoryList);
        // A negative index means that no entry is selected.
        if (entry < 0) return;
        const std::string name = d.listItem(OPTIONENDIALOG::directoryList, entry);
        if (enterListedDirectory(name)) {
            showDirectory(d);
            return;
        }
        // substr drops one character at each end of the list entry, so "[abc]" appears as "abc" in
        // the message.
        ui::showError(ui_, "Wortverzeichnis",
                      "Das Verzeichnis " + name.substr(1, name.size() - 2) +
                          " kann nicht geöffnet werden. Die Wörter kommen weiter aus " +
                          shownDirectory() + ".");
        // The list is filled again after a failure too, so it shows what the still current
        // directory holds now.
        showDirectory(d);
    }

    // A group without a checked button keeps its earlier value. That is how numbers outside the
    // offered ones survive an OK.
    void take(ui::Dialog& d) {
        for (int language = 0; language <= 6; ++language)
            if (d.isChecked(languageButtons[language])) settings_.language = language;
        for (std::size_t i = 0; i < 3; ++i) {
            if (d.isChecked(attemptButtons[i])) settings_.attempts = attemptValues[i];
            if (d.isChecked(roundButtons[i])) settings_.rounds = roundValues[i];
        }
        for (int i = 0; i < 5; ++i)
            settings_.sounds[static_cast<std::size_t>(i)] =
                cut(d.text(ui::offset(firstSound, i)), soundNameLimit);
        // Taken from the current directory rather than from a control, because changeDirectory has
        // already entered the chosen one.
        settings_.gameDirectory = shownDirectory();
    }

    ui::Ui& ui_;
    GameSettings& settings_;
};

// Holds references to the meanings and the callback, so both must live until the dialog has ended.
// WordFound passes temporaries, which last until RunTranslationDialog returns.
class TranslationDialog final : public ui::DialogProcedure {
public:
    TranslationDialog(const std::array<std::string, 5>& meanings,
                      const std::function<void(const std::string&)>& checked)
        : meanings_(meanings), checked_(checked) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Wortratespiel");
        for (int k = 0; k < 5; ++k)
            d.setText(ui::offset(ABFRAGEDIALOG::meaning1, k),
                      meanings_[static_cast<std::size_t>(k)]);
        d.setFocus(ABFRAGEDIALOG::translation);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify) override {
        if (id != ui::okButton) return false;
        // The callback runs before the dialog ends, so its messages appear while the question is
        // still open. The answer is limited to 100 characters.
        checked_(cut(d.text(ABFRAGEDIALOG::translation), 100));
        d.end(ui::okButton);
        return true;
    }

private:
    const std::array<std::string, 5>& meanings_;
    const std::function<void(const std::string&)>& checked_;
};

// Refers to the caller's list without copying it, so the list must stay alive and unchanged while
// the dialog is open.
class TopTenDialog final : public ui::DialogProcedure {
public:
    TopTenDialog(const TopTen& list, int place, const std::function<void()>& shown)
        : list_(list), place_(place), shown_(shown) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Wortratespiel");
        for (int i = 0; i < 10; ++i) {
            const TopTenEntry& e = list_[static_cast<std::size_t>(i)];
            // place_ counts from 1 and i from 0: place 3 marks the row with i = 2, and the other
            // rows get an empty marker.
            d.setText(ui::offset(RANGDIALOG::rank1Marker, i), i + 1 == place_ ? ">>" : "");
            d.setText(ui::offset(RANGDIALOG::rank1Name, i), e.name);
            d.setText(ui::offset(RANGDIALOG::rank1Date, i), e.date);
            d.setText(ui::offset(RANGDIALOG::rank1Points, i), std::to_string(e.points));
        }
    }

    // The callback waits for this event instead of running in init, so the first-place sound does
    // not come before the list is visible.
    void shown(ui::Dialog&) override { shown_(); }

private:
    const TopTen& list_;
    int place_;
    const std::function<void()>& shown_;
};

} // namespace

// settings must outlive the call, as the dialog writes into it directly. A result other than OK
// gives false.
bool RunSettingsDialog(ui::Ui& ui, GameSettings& settings) {
    SettingsDialog dialog(ui, settings);
    return ui.runDialog(OPTIONENDIALOG::name, dialog) == ui::okButton;
}

void RunTranslationDialog(ui::Ui& ui, const std::array<std::string, 5>& meanings,
                          const std::function<void(const std::string&)>& checked) {
    TranslationDialog dialog(meanings, checked);
    // The result is dropped: the caller learns of an answer only through checked, and a cancelled
    // question looks the same as an answered one.
    ui.runDialog(ABFRAGEDIALOG::name, dialog);
}

void RunTopTenDialog(ui::Ui& ui, const TopTen& list, int place,
                     const std::function<void()>& shown) {
    TopTenDialog dialog(list, place, shown);
    ui.runDialog(RANGDIALOG::name, dialog);
}

} // namespace vox::wordhunt
