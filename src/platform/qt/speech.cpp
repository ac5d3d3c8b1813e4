/*
 * Synthesizes speech on a worker thread and plays it on the thread the Speaker belongs to. A
 * request leaves one job for the worker, which queues the finished samples back for playback.
 * Every job carries the value of generation_ at its start; stopping raises the counter, so older
 * work is dropped wherever the two are compared. engineMutex_ guards the engine once the worker
 * runs, jobMutex_ the waiting job and the quit flag. The QtUi methods convert between Windows-1252
 * and the engine's UTF-8.
 */
#include "speech.h"

#include "audio_library.h"
#include "qt_text.h"
#include "qt_ui.h"

namespace vox::qt {

Speaker::Speaker(std::unique_ptr<SpeechEngine> engine, AudioLibrary& audio)
    : engine_(std::move(engine)), audio_(audio) {}

Speaker::~Speaker() {
    // Cancels a running synthesis, so the join below need not wait for the whole text.
    ++generation_;
    {
        // Set under the lock, or the worker could miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard lock(jobMutex_);
        quit_ = true;
    }
    jobReady_.notify_all();
    if (worker_.joinable()) worker_.join();
    stopPlayback();
}

bool Speaker::ready() {
    if (loadTried_) return loaded_;
    loadTried_ = true;
    loaded_ = engine_->load();
    // The worker starts only after a successful load, so loading needs no lock; a failed load is
    // not repeated.
    if (loaded_) worker_ = std::thread([this] { work(); });
    return loaded_;
}

ui::SpeechOutcome Speaker::speak(const ui::SpeechRequest& request) {
    stop();
    if (!ready()) return ui::SpeechOutcome::NoSynthesizer;
    const unsigned generation = generation_.load();
    {
        // The stop above makes a synthesis under way give up at its next piece.
        std::lock_guard lock(engineMutex_);
        if (!engine_->select(request.language, request.voice, request.slow))
            return ui::SpeechOutcome::NoVoice;
    }
    {
        std::lock_guard lock(jobMutex_);
        // Replaces a job the worker has not fetched yet: only the newest text is spoken.
        job_ = Job{request.text, generation};
    }
    jobReady_.notify_one();
    return ui::SpeechOutcome::Started;
}

void Speaker::stop() {
    ++generation_;
    stopPlayback();
}

std::optional<std::vector<ui::SpeechVoice>> Speaker::voices(std::string_view language) {
    if (!ready()) return std::nullopt;
    std::lock_guard lock(engineMutex_);
    return engine_->voices(language);
}

void Speaker::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(jobMutex_);
            jobReady_.wait(lock, [this] { return quit_ || job_; });
            if (quit_) return;
            job = std::move(*job_);
            job_.reset();
        }
        std::optional<Pcm> pcm;
        {
            std::lock_guard lock(engineMutex_);
            // The job may have gone stale while waiting for the engine: made at generation 5, it
            // is skipped once a stop has raised the counter to 6.
            if (job.generation != generation_) continue;
            const std::function<bool()> cancelled = [&] { return job.generation != generation_; };
            pcm = engine_->synthesize(job.text, cancelled);
        }
        if (!pcm) continue;
        // Queued, so output_ and lastSpoken_ are not touched from the worker; Qt discards the call
        // if the Speaker is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, g = job.generation, p = std::move(*pcm)]() mutable { play(g, std::move(p)); },
            Qt::QueuedConnection);
    }
}

void Speaker::play(unsigned generation, Pcm pcm) {
    // A stop may have come while this call sat in the event queue.
    if (generation != generation_) return;
    stopPlayback();
    lastSpoken_ = std::move(pcm);
    ++spokenCount_;
    if (!outputTried_) {
        outputTried_ = true;
        output_ = audio_.create();
    }
    if (!output_) return;
    output_->playSamples(
        lastSpoken_.sampleRate,
        QByteArray(reinterpret_cast<const char*>(lastSpoken_.samples.data()),
                   static_cast<qsizetype>(lastSpoken_.samples.size() * sizeof(std::int16_t))));
}

void Speaker::stopPlayback() {
    if (output_) output_->stop();
}

ui::SpeechOutcome QtUi::speak(const ui::SpeechRequest& request) {
    ui::SpeechRequest utf8 = request;
    utf8.text = fromWin(request.text).toStdString();
    utf8.voice = fromWin(request.voice).toStdString();
    return speaker().speak(utf8);
}

void QtUi::stopSpeaking() {
    if (speaker_) speaker_->stop();
}

std::optional<std::vector<ui::SpeechVoice>> QtUi::speechVoices(std::string_view language) {
    auto voices = speaker().voices(language);
    // No value means no synthesizer, while an empty list means no usable voice.
    if (!voices) return voices;
    std::vector<ui::SpeechVoice> shown;
    for (const ui::SpeechVoice& v : *voices) {
        bool lossless = true;
        const std::string name = toWin(QString::fromStdString(v.name), &lossless);
        // A name 1252 cannot hold could not be stored in the settings.
        if (lossless) shown.push_back({name, toWin(QString::fromStdString(v.description))});
    }
    return shown;
}

Speaker& QtUi::speaker() {
    if (!speaker_) speaker_ = std::make_unique<Speaker>(std::make_unique<SpeechEngine>(), audio());
    return *speaker_;
}

} // namespace vox::qt
