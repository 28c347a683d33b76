#pragma once

/// Counts intervals of game time from one frame to another.
class FrameInterval {
public:
    explicit FrameInterval(float milliseconds) : _interval(milliseconds) {}

    void SetLength(float milliseconds) { _interval = milliseconds; }
    void Restart();
    /// How many ticks are due in this frame. With `fillFrame` a late frame makes up for the ticks it missed, unless it
    /// is very late. When any are due, the next interval counts from now and the remainder is dropped.
    int TakeDueTicks(bool fillFrame);

private:
    float _interval;
    /// Since start-up rather than since the scene was loaded, or a load would set the clock back and stall the count.
    double _lastTime = 0;
};
