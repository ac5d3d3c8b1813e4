#pragma once
// The speech synthesizer (espeak-ng) loaded as a library at run time, so that a
// program starts without it and a machine without it still runs every program.
// Not thread-safe: one thread at a time, which the Speaker sees to. The synthesizer
// keeps its state per process, so a program has one engine.

#include "platform/ui.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLibrary;

namespace vox::qt {

// Mono 16-bit samples.
struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

class SpeechEngine {
public:
    // `library` is the file name the system's loader looks for; `dataPath` the
    // synthesizer's data directory, empty for its own.
    explicit SpeechEngine(std::string library = "libespeak-ng.so.1", std::string dataPath = {});
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Loads and initialises the synthesizer once; false when the library or its
    // data is missing (then every later call says so too).
    bool load();
    // The usable voices of a language tag ("en" also lists "en-us"), the language's
    // own voice first. Empty before a successful load.
    std::vector<ui::SpeechVoice> voices(std::string_view language) const;
    // Voice and speed for what follows: the named voice when it is installed, else the
    // language's default. False when the language has no voice.
    bool select(const std::string& language, const std::string& voice, bool slow);
    // Speaks UTF-8 text with the selected voice into samples; nullopt when
    // `cancelled` said so during the synthesis or nothing was produced.
    std::optional<Pcm> synthesize(const std::string& utf8, const std::function<bool()>& cancelled);

private:
    struct Api;
    struct Voice {
        std::string name, identifier;
        std::vector<std::string> languages; // in the synthesizer's order of preference
    };
    bool listVoices();

    std::string library_, dataPath_;
    std::unique_ptr<QLibrary> handle_;
    std::unique_ptr<Api> api_;
    std::vector<Voice> voices_;
    int sampleRate_ = 0;
    bool tried_ = false, ready_ = false;
};

} // namespace vox::qt
