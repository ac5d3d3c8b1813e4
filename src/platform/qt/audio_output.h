#pragma once
// The sound output, a module of its own (libvox_audio.so beside the programs) that is
// loaded when the first sound plays: Qt Multimedia and the sound system it brings are
// then no part of a program's start. Shared by the backend and the module, which are
// built together, so the interface is a C++ class behind one C entry point.

#include <QByteArray>
#include <QString>

namespace vox::qt {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays a WAV file in place of what this output still plays. With waitMs >= 0 it
    // returns when the sound has ended or failed, at the latest after waitMs, and
    // lets no user input through meanwhile.
    virtual void playFile(const QString& path, int waitMs) = 0;
    // Plays mono 16-bit samples in place of what this output still plays; returns at once.
    virtual void playSamples(int sampleRate, const QByteArray& samples) = 0;
    // Ends what this output plays.
    virtual void stop() = 0;
};

// The module's entry point: a new output, or null when the module was built for
// another version of this interface.
using AudioCreateFn = AudioOutput* (*)(int version);
inline constexpr const char* audioCreateSymbol = "vox_audio_create";
inline constexpr int audioInterfaceVersion = 1;

} // namespace vox::qt
