/*
 * Takes one reading of the system clock and splits it into local calendar fields and hundredths of
 * a second.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

namespace vox {

LocalTime SystemClock::now() const {
    using namespace std::chrono;
    auto stamp = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(stamp);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &seconds);
#else
    localtime_r(&seconds, &parts);
#endif
    auto millis = duration_cast<milliseconds>(stamp.time_since_epoch()).count() % 1000;
    LocalTime t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    // Before 1970 the remainder is negative and is shifted up: -250 becomes 750, thus 75. The
    // result stays within 0..99.
    t.hundredths = static_cast<int>((millis < 0 ? millis + 1000 : millis) / 10);
    return t;
}

} // namespace vox
