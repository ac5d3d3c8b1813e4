#pragma once
// The settings of the spoken pronunciation, in a file of our own beside voxlern.cfg
// (whose 73 lines other writers share): "aussprache.cfg", one "key=value" a line,
// Windows-1252, CR LF.
//
//   aussprache=an          an | aus
//   tempo=normal           normal | langsam
//   stimme.en=en-gb        the voice of a language tag; none: the synthesizer's own

#include <map>
#include <string>
#include <string_view>

namespace vox {

inline constexpr std::string_view pronunciationFileName = "aussprache.cfg";

struct PronunciationSettings {
    bool on = true;
    bool slow = false;
    std::map<std::string, std::string> voices; // language tag -> voice name
    friend bool operator==(const PronunciationSettings&, const PronunciationSettings&) = default;
};

// Lines that are unknown or hold another value leave that setting at its default.
PronunciationSettings parsePronunciationSettings(std::string_view data);
std::string formatPronunciationSettings(const PronunciationSettings& settings);

// The voice chosen for a language tag, empty for the synthesizer's default.
std::string voiceFor(const PronunciationSettings& settings, std::string_view language);

} // namespace vox
