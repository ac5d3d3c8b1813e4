#pragma once
// WAV playback. A sound that cannot be played is silent and costs no time; a
// wait for the end never outlasts the sound itself, even without an audio device.
// The sound output module is loaded with the first playable sound.

#include <QString>
#include <memory>

namespace vox::qt {

class AudioLibrary;
class AudioOutput;

class SoundPlayer {
public:
    explicit SoundPlayer(AudioLibrary& audio);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const QString& path, bool wait);

private:
    AudioLibrary& audio_;
    std::unique_ptr<AudioOutput> output_; // null until the first sound, or without the module
    bool outputTried_ = false;
};

} // namespace vox::qt
