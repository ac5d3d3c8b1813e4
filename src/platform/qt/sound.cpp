#include "sound.h"

#include "audio_library.h"
#include "qt_text.h"
#include "qt_ui.h"
#include "wav_header.h"

#include <QFile>
#include <algorithm>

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

SoundPlayer::SoundPlayer(AudioLibrary& audio) : audio_(audio) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& path, bool wait) {
    // A file that is no WAV loads nothing.
    const auto info = readWavInfo(path);
    if (!info) return;
    if (!outputTried_) {
        outputTried_ = true;
        output_ = audio_.create();
    }
    if (!output_) return;
    const std::uint64_t bound = std::min<std::uint64_t>(info->durationMs(), 600'000);
    output_->playFile(path, wait ? static_cast<int>(bound) + slackMs : -1);
}

void QtUi::playSound(const std::string& path, bool wait) {
    if (path.empty()) return;
    if (!sound_) sound_ = std::make_unique<SoundPlayer>(audio());
    sound_->play(fromWin(path), wait);
}

AudioLibrary& QtUi::audio() {
    if (!audio_) audio_ = std::make_unique<AudioLibrary>();
    return *audio_;
}

} // namespace vox::qt
