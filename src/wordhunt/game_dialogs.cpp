// The game's three dialogs.
#include "game_dialogs.h"

#include "core/text.h"
#include "platform/messages.h"
#include "shared/directory_list.h"

namespace vox::wordhunt {
namespace {

constexpr int languageButtons[] = {108, 101, 102, 103, 104, 105, 106}; // language 0..6
constexpr int attemptButtons[] = {110, 111, 112};
constexpr int attemptValues[] = {12, 15, 20};
constexpr int roundButtons[] = {120, 121, 122};
constexpr int roundValues[] = {3, 5, 8};
constexpr int directoryList = 130, directoryShown = 107, firstSound = 200;

class SettingsDialog final : public ui::DialogProcedure {
public:
    SettingsDialog(ui::Ui& ui, GameSettings& settings) : ui_(ui), settings_(settings) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Einstellungen beim Wortratespiel");
        if (offeredLanguage(settings_.language))
            d.setChecked(languageButtons[settings_.language], true);
        for (std::size_t i = 0; i < 3; ++i) {
            if (settings_.attempts == attemptValues[i]) d.setChecked(attemptButtons[i], true);
            if (settings_.rounds == roundValues[i]) d.setChecked(roundButtons[i], true);
        }
        showDirectory(d);
        for (int i = 0; i < 5; ++i)
            d.setText(firstSound + i, settings_.sounds[static_cast<std::size_t>(i)]);
    }

    bool command(ui::Dialog& d, int id, ui::Notify n) override {
        if (id == directoryList && n == ui::Notify::DoubleClicked) {
            changeDirectory(d);
            return true;
        }
        if (id == ui::IdOk) {
            take(d);
            d.end(ui::IdOk);
            return true;
        }
        return false;
    }

private:
    void showDirectory(ui::Dialog& d) {
        fillDirectoryList(d, directoryList);
        d.setText(directoryShown, shownDirectory());
    }

    void changeDirectory(ui::Dialog& d) {
        const int entry = d.listSelection(directoryList);
        if (entry < 0) return;
        const std::string name = d.listItem(directoryList, entry);
        if (enterListedDirectory(name)) {
            showDirectory(d);
            return;
        }
        ui::showError(ui_, "Wortverzeichnis",
                      "Das Verzeichnis " + name.substr(1, name.size() - 2) +
                          " kann nicht geöffnet werden. Die Wörter kommen weiter aus " +
                          shownDirectory() + ".");
        showDirectory(d);
    }

    void take(ui::Dialog& d) {
        for (int language = 0; language <= 6; ++language)
            if (d.isChecked(languageButtons[language])) settings_.language = language;
        for (std::size_t i = 0; i < 3; ++i) {
            if (d.isChecked(attemptButtons[i])) settings_.attempts = attemptValues[i];
            if (d.isChecked(roundButtons[i])) settings_.rounds = roundValues[i];
        }
        for (int i = 0; i < 5; ++i)
            settings_.sounds[static_cast<std::size_t>(i)] =
                cut(d.text(firstSound + i), soundNameLimit);
        settings_.gameDirectory = shownDirectory();
    }

    ui::Ui& ui_;
    GameSettings& settings_;
};

class TranslationDialog final : public ui::DialogProcedure {
public:
    TranslationDialog(const std::array<std::string, 5>& meanings,
                      const std::function<void(const std::string&)>& checked)
        : meanings_(meanings), checked_(checked) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Wortratespiel");
        for (int k = 1; k <= 5; ++k)
            d.setText(102 + k, meanings_[static_cast<std::size_t>(k - 1)]);
        d.setFocus(102);
    }

    bool command(ui::Dialog& d, int id, ui::Notify) override {
        if (id != ui::IdOk) return false;
        checked_(cut(d.text(102), 100));
        d.end(ui::IdOk);
        return true;
    }

private:
    const std::array<std::string, 5>& meanings_;
    const std::function<void(const std::string&)>& checked_;
};

class TopTenDialog final : public ui::DialogProcedure {
public:
    TopTenDialog(const TopTen& list, int place, const std::function<void()>& shown)
        : list_(list), place_(place), shown_(shown) {}

    void init(ui::Dialog& d) override {
        d.setHelpKeyword("Wortratespiel");
        for (int i = 1; i <= 10; ++i) {
            const TopTenEntry& e = list_[static_cast<std::size_t>(i - 1)];
            d.setText(100 + i, i == place_ ? ">>" : "");
            d.setText(110 + i, e.name);
            d.setText(120 + i, e.date);
            d.setText(130 + i, std::to_string(e.points));
        }
    }

    void shown(ui::Dialog&) override { shown_(); }

private:
    const TopTen& list_;
    int place_;
    const std::function<void()>& shown_;
};

} // namespace

bool RunSettingsDialog(ui::Ui& ui, GameSettings& settings) {
    SettingsDialog dialog(ui, settings);
    return ui.runDialog("OPTIONENDIALOG", dialog) == ui::IdOk;
}

void RunTranslationDialog(ui::Ui& ui, const std::array<std::string, 5>& meanings,
                          const std::function<void(const std::string&)>& checked) {
    TranslationDialog dialog(meanings, checked);
    ui.runDialog("ABFRAGEDIALOG", dialog);
}

void RunTopTenDialog(ui::Ui& ui, const TopTen& list, int place,
                     const std::function<void()>& shown) {
    TopTenDialog dialog(list, place, shown);
    ui.runDialog("RANGDIALOG", dialog);
}

} // namespace vox::wordhunt
