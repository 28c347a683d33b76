/*
 * Calls back once per due tick for as long as the counter is listed in EnterFrame. Start joins the
 * list and restarts the interval, Update fetches the due ticks, and Tick spends them one by one
 * until the repeats run out or Stop clears them.
 */
#include "framework/timer/TimeCounter.h"

#include <list>

#include "engine/Application.h"

TimeCounter::TimeCounter(float interval, TimeCounterDelegate func, bool autoDispose)
    : _interval(interval), _completeFunc(std::move(func)), _autoDispose(autoDispose) {}

void TimeCounter::Once(float interval, TimeCounterDelegate func) {
    auto& unheld = AppLocal<std::list<TimeCounter>>();
    // Stopped counters stay in the list until the next call sweeps them out.
    unheld.remove_if([](const TimeCounter& counter) { return !counter.IsRunning(); });
    unheld.emplace_back(interval, std::move(func)).Start();
}

void TimeCounter::Start() {
    _isRunning = true;
    _dueTicks = 0;
    _interval.Restart();
    EnterFrame::add(this);
}

void TimeCounter::Repeat(int times, bool enableFillFrame) {
    _repeatCounter = times;
    _enableFillFrame = enableFillFrame;
    Start();
}

void TimeCounter::Stop() {
    _dueTicks = 0;
    if (std::exchange(_isRunning, false)) EnterFrame::remove(this);
}

void TimeCounter::judgeCallFunction() const {
    if (_isRunning) _completeFunc();
}

void TimeCounter::judgeDispose() {
    if (_autoDispose) Stop();
}

void TimeCounter::Update() {
    _dueTicks = _interval.TakeDueTicks(_enableFillFrame);
    // The callback may destroy this counter, so alive is tested before _dueTicks is read.
    for (const Ref<TimeCounter> alive = this; alive && _dueTicks > 0;) Tick();
}

void TimeCounter::Tick() {
    --_dueTicks;
    // Repeat(3) counts 3, 2, 1 and stops on the third tick. The test for 1 comes before the
    // decrement, or 2 would drop to 1 and stop a tick early. The count stays at 1, so a later
    // Start gives one tick, and 0 or less passes both lines and never ends.
    if (_repeatCounter == 1) Stop();
    if (_repeatCounter > 1) --_repeatCounter;
    // Last, so that whatever the callback does to this counter stands, and one that throws does not tick forever.
    _completeFunc();
}
