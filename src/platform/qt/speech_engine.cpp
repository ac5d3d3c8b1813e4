#include "speech_engine.h"

#include <QLibrary>
#include <algorithm>
#include <espeak-ng/speak_lib.h>

namespace vox::qt {
namespace {

// Words per minute: the synthesizer's usual pace and a slow one for learners.
constexpr int normalRate = 170;
constexpr int slowRate = 115;
// Milliseconds of sound per callback: how soon a cancelled synthesis notices.
constexpr int chunkMs = 100;

// What one synthesis collects; passed through the synthesizer as its user data.
struct Collector {
    const std::function<bool()>* cancelled = nullptr;
    std::vector<std::int16_t> samples;
    bool stopped = false;
};

int collect(short* wave, int count, espeak_EVENT* events) {
    auto* c = events ? static_cast<Collector*>(events->user_data) : nullptr;
    if (!c) return 0;
    if (wave && count > 0) c->samples.insert(c->samples.end(), wave, wave + count);
    if (*c->cancelled && (*c->cancelled)()) {
        c->stopped = true;
        return 1;
    }
    return 0;
}

bool matchesLanguage(const std::string& spoken, std::string_view tag) {
    if (spoken.size() < tag.size() || !std::equal(tag.begin(), tag.end(), spoken.begin()))
        return false;
    return spoken.size() == tag.size() || spoken[tag.size()] == '-';
}

} // namespace

struct SpeechEngine::Api {
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_ListVoices) listVoices = nullptr;
    decltype(&espeak_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_SetVoiceByProperties) setVoiceByProperties = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;

    bool resolve(QLibrary& lib) {
        auto get = [&lib](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(name));
            return fn != nullptr;
        };
        return get(initialize, "espeak_Initialize") &&
               get(setCallback, "espeak_SetSynthCallback") &&
               get(listVoices, "espeak_ListVoices") &&
               get(setVoiceByName, "espeak_SetVoiceByName") &&
               get(setVoiceByProperties, "espeak_SetVoiceByProperties") &&
               get(setParameter, "espeak_SetParameter") && get(synth, "espeak_Synth");
    }
};

SpeechEngine::SpeechEngine(std::string library, std::string dataPath)
    : library_(std::move(library)), dataPath_(std::move(dataPath)) {}

// The synthesizer's state belongs to the process and stays until its end: set up
// again after espeak_Terminate it hangs. The library stays mapped for the same reason.
SpeechEngine::~SpeechEngine() = default;

bool SpeechEngine::load() {
    if (tried_) return ready_;
    tried_ = true;
    handle_ = std::make_unique<QLibrary>(QString::fromStdString(library_));
    api_ = std::make_unique<Api>();
    if (!handle_->load() || !api_->resolve(*handle_)) return false;
    // Without DONT_EXIT a missing data directory would end the whole program.
    sampleRate_ = api_->initialize(AUDIO_OUTPUT_SYNCHRONOUS, chunkMs,
                                   dataPath_.empty() ? nullptr : dataPath_.c_str(),
                                   espeakINITIALIZE_DONT_EXIT);
    if (sampleRate_ <= 0) return false;
    api_->setCallback(collect);
    ready_ = listVoices();
    return ready_;
}

bool SpeechEngine::listVoices() {
    // Asked without a voice to match, the list leaves out variants and the mbrola voices,
    // which need a program and data Debian installs apart.
    const espeak_VOICE** list = api_->listVoices(nullptr);
    if (!list) return false;
    for (; *list; ++list) {
        const espeak_VOICE& v = **list;
        if (!v.name || !v.identifier || !v.languages) continue;
        Voice voice{v.name, v.identifier, {}};
        // languages: a priority byte, a name, a NUL; again; ended by a zero byte.
        for (const char* p = v.languages; *p; p += std::char_traits<char>::length(p + 1) + 2)
            voice.languages.emplace_back(p + 1);
        voices_.push_back(std::move(voice));
    }
    return true;
}

std::vector<ui::SpeechVoice> SpeechEngine::voices(std::string_view language) const {
    std::vector<ui::SpeechVoice> own, others;
    for (const Voice& v : voices_) {
        const auto& langs = v.languages;
        if (std::none_of(langs.begin(), langs.end(),
                         [&](const std::string& l) { return matchesLanguage(l, language); }))
            continue;
        // The voice that speaks exactly the tag, or its first variety, leads.
        const bool exact = std::find(langs.begin(), langs.end(), language) != langs.end();
        (exact ? own : others).push_back({v.name, v.name + " (" + langs.front() + ")"});
    }
    own.insert(own.end(), others.begin(), others.end());
    return own;
}

bool SpeechEngine::select(const std::string& language, const std::string& voice, bool slow) {
    if (!ready_ || language.empty()) return false;
    const auto available = voices(language);
    if (available.empty()) return false;
    const bool named = std::any_of(available.begin(), available.end(),
                                   [&](const ui::SpeechVoice& v) { return v.name == voice; });
    bool chosen = named && api_->setVoiceByName(voice.c_str()) == EE_OK;
    if (!chosen) {
        espeak_VOICE wanted{};
        wanted.languages = language.c_str();
        chosen = api_->setVoiceByProperties(&wanted) == EE_OK;
    }
    if (!chosen) chosen = api_->setVoiceByName(available.front().name.c_str()) == EE_OK;
    if (!chosen) return false;
    api_->setParameter(espeakRATE, slow ? slowRate : normalRate, 0);
    return true;
}

std::optional<Pcm> SpeechEngine::synthesize(const std::string& utf8,
                                            const std::function<bool()>& cancelled) {
    if (!ready_ || utf8.empty()) return std::nullopt;
    Collector collector;
    collector.cancelled = &cancelled;
    // Synchronous output: the call returns when the text is spoken into the collector.
    if (api_->synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                    &collector) != EE_OK)
        return std::nullopt;
    if (collector.stopped || collector.samples.empty()) return std::nullopt;
    return Pcm{sampleRate_, std::move(collector.samples)};
}

} // namespace vox::qt
