#pragma once

#include "engine/core/Callback.h"
#include "framework/timer/EnterFrame.h"
#include "framework/timer/FrameInterval.h"

using TimeCounterDelegate = Callback<>;

/// A timer in milliseconds of game time, which its owner holds: `TimeCounter _poll{500, {this, &Gate::Poll}}`.
/// Destroying it stops it. The callback may stop, restart or destroy the counter that calls it.
class TimeCounter : public IFrame {
public:
    explicit TimeCounter(float interval, TimeCounterDelegate func = nullptr, bool autoDispose = false);
    TimeCounter(const TimeCounter&) = delete;
    TimeCounter& operator=(const TimeCounter&) = delete;

    /// One tick from a counter that nobody has to hold.
    static void Once(float interval, TimeCounterDelegate func);

    /// Counts from now. Gives one tick, or what is left of an earlier `Repeat`.
    void Start();
    /// With `times` 0 or less, until stopped. With `enableFillFrame`, a late frame makes up for the ticks it missed.
    void Repeat(int times, bool enableFillFrame = false);
    void Stop();
    void dispose() { Stop(); }
    bool IsRunning() const { return _isRunning; }

    /// Replaces the callback.
    void addListener(TimeCounterDelegate func) { _completeFunc = std::move(func); }
    void setInterval(int interval) { _interval.SetLength(static_cast<float>(interval)); }
    /// Calls the callback now, if running.
    void judgeCallFunction() const;
    /// Stops a counter that was made with `autoDispose`.
    void judgeDispose();

    void Update() override;

private:
    void Tick();

    FrameInterval _interval;
    TimeCounterDelegate _completeFunc;
    /// The ticks to come, or 0 or less for no end.
    int _repeatCounter = 1;
    /// The ticks to come in this frame.
    int _dueTicks = 0;
    bool _autoDispose;
    bool _enableFillFrame = false;
    bool _isRunning = false;
};
