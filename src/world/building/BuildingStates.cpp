/*
 * Runs an attraction as a loop of two states. Waiting gathers visitors and hands over when the
 * game is full or the countdown is over; playing pays tips until its end time, releases the
 * visitors, reports the takings and hands back. Both work on the shared data and root node passed
 * in by SetInitData, and a handover sets nextState and gives the same two to the next state.
 */
#include "world/building/BuildingStates.h"

#include "business/circus/CircusUtils.h"
#include "engine/anim/Tweens.h"
#include "framework/clock/TimeUtil.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GlobalConfig.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingGame.h"
#include "world/building/BuildingUtils.h"
#include "world/scene/SlotAbstractData.h"

namespace {

/// The doors close this long before a show that is not full, so that nobody is still on the way in when it starts.
constexpr float kLastCallSeconds = 1;

constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 60;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void BaseBuildingState::SetInitData(BuildingShareData& data, Node& self) {
    _data = &data;
    _self = &self;
}

void BaseBuildingState::OnRecycle() {
    BaseState::OnRecycle();
    _data = nullptr;
    _self = nullptr;
}

void StateBuildingWaiting::OnReUse() {
    // A state from the pool still carries its last countdown, which would start the next show too
    // early.
    _isStartCountDown = false;
    _countDownTime = -1;
}

void StateBuildingWaiting::Start() {
    // Opens the doors again that the last call of the previous round may have closed.
    GetSlot().GetGame().SetNoFullPlayLock(false);
}

void StateBuildingWaiting::Update() {
    BuildingGame& game = GetSlot().GetGame();
    const float now = TimeUtil::shareRealTimeSincePlay();
    // The countdown starts once and is not taken back if the game empties again.
    if (!_isStartCountDown && game.IsContainPeople()) {
        _isStartCountDown = true;
        _countDownTime = now;
    }
    if (game.GetIsFull()) return GoTo<StateBuildingPlaying>();
    if (!_isStartCountDown) return;

    const float elapsed = now - _countDownTime;
    const float patience = GlobalConfig::Instance().circusFreeCD;
    // With a patience of 10 seconds, the doors close once more than 9 have passed, and the show
    // starts once more than 10 have.
    if (elapsed > patience) {
        GoTo<StateBuildingPlaying>();
    } else if (elapsed > patience - kLastCallSeconds) {
        game.SetNoFullPlayLock(true);
    }
}

void StateBuildingPlaying::OnRecycle() {
    BaseBuildingState::OnRecycle();
    _endTime = 0;
}

void StateBuildingPlaying::Start() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    _data->isPlaying = true;
    _data->lastTipRecordTime = now;
    // The length is fixed here, so a fever that begins or ends during the show does not change it.
    _endTime = now + BuildingUtils::GetPlayTime(GetSlot());
    // The shake of the last show may not be over.
    Tweens::Kill(*_self);
    // A shake that is cut short can leave the root tilted.
    _self->SetLocalRotation(FromEuler(Vec3(0)));
    Dispatch(MEvent_CircusStart{.slotData = &GetSlot()});
}

void StateBuildingPlaying::Update() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // Tips come before the end check, so one that falls due on the last frame is paid while the
    // visitors are still inside.
    PayTipWhenDue(now);
    if (now >= _endTime) EndShow();
}

void StateBuildingPlaying::PayTipWhenDue(float now) {
    SlotAbstractData& slot = GetSlot();
    // A record of -1 means that no tips are being timed.
    if (_data->lastTipRecordTime == -1 || !slot.GetGame().IsContainPeople()) return;
    if (now - _data->lastTipRecordTime < CircusUtils::GetTipAutoCD(slot.GetSceneName())) return;
    // The next interval runs from the payment, not from the moment it was due. At an interval of 5
    // seconds, a tip paid at 5.1 puts the next at 10.1 or later.
    _data->lastTipRecordTime = now;
    Dispatch(MEvent_SlotEarnTip{.slot = &slot, .playerCount = slot.GetGame().GetPlayerCount(), .isClick = false});
}

void StateBuildingPlaying::EndShow() {
    const int playerCount = GetSlot().GetGame().ReleasePlayers();
    Node& root = *_self;
    Tweens::ShakeRotation(root, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness)
        .OnComplete({&root, [&root] { ClearTransform(root); }});
    Dispatch(MEvent_BuildingEarnMoney{.slotIndex = GetSlot().index, .playerCount = playerCount});
    GoNextState();
}

void StateBuildingPlaying::GoNextState() {
    _data->isPlaying = false;
    // Before the event, so that a handler that fails cannot make the show end a second time.
    GoTo<StateBuildingWaiting>();
    // GoTo has only set nextState, so _data still leads to the slot here.
    Dispatch(MEvent_CircusEnd{.slotData = &GetSlot()});
}
