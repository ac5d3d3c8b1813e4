#pragma once
// Reading a list of files on a second thread while the caller works on the ones already
// read: a search over thousands of files then takes about as long as reading them.

#include "result.h"

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vox {

class ReadAhead {
public:
    // `names` relative to the current directory as it is now. At most `depth` files are
    // read ahead of the one handed out, and no further once those hold `heldLimit` bytes
    // (the next one is always read). Without `secondThread` (on one processor the two
    // would only take turns) next() reads each file itself.
    explicit ReadAhead(std::vector<std::string> names, std::size_t depth = 8,
                       std::size_t heldLimit = 32u << 20,
                       bool secondThread = moreThanOneProcessor());

    // Whether this process may run on more than one processor at once.
    static bool moreThanOneProcessor();
    // Stops reading (a file being read is finished) and waits for the thread.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    struct File {
        const std::string* name = nullptr;
        const std::string* bytes = nullptr; // null when the file could not be read
    };
    // The next file of the list, in order, valid until the next call; a null name after
    // the last one.
    File next();

private:
    struct Slot {
        std::string bytes;
        bool read = false;
    };
    // A buffer that grew beyond this for a huge file is given back.
    static constexpr std::size_t keptCapacity = 4u << 20;

    void readAll();
    void readInto(Slot& slot, std::size_t index) const;

    std::vector<std::string> names_;
    std::string directory_;
    std::vector<Slot> slots_; // file i in slot i % depth
    std::size_t heldLimit_;
    std::size_t handedOut_ = 0;

    // Each side wakes the other only when that one waits and what it waits for came: a
    // reader that found every slot full waits until half of them are free, so that on
    // one processor the two take turns every few files rather than every file.
    std::mutex mutex_;
    std::condition_variable readerWakes_, callerWakes_;
    std::size_t readCount_ = 0;      // files read so far
    std::size_t releasedCount_ = 0;  // files the caller is done with
    std::size_t heldBytes_ = 0;      // of the files read and not yet released
    std::size_t readerWaitsFor_ = 0; // released files the waiting reader needs; 0: none
    std::size_t callerWaitsFor_ = 0; // read files the waiting caller needs; 0: none
    bool stopping_ = false;
    std::thread thread_; // last: starts when everything else is ready
};

} // namespace vox
