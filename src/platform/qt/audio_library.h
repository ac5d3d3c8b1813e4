#pragma once
// Finds and loads the sound output module on the first sound, once per program.
// Without the module every sound is silent, as a sound is without an audio device.

#include "audio_output.h"

#include <QStringList>
#include <memory>

namespace vox::qt {

class AudioLibrary {
public:
    static QStringList defaultPlaces();

    explicit AudioLibrary(QStringList places = defaultPlaces());

    // A new output; null when the module is missing or does not fit (then on every call).
    std::unique_ptr<AudioOutput> create();

private:
    QStringList places_;
    AudioCreateFn create_ = nullptr;
    bool tried_ = false;
};

} // namespace vox::qt
