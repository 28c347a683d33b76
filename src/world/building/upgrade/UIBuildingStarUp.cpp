/*
 * Shows an attraction's stars, what the next one adds, and either the offer to start the research
 * or the countdown of a running one. `StarResearch::IsRunning` decides between the two blocks.
 * Requests go out as events, and `BuildingUpgradeProcessor` changes the record and has the window
 * redraw. Between redraws, `Update` refreshes only the countdown.
 */
#include "world/building/upgrade/UIBuildingStarUp.h"

#include "business/pay/TimeReduction.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "framework/display/DisplayUtils.h"
#include "framework/json/NumberText.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/ADManager.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/Countdown.h"
#include "shell/ui/widgets/StarRow.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingEvents.h"
#include "world/building/upgrade/StarResearch.h"

template class ComponentType<UIBuildingStarUp>;

namespace {

/// By way of its text, so that 0.1f is not shown as 0.10000000149.
double Widen(float value) {
    // Formatting a float gives the shortest text that reads back as the same float, so 0.1f
    // becomes "0.1" and is then parsed as the double 0.1.
    return ParseNumber<double>(fmt::format("{}", value));
}

}  // namespace

std::string UIBuildingStarUp::StringAddSign(double val, bool needSIP) {
    // Only the plus has to be added, as a negative number brings its own minus: 0.5 becomes "+0.5"
    // and -0.5 stays "-0.5". Zero counts as positive here.
    return (val >= 0 ? "+" : "") + (needSIP ? DisplayUtils::ToSIPrefix(val) : fmt::format("{}", val));
}

void UIBuildingStarUp::Bind(Fields& fields) {
    UIBuildingUpgradeWindow::Bind(fields);
    BIND_FIELDS(fields, topStars, textPreviewPrice, textPreviewRepute, textPreviewPeople, textPreviewTime,
                textPreviewFeverTime, objNoProgress, textNeedTime, btnDev, objProgress, textRemainTime, btnAd, btnGold,
                btnLevelUp);
    btnDev->onClick.Add(this, &UIBuildingStarUp::OnClickDev);
    btnAd->onClick.Add(this, &UIBuildingStarUp::OnClickAD);
    btnGold->onClick.Add(this, &UIBuildingStarUp::OnClickGold);
    btnLevelUp->onClick.Add(this, &UIBuildingStarUp::OnClickLevelUp);
}

void UIBuildingStarUp::Start() {
    ADManager::Instance().ShowBanner("StarUp", 0);
}

void UIBuildingStarUp::Update() {
    // Limits the work to once per interval instead of every frame. The countdown is in whole
    // seconds, and nothing in it moves while no research runs.
    if (!RestartIfOver(_lastUpdateTime, _UPDATE_INTERVAL)) return;
    if (_buildingData && StarResearch::IsRunning(*_buildingData)) RefreshProgress();
}

void UIBuildingStarUp::OnClosed() {
    Dispatch(MEvent_BuildingUIStarUpClose{});
}

void UIBuildingStarUp::RefreshOffer() {
    // `ShowStars` would accept null and hide the row, but the lines below dereference the
    // building, so one must be set before this is called.
    StarResearch::ShowStars(*topStars, _buildingData);
    const bool isRunning = StarResearch::IsRunning(*_buildingData);
    // The two blocks are switched as opposites, so exactly one of them is visible, and only the
    // visible one is filled.
    objProgress->SetActive(isRunning);
    objNoProgress->SetActive(!isRunning);
    if (isRunning) {
        RefreshProgress();
    } else {
        RefreshNoProgress();
    }
    RefreshPreviewText();
}

void UIBuildingStarUp::RefreshNoProgress() {
    const BuildingStarConfigData* next = StarResearch::GetNextStar(*_buildingData);
    // At the highest rank the button goes and the text says that the top is reached. It must be
    // switched back on otherwise, because the same window can show another attraction later.
    btnDev->GetNode().SetActive(next);
    if (!next) return textNeedTime->SetText(Tr("已达到最高星级"));

    textNeedTime->SetText(Tr("研究时间:{0}", FormatCountdown(StarResearch::GetDuration(*next))));
    DisplayUtils::SetButtonText(*btnDev, Tr("花费{0}开始升星", DisplayUtils::ToSIPrefix(next->cost)));
    btnDev->interactable = GetMoney() > next->cost;
}

void UIBuildingStarUp::RefreshProgress() {
    // The price and the remaining time come from the same reading, so they match. Since the price
    // depends on the seconds left, it is worked out again with each refresh of the countdown.
    const int64_t left = StarResearch::GetSecondsLeft(*_buildingData);
    const std::string price = DisplayUtils::ToSIPrefix(TimeReduction::GetFinishPrice(left));
    textRemainTime->SetText(Tr("剩余时间:{0}", FormatCountdown(left)));
    DisplayUtils::SetButtonText(*btnAd, Tr("看广告减少{0}分钟", GlobalConfig::Instance().adStarUpTimeOther));
    DisplayUtils::SetButtonText(*btnGold, Tr("花费{0}钻石立刻完成", price));
}

void UIBuildingStarUp::RefreshPreviewText() {
    const BuildingStarConfigData* current = _buildingData->GetStarCfg();
    // Without a row for the present rank there is nothing to compare with, and the texts keep what
    // they had.
    if (!current) return;
    const BuildingStarConfigData* next = StarResearch::GetNextStar(*_buildingData);
    const BuildingStarConfigData& now = *current;
    // At the highest rank `then` falls back to `now`, which keeps the differences below valid, and
    // `gain` returns an empty text instead of "+0".
    const BuildingStarConfigData& then = next ? *next : now;
    const auto gain = [next](double difference, bool needSIP) {
        return next ? AsGain(StringAddSign(difference, needSIP)) : "";
    };

    textPreviewPrice->SetText(Tr("增加门票价格:{0}", DisplayUtils::ToSIPrefix(now.enterPrice)) +
                              gain(then.enterPrice - now.enterPrice, true));
    textPreviewRepute->SetText(Tr("增加名声:{0}", DisplayUtils::ToSIPrefix(now.enterRepute)) +
                               gain(then.enterRepute - now.enterRepute, true));
    // Each line shows the present bonus followed by the difference to the next rank: 20 people now
    // and 30 at the next star read as 20 with +10.
    textPreviewPeople->SetText(Tr("增加容纳人数:{0}", now.people) + gain(then.people - now.people, true));
    // The play and fever times are floats, so their differences go through `Widen` and are shown
    // without an SI prefix, which keeps the decimals.
    textPreviewTime->SetText(Tr("游玩时间:{0}", now.playTime) + gain(Widen(then.playTime - now.playTime), false));
    textPreviewFeverTime->SetText(Tr("增加狂欢时间:{0}", now.happyTime) +
                                  gain(Widen(then.happyTime - now.happyTime), false));
}

void UIBuildingStarUp::OnClickDev() {
    // Checks only that there is a star to research. Whether the park can pay and whether a
    // research already runs is decided in `StartResearch`, which also takes the money.
    if (!_buildingData || !StarResearch::GetNextStar(*_buildingData)) return;
    Dispatch(MEvent_BuildingSendStarUp{.buildingData = _buildingData});
}

void UIBuildingStarUp::OnClickLevelUp() {
    // This window closes before the other is asked for, and the slot index tells the processor
    // which attraction to look up again.
    OnClosed();
    if (_buildingData) Dispatch(MEvent_BuildingUILevelUpOpen{.slotIndex = _slotIndex});
}

void UIBuildingStarUp::RequestShortening(TimeReduceType reduceType) {
    if (!_buildingData) return;
    // `reduceType` says how the time is to be bought. The window does not move the end itself:
    // `ShortenResearch` does the sale, and its callback redraws the window.
    Dispatch(MEvent_BuildingReduceStarUpTime{.buildingData = _buildingData, .reduceType = reduceType});
}
