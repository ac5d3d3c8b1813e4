#include "sound.h"

#include "qt_text.h"
#include "qt_ui.h"
#include "wav_header.h"

#include <QEventLoop>
#include <QFile>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace vox::qt {
namespace {

// Reading this much covers the chunks before the samples of any ordinary WAV.
constexpr qint64 headBytes = 64 * 1024;
// Slack for starting the output on top of the sound's own length.
constexpr int slackMs = 200;

std::optional<WavInfo> readWavInfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = file.read(headBytes);
    return parseWavHeader(std::span(reinterpret_cast<const unsigned char*>(head.constData()),
                                    static_cast<std::size_t>(head.size())),
                          static_cast<std::uint64_t>(file.size()));
}

} // namespace

SoundPlayer::SoundPlayer() {
    // The ffmpeg backend crashes without an audio device; gstreamer does not.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& path, bool wait) {
    const auto info = readWavInfo(path);
    if (!info) return;
    // A new sound replaces the one still playing.
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
    if (!wait) return;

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
    const std::uint64_t bound = std::min<std::uint64_t>(info->durationMs(), 600'000);
    limit.start(static_cast<int>(bound) + slackMs);
    // The user waits for the sound as for any other command.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(effect, nullptr, &loop, nullptr);
    effect_.reset();
}

void QtUi::playSound(const std::string& path, bool wait) {
    if (path.empty()) return;
    if (!sound_) sound_ = std::make_unique<SoundPlayer>();
    sound_->play(fromWin(path), wait);
}

} // namespace vox::qt
