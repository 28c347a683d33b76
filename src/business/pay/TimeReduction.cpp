#include "business/pay/TimeReduction.h"

#include <cmath>

#include "business/pay/PaymentUI.h"
#include "framework/clock/RealTimeTaskManager.h"
#include "shell/ads/ADManager.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/GlobalConfig.h"

namespace {

void ShortenTask(BaseRealTimeTask& task, double seconds, const Callback<double>& onShortened) {
    // A skipped video's reward may come after the task has ended, and must not go to the next one.
    if (seconds == 0 || !RealTimeTaskManager::Instance().HasTask(&task)) return;
    task.endTime -= std::llrint(seconds);
    onShortened(seconds);
    CommonEventList::SaveSoon();
}

}  // namespace

float TimeReduction::GetFinishPrice(int64_t secondsLeft) {
    // A factor such as 2/60 has no exact single-precision value, and would put a whole price a hair above itself.
    constexpr float kPrecision = 1000;
    const float price = GlobalConfig::Instance().gold2TimeFactor * static_cast<float>(secondsLeft);
    return std::ceil(std::round(price * kPrecision) / kPrecision);
}

void TimeReduction::Sell(TimeReduceType type, const std::shared_ptr<BaseRealTimeTask>& task, const Terms& terms,
                         const Callback<double>& onShortened) {
    if (type == TimeReduceType::Gold) {
        const int64_t now = TimeUtil::GetCurrentSec2019();
        // A clock set back since the manager's last check must not raise the price, nor leave time after the sale.
        task->KeepWithinLength(now);
        const int64_t left = task->endTime - now;
        if (left <= 0 || !PaymentUI::PayGold(GetFinishPrice(left))) return;
        ShortenTask(*task, terms.costTime, onShortened);
        return;
    }
    const float seconds = type == TimeReduceType::AD_First ? terms.costTime * terms.firstVideoPercent / 100
                                                           : GlobalConfig::Instance().adStarUpTimeOther * 60;
    const auto reward = [task, seconds, onShortened] { ShortenTask(*task, seconds, onShortened); };
    ADManager::Instance().PlayAD(Callback<>::Unowned(reward), terms.videoReason);
}
