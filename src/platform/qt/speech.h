#pragma once
// Speaking beside the event loop: a worker thread synthesizes (the synthesizer is
// loaded on the first request), the event loop plays the samples. A new request
// or stop() ends what is under way, in the synthesis as in the playback.

#include "platform/ui.h"
#include "speech_engine.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vox::qt {

class AudioLibrary;
class AudioOutput;

class Speaker final : public QObject {
public:
    // The samples are played through an output of `audio`, made with the first of them.
    Speaker(std::unique_ptr<SpeechEngine> engine, AudioLibrary& audio);
    ~Speaker() override;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Text and voice are UTF-8 here.
    ui::SpeechOutcome speak(const ui::SpeechRequest& request);
    void stop();
    std::optional<std::vector<ui::SpeechVoice>> voices(std::string_view language);

    // The samples last handed to the audio output, and how many requests got there.
    const Pcm& lastSpoken() const { return lastSpoken_; }
    int spokenCount() const { return spokenCount_; }

private:
    struct Job {
        std::string text;
        unsigned generation = 0;
    };
    bool ready();
    void work();
    void play(unsigned generation, Pcm pcm);
    void stopPlayback();

    std::unique_ptr<SpeechEngine> engine_;
    bool loaded_ = false, loadTried_ = false;

    std::mutex engineMutex_; // the engine is used by one thread at a time
    std::mutex jobMutex_;
    std::condition_variable jobReady_;
    std::optional<Job> job_;
    bool quit_ = false;
    std::atomic<unsigned> generation_{0};
    std::thread worker_;

    AudioLibrary& audio_;
    std::unique_ptr<AudioOutput> output_;
    bool outputTried_ = false;
    Pcm lastSpoken_;
    int spokenCount_ = 0;
};

} // namespace vox::qt
