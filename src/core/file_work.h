#pragma once
// Reading a list of files and working on each on two threads, where the process may run
// on two processors, with the results handed out in the order of the list. Each thread
// reads a file into a buffer of its own and works on it while the bytes are still in its
// cache: a search over thousands of files then takes about half as long as reading and
// searching them one after the other.

#include "files.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vox {

// Whether this process may run on more than one processor at once.
bool moreThanOneProcessor();

template <class Result> class FileWork {
public:
    // The result for one file. `bytes` is null when the file could not be read and valid
    // only during the call. `worker` (0 or 1) names the thread, which calls with its own
    // number only, so each may keep state of its own.
    using Work = std::function<Result(int worker, const std::string* bytes)>;

    // `names` relative to the current directory as it is now. At most `depth` results
    // wait to be handed out. Without `secondThread` (on one processor the two would only
    // take turns) next() does all the work.
    FileWork(std::vector<std::string> names, Work work, std::size_t depth = 16,
             bool secondThread = moreThanOneProcessor())
        : names_(std::move(names)), directory_(currentDirectory()), work_(std::move(work)),
          slots_(depth == 0 ? 1 : depth) {
        if (!secondThread || names_.size() < 2) return;
        try {
            thread_ = std::thread([this] { workAhead(); });
        } catch (const std::system_error&) {
            // No thread to be had: next() does all the work.
        }
    }
    // Stops; the thread finishes the file it works on.
    ~FileWork() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        threadWakes_.notify_one();
        if (thread_.joinable()) thread_.join();
    }
    FileWork(const FileWork&) = delete;
    FileWork& operator=(const FileWork&) = delete;

    struct Item {
        const std::string* name = nullptr;
        Result* result = nullptr;
    };
    // The next file of the list with its result, valid until the next call; a null name
    // after the last one. What the work threw for that file is thrown here.
    Item next() {
        std::unique_lock lock(mutex_);
        if (handedOut_ > released_) {
            // The caller is done with the previous result: its slot may take another.
            Slot& previous = slot(released_++);
            previous.result.reset();
            previous.failure = nullptr;
            previous.state = State::Free;
            if (threadWaits_) threadWakes_.notify_one();
        }
        if (handedOut_ >= names_.size()) return {};
        const std::size_t i = handedOut_++;
        Slot& wanted = slot(i);
        while (wanted.state != State::Done) {
            // Not taken yet: this thread works on it. Taken by the other: this one works
            // on a later file meanwhile where there is one, else waits.
            if (claimed_ <= i || mayClaim()) {
                workOnNext(0, lock);
                continue;
            }
            callerWaits_ = true;
            callerWakes_.wait(lock, [&] { return wanted.state == State::Done; });
            callerWaits_ = false;
        }
        if (wanted.failure) std::rethrow_exception(wanted.failure);
        return {&names_[i], &*wanted.result};
    }

private:
    enum class State { Free, Working, Done };
    struct Slot {
        State state = State::Free;
        std::optional<Result> result;
        std::exception_ptr failure;
    };
    // A buffer that grew beyond this for a huge file is given back.
    static constexpr std::size_t keptCapacity = 4u << 20;

    // File i's slot: only files from the oldest one not released to `depth` on are taken.
    Slot& slot(std::size_t i) { return slots_[i % slots_.size()]; }
    bool mayClaim() const {
        return claimed_ < names_.size() && claimed_ < released_ + slots_.size();
    }

    // Takes the next file of the list and works on it without the lock, which `lock` holds
    // before and after.
    void workOnNext(int worker, std::unique_lock<std::mutex>& lock) {
        const std::size_t next = claimed_++;
        slot(next).state = State::Working;
        lock.unlock();
        run(worker, next);
        lock.lock();
        slot(next).state = State::Done;
    }

    // Reads file i and works on it; the slot is the worker's alone while it is Working.
    void run(int worker, std::size_t i) {
        Slot& s = slot(i);
        std::string& buffer = buffers_[worker];
        if (buffer.capacity() > keptCapacity) std::string().swap(buffer);
        try {
            // The whole path: the directory must not change under the work.
            const bool read = static_cast<bool>(readFileInto(directory_ + names_[i], buffer));
            s.result.emplace(work_(worker, read ? &buffer : nullptr));
        } catch (...) {
            // Nothing may leave the thread: next() throws it for this file.
            s.failure = std::current_exception();
        }
    }

    void workAhead() {
        std::unique_lock lock(mutex_);
        while (!stopping_ && claimed_ < names_.size()) {
            if (!mayClaim()) {
                threadWaits_ = true;
                threadWakes_.wait(lock, [&] { return stopping_ || mayClaim(); });
                threadWaits_ = false;
                continue;
            }
            workOnNext(1, lock);
            if (callerWaits_) callerWakes_.notify_one();
        }
    }

    std::vector<std::string> names_;
    std::string directory_;
    Work work_;
    std::vector<Slot> slots_;
    std::string buffers_[2];

    std::mutex mutex_;
    std::condition_variable threadWakes_, callerWakes_;
    std::size_t claimed_ = 0;   // files a worker has taken, in the order of the list
    std::size_t handedOut_ = 0; // files handed to the caller
    std::size_t released_ = 0;  // files the caller is done with
    bool threadWaits_ = false, callerWaits_ = false, stopping_ = false;
    std::thread thread_; // last: starts when everything else is ready
};

} // namespace vox
