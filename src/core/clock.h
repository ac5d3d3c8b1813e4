#pragma once
// The time of day, injectable so that dates, durations and random seeds are
// reproducible in tests.

namespace vox {

struct LocalTime {
    int year = 1994, month = 7, day = 1;
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

} // namespace vox
