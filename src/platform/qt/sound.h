#pragma once
// WAV playback. A sound that cannot be played is silent and costs no time; a
// wait for the end never outlasts the sound itself, even without an audio device.

#include <QString>
#include <memory>

class QSoundEffect;

namespace vox::qt {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const QString& path, bool wait);

private:
    std::unique_ptr<QSoundEffect> effect_; // the sound playing in the background
};

} // namespace vox::qt
