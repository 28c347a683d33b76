/*
 * Does work at an interval, joining the EnterFrame list and leaving it when no tasks remain.
 */
#include "framework/timer/BaseEnterFrameManager.h"

void BaseEnterFrameManager::Start() {
    // Update calls this while tasks remain. Without the early return the interval would restart
    // each frame and short frames would never add up to a tick.
    if (std::exchange(_isStart, true)) return;
    EnterFrame::add(this);
    _interval.Restart();
}

void BaseEnterFrameManager::dispose() {
    _isStart = false;
    EnterFrame::remove(this);
}

void BaseEnterFrameManager::Update() {
    for (int due = _interval.TakeDueTicks(true); due > 0 && getTaskLength() != 0; --due) oneFrameWork();
    if (getTaskLength() != 0) {
        Start();
    } else {
        dispose();
    }
}
