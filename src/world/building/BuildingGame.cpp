/*
 * Keeps the list of visitors inside an attraction, compares it with the slot's capacity and
 * notifies them when someone leaves or the show ends.
 */
#include "world/building/BuildingGame.h"

#include <algorithm>

#include "world/building/BuildingUtils.h"
#include "world/citizen/CitizenModel.h"
#include "world/scene/SlotAbstractData.h"

void BuildingGame::RemovePeopleFromQueue(const Ref<CitizenModel>& visitor) {
    // Erased first, so those told below already find their new place through GetPeopleIndex.
    std::erase(_modelList, visitor);
    for (const Ref<CitizenModel>& other : _modelList) other->HandleQueueChanged();
}

int BuildingGame::GetPeopleIndex(const Ref<CitizenModel>& visitor) const {
    const auto found = std::ranges::find(_modelList, visitor);
    return found == _modelList.end() ? -1 : static_cast<int>(found - _modelList.begin());
}

bool BuildingGame::GetIsFull() const {
    return _selfSlot.HasBuilding() && GetPlayerCount() >= BuildingUtils::GetSlotPlayerCount(_selfSlot);
}

int BuildingGame::ReleasePlayers() {
    for (const Ref<CitizenModel>& player : _modelList) player->HandleGamePlayEnd();
    // Counted before the list is emptied, or the result would be 0.
    const int count = GetPlayerCount();
    Clear();
    return count;
}
