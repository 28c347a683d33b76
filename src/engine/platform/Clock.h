#pragma once

/// Where the application reads the time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Never runs backwards.
    virtual double Monotonic() const = 0;
    virtual double UnixTime() const = 0;
};

/// A clock that moves only when told to, for tests and tools.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(double unixTime) : _wallOffset(unixTime) {}

    double Monotonic() const override { return _elapsed; }
    double UnixTime() const override { return _wallOffset + _elapsed; }

    void Advance(double seconds) { _elapsed += seconds; }
    /// Moves the wall clock alone, as a player changing the date does.
    void ShiftWallClock(double seconds) { _wallOffset += seconds; }

private:
    double _wallOffset;
    double _elapsed = 0;
};
