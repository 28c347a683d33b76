/*
 * Changes the satisfaction of the parks by timed rules, by taps and by a catch-up for time away.
 * Between entering and unloading a scene, Update ticks about twice a second and polls a random
 * wait for each timed rule. The online, fever and boredom rules walk through all scenes and set a
 * flag when the current one changes, which ShowLeavingFaces then turns into a face over a leaving
 * visitor. Taps bypass the flags and show their face at once.
 */
#include "world/satisfaction/SceneSatisfactionProcessor.h"

#include <algorithm>

#include "business/circus/FeverData.h"
#include "business/date/DateUtils.h"
#include "engine/core/Random.h"
#include "framework/clock/TimeUtil.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/UnlockConfig.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/start/StartEvents.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/citizen/CitizenEvents.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr float _CHECK_INTERVAL = 0.5f;
constexpr int kMaxSatisfaction = 100;
/// Time alone raises it no higher.
constexpr int kOnlineCeiling = 80;
/// Absence alone lowers it no further.
constexpr int kOfflineFloor = 60;
/// So many copies of one attraction bore the visitors.
constexpr int kBoringCopies = 3;
/// The most that boredom costs during an absence.
constexpr int kMaxOfflineBoredom = 20;

/// How far above their targets the faces float, in canvas units.
constexpr float kVisitorFaceHeight = 70;
// Slots and the hall use heights of their own, as their faces hang on a collider node and on the
// main building's position.
constexpr float kSlotFaceHeight = 100;
constexpr float kHallFaceHeight = 175;

// Counts, for each occupied slot, the slots with the same building. Ids 4, 4, 7, 4 give three
// copies of 4 and so true; 4, 4, 7, 7 give false. Empty slots are skipped because they share one
// placeholder id and would pass for copies.
bool HasSameBuilding(const SceneAbstractData& scene) {
    return std::ranges::any_of(scene.slotDatas, [&](const SlotAbstractData& slot) {
        return slot.HasBuilding() &&
               std::ranges::count(scene.slotDatas, slot.buildingId, &SlotAbstractData::buildingId) >= kBoringCopies;
    });
}

// The time limit is asked for without naming a scene, so only `matchStatus` tells one park from
// another here.
bool IsFeeOverdue(const SceneAbstractData& scene) {
    return scene.matchStatus == 0 && DateUtils::IsMatchTimeOut();
}

bool IsCurrent(const SceneAbstractData& scene) {
    // Comparing addresses is enough, as a scene record keeps its address for the whole run.
    return &scene == &SceneData::Current();
}

// Sets no upper bound, so callers must test their own ceiling first. The increment comes before
// the call, so the history receives the new value.
void Raise(SceneAbstractData& scene) {
    scene.SetHistorySatisfaction(++scene.satisfaction);
}

// Stops at 0 and leaves the history alone, which holds the highest value reached.
void Lower(SceneAbstractData& scene, int amount = 1) {
    scene.satisfaction = std::max(scene.satisfaction - amount, 0);
}

/// A lucky tap pleases the current park, unless something is amiss there.
bool TryRaiseByTap(float chance) {
    SceneAbstractData& scene = SceneData::Current();
    // With a chance of 0.2, a draw of 0.1 goes on and one of 0.35 ends here.
    if (scene.satisfaction >= kMaxSatisfaction || Random::Value() > chance) return false;
    if (HasSameBuilding(scene) || IsFeeOverdue(scene)) return false;
    Raise(scene);
    return true;
}

/// The whole periods in `seconds`, up to `limit`.
int CountPeriods(double seconds, double period, int limit) {
    // The limit is applied before the cast, so a very long absence cannot overflow the int. 7200
    // seconds with a period of 3000 make 2.4, cut to 2; with a limit of 1 they make 1.
    return static_cast<int>(std::min(seconds / period, static_cast<double>(limit)));
}

void ApplyOfflineLoss() {
    const auto away = static_cast<double>(TimeUtil::GetCurrentSec2019() - PlayerData::Instance().lastSaveTime());
    // A clock that was set back gives a negative absence, which costs nothing.
    if (away <= 0) return;
    const GlobalConfig& tuning = GlobalConfig::Instance();
    // The random waits of an absence were never drawn, so their mean stands in: bounds of 300 and
    // 500 seconds count as one loss every 400.
    const double boredomPeriod = (tuning.satisSameBuildingMinTime + tuning.satisSameBuildingMaxTime) * 0.5;
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        // The distance to the floor is the limit of the loss: a park at 75 loses at most 15 here,
        // and one at 50 loses nothing.
        const int aboveFloor = std::max(scene->satisfaction - kOfflineFloor, 0);
        Lower(*scene, CountPeriods(away, tuning.satisOfflineTimeMin * 60.0, aboveFloor));
        // Boredom comes on top and may break through the floor: a park that has just fallen from
        // 75 to 60 can end at 40.
        if (HasSameBuilding(*scene)) Lower(*scene, CountPeriods(away, boredomPeriod, kMaxOfflineBoredom));
    }
}

}  // namespace

// The first poll only draws a length and starts the wait. Begun at 10 with a length of 4, it
// returns true on the first poll after 14 and clears the start, so the poll after that draws anew.
// Time runs on between polls, even when they pause.
bool SceneSatisfactionProcessor::RandomInterval::Poll(float now, float minSeconds, float maxSeconds) {
    if (_start < 0) {
        _start = now;
        _length = Random::Range(minSeconds, maxSeconds);
        return false;
    }
    if (now - _start <= _length) return false;
    _start = -1;
    return true;
}

EventRoutes SceneSatisfactionProcessor::listenModuleEvents() {
    // The offline loss hangs on the save event because it reads the last save time and the scenes'
    // satisfaction.
    return {
        On<MEvent_StartEnterGameScene>([this] { _isEnterScene = true; }),
        On<MEvent_SaveInitCompleted>(ApplyOfflineLoss),
        On<MEvent_CitizenBuildingGen>(&SceneSatisfactionProcessor::HandleHallTap),
        On(&SceneSatisfactionProcessor::HandleTip),
        On<MEvent_SceneUnload>(&SceneSatisfactionProcessor::LeaveScene),
    };
}

void SceneSatisfactionProcessor::Update() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // `_lastTime` starts at -30, so the first tick after entering need not wait for the interval.
    if (!_isEnterScene || now - _lastTime <= _CHECK_INTERVAL) return;
    _lastTime = now;

    const GlobalConfig& tuning = GlobalConfig::Instance();
    if (_online.Poll(now, tuning.satisOnlineMinTime, tuning.satisOnlineMaxTime)) ApplyOnlineRule();
    if (_fever.Poll(now, tuning.satisFeverMinTime, tuning.satisFeverMaxTime)) ApplyFeverRule();
    if (_sameBuilding.Poll(now, tuning.satisSameBuildingMinTime, tuning.satisSameBuildingMaxTime)) {
        ApplySameBuildingRule();
    }
    SceneAbstractData& scene = SceneData::Current();
    // The poll stands last so that the wait starts only while the current park owes its fee and
    // has matches unlocked. This loss touches no other park and sets no flag, so no face shows it.
    if (IsFeeOverdue(scene) && scene.isUnlockFunc(UnlockConfig::FUNC_MATCH) &&
        _payDay.Poll(now, tuning.satisSameBuildingMinTime, tuning.satisSameBuildingMaxTime)) {
        Lower(scene);
    }
    ShowLeavingFaces();
}

void SceneSatisfactionProcessor::ApplyOnlineRule() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        // A park at 79 rises to 80 and then stays there; one already above, through fever or taps,
        // is left as it is.
        if (scene->satisfaction >= kOnlineCeiling || HasSameBuilding(*scene)) continue;
        Raise(*scene);
        // `|=` keeps a flag that an earlier scene or rule has set; a plain assignment would let
        // the next park in the loop clear it.
        _needShowHappy |= IsCurrent(*scene);
    }
}

void SceneSatisfactionProcessor::ApplyFeverRule() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        if (FeverData::Instance().GetFeverStatus(scene->sceneName) == FeverData::FEVER_NONE) continue;
        // Fever may lift a park past the online ceiling up to 100, but unlike the online rule it
        // is also held back by an overdue fee.
        if (scene->satisfaction >= kMaxSatisfaction || HasSameBuilding(*scene) || IsFeeOverdue(*scene)) continue;
        Raise(*scene);
        _needShowHappy |= IsCurrent(*scene);
    }
}

void SceneSatisfactionProcessor::ApplySameBuildingRule() {
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) {
        if (!HasSameBuilding(*scene)) continue;
        Lower(*scene);
        _needShowAngry |= IsCurrent(*scene);
    }
}

void SceneSatisfactionProcessor::ShowLeavingFaces() {
    const SatisfactionConfig& bands = SatisfactionConfig::Instance();
    // The angry flag is cleared even if its face finds no visitor. In that case the method returns
    // before touching the happy flag, which then waits for the next tick.
    if (std::exchange(_needShowAngry, false) && !ShowOverLeavingVisitor(bands.worstIcon)) return;
    if (std::exchange(_needShowHappy, false)) ShowOverLeavingVisitor(bands.bestIcon);
}

bool SceneSatisfactionProcessor::ShowOverLeavingVisitor(const std::string& icon) {
    CitizenManager* visitors = CitizenProcessor::manager();
    const Ref<CitizenModel> visitor = visitors ? visitors->RandomGetCitizenInExit() : nullptr;
    // A visitor who already carries a face is refused too, so two faces never cover the same node.
    if (!visitor || _bubbles.IsShownOver(visitor->GetNode())) return false;
    _bubbles.Show(icon, visitor->GetNode(), kVisitorFaceHeight);
    return true;
}

void SceneSatisfactionProcessor::HandleHallTap() {
    // The face appears only when the tap has really raised the value.
    if (!TryRaiseByTap(GlobalConfig::Instance().satisClickMainProp)) return;
    _bubbles.Show(SatisfactionConfig::Instance().bestIcon, *SceneCenterProcessor::buildingCenter()->mainBuildingPos,
                  kHallFaceHeight);
}

void SceneSatisfactionProcessor::HandleTip(const MEvent_SlotEarnTip& event) {
    // Tips that were not tapped are dropped before the random draw.
    if (!event.isClick || !TryRaiseByTap(GlobalConfig::Instance().satisTipProp)) return;
    const auto& colliders = SceneCenterProcessor::buildingCenter()->slotColliders;
    _bubbles.Show(SatisfactionConfig::Instance().bestIcon,
                  colliders.at(static_cast<size_t>(event.slot->index))->GetNode(), kSlotFaceHeight);
}

void SceneSatisfactionProcessor::LeaveScene() {
    // Stops Update until the next entry. Running waits and pending flags are kept.
    _isEnterScene = false;
    _bubbles.HideAll();
}
