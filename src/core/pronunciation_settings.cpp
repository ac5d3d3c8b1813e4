/*
 * Converts the pronunciation settings between their "key=value" text and a struct, and looks up
 * the voice for a language tag. Parsing starts from the struct's defaults and changes a setting
 * only on a line it understands, so empty or partly unknown data still gives usable settings.
 * Formatting writes the same keys that parsing accepts.
 */
#include "pronunciation_settings.h"

#include "text.h"

namespace vox {
namespace {

constexpr std::string_view voicePrefix = "stimme.";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

PronunciationSettings parsePronunciationSettings(std::string_view data) {
    PronunciationSettings s;
    LineReader lines(data);
    while (auto line = lines.next()) {
        const std::size_t eq = line->find('=');
        if (eq == std::string_view::npos) continue;
        const std::string key = UpperAscii(trimmed(line->substr(0, eq)));
        const std::string value = UpperAscii(trimmed(line->substr(eq + 1)));
        if (key == "AUSSPRACHE") {
            // Any other value changes nothing, so an earlier valid line for the same key still
            // counts.
            if (value == "AN") s.on = true;
            if (value == "AUS") s.on = false;
        } else if (key == "TEMPO") {
            if (value == "LANGSAM") s.slow = true;
            if (value == "NORMAL") s.slow = false;
        } else if (key.starts_with(UpperAscii(voicePrefix)) && key.size() > voicePrefix.size()) {
            // Tags and voice names are lower case as the synthesizer lists them.
            const std::string tag(trimmed(line->substr(0, eq)).substr(voicePrefix.size()));
            const std::string_view voice = trimmed(line->substr(eq + 1));
            // A later line for the same tag replaces the earlier voice; one with no voice leaves
            // it alone.
            if (!voice.empty()) s.voices[tag] = std::string(voice);
        }
    }
    return s;
}

std::string formatPronunciationSettings(const PronunciationSettings& s) {
    std::string out;
    out += "aussprache=";
    out += s.on ? "an" : "aus";
    out += "\r\ntempo=";
    out += s.slow ? "langsam" : "normal";
    out += "\r\n";
    for (const auto& [tag, voice] : s.voices) {
        if (voice.empty()) continue;
        out += std::string(voicePrefix) + tag + "=" + voice + "\r\n";
    }
    return out;
}

std::string voiceFor(const PronunciationSettings& settings, std::string_view language) {
    // The tag must match exactly, case included: "en-us" does not fall back to a voice set for
    // "en".
    const auto it = settings.voices.find(std::string(language));
    return it == settings.voices.end() ? std::string() : it->second;
}

} // namespace vox
