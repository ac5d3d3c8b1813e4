#pragma once
// The random generator of the quizzes: a 32-bit linear congruential generator
// (state × 134775813 + 1), re-seeded from the time of day at fixed points, so a
// quiz run with a fixed clock is reproducible.

#include "clock.h"

#include <cstdint>

namespace vox {

class QuizRandom {
public:
    // Hours and minutes in the low word, seconds and hundredths in the high word.
    void seed(const LocalTime& t) {
        state_ = static_cast<std::uint32_t>(t.hour & 0xFF) << 8 |
                 static_cast<std::uint32_t>(t.minute & 0xFF) |
                 static_cast<std::uint32_t>(t.second & 0xFF) << 24 |
                 static_cast<std::uint32_t>(t.hundredths & 0xFF) << 16;
    }
    // A draw from 0 to n - 1: the upper 16 bits of the new state times n, div 65536.
    int below(int n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<int>(((state_ >> 16) * static_cast<std::uint32_t>(n)) >> 16);
    }
    // A draw from 1 to n.
    int from1(int n) { return below(n) + 1; }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

} // namespace vox
