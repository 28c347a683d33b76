#include "progression/guide/steps/GuideHUDSteps.h"

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "business/date/DateEvents.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/AchievementManager.h"
#include "progression/guide/GuideBlockFilter.h"
#include "progression/guide/steps/GuideUtils.h"
#include "shell/config/UnlockConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/hud/UIHUDFever.h"
#include "shell/hud/UIHUDPayDay.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

using namespace GuideUtils;

namespace {

constexpr int kFeverPollMilliseconds = 1000;
constexpr int kMatchPollMilliseconds = 500;
/// Time to take in the pay-day window before the next line.
constexpr float kPayDayPauseMilliseconds = 1000;
/// No slot has this index, so leaving it open closes them all.
constexpr int kNoSlot = 99;

bool CanStartFever() {
    const std::string& sceneName = SceneData::Current().sceneName;
    const FeverData& fever = FeverData::Instance();
    return fever.GetFeverStatus(sceneName) == FeverData::FEVER_NONE && !IsWindowBusy() && HasHUD() &&
           fever.GetFeverValue(sceneName) >= FeverData::GetNormalFeverValue(sceneName);
}

bool HasMatches() {
    return SceneData::Current().isUnlockFunc(UnlockConfig::FUNC_MATCH);
}

}  // namespace

void GuideWaitingCircusFever::StartStep() {
    if (!SkipIfPointless()) When(kFeverPollMilliseconds, CanStartFever, [this] { ShowViews(); });
}

void GuideWaitingCircusFever::DoTrigger(const AnyEvent& event) {
    if (IsShowing() && event.Is<MEvent_CircusFeverStart>()) EndStep();
}

bool GuideWaitingCircusFever::IsPointless() const {
    // A player who has started a fever without being shown how has learnt the lesson all the same. A restart after the
    // first fever empties the gauge, so this also keeps the step from asking again for the fever that was its own.
    return PlayerData::Instance().feverTimes() > 0;
}

void GuideWaitingCircusFever::Aim(UIGuideMask& mask) {
    PointAtHUDButton(mask, UIHUD::Find()->uiFever->GetNode());
}

void GuideClickUIAchievementStep::StartStep() {
    if (!SkipIfPointless()) ShowViews();
}

void GuideClickUIAchievementStep::DoTrigger(const AnyEvent& event) {
    if (event.Is<MEvent_AchievementGet>()) EndStep();
}

void GuideClickUIAchievementStep::EndStep() {
    GuideBlockFilter::Instance().SetBlockSlotClick(false);
    GuideMaskTalkStep::EndStep();
}

bool GuideClickUIAchievementStep::IsPointless() const {
    // While the park is loading, the achievements are not listed yet either.
    if (!HasHUD()) return false;
    return !AchievementData::Instance().achieveShowInHUD ||
           !AchievementManager::Instance().GetTopAchievementHasReward();
}

void GuideClickUIAchievementStep::Aim(UIGuideMask& mask) {
    When(kViewPollMilliseconds, HasHUD, [&mask] {
        PointAtWideButton(mask, *UIHUD::Find()->objAchievement);
        GuideBlockFilter::Instance().SetBlockSlotClick(true, kNoSlot);
    });
}

void GuideWaitingUnlockMatch::StartStep() {
    if (SkipIfPointless()) return;
    _isWaitingLevelUp = !HasMatches();
    if (!_isWaitingLevelUp) ShowWhenFree();
}

void GuideWaitingUnlockMatch::DoTrigger(const AnyEvent& event) {
    if (!IsShowing()) {
        if (event.Is<MEvent_ParkLevelUpClosed>() && _isWaitingLevelUp && HasMatches()) ShowWhenFree();
    } else if (event.Is<MEvent_DateUIPayDayOpen>()) {
        HideViews();
        _hasEnded = true;
        TimeCounter::Once(kPayDayPauseMilliseconds, {this, &GuideWaitingUnlockMatch::EndStep});
    }
}

bool GuideWaitingUnlockMatch::IsPointless() const {
    const SceneAbstractData& scene = SceneData::Current();
    return HasMatches() && (scene.matchStatus == 1 || scene.matchIndex > 0);
}

void GuideWaitingUnlockMatch::Skip() {
    HideViews();
    GoNextGroup();
}

void GuideWaitingUnlockMatch::Aim(UIGuideMask& mask) {
    PointAtHUDButton(mask, UIHUD::Find()->uiPayDay->GetNode());
}

void GuideWaitingUnlockMatch::ShowWhenFree() {
    const auto isFree = [] { return !IsWindowBusy() && HasHUD(); };
    When(kMatchPollMilliseconds, isFree, [this] { ShowViews(); });
}
