#pragma once

#include "framework/timer/EnterFrame.h"
#include "framework/timer/FrameInterval.h"

/// Base of a worker that does one piece of work per interval, and is listed only while it has tasks.
class BaseEnterFrameManager : public IFrame {
public:
    /// In milliseconds.
    explicit BaseEnterFrameManager(float interval = 60) : _interval(interval) {}

    void Start();
    void dispose();
    void Update() override;

protected:
    virtual void oneFrameWork() {}
    virtual int getTaskLength() const { return 0; }

private:
    FrameInterval _interval;
    bool _isStart = false;
};
