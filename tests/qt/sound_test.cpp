// WAV headers and playback that never holds the program up for long.
#include "platform/qt/audio_library.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/sound.h"
#include "platform/qt/speech.h"
#include "platform/qt/wav_header.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vox::qt {
namespace {

using Bytes = std::vector<unsigned char>;

// Lowest byte first, as RIFF wants it: 1636 (0x664) becomes 64 06 00 00.
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
void tag(Bytes& b, const char* t) {
    // Byte by byte: an insert into the empty vector makes GCC's optimised build warn of
    // an overflow that cannot happen.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(t[i]));
}

// Writes 24 bytes: tag, size and the 16 bytes that the size counts. For mono, 8000 Hz and 16 bits
// the byte rate is 8000 * 1 * 16 / 8 = 16000 and the block size 2.
void fmtChunk(Bytes& b, std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
              std::uint16_t bits) {
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    put16(b, bits);
}

// Mono 16-bit PCM at 8000 Hz: 16000 bytes per second.
Bytes wav(std::uint32_t dataBytes, std::uint16_t format = 1, bool extraChunk = false) {
    Bytes b;
    tag(b, "RIFF");
    // 36 is 4 for WAVE, 24 for the fmt chunk and 8 for the head of the data chunk.
    put32(b, 36 + dataBytes);
    tag(b, "WAVE");
    fmtChunk(b, format, 1, 8000, 16);
    if (extraChunk) { // an odd-sized chunk is padded to an even size
        tag(b, "LIST");
        // The size says 3 while four bytes follow. A parser that skips only 3 would look for the
        // data tag one byte too early.
        put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    tag(b, "data");
    put32(b, dataBytes);
    // Zero samples, so the sound is silence; without the extra chunk they start at byte 44.
    b.resize(b.size() + dataBytes, 0);
    return b;
}

// A fileSize of 0 means the buffer is the whole file.
std::optional<WavInfo> parse(const Bytes& b, std::uint64_t fileSize = 0) {
    return parseWavHeader(b, fileSize ? fileSize : b.size());
}

// 1600 bytes at 16000 per second are 100 ms, and 16000 bytes with a LIST chunk in between are 1000
// ms. Format 3 is accepted as well as 1.
TEST(WavHeader, DurationFromTheHeader) {
    const auto info = parse(wav(1600));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->durationMs(), 100u);
    EXPECT_EQ(info->channels, 1);
    ASSERT_TRUE(parse(wav(16000, 1, true)));
    EXPECT_EQ(parse(wav(16000, 1, true))->durationMs(), 1000u);
    EXPECT_TRUE(parse(wav(1600, 3)));
}

TEST(WavHeader, DataBeyondTheEndOfTheFileDoesNotCount) {
    Bytes b = wav(1600);
    // The header still claims 1600 bytes but 800 remain, and 800 / 16000 is 50 ms.
    b.resize(b.size() - 800);
    const auto info = parse(b);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->durationMs(), 50u);
}

TEST(WavHeader, DamagedHeadersAreNoWav) {
    std::vector<std::pair<const char*, Bytes>> cases;
    cases.push_back({"empty", {}});
    Bytes b = wav(100);
    b[0] = 'X';
    cases.push_back({"no RIFF", b});
    b = wav(100);
    // Thirty bytes are the 12 of the RIFF head, the 8 of the chunk head and only 10 of the 16
    // format bytes.
    cases.push_back({"cut in fmt", Bytes(b.begin(), b.begin() + 30)});
    b = wav(100, 2); // ADPCM cannot be played
    cases.push_back({"compressed", b});
    b = wav(100);
    // The byte rate sits at offset 28: 12 + 8, then 2 for the format, 2 for the channels and 4 for
    // the sample rate.
    std::fill(b.begin() + 28, b.begin() + 32, 0); // byte rate 0
    cases.push_back({"byte rate 0", b});
    b = wav(100);
    // Offset 16 is the size of the fmt chunk. Added to an offset in 32 bits, this value would wrap
    // round.
    b[16] = 0xFF, b[17] = 0xFF, b[18] = 0xFF, b[19] = 0xFF; // fmt claims 4 GB
    cases.push_back({"huge fmt", b});
    Bytes late; // data before fmt
    tag(late, "RIFF");
    put32(late, 0);
    tag(late, "WAVE");
    tag(late, "data");
    put32(late, 0);
    fmtChunk(late, 1, 1, 8000, 16);
    cases.push_back({"data first", late});
    // The size plus one is never 0, which parse would take as not given; so the empty case too
    // reaches the parser with a file size of its own.
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(parse(bytes, bytes.size() + 1)) << name;
}

// ui_ is declared after dir_ and so destroyed first, while the sound files still exist.
class SoundTest : public ::testing::Test {
protected:
    // The file is flushed and closed when the QFile goes out of scope, so the returned path is
    // ready to play.
    std::string write(const char* name, const Bytes& bytes) {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName().toStdString();
    }
    // Measures how long the call holds its caller, not whether anything is heard.
    qint64 playMs(const std::string& path, bool wait) {
        QElapsedTimer clock;
        clock.start();
        ui_.playSound(path, wait);
        return clock.elapsed();
    }
    QTemporaryDir dir_;
    QtUi ui_{"voxlern"};
};

// A missing file, a header cut after six bytes, an empty path and a folder. Each is played with
// wait set, so waiting for an end that never comes would show.
TEST_F(SoundTest, MissingOrBrokenFilesReturnAtOnce) {
    EXPECT_LT(playMs(dir_.filePath("fehlt.wav").toStdString(), true), 100);
    EXPECT_LT(playMs(write("kaputt.wav", {'R', 'I', 'F', 'F', 1, 2}), true), 100);
    EXPECT_LT(playMs("", true), 100);
    EXPECT_LT(playMs(dir_.path().toStdString(), true), 100);
}

TEST_F(SoundTest, WaitingEndsWithTheSoundEvenWithoutAudioDevice) {
    const std::string path = write("kurz.wav", wav(4800)); // 300 ms
    // Must return before the 300 ms are over, which shows that it did not wait. The waiting call
    // below has 2000 ms at most.
    EXPECT_LT(playMs(path, false), 300);
    EXPECT_LT(playMs(path, true), 300 + 200 + 1500);
}

// Linux lists the libraries mapped into the process here. If the list cannot be opened the answer
// is false, the same as not loaded.
bool multimediaMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// The programs start without Qt Multimedia; the first sound that can be played loads it.
TEST_F(SoundTest, TheSoundOutputLoadsWithTheFirstPlayableSound) {
    // Needs a process in which the library has not been loaded yet, as the mapping belongs to the
    // process and not to the test.
    ASSERT_FALSE(multimediaMapped());
    playMs(write("kaputt.wav", {'R', 'I', 'F', 'F', 1, 2}), true);
    EXPECT_FALSE(multimediaMapped());
    EXPECT_LT(playMs(write("kurz.wav", wav(1600)), true), 100 + 200 + 1500);
    EXPECT_TRUE(multimediaMapped());
}

TEST_F(SoundTest, WithoutTheSoundModuleSoundAndSpeechAreSilent) {
    const QString bin = QCoreApplication::applicationDirPath();
    // Long enough that returning within 100 ms, although wait is set, proves the length was not
    // waited out.
    const std::string path = write("lang.wav", wav(160000));            // 10 s
    for (const QString& place : {dir_.filePath("libvox_audio.so"),      // missing
                                 QDir(bin).filePath("libbalken.so")}) { // no sound module
        AudioLibrary audio({place});
        EXPECT_FALSE(audio.create()) << place.toStdString();
        SoundPlayer player(audio);
        QElapsedTimer clock;
        clock.start();
        player.play(QString::fromStdString(path), true);
        EXPECT_LT(clock.elapsed(), 100) << place.toStdString();
        // The speech is made and handed on, and goes nowhere.
        Speaker speaker(std::make_unique<SpeechEngine>(), audio);
        // Started speaks only for the synthesis; the count goes up later, hence the wait of up to
        // 3 s.
        EXPECT_EQ(speaker.speak({"Haus", "de", "", false}), ui::SpeechOutcome::Started);
        EXPECT_TRUE(QTest::qWaitFor([&] { return speaker.spokenCount() == 1; }, 3000));
    }
    EXPECT_FALSE(multimediaMapped());
}

} // namespace
} // namespace vox::qt
