// Dialog STIMMEN: a voice for each language that has more than one installed.
#include "layout/voxlern/STIMMEN.h"
#include "platform/messages.h"
#include "voxlern/hub.h"
#include "voxlern/settings/settings.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace vox::hub {
using namespace vox::layout::voxlern;

namespace {

// One row of the language list: name is what the user sees, tag is the key under which the chosen
// voice is stored.
struct LanguageVoices {
    std::string tag;
    std::string name;
    std::vector<ui::SpeechVoice> voices;
};

// Row numbers of both list boxes serve as indexes into languages_ and its voices, so the rows must
// stay in the order in which they are added here.
class VoicesDialog final : public ui::DialogProcedure {
public:
    // chosen_ starts as a copy of the whole voice map. Choices go into the copy, so leaving
    // without OK changes nothing, and OK keeps the entries of languages that are not listed.
    VoicesDialog(std::vector<LanguageVoices> languages, PronunciationSettings& settings)
        : languages_(std::move(languages)), settings_(settings), chosen_(settings.voices) {}

    void init(ui::Dialog& d) override {
        for (const LanguageVoices& l : languages_)
            d.listAdd(STIMMEN::languages, l.name);
        // The selection must be set before showVoices, which finds its language through the
        // selected row.
        d.listSelect(STIMMEN::languages, 0);
        showVoices(d);
        d.setFocus(STIMMEN::languages);
    }

    bool command(ui::Dialog& d, ui::ControlId id, ui::Notify n) override {
        if (id == STIMMEN::languages && n == ui::Notify::SelectionChanged) {
            showVoices(d);
            return true;
        }
        // Each choice is noted at once under its language tag, so it is still there when the user
        // goes to another language and comes back. The list shows the description, but the voice's
        // name is stored.
        if (id == STIMMEN::voices && n == ui::Notify::SelectionChanged) {
            const LanguageVoices* l = current(d);
            const int v = d.listSelection(STIMMEN::voices);
            if (l && v >= 0 && v < static_cast<int>(l->voices.size()))
                chosen_[l->tag] = l->voices[static_cast<std::size_t>(v)].name;
            return true;
        }
        if (id == STIMMEN::ok) {
            settings_.voices = chosen_;
            d.end(STIMMEN::ok);
            return true;
        }
        return false;
    }

private:
    // Gives null when no row is selected. The pointer stays valid because languages_ does not
    // change after construction.
    const LanguageVoices* current(const ui::Dialog& d) const {
        const int i = d.listSelection(STIMMEN::languages);
        return i >= 0 && i < static_cast<int>(languages_.size())
                   ? &languages_[static_cast<std::size_t>(i)]
                   : nullptr;
    }

    // The voices of the selected language, the chosen one (else the first) selected.
    void showVoices(ui::Dialog& d) {
        d.listClear(STIMMEN::voices);
        const LanguageVoices* l = current(d);
        if (!l) return;
        const auto it = chosen_.find(l->tag);
        // Row 0 stays selected if no voice was chosen or the chosen one is no longer installed.
        // With three voices and the third one's name stored, k = 2 matches and row 2 is selected.
        int selected = 0;
        for (std::size_t k = 0; k < l->voices.size(); ++k) {
            d.listAdd(STIMMEN::voices, l->voices[k].description);
            if (it != chosen_.end() && it->second == l->voices[k].name)
                selected = static_cast<int>(k);
        }
        d.listSelect(STIMMEN::voices, selected);
    }

    std::vector<LanguageVoices> languages_;
    PronunciationSettings& settings_;
    std::map<std::string, std::string> chosen_;
};

} // namespace

// Returns false only if the speech output gives no voice list; the quiz settings then disable
// their button. Having nothing to choose, or leaving the dialog without OK, still returns true.
bool chooseVoices(HubContext& ctx, PronunciationSettings& settings) {
    const Configuration& c = ctx.settings.config;
    // The lesson's six languages and the own ones, each tag once.
    std::vector<std::string> tags;
    // Both sides are asked because a code may give a different tag for each. The linear search
    // drops repeats yet keeps the order of the codes, which becomes the order in the dialog.
    for (int code = 1; code <= 7; ++code)
        for (bool firstSide : {true, false}) {
            std::string tag = speechLanguage(code, firstSide, c);
            if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end())
                tags.push_back(std::move(tag));
        }
    std::vector<LanguageVoices> languages;
    for (const std::string& tag : tags) {
        auto voices = ctx.ui.speechVoices(tag);
        if (!voices) {
            ui::showError(ctx.ui, "Aussprache",
                          "Die Sprachausgabe ist auf diesem Rechner nicht installiert, daher "
                          "gibt es keine Stimmen zur Auswahl. Installieren Sie die Pakete "
                          "libespeak-ng1 und espeak-ng-data.");
            return false;
        }
        // Languages with no voice or just one offer no choice: of counts 1, 3 and 0 only the
        // language with 3 is listed.
        if (voices->size() > 1)
            languages.push_back({tag, std::string(languageNameOfTag(tag)), std::move(*voices)});
    }
    if (languages.empty()) {
        ui::showInfo(ctx.ui, "Aussprache",
                     "Für keine der Sprachen ist mehr als eine Stimme installiert; es gibt "
                     "nichts zu wählen.");
        return true;
    }
    VoicesDialog dialog(std::move(languages), settings);
    // The result is not needed, since the dialog writes to settings itself on OK.
    ctx.ui.runDialog(STIMMEN::name, dialog);
    return true;
}

} // namespace vox::hub
