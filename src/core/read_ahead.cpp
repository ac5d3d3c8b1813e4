#include "read_ahead.h"

#include "files.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <new>
#include <system_error>

namespace vox {

bool ReadAhead::moreThanOneProcessor() {
#if defined(__linux__)
    // The processors this process is bound to, not all the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed) > 1;
#endif
    return std::thread::hardware_concurrency() > 1;
}

ReadAhead::ReadAhead(std::vector<std::string> names, std::size_t depth, std::size_t heldLimit,
                     bool secondThread)
    : names_(std::move(names)), directory_(currentDirectory()),
      slots_(std::max<std::size_t>(depth, 1)), heldLimit_(heldLimit) {
    if (!secondThread || names_.empty()) return;
    try {
        thread_ = std::thread([this] { readAll(); });
    } catch (const std::system_error&) {
        // No thread to be had: next() reads each file itself.
    }
}

ReadAhead::~ReadAhead() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    readerWakes_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void ReadAhead::readInto(Slot& slot, std::size_t index) const {
    // A buffer that held a huge file gives its memory back rather than keep it.
    if (slot.bytes.capacity() > keptCapacity) std::string().swap(slot.bytes);
    try {
        // The whole path: the directory must not change under a search.
        slot.read = static_cast<bool>(readFileInto(directory_ + names_[index], slot.bytes));
    } catch (const std::bad_alloc&) {
        // No memory for the path: this file is not read (nor may the thread end here).
        slot.bytes.clear();
        slot.read = false;
    }
}

void ReadAhead::readAll() {
    const std::size_t depth = slots_.size();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        {
            std::unique_lock lock(mutex_);
            // Every slot taken, or the files read ahead already large enough.
            auto full = [&] {
                return i - releasedCount_ >= depth ||
                       (heldBytes_ >= heldLimit_ && i > releasedCount_);
            };
            while (!stopping_ && full()) {
                readerWaitsFor_ =
                    std::max(i + 1 - std::min(i + 1, depth - depth / 2), releasedCount_ + 1);
                // A caller waiting for more than its own file takes it now instead.
                if (callerWaitsFor_ != 0) callerWakes_.notify_one();
                readerWakes_.wait(lock,
                                  [&] { return stopping_ || releasedCount_ >= readerWaitsFor_; });
                readerWaitsFor_ = 0;
            }
            if (stopping_) return;
        }
        Slot& slot = slots_[i % depth];
        readInto(slot, i);
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            ++readCount_;
            heldBytes_ += slot.bytes.size();
            wake = callerWaitsFor_ != 0 && readCount_ >= callerWaitsFor_;
        }
        if (wake) callerWakes_.notify_one();
    }
}

ReadAhead::File ReadAhead::next() {
    const std::size_t i = handedOut_;
    if (i >= names_.size()) return {};
    ++handedOut_;
    Slot& slot = slots_[i % slots_.size()];
    if (!thread_.joinable()) {
        readInto(slot, i);
        return {&names_[i], slot.read ? &slot.bytes : nullptr};
    }
    bool wake = false;
    {
        std::unique_lock lock(mutex_);
        if (i > 0) {
            // The previous file's slot may be read into again.
            ++releasedCount_;
            heldBytes_ -= slots_[(i - 1) % slots_.size()].bytes.size();
            wake = readerWaitsFor_ != 0 && releasedCount_ >= readerWaitsFor_;
        }
        if (readCount_ <= i) {
            callerWaitsFor_ =
                std::min(i + std::max<std::size_t>(slots_.size() / 2, 1), names_.size());
            if (wake) readerWakes_.notify_one();
            wake = false;
            callerWakes_.wait(lock, [&] {
                return readCount_ > i && (readCount_ >= callerWaitsFor_ || readerWaitsFor_ != 0);
            });
            callerWaitsFor_ = 0;
        }
    }
    if (wake) readerWakes_.notify_one();
    return {&names_[i], slot.read ? &slot.bytes : nullptr};
}

} // namespace vox
