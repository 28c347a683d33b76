/*
 * Grants a reward at once, or after a video that the player has agreed to. Granting shows the
 * floating reward and sends `MEvent_AchievementGet`; `AchievementProcessor` answers it by paying
 * and by removing the record.
 */
#include "progression/achievement/AchievementClaim.h"

#include "business/cash/CashManager.h"
#include "framework/module/ModuleEventManager.h"
#include "progression/achievement/AchievementData.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/achievement/AchievementManager.h"
#include "shell/ads/ADManager.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/widgets/CommonFloatUI.h"

namespace {

// Counts the claims made so far. With a period of 8 a video is due at 7, 15 or 23 claims, and it
// stays due until the next claim goes through.
bool IsVideoDue() {
    constexpr size_t kPeriod = AchievementManager::ACHIEVEMENT_AD_TIMES;
    return CashManager::GetCashEnable() && AchievementData::Instance().achievementMap.size() % kPeriod == kPeriod - 1;
}

void Grant(AchievementShowData& showData, Vec3 position) {
    const AchievementConfigData& row = *showData.achievementCfg;
    CommonFloatUI::ShowFloat(AchievementConfig::GetCurrencyEnum(row.style), row.reward, position);
    // Comes last, because the handler destroys the record and `showData` must not be used
    // afterwards.
    Dispatch(MEvent_AchievementGet{.showData = &showData});
}

}  // namespace

void ClaimAchievement(const Ref<AchievementShowData>& showData, Node& button) {
    if (!showData || !showData->HasReward()) return;
    AchievementShowData* record = showData.Get();
    // Taken now and captured by value, so that the grant does not need the button once the video
    // ends.
    const Vec3 position = button.GetPosition();
    if (!IsVideoDue()) {
        Grant(*record, position);
        return;
    }

    // The record owns the reward, and a claim destroys it: videos that were skipped on the way pay nothing more.
    const Callback<> grant{record, [record, position] { Grant(*record, position); }};
    CommonUI::ShowADConfirm("", Tr("领取本次奖励需要观看广告"), true,
                            {record, [grant] { ADManager::Instance().PlayAD(grant, "AchievementGet"); }});
}
