#include "read_ahead.h"

#include "files.h"

#include <algorithm>
#include <system_error>

namespace vox {

ReadAhead::ReadAhead(std::vector<std::string> names, std::size_t depth, bool secondThread)
    : names_(std::move(names)), directory_(currentDirectory()),
      slots_(std::max<std::size_t>(depth, 1)) {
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
    // The whole path: the directory must not change under a search.
    slot.read = static_cast<bool>(readFileInto(directory_ + names_[index], slot.bytes));
}

void ReadAhead::readAll() {
    const std::size_t depth = slots_.size();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        {
            std::unique_lock lock(mutex_);
            if (i - releasedCount_ >= depth) {
                readerWaitsFor_ = i + 1 - depth + depth / 2;
                readerWakes_.wait(lock,
                                  [&] { return stopping_ || releasedCount_ >= readerWaitsFor_; });
                readerWaitsFor_ = 0;
            }
            if (stopping_) return;
        }
        readInto(slots_[i % depth], i);
        bool wake = false;
        {
            const std::lock_guard lock(mutex_);
            ++readCount_;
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
            wake = readerWaitsFor_ != 0 && releasedCount_ >= readerWaitsFor_;
        }
        if (readCount_ <= i) {
            callerWaitsFor_ =
                std::min(i + std::max<std::size_t>(slots_.size() / 2, 1), names_.size());
            if (wake) readerWakes_.notify_one();
            wake = false;
            callerWakes_.wait(lock, [&] { return readCount_ >= callerWaitsFor_; });
            callerWaitsFor_ = 0;
        }
    }
    if (wake) readerWakes_.notify_one();
    return {&names_[i], slot.read ? &slot.bytes : nullptr};
}

} // namespace vox
