/*
 * Lets the player pick a campaign from a row of toggles, shows its details and asks for its start.
 * A toggle's position, a place in _blindPublicIndex and the campaign's own index are three
 * different numbers: ToCampaignPlace leads from the first to the second, and _blindToggleIndex
 * from the third back to the first. RefreshUI stores the scene that the other methods read, then
 * runs Init once. RefreshSelection sets _isRunning for RefreshEffect and RefreshLiveParts, and
 * Update repeats only the latter.
 */
#include "business/circus/UITabCircusPublic.h"

#include <algorithm>

#include "business/circus/CircusEvents.h"
#include "business/circus/CircusPublicTask.h"
#include "business/circus/CircusUtils.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/clock/Poll.h"
#include "framework/clock/TimeUtil.h"
#include "framework/display/DisplayUtils.h"
#include "framework/module/ModuleEventManager.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/Translate.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/Countdown.h"
#include "world/scene/SceneData.h"

template class ComponentType<UITabCircusPublic>;

namespace {

constexpr int kOffPage = -1;
constexpr std::string_view kEnhancedText = "<color=#E5C400>{}</color>";

}  // namespace

void UITabCircusPublic::Bind(Fields& fields) {
    BIND_FIELDS(fields, toggleList, toggleImages, toggleText, toggleGroup, btnPublic, btnLast, btnNext, imageCampaign,
                textIntro, textEffect, textDuration, textTimes, textRemainTime, imageRemainTimeBg, imageEffect,
                objEffectPlate, imagePublic, textGreyPublic);
    BIND_FIELDS(fields, _effectGround, _effectColor, _runningEffectGround, _runningEffectColor);
    // LayOutPage uses one position for all three lists and RefreshUI falls back to the first
    // toggle, so the lists must be equally long and not empty.
    if (toggleList.empty() || toggleImages.size() != toggleList.size() || toggleText.size() != toggleList.size()) {
        fields.GetElement().Fail("needs toggles, each with a picture and a name");
    }
}

void UITabCircusPublic::Start() {
    // If RefreshUI was called before Start, the scene passed to it is kept.
    if (!_isInited) RefreshUI(SceneData::Current());
}

void UITabCircusPublic::Update() {
    if (RestartIfOver(_lastUpdateTime, _UPDATE_INTERVAL)) RefreshLiveParts();
}

void UITabCircusPublic::RefreshUI(SceneAbstractData& scene) {
    _sceneData = &scene;
    // Init comes before the choice of a toggle, as it fills _blindToggleIndex and connects the
    // handlers that SetOn may trigger.
    if (!std::exchange(_isInited, true)) Init();
    if (_isFirst) {
        const std::optional<int> running = FindRunningCampaign();
        // A running campaign that is not on the page counts as none. With the row starting at
        // 100001, a running 100003 is found at position 2 and ends the automatic choice; otherwise
        // the first toggle is switched on and the next refresh looks again.
        const int position = running ? ValueOr(_blindToggleIndex, *running, kOffPage) : kOffPage;
        _isFirst = position == kOffPage;
        toggleList[_isFirst ? 0 : position]->SetOn(true);
    }
    RefreshSelection();
}

void UITabCircusPublic::Init() {
    btnPublic->onClick.Add(this, &UITabCircusPublic::Publish);
    btnLast->onClick.Add(this, [this] { TurnPage(-1); });
    btnNext->onClick.Add(this, [this] { TurnPage(1); });
    for (const Ref<Toggle>& toggle : toggleList) toggle->onValueChanged.Add(this, &UITabCircusPublic::OnToggle);

    const bool isPaged = std::ssize(toggleList) < kCampaignCount;
    btnLast->GetNode().SetActive(isPaged);
    btnNext->GetNode().SetActive(isPaged);
    // On a paged row the selected campaign may lie outside the page, and then no toggle is on.
    toggleGroup->allowSwitchOff = isPaged;
    LayOutPage();
}

void UITabCircusPublic::LayOutPage() {
    // Campaigns that leave the page must lose their old position before the new ones are entered.
    for (const int index : _blindPublicIndex) _blindToggleIndex[index] = kOffPage;
    for (int position = 0; position < std::ssize(toggleList); ++position) {
        // The row wraps round: from a start of 4, position 2 shows place 1, which is campaign
        // 100002.
        const int index = _blindPublicIndex[ToCampaignPlace(position)];
        const DevPublicConfigData* row =
            position < kCampaignCount ? DevPublicConfig::Instance().GetCfg(index) : nullptr;
        const bool isUsed = row != nullptr;
        toggleList[position]->interactable = isUsed;
        toggleImages[position]->GetNode().SetActive(isUsed);
        toggleText[position]->GetNode().SetActive(isUsed);
        if (!isUsed) continue;
        _blindToggleIndex[index] = position;
        toggleImages[position]->SetSprite(fmt::format(_PUBLIC_ICON_PATH, index));
        toggleText[position]->SetText(Tr(row->publicName));
    }
}

void UITabCircusPublic::TurnPage(int step) {
    // Adding the count keeps the remainder from going negative: a step of -1 from 0 gives 4.
    _startIndex = (_startIndex + step + kCampaignCount) % kCampaignCount;
    for (int position = 0; position < std::ssize(toggleList); ++position) {
        // Turning the page keeps the selected campaign, whose toggle is now at another position or
        // not on the page. _startIndex has already moved, so the places are those of the new page.
        toggleList[position]->SetOn(ToCampaignPlace(position) == _selectIndex);
    }
    LayOutPage();
    RefreshSelection();
}

void UITabCircusPublic::OnToggle(bool isOn) {
    // The toggle being switched off reports too, and must not change the selection.
    if (!isOn) return;
    // The event carries only the new state, so the toggle that is on has to be searched for.
    const auto chosen = std::ranges::find_if(toggleList, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    _selectIndex = ToCampaignPlace(static_cast<int>(chosen - toggleList.begin()));
    RefreshSelection();
}

void UITabCircusPublic::Publish() {
    // Built at the click and copied into the confirmation, so the answer applies to this campaign
    // even if the selection has changed by then.
    const MEvent_CircusSendPublic request{.sceneData = _sceneData, .index = _blindPublicIndex[_selectIndex]};
    if (!FindRunningCampaign()) return Dispatch(request);
    CommonUI::ShowConfirm("", Tr("宣传效果只能同时生效一种,是否以当前效果覆盖旧效果?"), true,
                          {this, [request] { Dispatch(request); }});
}

std::optional<int> UITabCircusPublic::FindRunningCampaign() const {
    for (const auto& [index, end] : _sceneData->publicMap) {
        // An entry may remain in the map without running, so its value decides and not its
        // presence.
        if (end != SceneAbstractData::kNotRunning) return index;
    }
    return std::nullopt;
}

const DevPublicConfigData* UITabCircusPublic::GetSelected() const {
    return DevPublicConfig::Instance().GetCfg(_blindPublicIndex[_selectIndex]);
}

void UITabCircusPublic::RefreshSelection() {
    const DevPublicConfigData* row = GetSelected();
    if (!row) return;
    const int times = ValueOr(_sceneData->publicTimesMap, row->index, 0);
    // Must be known before RefreshEffect, which picks its colours by it.
    _isRunning =
        ValueOr(_sceneData->publicMap, row->index, SceneAbstractData::kNotRunning) != SceneAbstractData::kNotRunning;

    imageCampaign->SetSprite(fmt::format(_PUBLIC_ICON_PATH, row->index));
    textIntro->SetText(Tr(row->desc));
    textDuration->SetText(Tr("持续时间:{0}s", row->duration));
    textTimes->SetText(Tr("使用次数:{0}", times));
    // With an enhanceTimes of 10, nine uses show the base figures and the tenth brings the
    // enhanced ones.
    RefreshEffect(*row, times >= row->enhanceTimes);

    btnPublic->GetNode().SetActive(!_isRunning);
    imageRemainTimeBg->GetNode().SetActive(_isRunning);
    textRemainTime->GetNode().SetActive(_isRunning);
    RefreshLiveParts();
}

void UITabCircusPublic::RefreshEffect(const DevPublicConfigData& row, bool isEnhanced) {
    const auto describe = [isEnhanced](std::string_view pattern, float base, float plus) {
        // The enhanced figure replaces the base one in the text; the two are not added up.
        return isEnhanced ? fmt::format(kEnhancedText, Tr(pattern, plus)) : Tr(pattern, base);
    };
    textEffect->SetText(describe("行人出现概率提升{0}%", row.peopleEffect, row.peopleEffectPlus) + "," +
                        describe("成为游客概率提升{0}%", row.guestEffect, row.guestEffectPlus));
    textEffect->color = _isRunning ? _runningEffectColor : _effectColor;
    objEffectPlate->SetActive(_isRunning || isEnhanced);
    imageEffect->color = _isRunning ? _runningEffectGround : _effectGround;
}

void UITabCircusPublic::RefreshLiveParts() {
    const DevPublicConfigData* row = GetSelected();
    if (!row) return;
    if (_isRunning) {
        const int64_t remaining = GetSecondsLeft(_sceneData->publicMap[row->index], CircusPublicTask::GetLongest(*row));
        textRemainTime->SetText(Tr("生效中\n剩余时间:{0}", FormatCountdown(remaining)));
        return;
    }
    // The price scales with the value of GetMinIncome, so it is worked out anew on each refresh
    // along with the comparison to the cash.
    const double price = CircusUtils::GetMinIncome(_sceneData) * row->cost;
    textGreyPublic->SetText(Tr("花费{0}执行", DisplayUtils::ToSIPrefix(price)));
    imagePublic->grey = textGreyPublic->grey = _sceneData->cash() <= price;
}
