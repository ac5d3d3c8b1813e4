#pragma once
// Spoken pronunciation as the programs offer it: the settings file beside the
// configuration, and speaking with the one message a missing synthesizer or voice
// gives. What cannot be spoken is remembered for the run, so its command stays greyed.

#include "core/pronunciation.h"
#include "core/pronunciation_settings.h"
#include "platform/ui.h"

#include <set>
#include <string>

namespace vox {

// The settings of the program directory (ending with its separator); the defaults
// when the file is missing or unreadable.
PronunciationSettings LoadPronunciation(const std::string& programDirectory);
// Writes them; says so ("Aussprache speichern") and returns false when it cannot.
bool SavePronunciation(ui::Ui& ui, const std::string& programDirectory,
                       const PronunciationSettings& settings);

class Pronouncer {
public:
    explicit Pronouncer(ui::Ui& ui) : ui_(ui) {}

    PronunciationSettings settings;

    // The setting is on: the commands offer speech.
    bool enabled() const { return settings.on; }
    // Whether the utterance can be spoken as far as known: a text, a language, and no
    // missing synthesizer or voice found for it before.
    bool canSay(const Utterance& u) const;
    // Speaks it beside the event loop. The first time the synthesizer or the language's
    // voice is missing, one message says so; false then and for every later try.
    bool say(const Utterance& u);
    void stop() { ui_.stopSpeaking(); }

private:
    ui::Ui& ui_;
    bool noSynthesizer_ = false;
    std::set<std::string> noVoice_;
};

} // namespace vox
