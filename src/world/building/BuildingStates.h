#pragma once

#include "world/building/BuildingModel.h"
#include "world/state/BaseState.h"

inline namespace Building {
inline namespace fsm {

class BaseBuildingState : public BaseState<BaseBuildingState> {
public:
    void SetInitData(BuildingShareData& data, Node& self);
    void OnRecycle() override;
    std::string_view GetObjPoolKey() const override { return "BaseBuildingState"; }

protected:
    SlotAbstractData& GetSlot() const { return *_data->model->slotData; }
    template <typename State>
    void GoTo() {
        nextState = TakeState<State>(*_data, *_self);
    }

    BuildingShareData* _data = nullptr;
    /// The model's root.
    Ref<Node> _self;
};

/// Lets visitors in until the attraction is full, or the first of them has waited long enough.
class StateBuildingWaiting final : public BaseBuildingState {
public:
    static std::string_view GetPoolKey() { return "Building.StateBuildingWaiting"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void OnReUse() override;

private:
    void Start() override;
    void Update() override;

    bool _isStartCountDown = false;
    /// The real time at which the first visitor was seen inside.
    float _countDownTime = -1;
};

/// One show: automatic tips while it lasts, and the takings at its end.
class StateBuildingPlaying final : public BaseBuildingState {
public:
    static std::string_view GetPoolKey() { return "Building.StateBuildingPlaying"; }
    std::string_view GetObjPoolKey() const override { return GetPoolKey(); }
    void OnRecycle() override;

private:
    /// Takes the root because it runs after the shake, when this state may be serving another attraction.
    static void ClearTransform(Node& root) { root.SetPose({}); }

    void Start() override;
    void Update() override;
    void PayTipWhenDue(float now);
    void EndShow();
    void GoNextState();

    float _endTime = 0;
};

}  // namespace fsm
}  // namespace Building
