#pragma once

#include <functional>
#include <vector>

#include "framework/dispatcher/EventDispatcher.h"
#include "framework/module/ModuleEvent.h"
#include "framework/timer/TimeCounter.h"

class Node;
struct GuideConfigData;

/// One row of the guide table at work. It shows its views, waits for the event that proves that the player has done
/// the thing, and ends itself. The tutorial's last step goes on receiving events after its end.
class BaseGuideStep : public Object {
public:
    virtual void StartStep() {}
    virtual void DoTrigger(const AnyEvent& /*event*/) {}
    /// Undoes what the step has set up, and goes on to the next.
    virtual void EndStep() {}

    /// Called every frame, so that nobody is left under a mask that asks for the impossible. True when it skipped.
    bool SkipIfPointless();
    /// Whether the step's views may lie over that window.
    virtual bool IsAbout(const Node& /*window*/) const { return false; }
    /// Called every frame while it has a view: false while the views stand back for a window.
    virtual void SetInFront(bool /*isInFront*/) {}

    const GuideConfigData* cfg = nullptr;

protected:
    using Test = std::function<bool()>;
    using Action = std::function<void()>;

    /// Whether what the step asks for is done already, or cannot be done now.
    virtual bool IsPointless() const { return false; }
    virtual void Skip() { EndStep(); }

    /// The row's argument, or `fallback` when it has none.
    int GetArgument(int fallback = 0) const;

    /// Hears one of the events named in `GuideEvent`.
    void Listen(const char* name, EventListener listener);
    void StopListening();
    /// Runs `action` once, at the first tick at which `test` passes. A step has one poll at a time.
    void Poll(int milliseconds, Test test, Action action);
    /// The same, but at once if the test passes now.
    void When(int milliseconds, Test test, Action action);
    void StopPolling() { _tc.dispose(); }

    // These stop the poll and the listening first.
    void GoNext();
    void GoNextGroup();

    bool _hasEnded = false;

private:
    void Finish();

    TimeCounter _tc{0};
    std::vector<std::pair<const char*, EventListener>> _listeners;
};
