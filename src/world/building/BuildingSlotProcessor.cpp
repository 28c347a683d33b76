/*
 * Turns a tap on the scene into an action on a slot: the tapped collider gives the slot's index, a
 * locked slot is offered for sale, and a tap on an unlocked one is passed on as an event. A sale
 * goes through the payment window, whose callback unlocks the slot and announces it. The price
 * depends on how many slots of the same size are open at that moment. A change of attraction takes
 * a separate path that replaces the model in place.
 */
#include "world/building/BuildingSlotProcessor.h"

#include <algorithm>

#include "business/pay/PaymentUI.h"
#include "engine/assets/Template.h"
#include "framework/display/DisplayUtils.h"
#include "framework/timer/TimeCounter.h"
#include "progression/achievement/AchievementChecker.h"
#include "progression/guide/GuideBlockFilter.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/Translate.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

constexpr const char* UNLOCK_SMALL_PATH = "vfx/prefabs/vfx_floor_unlock_small";
constexpr const char* UNLOCK_BIG_PATH = "vfx/prefabs/vfx_floor_unlock_big";
constexpr float kFloorEffectMilliseconds = 2000;

bool IsBig(const SlotAbstractData& slot) {
    return slot.GetSize() == SlotConfig::SIZE_BIG;
}

void Unlock(SlotAbstractData& slot) {
    // The flag changes before the achievement check and the event, because their handlers look at
    // the slot. The marker for an empty slot, for one, is not created while the slot still counts
    // as locked.
    slot.isLock = false;
    AchievementChecker::CheckHandleTrigger({AchievementType::SlotUnlock}, {.sceneName = slot.GetSceneName()});
    Dispatch(MEvent_BuildingSlotUnlocked{.slotIndex = slot.index});
}

/// The effect's clip starts by itself.
void PlayFloorEffect(const SlotAbstractData& slot) {
    const auto* asset = GameLoader::LoadObjectSync<Template>(IsBig(slot) ? UNLOCK_BIG_PATH : UNLOCK_SMALL_PATH);
    if (!asset) return;
    const Ref<Node> effect = asset->Instantiate(SceneCenterProcessor::buildingCenter()->GetAnchor(slot.index));
    effect->SetLocalPosition(Vec3(0));
    TimeCounter::Once(kFloorEffectMilliseconds, {effect.Get(), &Node::Destroy});
}

}  // namespace

double BuildingSlotProcessor::GetUnlockCost(const SlotAbstractData& slotData) {
    const std::string size = slotData.GetSize();
    // Locked slots do not count, so the slot being priced adds nothing itself while it is still
    // for sale.
    const auto unlocked = std::ranges::count_if(SceneData::Current().slotDatas, [&size](const SlotAbstractData& slot) {
        return !slot.isLock && slot.GetSize() == size;
    });
    // The table is asked for the next slot's number. With two big slots unlocked, a third big one
    // is priced as number 3, however many small ones are open.
    return SlotConfig::Instance().GetSlotPrice(slotData.GetSceneName(), size, static_cast<int>(unlocked) + 1);
}

EventRoutes BuildingSlotProcessor::listenModuleEvents() {
    return {
        On(&BuildingSlotProcessor::HandleTap),
        On(&BuildingSlotProcessor::SwapModel),
    };
}

void BuildingSlotProcessor::HandleTap(const MEvent_SceneOnClick& event) {
    const auto& colliders = SceneCenterProcessor::buildingCenter()->slotColliders;
    const auto hit = std::ranges::find(colliders, event.collider);
    if (hit == colliders.end()) return;
    // A collider's position in the list serves as the slot index, so slotColliders must keep the
    // order of the slots.
    const int slotIndex = static_cast<int>(hit - colliders.begin());
    SlotAbstractData* slot = SceneData::Current().GetSlot(slotIndex);
    if (!slot || GuideBlockFilter::Instance().CheckGuideBlockSlotClick(slotIndex)) return;

    if (slot->isLock) {
        OfferSlot(*slot);
    } else {
        Dispatch(MEvent_BuildingClickUnlockSlot{.slotData = slot});
    }
}

void BuildingSlotProcessor::OfferSlot(SlotAbstractData& slot) {
    const double price = GetUnlockCost(slot);
    const std::string kind = Tr(IsBig(slot) ? "大型建筑位" : "一般建筑位");
    // The callback holds the slot by reference until the player answers, so the slot must stay
    // where it is in memory while the question is open.
    PaymentUI::PayMoney(Tr("是否花费{0}解锁{1}?", DisplayUtils::ToSIPrefix(price), kind), price,
                        {this, [&slot] { Unlock(slot); }});
    Dispatch(MEvent_BuildingClickLockSlot{});
}

void BuildingSlotProcessor::SwapModel(const MEvent_SlotChangeBuilding& event) {
    SceneAbstractData& scene = SceneData::Current();
    // A negative index turns into a huge one here, so at() throws for it as it does for one past
    // the end.
    SlotAbstractData& slot = scene.slotDatas.at(static_cast<size_t>(event.slotIndex));
    // The old model goes first, since both are filed under the same slot index.
    BuildingManager::Instance().RemoveBuildingByIndex(slot.index);
    PlayFloorEffect(slot);
    BuildingManager::Instance().Add(slot, true);
    AchievementChecker::CheckHandleTrigger({AchievementType::BuildingAtTime}, {.sceneName = scene.sceneName});
}
