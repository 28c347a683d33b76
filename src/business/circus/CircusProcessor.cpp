/*
 * Answers a tap on a building: if a show is playing there and the slot's cooldown has passed, it
 * dispatches a tip event with the show's number of visitors and adds the tap to the player's
 * count.
 */
#include "business/circus/CircusProcessor.h"

#include "framework/clock/TimeUtil.h"
#include "framework/collections/Lookup.h"
#include "shell/config/GlobalConfig.h"
#include "shell/player/PlayerData.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/scene/SlotAbstractData.h"

EventRoutes CircusProcessor::listenModuleEvents() {
    return {On(&CircusProcessor::CollectTip)};
}

void CircusProcessor::CollectTip(const MEvent_BuildingClicked& event) {
    SlotAbstractData& slot = *event.slotData;
    const Ref<BuildingModel> model = BuildingManager::Instance().GetBuilding(slot.index);
    if (!model || !model->shareData.isPlaying) return;
    const float now = TimeUtil::shareRealTimeSincePlay();
    // Each slot has its own cooldown. One without a recorded tap counts as tapped at -1, one
    // second before the clock's zero.
    if (now - ValueOr(_clickTimeMap, slot.index, -1.0f) < GlobalConfig::Instance().tipClickCD) return;

    _clickTimeMap[slot.index] = now;
    model->shareData.lastTipRecordTime = now;
    Dispatch(MEvent_SlotEarnTip{.slot = &slot, .playerCount = slot.GetGame().GetPlayerCount(), .isClick = true});
    PlayerData& player = PlayerData::Instance();
    player.SetClickTipTimes(player.clickTipTimes() + 1);
}
