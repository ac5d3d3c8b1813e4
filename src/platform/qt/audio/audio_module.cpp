// The sound output with Qt Multimedia: WAV files through QSoundEffect, speech
// samples through a QAudioSink on the default output device.
#include "platform/qt/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace vox::qt {
namespace {

class QtAudioOutput final : public AudioOutput {
public:
    ~QtAudioOutput() override { stop(); }

    void playFile(const QString& path, int waitMs) override {
        stop();
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
        if (waitMs < 0) return;

        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QSoundEffect* effect = effect_.get();
        QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect->isPlaying()) loop.quit();
        });
        QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect->status() == QSoundEffect::Error) loop.quit();
        });
        limit.start(waitMs);
        // The user waits for the sound as for any other command.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QObject::disconnect(effect, nullptr, &loop, nullptr);
        effect_.reset();
    }

    void playSamples(int sampleRate, const QByteArray& samples) override {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        bytes_ = samples;
        buffer_.setData(bytes_);
        buffer_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        QAudioSink* sink = sink_.get();
        QObject::connect(sink, &QAudioSink::stateChanged, &context_, [this, sink](QAudio::State s) {
            // The end of the samples: the output is let go on the next turn of the loop,
            // unless other samples have taken its place by then.
            if (s != QAudio::IdleState) return;
            QMetaObject::invokeMethod(
                &context_,
                [this, sink] {
                    if (sink_.get() == sink) stopSamples();
                },
                Qt::QueuedConnection);
        });
        sink_->start(&buffer_);
    }

    void stop() override {
        effect_.reset();
        stopSamples();
    }

private:
    void stopSamples() {
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        buffer_.close();
    }

    QObject context_; // receives the sink's signals; its end disconnects them
    std::unique_ptr<QSoundEffect> effect_;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    QByteArray bytes_;
};

} // namespace
} // namespace vox::qt

extern "C" Q_DECL_EXPORT vox::qt::AudioOutput*
vox_audio_create(int version) { // NOLINT(readability-identifier-naming)
    if (version != vox::qt::audioInterfaceVersion) return nullptr;
    // The ffmpeg backend crashes without an audio device; gstreamer does not.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return new vox::qt::QtAudioOutput;
}
