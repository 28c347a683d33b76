/*
 * Reads the system's clocks as seconds.
 */
#include "engine/platform/SystemClock.h"

#include <ctime>

namespace {

double ReadSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double SystemClock::Monotonic() const {
    // Unlike CLOCK_MONOTONIC, this one keeps counting on Linux while the machine sleeps.
    return ReadSeconds(CLOCK_BOOTTIME);
}

double SystemClock::UnixTime() const {
    // May jump when the system's time is set.
    return ReadSeconds(CLOCK_REALTIME);
}
