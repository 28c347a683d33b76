/*
 * Shows what the chosen step would bring and cost, and sends the purchase as an event.
 * `RefreshOffer` redraws the level-dependent parts, while `RefreshPreview` also runs alone when
 * the cash or the step changes. The preview leaves its result in `_step`, and the button buys what
 * `_step` says. The processor then checks the request again, changes the record and has the window
 * redraw.
 */
#include "world/building/upgrade/UIBuildingLevelUp.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/ads/ADManager.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingAbstractData.h"
#include "world/building/BuildingEvents.h"
#include "world/building/upgrade/StarResearch.h"
#include "world/building/upgrade/UIEffectProgress.h"

template class ComponentType<UIBuildingLevelUp>;

namespace {

std::string Plus(double amount) {
    return "  +" + DisplayUtils::ToSIPrefix(amount);
}

}  // namespace

void UIBuildingLevelUp::Bind(Fields& fields) {
    UIBuildingUpgradeWindow::Bind(fields);
    BIND_FIELDS(fields, objLevelUp, objLevelMax, textProgress, textNextLv, sliderProgress, effectSlider, textPrice,
                textRepute, textAddTime, toggle1, toggle10, toggle50, toggleMax, textPlusLv, textNextPrice,
                textNextRepute, textCostMoney, imageMask, btnLevelUp, btnStarUp);
    btnLevelUp->onClick.Add(this, &UIBuildingLevelUp::OnClickLevelUp);
    btnStarUp->onClick.Add(this, &UIBuildingLevelUp::OnClickStarUp);

    const auto offer = [this](Toggle& toggle, SelectOption option) {
        // A toggle reports being switched off as well as on. Only the one switched on may set the
        // step, or the toggle being left could put its own option back.
        toggle.onValueChanged.Add(this, [this, option](bool isSelect) {
            if (isSelect) OnClickSelectToggle(option);
        });
    };
    offer(*toggle1, SelectOption::One);
    offer(*toggle10, SelectOption::Ten);
    offer(*toggle50, SelectOption::Fifth);
    offer(*toggleMax, SelectOption::Max);
}

void UIBuildingLevelUp::Start() {
    ADManager::Instance().ShowBanner("LevelUp", 0);
}

void UIBuildingLevelUp::Update() {
    // Income changes the cash all the time, and the step depends on it. Comparing with the amount
    // used last avoids redrawing in frames where nothing has changed.
    if (_buildingData && GetMoney() != _lastCash) RefreshPreview();
}

void UIBuildingLevelUp::OnClosed() {
    Dispatch(MEvent_BuildingUILevelUpClose{});
}

void UIBuildingLevelUp::RefreshOffer() {
    const bool isAtTop = GetLadder().IsAtTop();
    objLevelUp->SetActive(!isAtTop);
    btnLevelUp->GetNode().SetActive(!isAtTop);
    objLevelMax->SetActive(isAtTop);
    // At the top there is no milestone ahead whose bonuses could be announced. The preview still
    // runs, since it also sets the present price, the level and the slider.
    if (!isAtTop) RefreshCurrent();
    RefreshPreview();
}

LevelLadder UIBuildingLevelUp::GetLadder() const {
    return {_buildingData->index, _buildingData->level};
}

void UIBuildingLevelUp::RefreshCurrent() {
    const LevelLadder ladder = GetLadder();
    // The bonuses come from the row of the next milestone, not of the present level: at level 12
    // with a milestone at 25, row 25 is shown.
    const BuildingLevelConfigData& milestone = ladder.GetRow(ladder.GetStepLv());
    textPrice->SetText(Tr("门票额外{0}", Plus(milestone.exEnPrice)));
    textRepute->SetText(Tr("名声额外{0}", Plus(milestone.exEnRepute)));
    textAddTime->SetText(Tr("游玩时间{0}", Plus(milestone.exPlayTime)));
}

void UIBuildingLevelUp::RefreshPreview() {
    const LevelLadder ladder = GetLadder();
    // One reading of the cash serves both the step and the later comparison in `Update`, so the
    // two cannot disagree.
    _lastCash = GetMoney();
    _step = ladder.GetStep(_selectOption, _lastCash);
    const LevelRun& shown = _step.GetShown();

    const BuildingLevelConfigData& now = ladder.GetRow(_buildingData->level);
    // This stays within the table because `GetStep` stops at the top level. At the top
    // `shown.levels` is 0, both rows are the same and no gain is added.
    const BuildingLevelConfigData& then = ladder.GetRow(_buildingData->level + shown.levels);
    const auto describe = [&shown](std::string_view pattern, double from, double to) {
        return Tr(pattern, DisplayUtils::ToSIPrefix(from)) + (shown.levels > 0 ? AsGain(Plus(to - from)) : "");
    };
    textNextPrice->SetText(describe("门票:{0}", now.enterPrice, then.enterPrice));
    textNextRepute->SetText(describe("名声:{0}", now.enterRepute, then.enterRepute));
    textPlusLv->SetText(shown.levels > 0 ? fmt::format("+{}", shown.levels) : "");
    textCostMoney->SetText(shown.cost != 0 ? Tr("{0}升级", DisplayUtils::ToSIPrefix(shown.cost)) : Tr("升级"));
    // Tests `affordable`, not `shown`: when the money falls short, `shown` is the whole step, so
    // that the player sees its price under the mask.
    imageMask->GetNode().SetActive(_step.affordable.levels == 0);
    RefreshStepStr();
}

void UIBuildingLevelUp::RefreshStepStr() {
    const LevelLadder ladder = GetLadder();
    const int level = _buildingData->level;
    textProgress->SetText(fmt::format("Lv.{}", level));
    textNextLv->SetText(std::to_string(ladder.GetStepLv()));
    // The first display sets the slider directly, so opening the window plays no climb. Later the
    // slider moves only when the level has risen, as this also runs for each change in cash.
    if (!_lastSliderLv) {
        sliderProgress->SetValue(ladder.GetMilestoneProgress());
    } else if (level > *_lastSliderLv) {
        // Going from level 8 to 27 past milestones at 10 and 25 gives a count of 2, besides the
        // final position between milestones.
        effectSlider->AddProgressTask(ladder.GetMilestoneProgress(), true,
                                      ladder.GetPassSpecConfigCount(*_lastSliderLv));
    }
    _lastSliderLv = level;
}

void UIBuildingLevelUp::OnClickSelectToggle(SelectOption option) {
    _selectOption = option;
    if (_buildingData) RefreshPreview();
}

void UIBuildingLevelUp::OnClickLevelUp() {
    // `_step` starts out empty, so a press before the first preview does nothing. At level 12 with
    // ten affordable levels the target is 22.
    const int levels = _step.affordable.levels;
    if (levels == 0) return;
    Dispatch(MEvent_BuildingSendLevelUp{.targetLv = _buildingData->level + levels, .buildingData = _buildingData});
}

void UIBuildingLevelUp::OnClickStarUp() {
    // When research is still locked, the player gets the toast and this window stays open.
    // Otherwise it closes before the star window is asked for.
    if (!StarResearch::RequireUnlocked()) return;
    OnClosed();
    if (_buildingData) Dispatch(MEvent_BuildingUIStarUpOpen{.slotIndex = _slotIndex});
}
