/*
 * Loads and saves the speech settings and speaks single utterances. Before each attempt say asks
 * canSay, which reads the settings and the failures remembered so far; a new failure is recorded
 * and reported once. So the two remembered members decide both whether a command is offered and
 * whether a message appears.
 */
#include "pronunciation.h"

#include "core/files.h"
#include "platform/messages.h"

namespace vox {

PronunciationSettings LoadPronunciation(const std::string& programDirectory) {
    const std::string name = fileInDirectory(programDirectory, pronunciationFileName);
    // A missing file gives the defaults without a read being tried; the read below is given a
    // limit of 65536 bytes.
    if (!FileExists(name)) return {};
    const Result<std::string> data = readFile(name, 64 * 1024);
    return data ? parsePronunciationSettings(*data) : PronunciationSettings{};
}

bool SavePronunciation(ui::Ui& ui, const std::string& programDirectory,
                       const PronunciationSettings& settings) {
    const std::string name = fileInDirectory(programDirectory, pronunciationFileName);
    if (writeFileAtomic(name, formatPronunciationSettings(settings), ui.files())) return true;
    ui::showError(ui, "Aussprache speichern",
                  "Die Einstellungen der Aussprache konnten nicht in die Datei " + name +
                      " geschrieben werden.");
    return false;
}

// A missing synthesizer blocks every language, a missing voice only its own: with "fr" in
// noVoice_, "de" can still be spoken.
bool Pronouncer::canSay(const Utterance& u) const {
    return settings.on && !u.text.empty() && !u.language.empty() && !noSynthesizer_ &&
           !noVoice_.contains(u.language);
}

bool Pronouncer::say(const Utterance& u) {
    // This check keeps the messages below from repeating, because a remembered failure returns
    // here before anything is spoken or shown.
    if (!canSay(u)) return false;
    const ui::SpeechOutcome outcome =
        ui_.speak({u.text, u.language, voiceFor(settings, u.language), settings.slow});
    switch (outcome) {
    case ui::SpeechOutcome::Started:
        return true;
    case ui::SpeechOutcome::NoSynthesizer:
        noSynthesizer_ = true;
        ui::showError(ui_, "Aussprache",
                      "Die Sprachausgabe ist auf diesem Rechner nicht installiert, daher können "
                      "keine Wörter ausgesprochen werden. Installieren Sie die Pakete "
                      "libespeak-ng1 und espeak-ng-data.");
        return false;
    case ui::SpeechOutcome::NoVoice:
        noVoice_.insert(u.language);
        ui::showError(ui_, "Aussprache",
                      "Für die Sprache \"" + std::string(languageNameOfTag(u.language)) +
                          "\" ist keine Stimme der Sprachausgabe installiert, daher können "
                          "Wörter dieser Sprache nicht ausgesprochen werden.");
        return false;
    }
    // Reached only by an outcome that no case above handles; it counts as not spoken.
    return false;
}

} // namespace vox
