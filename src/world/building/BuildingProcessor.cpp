/*
 * Fills the park with attractions when the scene asks for it, and sends taps to the hall or to the
 * attraction that was hit. Loading raises a mask that stays up until the building manager reports
 * the last load. A tap on an attraction is only passed on as an event, while a tap on the hall is
 * handled here, with a cooldown, a clip and a popup. The popup is loaded on demand and dropped
 * when it closes or the scene unloads.
 */
#include "world/building/BuildingProcessor.h"

#include "engine/anim/Animation.h"
#include "framework/clock/TimeUtil.h"
#include "shell/audio/SfxUtils.h"
#include "shell/config/Translate.h"
#include "shell/input/CursorUtils.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"
#include "shell/ui/widgets/UIModelBlind.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/building/BuildingUtils.h"
#include "world/building/overlay/UIBuildingHallClick.h"
#include "world/citizen/CitizenEvents.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr const char* UI_HALL_CLICK_PATH = "UI/building/BuildingFloat/UIBuildingHallClick";
constexpr Vec2 kHallPopupOffset{0, 222};
constexpr std::string_view kHallClickClip = "click";
constexpr std::string_view kHallIdleClip = "idle";

void RefreshMaterial(const MEvent_BuildingLevelUp& event) {
    BuildingManager::Instance().RefreshBuildingMaterial(event.buildingIndex);
}

Ref<Animation> GetHallAnimation() {
    const Ref<BuildingCenter> center = SceneCenterProcessor::buildingCenter();
    return center ? center->animMainBuilding : nullptr;
}

}  // namespace

EventRoutes BuildingProcessor::listenModuleEvents() {
    return {
        On<MEvent_SceneLoadBuilding>(&BuildingProcessor::LoadBuildings),
        On(&BuildingProcessor::HandleTap),
        On<MEvent_BuildingLevelUp>(RefreshMaterial),
        On<MEvent_SceneUnload>(&BuildingProcessor::RemoveHallPopup),
    };
}

void BuildingProcessor::LoadBuildings() {
    BuildingManager& buildings = BuildingManager::Instance();
    // The old models go first, since the manager does not build on a slot that already has one.
    buildings.Clear();
    buildings.onBuildingLoadCompleted = {this, &BuildingProcessor::FinishLoading};
    bool isLoading = false;
    // The |= does not short-circuit as || would, so Add runs for each slot even after the first
    // load has begun.
    for (SlotAbstractData& slot : SceneData::Current().slotDatas) isLoading |= buildings.Add(slot, false);
    if (isLoading) _loadBuildingMaskId = CommonUI::ShowUIMask(Tr("loading building..."));
}

void BuildingProcessor::FinishLoading() {
    // The manager also reports after a load that began without a mask, such as that of a single
    // changed slot. Then there is nothing to close and no event is sent.
    if (_loadBuildingMaskId == kNoMask) return;
    CommonUI::CloseUIMask(std::exchange(_loadBuildingMaskId, kNoMask));
    Dispatch(MEvent_BuildingLoadCompleted{});
}

void BuildingProcessor::HandleTap(const MEvent_SceneOnClick& event) {
    const BuildingManager& buildings = BuildingManager::Instance();
    const Node& tapped = event.collider->GetNode();
    if (buildings.IsClickMainBuilding(tapped)) {
        HandleHallTap();
    } else if (const Ref<BuildingModel> model = buildings.GetBuilding(tapped)) {
        Dispatch(MEvent_BuildingClicked{.slotData = model->slotData, .buildingData = model->buildingData});
    }
}

void BuildingProcessor::HandleHallTap() {
    const float now = TimeUtil::shareRealTimeSincePlay();
    // A tap within the cooldown is dropped whole and does not extend it, as the time is stored
    // only for taps that count. With a cooldown of 5 seconds and a counted tap at 10, a tap at 14
    // is ignored and one at 15 counts.
    if (_lastClickTime != -1 && now - _lastClickTime < BuildingUtils::GetMainBuildingCD()) return;
    _lastClickTime = now;

    SceneAbstractData& scene = SceneData::Current();
    scene.SetHistoryClickHall(scene.historyClickHall() + 1);
    ShowHallPopup();
    Dispatch(MEvent_CitizenBuildingGen{});
    SfxUtils::Play("sfx_crazyget");
    PlayHallClick();
    CursorUtils::PlayClickVfx();
}

void BuildingProcessor::PlayHallClick() {
    const Ref<Animation> hall = GetHallAnimation();
    if (!hall || !hall->HasClip(kHallClickClip)) return;
    hall->Stop();
    hall->Play(kHallClickClip);
    // The clip length is in seconds and the timer takes milliseconds, so 1.25 seconds becomes
    // 1250. When the time is up, PlayHallIdle takes over.
    _playTimeCounter.setInterval(static_cast<int>(hall->GetLength(kHallClickClip) * 1000));
    _playTimeCounter.Start();
}

void BuildingProcessor::PlayHallIdle() {
    if (const Ref<Animation> hall = GetHallAnimation()) hall->Play(kHallIdleClip);
}

void BuildingProcessor::ShowHallPopup() {
    // Without a popup this only starts the load. AdoptHallPopup stores the view and calls here
    // again, and that second call shows it.
    if (!_uiHallPopup) {
        return CommonUI::LoadUI(UI_HALL_CLICK_PATH, {this, &BuildingProcessor::AdoptHallPopup}, false, false);
    }
    LayerManager::uiContainer().AddWorld(_uiHallPopup->GetNode());
    _uiHallPopup->Play();
}

void BuildingProcessor::AdoptHallPopup(Node& view) {
    // Another tap can start a second load before the first has finished; the surplus view is
    // destroyed.
    if (_uiHallPopup) return view.Destroy();
    _uiHallPopup = view.GetComponent<UIBuildingHallClick>();
    _uiHallPopup->modelBlind =
        UIModelBlind::Attach(view, SceneCenterProcessor::buildingCenter()->mainBuildingPos, kHallPopupOffset);
    _uiHallPopup->closeCall = {this, &BuildingProcessor::RemoveHallPopup};
    ShowHallPopup();
}

void BuildingProcessor::RemoveHallPopup() {
    if (_uiHallPopup) LayerManager::uiContainer().RemoveWorld(std::exchange(_uiHallPopup, nullptr)->GetNode());
}
