#pragma once

#include <span>
#include <vector>

#include "framework/module/Processor.h"

class CitizenManager;

/// Decides once a second how many visitors come, and spreads their arrival over the next second.
class CitizenProcessor : public Processor {
public:
    /// Null until the park has loaded.
    static CitizenManager* manager();

protected:
    EventRoutes listenModuleEvents() override;
    void Update() override;

private:
    void StartSpawning();
    void StopSpawning();
    void ChooseGroupSizes();
    void AddBurst();
    void RollWindow(bool needVfx);
    int RollGroupSize() const;

    bool _isRunning = false;
    /// The chances of a group of one, of two, and so on.
    std::span<const float> _citizenProps;
    /// The real time at which the present one-second window opened, or -1 before the first.
    float _lastGenTime = -1;
    /// When its visitors arrive, in seconds from then, and how many of them have.
    std::vector<float> _nextGenTimes;
    size_t _genTimeIndex = 0;
};
