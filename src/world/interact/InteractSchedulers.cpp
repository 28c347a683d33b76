/*
 * Runs one timer loop per kind of interaction. Entering a scene or gaining a park level checks the
 * unlock state and starts or stops the loop; when the timer fires, a start event goes out, and the
 * matching end event arms the timer again. Subclasses supply the interval and may narrow the
 * unlock condition.
 */
#include "world/interact/InteractSchedulers.h"

#include <utility>

#include "business/cash/CashManager.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/UnlockConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/start/StartEvents.h"
#include "world/interact/InteractType.h"
#include "world/scene/SceneData.h"

EventRoutes InteractScheduler::listenModuleEvents() {
    return {
        On<MEvent_StartEnterGameScene>(&InteractScheduler::HandleEnterScene),
        On<MEvent_ParkLevelUp>(&InteractScheduler::HandleParkLevelUp),
        On(&InteractScheduler::HandleInteractEnd),
    };
}

bool InteractScheduler::IsUnlocked() const {
    return PlayerData::Instance().isInited && SceneData::Current().isUnlockFunc(_function);
}

void InteractScheduler::CheckCreateTimeCounter() {
    // Acts on a change of state alone, so a level gained during a countdown doesn't restart it.
    if (IsUnlocked() == _isRunning) return;
    _isRunning = !_isRunning;
    if (_isRunning) {
        Arm();
    } else {
        _tc.reset();
    }
}

void InteractScheduler::HandleInteractEnd(const MEvent_InteractEnd& event) {
    // Every scheduler hears all end events, hence the type check. One that was locked in the
    // meantime stays idle.
    if (_isRunning && event.interactType == _interactType) Arm();
}

void InteractScheduler::Arm() {
    // The exchange yields the old flag, false on the first call. The flag is never cleared, so a
    // 30 second interval is armed as 15000 ms once and as 30000 ms from then on.
    const float share = std::exchange(_wasEverArmed, true) ? 1 : 0.5f;
    _tc.emplace(GetFullIntervalSeconds() * share * 1000, TimeCounterDelegate{this, &InteractScheduler::StartInteract});
    _tc->Start();
}

void InteractScheduler::StartInteract() {
    _tc.reset();
    Dispatch(MEvent_InteractStart{.interactType = _interactType});
}

InteractSalesmanProcessor::InteractSalesmanProcessor()
    : InteractScheduler(InteractType::Salesman, UnlockConfig::FUNC_SALESMAN) {}

float InteractSalesmanProcessor::GetFullIntervalSeconds() const {
    return GlobalConfig::Instance().salesmanRewardCD;
}

InteractWishProcessor::InteractWishProcessor() : InteractScheduler(InteractType::Wish, UnlockConfig::FUNC_WISH) {}

float InteractWishProcessor::GetFullIntervalSeconds() const {
    return GlobalConfig::Instance().wishRewardCD;
}

InteractFloatCashProcessor::InteractFloatCashProcessor()
    : InteractScheduler(InteractType::FloatCash, UnlockConfig::FUNC_FLOAT_CASH) {}

bool InteractFloatCashProcessor::IsUnlocked() const {
    return InteractScheduler::IsUnlocked() && CashManager::GetCashEnable();
}
