#include "business/date/DateProcessor.h"

#include "business/cash/CashManager.h"
#include "business/date/DateUtils.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/TimeUtil.h"
#include "progression/story/StoryEvents.h"
#include "shell/ads/ADManager.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"
#include "shell/hud/UIHUD.h"
#include "shell/player/PlayerData.h"
#include "shell/ui/widgets/CommonFloatUI.h"
#include "world/building/BuildingCurrency.h"
#include "world/scene/SceneData.h"

namespace {

/// Null outside the list.
const MatchConfigData* MatchAt(int position) {
    return ElementAt(MatchConfig::Instance().matchList, position);
}

float DaysAfter(float time, int days) {
    return time + static_cast<float>(days) * DateUtils::kSecondsPerDay;
}

bool IsDue(const SceneAbstractData& scene) {
    return scene.nextMatchTime != -1 && scene.nextMatchTime <= scene.enterTime;
}

bool AwaitsFee(const SceneAbstractData& scene) {
    return scene.nextMatchTime != -1 && scene.matchStatus == 0;
}

bool IsRewardWaiting(const MatchConfigData& match) {
    return MatchAt(SceneData::Current().matchReward) == &match;
}

void FlyMoney(double amount, Vec3 from, Vec3 to) {
    SfxUtils::Play("sfx_enterget");
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Money, amount, from, to);
}

/// The reward is settled, one way or the other, and the story goes on.
void FinishMatch(const MatchConfigData& match) {
    SceneData::Current().matchReward = -1;
    CommonEventList::SaveSoonAndRefreshHUD();
    Dispatch(MEvent_StoryStart{.storyID = match.storyID});
}

void GrantReward(const MatchConfigData& match) {
    // Every skipped video has left one of these calls waiting.
    if (!IsRewardWaiting(match)) return;
    if (const Ref<UIHUD> hud = UIHUD::Find()) {
        const Vec3 centre(Application::Current().GetScreenSize() / 2.0f, 0);
        FlyMoney(match.reward2, centre, hud->textMoney->GetNode().GetPosition());
    }
    PlayerData::Instance().gold += match.reward1;
    SceneData::Current().AddCash(match.reward2);
    FinishMatch(match);
}

/// Closing the window costs the player the reward only where collecting it takes a video.
void DeclineReward(const MatchConfigData& match) {
    if (!CashManager::GetCashEnable()) {
        GrantReward(match);
    } else if (IsRewardWaiting(match)) {
        FinishMatch(match);
    }
}

}  // namespace

EventRoutes DateProcessor::listenModuleEvents() {
    return {
        On<MEvent_DateEnterScene>(&DateProcessor::EnterScene),
        On(&DateProcessor::OpenReward),
        On<MEvent_DateUIMatchRewardClose>([this] { _uiReward.Close(); }),
        On<MEvent_DateUIPayDayOpen>([this] { _uiPayDay.Open(); }),
        On<MEvent_DateUIPayDayClose>([this] { _uiPayDay.Close(); }),
        On<MEvent_DateSpendMoney>(&DateProcessor::PayFee),
        On<MEvent_DateADDelayPayDay>(&DateProcessor::OfferPostponement),
        On<MEvent_ParkLevelUp>(&DateProcessor::ScheduleOnUnlock),
    };
}

void DateProcessor::Update() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    if (!_isEnterGame || now - _lastTime <= kTickSeconds) return;
    _lastTime = now;
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) scene->FlushEnterTime();
    CheckMatch();
}

void DateProcessor::EnterScene() {
    SceneAbstractData& scene = SceneData::Current();
    _isEnterGame = true;
    scene.SetFirstEnterTime();
    _isFuncUnlock = scene.isUnlockFunc(UnlockConfig::FUNC_MATCH);
}

void DateProcessor::ScheduleOnUnlock() {
    SceneAbstractData& scene = SceneData::Current();
    if (_isFuncUnlock || !scene.isUnlockFunc(UnlockConfig::FUNC_MATCH)) return;
    _isFuncUnlock = true;
    if (const MatchConfigData* match = MatchAt(scene.matchIndex)) {
        scene.nextMatchTime = DaysAfter(scene.enterTime, match->day);
        CommonEventList::SaveSoonAndRefreshHUD();
    }
}

void DateProcessor::CheckMatch() {
    const SceneAbstractData& scene = SceneData::Current();
    if (!IsDue(scene)) return;
    if (scene.matchStatus == 1) {
        WinMatch();
    } else {
        CommonEventList::SaveSoonAndRefreshHUD();
    }
}

void DateProcessor::WinMatch() {
    SceneAbstractData& scene = SceneData::Current();
    scene.matchReward = scene.matchIndex;
    if (const MatchConfigData* next = MatchAt(scene.matchIndex + 1)) {
        ++scene.matchIndex;
        scene.nextMatchTime = DaysAfter(scene.enterTime, next->day);
        scene.matchStatus = 0;
    } else {
        scene.nextMatchTime = -1;
    }
    CommonEventList::SaveSoonAndRefreshHUD();
    if (_uiPayDay) Dispatch(MEvent_DateUIPayDayClose{});
    Dispatch(MEvent_DateUIMatchRewardOpen{.cfg = MatchAt(scene.matchReward)});
}

void DateProcessor::PayFee() {
    SceneAbstractData& scene = SceneData::Current();
    const MatchConfigData* match = MatchAt(scene.matchIndex);
    if (!match || !AwaitsFee(scene)) return;
    if (match->requirement > scene.cash()) {
        CommonUI::ShowAlert("", Tr("你钱不够"));
        return;
    }

    scene.AddCash(-match->requirement);
    scene.matchStatus = 1;
    Log::Info("Pay the bill");
    if (const Ref<UIHUD> hud = UIHUD::Find(); hud && _uiPayDay) {
        FlyMoney(-match->requirement, hud->textMoney->GetNode().GetPosition(),
                 _uiPayDay->btnPay->GetNode().GetPosition());
    }
    if (IsDue(scene)) {
        WinMatch();
    } else {
        CommonEventList::SaveSoonAndRefreshHUD();
        RefreshPayDay();
    }
}

void DateProcessor::OfferPostponement() {
    // The offer is to move this one date. Every skipped video leaves a call waiting, and only the first may count.
    const auto onWatched = [this, date = SceneData::Current().nextMatchTime] {
        const SceneAbstractData& scene = SceneData::Current();
        if (AwaitsFee(scene) && scene.nextMatchTime == date) Postpone();
    };
    ADManager::Instance().PlayAD({this, onWatched}, "MatchDelayTime");
}

void DateProcessor::Postpone() {
    SceneAbstractData& scene = SceneData::Current();
    scene.nextMatchTime =
        DaysAfter(DateUtils::IsMatchTimeOut() ? scene.enterTime : scene.nextMatchTime, kPostponedDays);
    CommonEventList::SaveSoonAndRefreshHUD();
    RefreshPayDay();
}

void DateProcessor::RefreshPayDay() {
    if (_uiPayDay) _uiPayDay->Refresh();
}

void DateProcessor::OpenReward(const MEvent_DateUIMatchRewardOpen& event) {
    if (!event.cfg || SceneData::Current().matchReward == -1) return;
    _uiReward.Open([this, match = event.cfg](UIPayDayReward& view) {
        view.SetData(*match);
        view.OnRewardCall = {this, &DateProcessor::CollectReward};
        view.OnCloseCall = {this, [](const MatchConfigData& declined) { DeclineReward(declined); }};
    });
}

void DateProcessor::CollectReward(const MatchConfigData& match) {
    if (CashManager::GetCashEnable()) {
        ADManager::Instance().PlayAD({this, [row = &match] { GrantReward(*row); }}, "MatchReward");
    } else {
        GrantReward(match);
    }
}
