#pragma once

#include <optional>

#include "framework/module/Processor.h"
#include "framework/timer/TimeCounter.h"
#include "world/interact/InteractEvents.h"

/// Starts one kind of interaction at intervals while its park function is unlocked. An interval counts from the end of
/// the interaction before, and the first of a run is half as long.
class InteractScheduler : public Processor {
protected:
    /// `function` is one of `UnlockConfig`'s constants.
    InteractScheduler(int interactType, const char* function) : _interactType(interactType), _function(function) {}

    EventRoutes listenModuleEvents() override;
    virtual float GetFullIntervalSeconds() const = 0;
    virtual bool IsUnlocked() const;

private:
    void HandleEnterScene() { CheckCreateTimeCounter(); }
    void HandleParkLevelUp() { CheckCreateTimeCounter(); }
    void HandleInteractEnd(const MEvent_InteractEnd& event);
    void CheckCreateTimeCounter();
    void Arm();
    void StartInteract();

    int _interactType;
    const char* _function;
    std::optional<TimeCounter> _tc;
    /// Counting down, or waiting for the interaction to end.
    bool _isRunning = false;
    bool _wasEverArmed = false;
};

class InteractSalesmanProcessor : public InteractScheduler {
public:
    InteractSalesmanProcessor();

protected:
    float GetFullIntervalSeconds() const override;
};

class InteractWishProcessor : public InteractScheduler {
public:
    InteractWishProcessor();

protected:
    float GetFullIntervalSeconds() const override;
};

/// Runs only with the cash feature on.
class InteractFloatCashProcessor : public InteractScheduler {
public:
    InteractFloatCashProcessor();

protected:
    float GetFullIntervalSeconds() const override { return _FLOAT_INTERVAL; }
    bool IsUnlocked() const override;

private:
    static constexpr float _FLOAT_INTERVAL = 30;
};
