/*
 * Looks for the sound module on the first request only and remembers the outcome, so a failed load
 * is not repeated and later calls just reuse the entry point.
 */
#include "audio_library.h"

#include "module_loader.h"

namespace vox::qt {

QStringList AudioLibrary::defaultPlaces() {
    return modulePlaces(QStringLiteral("vox_audio"));
}

AudioLibrary::AudioLibrary(QStringList places) : places_(std::move(places)) {}

std::unique_ptr<AudioOutput> AudioLibrary::create() {
    if (!tried_) {
        tried_ = true;
        create_ = reinterpret_cast<AudioCreateFn>(loadModuleEntry(places_, audioCreateSymbol));
    }
    return std::unique_ptr<AudioOutput>(create_ ? create_(audioInterfaceVersion) : nullptr);
}

} // namespace vox::qt
