#pragma once

#include "engine/platform/Clock.h"

/// The machine's clocks. The time that the machine spends asleep counts on both.
class SystemClock : public Clock {
public:
    double Monotonic() const override;
    double UnixTime() const override;
};
