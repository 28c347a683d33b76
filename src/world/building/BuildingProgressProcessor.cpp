/*
 * Places two kinds of overlay on the slots and keeps each kind in a map by slot index. A progress
 * bar appears when a show starts and goes when the show ends, the slot's building changes or the
 * scene unloads, and is then pooled for the next show. Star markers are loaded on entering the
 * game scene, refreshed when a building or its stars change, and removed without pooling on
 * unload.
 */
#include "world/building/BuildingProgressProcessor.h"

#include "framework/collections/Lookup.h"
#include "framework/pool/ObjectPool.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/CommonUI.h"
#include "shell/ui/LayerManager.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingUtils.h"
#include "world/building/overlay/SlotOverlay.h"
#include "world/building/overlay/UIBuildingProgress.h"
#include "world/building/overlay/UIBuildingStarProgress.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneEvents.h"
#include "world/scene/SlotAbstractData.h"

namespace {

constexpr const char* UI_PLAY_PATH = "UI/building/BuildingPlayProgress";
constexpr const char* UI_STAR_PROGRESS_PATH = "UI/building/BuildingFloat/BuildingStarProgress";
constexpr float kBarHeight = 120;
constexpr float kStarsHeight = -10;
constexpr int kBarPoolLimit = 30;

void RecycleBar(Node& view) {
    // Hidden while it lies in the pool; StartBar makes it visible again.
    view.SetActive(false);
    ObjectPool::Instance().Push(UIBuildingProgress::GetPoolKey(), Ref<Node>(&view), true);
}

}  // namespace

EventRoutes BuildingProgressProcessor::listenModuleEvents() {
    return {
        On(&BuildingProgressProcessor::ShowBar),
        On<MEvent_CircusEnd>([this](const MEvent_CircusEnd& event) { PutBarAway(event.slotData->index); }),
        On<MEvent_SlotChangeBuilding>([this](const MEvent_SlotChangeBuilding& event) {
            PutBarAway(event.slotIndex);
            RefreshStarMarkers();
        }),
        On<MEvent_StartEnterGameScene>(&BuildingProgressProcessor::CreateStarMarkers),
        On<MEvent_BuildingStarUpCompleted>(&BuildingProgressProcessor::RefreshStarMarkers),
        On<MEvent_SceneUnload>(&BuildingProgressProcessor::PutAllAway),
    };
}

void BuildingProgressProcessor::ShowBar(const MEvent_CircusStart& event) {
    ObjectPool& pool = ObjectPool::Instance();
    const std::string_view key = UIBuildingProgress::GetPoolKey();
    if (!pool.HasLimit(key)) pool.SetLimit(key, kBarPoolLimit);

    const int slotIndex = event.slotData->index;
    const float playTime = BuildingUtils::GetPlayTime(*event.slotData);
    // A bar is looked for in three places: the one still on this slot, which simply starts over,
    // then the pool, and last a load that finishes later.
    if (const auto bar = ValueOr(_uiProgressMap, slotIndex, nullptr))
        return StartBar(bar->GetNode(), slotIndex, playTime);
    if (const Ref<Node> pooled = pool.Get(key)) return StartBar(*pooled, slotIndex, playTime);

    const auto adopt = [this, slotIndex, playTime](Node& view) {
        // The show may have ended during the load, and the next may have found a bar of its own.
        if (!IsSlotPlaying(slotIndex) || _uiProgressMap.contains(slotIndex)) return RecycleBar(view);
        StartBar(view, slotIndex, playTime);
    };
    CommonUI::LoadUI(UI_PLAY_PATH, {this, adopt}, false, false);
}

void BuildingProgressProcessor::StartBar(Node& view, int slotIndex, float playTime) {
    const Ref<UIBuildingProgress> bar = view.GetComponent<UIBuildingProgress>();
    bar->modelBlind = ShowOverSlot(view, slotIndex, kBarHeight);
    // The new play time is set before the view becomes active, so that a pooled bar does not
    // appear with the data of its previous show.
    bar->SetData(playTime);
    view.SetActive(true);
    _uiProgressMap[slotIndex] = bar;
}

void BuildingProgressProcessor::PutBarAway(int slotIndex) {
    // The extract call takes the entry out of the map and yields an empty handle when there is
    // none, so the event handlers may call this for a slot without a bar.
    if (const auto entry = _uiProgressMap.extract(slotIndex)) RecycleBar(entry.mapped()->GetNode());
}

void BuildingProgressProcessor::CreateStarMarkers() {
    const auto anchorCount = std::ssize(SceneCenterProcessor::buildingCenter()->buildingAnchors);
    // There is one marker for each anchor, whether or not the slot holds an attraction: 6 anchors
    // give markers for slots 0 to 5.
    for (int slotIndex = 0; slotIndex < anchorCount; ++slotIndex) {
        const auto adopt = [this, slotIndex](Node& view) {
            const Ref<UIBuildingStarProgress> marker = view.GetComponent<UIBuildingStarProgress>();
            marker->SetSlotIndex(slotIndex);
            marker->modelBlind = ShowOverSlot(view, slotIndex, kStarsHeight);
            // A marker enters the map only when its load is done, so a RefreshStarMarkers before
            // that passes it by.
            _uiStarProgressMap[slotIndex] = marker;
        };
        CommonUI::LoadUI(UI_STAR_PROGRESS_PATH, {this, adopt}, false, false);
    }
}

void BuildingProgressProcessor::RefreshStarMarkers() {
    for (const auto& [slotIndex, marker] : _uiStarProgressMap) marker->RefreshStar();
}

// PutBarAway erases the entry it is given, so the loop takes the first one afresh until the map is
// empty. A range-for would be left with an invalid iterator.
void BuildingProgressProcessor::PutAllAway() {
    while (!_uiProgressMap.empty()) PutBarAway(_uiProgressMap.begin()->first);
    for (const auto& [slotIndex, marker] : _uiStarProgressMap)
        LayerManager::uiContainer().RemoveWorld(marker->GetNode());
    _uiStarProgressMap.clear();
}
