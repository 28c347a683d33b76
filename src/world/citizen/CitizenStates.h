#pragma once

#include "framework/timer/TimeCounter.h"
#include "world/citizen/BaseCitizenState.h"

// The stages of a visit, in their order.

inline namespace Citizen {
inline namespace fsm {

/// Picks an attraction, or decides to pass by.
class StateThinkTarget final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateThinkTarget"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }

private:
    void Start() override;
};

/// From the street into the hall.
class StateGotoHall final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateGotoHall"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }

private:
    void Start() override;
    void WalkIn();
    void Arrive();
};

/// From the hall to the tail of the queue.
class StateWalkToQueue final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateWalkToQueue"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }

private:
    void Start() override;
    void Arrive();
};

/// Moves up the queue until the attraction has room.
class StateWaitingQueue final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateWaitingQueue"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void OnRecycle() override;

private:
    void Start() override { CheckPosition(); }
    void Update() override;
    void CheckPosition();
    void MoveUp(int index);
    bool CanEnter() const;

    bool _updateToCheck = false;
    /// The place that the visitor stands at or walks to.
    int _currentIndex = -1;
};

/// Walks in, is hidden for the show, comes out and jumps for joy.
class StatePlayInBuilding final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StatePlayInBuilding"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void GamePlayEnd() override;
    void OnRecycle() override;

private:
    static constexpr float kCheerMilliseconds = 2000;

    void Start() override;
    void Enter();
    void Cheer();
    void Leave();

    TimeCounter _goNextTc{kCheerMilliseconds, {this, &StatePlayInBuilding::Leave}};
};

/// From the attraction, or from the tail of its queue, to the hall.
class StateBackToHall final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateBackToHall"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void SetInitData(CitizenSoul& soul, Node& body, bool isQueueFullBack);

private:
    void Start() override;
    void Arrive();

    /// The visitor never got in.
    bool _isQueueFullBack = false;
};

/// Out of the park, or past it.
class StateExit final : public BaseCitizenState {
public:
    static std::string_view GetPoolKey() { return "Citizen.StateExit"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void SetInitData(CitizenSoul& soul, Node& body, bool fromHall);
    void OnRecycle() override;

private:
    void Start() override;

    bool _fromHall = false;
};

}  // namespace fsm
}  // namespace Citizen
