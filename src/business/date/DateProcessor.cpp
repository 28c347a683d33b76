/*
 * Runs the match calendar, whose state lives in the scene: matchIndex, nextMatchTime, matchStatus
 * and matchReward. A match gets its date when the feature unlocks or the previous match is won,
 * and it is won once it is both due and paid for, whichever comes last. CheckMatch covers the date
 * arriving after the payment, PayFee the payment arriving after the date, and both go through
 * WinMatch and then ask for the reward window. The reward waits in matchReward until FinishMatch
 * clears it, which keeps it from being granted twice.
 */
#include "business/date/DateProcessor.h"

#include "business/cash/CashManager.h"
#include "business/date/DateUtils.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "progression/story/StoryEvents.h"
#include "shell/ads/ADManager.h"
#include "shell/audio/SfxUtils.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/Translate.h"
#include "shell/config/UnlockConfig.h"
#include "shell/hud/HUDEvents.h"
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
    // Match times are in seconds of the play clock, so the days are converted before they are
    // added.
    return time + static_cast<float>(days) * DateUtils::kSecondsPerDay;
}

bool AwaitsFee() {
    return DateUtils::HasMatchAhead() && !DateUtils::IsFeePaid();
}

bool IsRewardWaiting(const MatchConfigData& match) {
    // Compares addresses, so the match has to be the table's own row and not a copy.
    return DateUtils::GetRewardMatch() == &match;
}

void RefreshHUDAndSave() {
    Dispatch(MEvent_HUDRefresh{});
    CommonEventList::SaveSoon();
}

/// The reward of this match now waits, and the next match, if there is one, is scheduled.
void WinMatch(SceneAbstractData& scene) {
    // Stored before matchIndex moves on, so that it names the match just won. After the last match
    // of three it is 2, matchIndex stays 2 and no date is left.
    scene.matchReward = scene.matchIndex;
    if (const MatchConfigData* next = MatchAt(scene.matchIndex + 1)) {
        ++scene.matchIndex;
        scene.nextMatchTime = DaysAfter(scene.enterTime, next->day);
        scene.matchStatus = DateUtils::kFeeUnpaid;
    } else {
        scene.nextMatchTime = DateUtils::kNoMatch;
    }
}

/// The reward is settled, one way or the other, and the story goes on.
void FinishMatch(const MatchConfigData& match) {
    // Cleared first: from here on IsRewardWaiting is false for this match, and calls still waiting
    // do nothing.
    SceneData::Current().matchReward = DateUtils::kNoMatch;
    CommonEventList::SaveSoonAndRefreshHUD();
    Dispatch(MEvent_StoryStart{.storyID = match.storyID});
}

void GrantReward(const MatchConfigData& match) {
    // Every skipped video has left one of these calls waiting.
    if (!IsRewardWaiting(match)) return;
    UIHUD::FlyMoneyIn(match.reward2, {Application::Current().GetScreenSize() / 2.0f, 0});
    PlayerData::Instance().gold += match.reward1;
    SceneData::Current().AddCash(match.reward2);
    FinishMatch(match);
}

/// Closing the window costs the player the reward only where collecting it takes a video.
void DeclineReward(const MatchConfigData& match) {
    // Where no video is needed, closing pays out just as collecting does.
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
    // Nothing ticks until the player has entered the park.
    if (!_isEnterGame || !RestartIfOver(_lastTime, kTickSeconds)) return;
    // The play clocks of the scenes are flushed before the check, which compares the match date
    // with the play time.
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) scene->FlushEnterTime();
    CheckMatch();
}

void DateProcessor::EnterScene() {
    SceneAbstractData& scene = SceneData::Current();
    _isEnterGame = true;
    scene.SetFirstEnterTime();
    // Remembers what was unlocked on entry, so that ScheduleOnUnlock acts only on an unlock during
    // play.
    _isFuncUnlock = scene.isUnlockFunc(UnlockConfig::FUNC_MATCH);
}

void DateProcessor::ScheduleOnUnlock() {
    SceneAbstractData& scene = SceneData::Current();
    // Later level-ups must not set the date again, as that would push a scheduled match back.
    if (_isFuncUnlock || !scene.isUnlockFunc(UnlockConfig::FUNC_MATCH)) return;
    _isFuncUnlock = true;
    if (const MatchConfigData* match = MatchAt(scene.matchIndex)) {
        scene.nextMatchTime = DaysAfter(scene.enterTime, match->day);
        RefreshHUDAndSave();
    }
}

void DateProcessor::CheckMatch() {
    if (!DateUtils::IsMatchDue()) return;
    // A match that is due but unpaid is not lost: it stays due, and the HUD is refreshed on each
    // tick until the fee is paid or the date postponed.
    if (!DateUtils::IsFeePaid()) return RefreshHUDAndSave();
    WinMatch(SceneData::Current());
    RefreshHUDAndSave();
    if (_uiPayDay) Dispatch(MEvent_DateUIPayDayClose{});
    // WinMatch may have advanced matchIndex, so the match is looked up by its waiting reward.
    Dispatch(MEvent_DateUIMatchRewardOpen{.cfg = DateUtils::GetRewardMatch()});
}

void DateProcessor::PayFee() {
    SceneAbstractData& scene = SceneData::Current();
    const MatchConfigData* match = MatchAt(scene.matchIndex);
    if (!match || !AwaitsFee()) return;
    // Having exactly the fee is enough.
    if (match->requirement > scene.cash()) {
        CommonUI::ShowAlert("", Tr("你钱不够"));
        return;
    }

    scene.AddCash(-match->requirement);
    scene.matchStatus = DateUtils::kFeePaid;
    // Comes before the window may be closed below, because the animation needs the position of its
    // pay button.
    ShowFeePayment(match->requirement);
    // An overdue match is won at once instead of on the next tick. The pointer was taken before
    // WinMatch moves the index, so it still names the match just paid for.
    if (DateUtils::IsMatchDue()) {
        WinMatch(scene);
        Dispatch(MEvent_DateUIPayDayClose{});
        Dispatch(MEvent_DateUIMatchRewardOpen{.cfg = match});
    }
    Log::Info("Pay the bill");
    CommonEventList::SaveSoonAndRefreshHUD();
    RefreshPayDay();
}

void DateProcessor::ShowFeePayment(double fee) {
    const Ref<UIHUD> hud = UIHUD::Find();
    // The animation runs between the HUD and the pay button, so without either it is skipped; the
    // payment itself is already made.
    if (!hud || !_uiPayDay) return;
    SfxUtils::Play("sfx_enterget");
    CommonFloatUI::ShowMultiFloat(BuildingCurrency::Money, -fee, hud->textMoney->GetNode().GetPosition(),
                                  _uiPayDay->btnPay->GetNode().GetPosition());
}

void DateProcessor::OfferPostponement() {
    // The offer is to move this one date. Every skipped video leaves a call waiting, and only the first may count.
    const auto onWatched = [this, date = SceneData::Current().nextMatchTime] {
        // Postponing changes nextMatchTime, so the calls behind the first no longer find their
        // date. A fee paid in the meantime ends the offer too.
        if (AwaitsFee() && SceneData::Current().nextMatchTime == date) Postpone();
    };
    ADManager::Instance().PlayAD({this, onWatched}, "MatchDelayTime");
}

void DateProcessor::Postpone() {
    SceneAbstractData& scene = SceneData::Current();
    scene.nextMatchTime =
        DaysAfter(DateUtils::IsMatchTimeOut() ? scene.enterTime : scene.nextMatchTime, kPostponedDays);
    RefreshHUDAndSave();
    RefreshPayDay();
}

void DateProcessor::RefreshPayDay() {
    if (_uiPayDay) _uiPayDay->Refresh();
}

void DateProcessor::OpenReward(const MEvent_DateUIMatchRewardOpen& event) {
    // A request that arrives after the reward has been settled opens nothing.
    if (!event.cfg || !DateUtils::HasReward()) return;
    _uiReward.Open([this, match = event.cfg](UIPayDayReward& view) {
        view.SetData(*match);
        view.OnRewardCall = {this, &DateProcessor::CollectReward};
        view.OnCloseCall = {this, [](const MatchConfigData& declined) { DeclineReward(declined); }};
    });
}

void DateProcessor::CollectReward(const MatchConfigData& match) {
    if (CashManager::GetCashEnable()) {
        // The row is captured by address, as IsRewardWaiting would not recognise a copy.
        ADManager::Instance().PlayAD({this, [row = &match] { GrantReward(*row); }}, "MatchReward");
    } else {
        GrantReward(match);
    }
}
