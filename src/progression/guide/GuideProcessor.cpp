/*
 * Drives the tutorial as a chain of steps, each built from one config row. The close of the
 * loading screen and the end of the idle check both lead to StartWhenReady, which builds the first
 * step of the saved group. From then on a step asks for its view, receives it through eventCenter,
 * gets game events through DoTrigger, and ends with a module event that leads to BuildStep.
 * LateUpdate frees replaced steps, skips a step that has lost its point, and hides the views while
 * another window is open.
 */
#include "progression/guide/GuideProcessor.h"

#include <algorithm>

#include "business/date/DateEvents.h"
#include "business/parklevel/ParkLevelEvents.h"
#include "engine/Application.h"
#include "progression/achievement/AchievementEvents.h"
#include "progression/guide/GuideEvents.h"
#include "progression/guide/GuideFactory.h"
#include "progression/guide/UIGuideMask.h"
#include "progression/guide/UIGuideTalk.h"
#include "shell/boot/CommonEventList.h"
#include "shell/config/GuideConfig.h"
#include "shell/config/Translate.h"
#include "shell/player/PlayerData.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/InstantiateView.h"
#include "shell/ui/LayerManager.h"

namespace {

constexpr const char* kDefaultSpeaker = "tex";

struct EventCenterHolder {
    EventDispatcher dispatcher;
};

void Announce(const char* name, Ref<Object> view) {
    ASEvent event(name);
    event.data = std::move(view);
    GuideProcessor::eventCenter().DispatchEvent(event);
}

// Does nothing when no view is open, so a step may ask for a close without knowing whether it has
// opened one.
template <typename View>
void CloseView(Ref<View>& view) {
    if (!view) return;
    Node& node = std::exchange(view, nullptr)->GetNode();
    LayerManager::uiContainer().RemovePopUp(node);
    // It lasts until the frame ends, and the next step must not take it for an open window.
    node.SetParent(nullptr);
}

}  // namespace

EventDispatcher& GuideProcessor::eventCenter() {
    return AppLocal<EventCenterHolder>().dispatcher;
}

void GuideProcessor::HandleCircusIdleChecked() {
    _isFirstCheckIdle = true;
    StartWhenReady();
}

void GuideProcessor::HandleEvtTrigger(const AnyEvent& event) {
    // DoTrigger may end the step and so replace _curStep while it is still running; the old object
    // stays alive in _endedSteps.
    if (_curStep) _curStep->DoTrigger(event);
}

// A step that waits for a module event needs a ToStep route for it in this list.
EventRoutes GuideProcessor::listenModuleEvents() {
    return {
        On<MEvent_StartLoadingCloseOver>(&GuideProcessor::HandleEnterGameLoading),
        On<MEvent_CircusIdleCheckOver>(&GuideProcessor::HandleCircusIdleChecked),
        On<MEvent_GuideUITalkOpen>(&GuideProcessor::OpenTalk),
        On<MEvent_GuideUITalkClose>([this] { CloseView(_uiTalk); }),
        On<MEvent_GuideUIMaskOpen>(&GuideProcessor::OpenMask),
        On<MEvent_GuideUIMaskClose>([this] { CloseView(_uiMask); }),
        On<MEvent_GuideStepGoNext>(&GuideProcessor::GoNext),
        ToStep<MEvent_BuildingUIBookOpened>(),
        ToStep<MEvent_BuildingUnlockPopUpClose>(),
        ToStep<MEvent_BuildingUISelectOpened>(),
        ToStep<MEvent_BuildingSlotNoPlaceInited>(),
        ToStep<MEvent_SlotChangeBuilding>(),
        ToStep<MEvent_CircusStart>(),
        ToStep<MEvent_CircusEnd>(),
        ToStep<MEvent_SlotEarnTip>(),
        ToStep<MEvent_CitizenBuildingGen>(),
        ToStep<MEvent_BuildingClickLockSlot>(),
        ToStep<MEvent_BuildingSlotUnlocked>(),
        On<MEvent_GuideStepNextGroup>(&GuideProcessor::GoNextGroup),
        ToStep<MEvent_BuildingClickUIOpen>(),
        ToStep<MEvent_CircusFeverStart>(),
        ToStep<MEvent_AchievementGet>(),
        ToStep<MEvent_BuildingUILevelUpOpen>(),
        ToStep<MEvent_BuildingSendLevelUp>(),
        ToStep<MEvent_DateUIPayDayOpen>(),
        ToStep<MEvent_ParkLevelUpClosed>(),
        ToStep<MEvent_BuildingUILevelUpOpened>(),
    };
}

void GuideProcessor::LateUpdate() {
    // Done before this frame's own step calls, so a step that ends in SkipIfPointless below is
    // kept until the next LateUpdate.
    _endedSteps.clear();
    if (_curStep) _curStep->SkipIfPointless();
    // The skip above may have replaced the step or closed its views, so both are checked after it.
    if (!_curStep || (!_uiTalk && !_uiMask)) return;

    const bool isInFront = !IsOtherWindowOpen();
    if (_uiTalk) _uiTalk->GetNode().SetActive(isInFront);
    if (_uiMask) _uiMask->GetNode().SetActive(isInFront);
    _curStep->SetInFront(isInFront);
}

void GuideProcessor::StartWhenReady() {
    // The idle check is tested first, so a call that comes before it does not use up the one
    // start.
    if (!_isFirstCheckIdle || std::exchange(_isFirstCheckGuide, true)) return;
    BuildStep(ElementAt(GuideConfig::Instance().GetCfgs(PlayerData::Instance().guide), 0));
}

void GuideProcessor::GoNext() {
    if (_curCfg) GoOnFrom(*_curCfg);
}

void GuideProcessor::GoNextGroup() {
    if (!_curCfg) return;
    const auto& rows = GuideConfig::Instance().GetCfgs(_curCfg->group);
    // The search runs from the back, so the last row with a nextGroup is the exit. Without such a
    // row the current step stays.
    const auto exit = std::find_if(rows.rbegin(), rows.rend(), [](const auto& row) { return row.nextGroup != 0; });
    if (exit != rows.rend()) GoOnFrom(*exit);
}

void GuideProcessor::GoOnFrom(const GuideConfigData& row) {
    const GuideConfigData* next = GuideConfig::Instance().GetNext(row);
    // With no row left, the finished step and its row stay current, and DoTrigger goes on reaching
    // it.
    if (!next) return;
    // Progress is saved only on leaving a group: a row with nextGroup 4 stores the group of the
    // row that follows, while one with nextGroup 0 stores nothing.
    if (row.nextGroup != 0) {
        PlayerData::Instance().guide = next->group;
        CommonEventList::SaveSoon();
    }
    BuildStep(next);
}

void GuideProcessor::BuildStep(const GuideConfigData* cfg) {
    // Set before StartStep, because the step may open the talk at once and RefreshTalk reads its
    // text from _curCfg. StartStep may also skip, which nests another BuildStep inside this one.
    _curCfg = cfg;
    _endedSteps.push_back(std::exchange(_curStep, GuideFactory::GetStep(cfg)));
    if (_curStep) _curStep->StartStep();
}

void GuideProcessor::OpenTalk() {
    // An open box is refilled without a new On_Dialog_Opened, whereas OpenMask announces an open
    // mask again.
    if (_uiTalk) return RefreshTalk();
    _uiTalk = InstantiateView<UIGuideTalk>(UI_DIALOG_PATH, nullptr);
    RefreshTalk();
    LayerManager::uiContainer().AddPopUp(_uiTalk->GetNode());
    Announce(GuideEvent::On_Dialog_Opened, _uiTalk);
}

void GuideProcessor::RefreshTalk() {
    const std::string speaker = _curCfg->guideImage.empty() ? kDefaultSpeaker : _curCfg->guideImage;
    // The side comes first, because SetNPC and SetDialog pick the left or right half by it.
    _uiTalk->SetPos(_curCfg->headsite);
    _uiTalk->SetNPC(fmt::format(_NPC_IMAGE_PATH, speaker));
    _uiTalk->SetDialog(Tr(_curCfg->dialog));
}

void GuideProcessor::OpenMask() {
    if (_uiMask) return Announce(GuideEvent::On_Mask_Opened, _uiMask);
    _uiMask = InstantiateView<UIGuideMask>(UI_GUIDE_MASK_PATH, nullptr);
    Announce(GuideEvent::On_Mask_Opened, _uiMask);
    LayerManager::uiContainer().AddPopUp(_uiMask->GetNode());
}

// Needs a current step, which LateUpdate has checked before the call.
bool GuideProcessor::IsOtherWindowOpen() const {
    return std::ranges::any_of(LayerManager::uiContainer().GetPopUpLayer().GetChildren(), [this](const auto& child) {
        const Node& view = *child;
        const bool isOwn = view.FindComponent<UIGuideTalk>() || view.FindComponent<UIGuideMask>();
        return !isOwn && CommonUI::IsWindow(view) && !view.IsBeingDestroyed() && !_curStep->IsAbout(view);
    });
}
