/*
 * Keeps three kinds of overlay above the slots: one option popup, one welcome bubble that is moved
 * from slot to slot, and a marker for each unlocked slot without an attraction. An overlay is
 * requested with a path and a callback, and an Adopt method takes over the loaded view. The
 * situation may have changed by then, so the Adopt methods first check whether the view is still
 * wanted and destroy it if not. Taps drive the popup and the bubble, while entering the scene,
 * unlocking a slot and changing its attraction drive the markers.
 */
#include "world/building/BuildingUIClickProcessor.h"

#include "progression/guide/GuideBlockFilter.h"
#include "shell/audio/SfxUtils.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "world/building/BuildingManager.h"
#include "world/building/overlay/SlotOverlay.h"
#include "world/building/overlay/UIBuildingClick.h"
#include "world/building/overlay/UIBuildingNoPlace.h"
#include "world/building/overlay/UIBuildingWelcome.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr const char* UI_CLICK_PATH = "UI/building/BuildingClickOption";
constexpr const char* UI_SLOT_NO_PLACE_PATH = "UI/building/BuildingNoPlace";
constexpr const char* UI_WELCOME_PATH = "UI/building/BuildingFloat/BuildingFloatWelcome";
// Canvas units from a slot's anchor up to its options and its greeting.
constexpr float kPopUpAboveSlot = 222;
constexpr float kMarkerHeight = 0;

template <typename View>
void RemoveOverlay(Ref<View>& view) {
    // The field is emptied before the removal, so a second call does nothing and code that runs
    // during the removal already sees the overlay as gone.
    if (view) LayerManager::uiContainer().RemoveWorld(std::exchange(view, nullptr)->GetNode());
}

}  // namespace

EventRoutes BuildingUIClickProcessor::listenModuleEvents() {
    return {
        On(&BuildingUIClickProcessor::HandleModelTap),
        On(&BuildingUIClickProcessor::HandleSlotTap),
        On<MEvent_SceneClickEmpty>(&BuildingUIClickProcessor::ClosePopup),
        On<MEvent_BuildingClickUIClose>(&BuildingUIClickProcessor::ClosePopup),
        On<MEvent_CircusStart>(&CitizenUtils::ForgetLastClick),
        On<MEvent_StartEnterGameScene>(&BuildingUIClickProcessor::CreateMissingMarkers),
        On<MEvent_BuildingSlotUnlocked>(&BuildingUIClickProcessor::CreateMissingMarkers),
        On(&BuildingUIClickProcessor::RemoveMarker),
        On<MEvent_SceneUnload>([this] {
            ClosePopup();
            CloseWelcome();
        }),
    };
}

void BuildingUIClickProcessor::HandleModelTap(const MEvent_BuildingClicked& event) {
    const SlotAbstractData& slot = *event.slotData;
    const Ref<BuildingModel> model = BuildingManager::Instance().GetBuilding(slot.index);
    // A running show, or a slot without a model, skips the greeting and the animation, but the
    // options still open below.
    if (model && !model->shareData.isPlaying) {
        CitizenUtils::SetLastClick(slot.index);
        model->PlayClickAnim();
        // This sees the popup of an earlier tap, because OpenPopup runs afterwards. A first tap
        // therefore brings the options alone, and another tap while they are open adds the
        // welcome.
        if (_uiClickPopup) ShowWelcome(slot.index);
    }
    OpenPopup(slot);
}

void BuildingUIClickProcessor::HandleSlotTap(const MEvent_BuildingClickUnlockSlot& event) {
    if (!IsSlotPlaying(event.slotData->index)) OpenPopup(*event.slotData);
}

void BuildingUIClickProcessor::OpenPopup(const SlotAbstractData& slot) {
    const int slotIndex = slot.index;
    // A second tap on the same slot keeps its popup instead of loading it again.
    if (_uiClickPopup && _uiClickPopup->GetSlotIndex() == slotIndex) return;
    // Closing comes before the checks below, so a tap on a blocked or empty slot still puts away
    // the popup of the previous one.
    ClosePopup();
    if (GuideBlockFilter::Instance().CheckGuideBlockSlotClick(slotIndex)) return;
    if (!slot.HasBuilding()) return Dispatch(MEvent_BuildingUISelectOpen{.slotIndex = slotIndex});

    // The index is captured rather than the slot, and AdoptPopup looks the slot up again when the
    // view arrives.
    const auto adopt = [this, slotIndex](Node& view) { AdoptPopup(view, slotIndex); };
    CommonUI::LoadUI(UI_CLICK_PATH, {this, adopt}, false, false);
}

void BuildingUIClickProcessor::AdoptPopup(Node& view, int slotIndex) {
    // Two taps can each start a load before either view is there. The first to arrive stays, and
    // the later one is destroyed.
    if (_uiClickPopup) return view.Destroy();
    SfxUtils::PlayUIOpen();
    _uiClickPopup = view.GetComponent<UIBuildingClick>();
    _uiClickPopup->SetSlotIndex(slotIndex);
    SceneAbstractData& scene = SceneData::Current();
    SfxUtils::PlayBuildingSfx(scene.sceneName, scene.GetSlot(slotIndex)->buildingId);
    ShowOverSlot(view, slotIndex, kPopUpAboveSlot);
    Dispatch(MEvent_BuildingClickUIOpen{});
}

void BuildingUIClickProcessor::ClosePopup() {
    RemoveOverlay(_uiClickPopup);
}

void BuildingUIClickProcessor::ShowWelcome(int slotIndex) {
    // The first call only starts the load. AdoptWelcome then calls this method again, and with the
    // field set it goes on to place and play the bubble.
    if (!_uiWelcome) {
        const auto adopt = [this, slotIndex](Node& view) { AdoptWelcome(view, slotIndex); };
        return CommonUI::LoadUI(UI_WELCOME_PATH, {this, adopt}, false, false);
    }
    _uiWelcome->slotIndex = slotIndex;
    _uiWelcome->modelBlind = ShowOverSlot(_uiWelcome->GetNode(), slotIndex, kPopUpAboveSlot);
    _uiWelcome->Play();
}

void BuildingUIClickProcessor::AdoptWelcome(Node& view, int slotIndex) {
    if (_uiWelcome) return view.Destroy();
    // Must be set before ShowWelcome is called below, which would otherwise request yet another
    // view.
    _uiWelcome = view.GetComponent<UIBuildingWelcome>();
    // The bubble closes through this processor, so that the field is cleared along with the view.
    _uiWelcome->closeCall = {this, &BuildingUIClickProcessor::CloseWelcome};
    ShowWelcome(slotIndex);
}

void BuildingUIClickProcessor::CloseWelcome() {
    RemoveOverlay(_uiWelcome);
}

void BuildingUIClickProcessor::CreateMissingMarkers() {
    for (const SlotAbstractData& slot : SceneData::Current().slotDatas) {
        // This runs on every unlock as well as on entry, so slots that have their marker already
        // are passed over.
        if (slot.isLock || slot.HasBuilding() || _uiPlaceMap.contains(slot.index)) continue;
        // A slot whose marker is still loading gets a second request, but the set holds it once.
        // The first view to arrive uses up the entry, and AdoptMarker destroys the other.
        _slotLoadingMap.insert(slot.index);
        const auto adopt = [this, slotIndex = slot.index](Node& view) { AdoptMarker(view, slotIndex); };
        CommonUI::LoadUI(UI_SLOT_NO_PLACE_PATH, {this, adopt}, false, false);
    }
}

void BuildingUIClickProcessor::AdoptMarker(Node& view, int slotIndex) {
    // The erase is also the test: 0 means that the slot has received an attraction meanwhile or
    // that another view was adopted first.
    if (_slotLoadingMap.erase(slotIndex) == 0) return view.Destroy();
    const Ref<UIBuildingNoPlace> marker = view.GetComponent<UIBuildingNoPlace>();
    marker->slotIndex = slotIndex;
    marker->modelBlind = ShowOverSlot(view, slotIndex, kMarkerHeight);
    _uiPlaceMap[slotIndex] = marker;
    Dispatch(MEvent_BuildingSlotNoPlaceInited{});
}

void BuildingUIClickProcessor::RemoveMarker(const MEvent_SlotChangeBuilding& event) {
    // Covers a marker that is still loading, while the next line covers one that is on show.
    // Without this, a late view would mark a slot that is no longer empty.
    _slotLoadingMap.erase(event.slotIndex);
    // Extracting the entry also frees the index, so CreateMissingMarkers can mark the slot again
    // should it become empty.
    if (auto entry = _uiPlaceMap.extract(event.slotIndex)) RemoveOverlay(entry.mapped());
}
