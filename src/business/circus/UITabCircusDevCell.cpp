/*
 * Draws one development branch and turns its buttons into events, leaving the change of level,
 * money or time to their handlers. ScrollCellContent takes over a new entry and redraws
 * everything, while Update repeats only RefreshLiveParts, twice a second. Both rely on _isRunning,
 * which is set only in ScrollCellContent, so the start or end of a development shows after the
 * list has refreshed its cells.
 */
#include "business/circus/UITabCircusDevCell.h"

#include <algorithm>
#include <cmath>

#include "business/circus/CircusDevTask.h"
#include "business/circus/CircusEvents.h"
#include "business/pay/TimeReduction.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/clock/Poll.h"
#include "framework/clock/TimeUtil.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/Countdown.h"

template class ComponentType<UITabCircusDevCell>;

namespace {

/// A row's index is its branch's number times this, plus its level.
constexpr int kIndexesPerBranch = 1000;
constexpr std::string_view kPlainText = "<color=#493431>{}</color>";
constexpr std::string_view kNextBonus = "<color=#b54438><size=24>{}</size></color>";

}  // namespace

void UITabCircusDevCell::Bind(Fields& fields) {
    BIND_FIELDS(fields, objNormal, objUpgrade, textIntro, sliderProgress, textName, textLv, textRemainTime, btnUpgrade,
                btnAd, btnGold, imageLogo, imageGoldButton);
}

void UITabCircusDevCell::OnCreate() {
    btnUpgrade->onClick.Add(
        this, [this] { Dispatch(MEvent_CircusSendDevUp{.sceneData = _data.sceneData, .devType = _data.devType}); });
    btnAd->onClick.Add(this, [this] { RequestReduction(TimeReduceType::AD); });
    btnGold->onClick.Add(this, [this] { RequestReduction(TimeReduceType::Gold); });
}

void UITabCircusDevCell::Update() {
    // A cell that has not been given an entry yet has no scene to read.
    if (_data.sceneData && RestartIfOver(_lastUpdateTime, _UPDATE_INTERVAL)) RefreshLiveParts();
}

void UITabCircusDevCell::ScrollCellContent(const SceneDevCellData& data) {
    _data = data;
    // Set before the rest because Describe and RefreshLiveParts choose their form by it.
    _isRunning = GetEndTime() != SceneAbstractData::kNotRunning;
    const int level = GetLevel();
    const bool isTop = level == GetTopLevel();

    textName->SetText(Tr(_data.devType));
    textLv->SetText(std::to_string(level));
    textIntro->SetText(Describe());
    // With a single row both level and top are 0, and the separate case for the top avoids
    // dividing 0 by 0.
    sliderProgress->SetValue(isTop ? 1 : static_cast<float>(level) / static_cast<float>(GetTopLevel()));
    // The integer division drops the level part: an index of 3002 picks icon 3.
    imageLogo->SetSprite(fmt::format(_CIRCUS_DEV_ICON_PATH, _data.devCfgs.front().index / kIndexesPerBranch));

    objNormal->SetActive(!_isRunning);
    objUpgrade->SetActive(_isRunning);
    btnUpgrade->GetNode().SetActive(!isTop);
    // The row of the current level holds the cost of leaving it. At the top level the button is
    // already hidden.
    DisplayUtils::SetButtonText(*btnUpgrade, Tr("{0}研究", DisplayUtils::ToSIPrefix(_data.devCfgs[level].cost)));
    DisplayUtils::SetButtonText(*btnAd, Tr("看广告减少{0}分钟", GlobalConfig::Instance().adStarUpTimeOther));
    RefreshLiveParts();
}

int UITabCircusDevCell::GetLevel() const {
    // A branch without a saved level counts as 0, and a saved 7 in a table of five rows counts as
    // 4, so the result can index devCfgs.
    return std::clamp(ValueOr(*_data.devMap, _data.devType, 0), 0, GetTopLevel());
}

double UITabCircusDevCell::GetEndTime() const {
    return ValueOr(_data.sceneData->devUpTime, _data.devType, SceneAbstractData::kNotRunning);
}

std::string UITabCircusDevCell::Describe() const {
    const std::string desc = DevConfig::Instance().GetDesc(_data.devType);
    const int level = GetLevel();
    if (level == GetTopLevel()) return fmt::format(kPlainText, Tr(desc, _data.devCfgs[level].effect) + Tr("(满)"));
    // The top level has returned above, so there is a next row.
    const float next = _data.devCfgs[level + 1].effect;
    // The next bonus is highlighted only while it is still to be bought; during a development it
    // is written plainly.
    return fmt::format(kPlainText, _isRunning ? Tr(desc, next) : Tr(desc, fmt::format(kNextBonus, next)));
}

void UITabCircusDevCell::RefreshLiveParts() {
    if (!_isRunning) {
        btnUpgrade->interactable = _data.sceneData->cash() >= _data.devCfgs[GetLevel()].cost;
        imageGoldButton->grey = !btnUpgrade->interactable;
        return;
    }
    const int64_t remaining =
        GetSecondsLeft(std::llrint(GetEndTime()), CircusDevTask::GetLongest(_data.devCfgs[GetLevel()]));
    const float price = TimeReduction::GetFinishPrice(remaining);
    textRemainTime->SetText(FormatCountdown(remaining));
    DisplayUtils::SetButtonText(*btnGold, Tr("{0}立刻完成", DisplayUtils::ToSIPrefix(price)));
}

void UITabCircusDevCell::RequestReduction(TimeReduceType reduceType) {
    Dispatch(
        MEvent_CircusReduceDevUpTime{.sceneData = _data.sceneData, .devType = _data.devType, .reduceType = reduceType});
}
