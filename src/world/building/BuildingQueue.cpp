/*
 * Keeps a slot's visitors in the order of their places, and tells those who remain when one
 * leaves.
 */
#include "world/building/BuildingQueue.h"

#include <algorithm>

#include "world/building/BuildingUtils.h"
#include "world/citizen/CitizenModel.h"

void BuildingQueue::RemovePeopleFromQueue(const Ref<CitizenModel>& visitor) {
    std::erase(_queue, visitor);
    // The others are told after the removal, so that GetPeopleQueueIndex already gives them their
    // new places.
    for (const Ref<CitizenModel>& other : _queue) other->HandleQueueChanged();
}

int BuildingQueue::GetPeopleQueueIndex(const Ref<CitizenModel>& visitor) const {
    const auto found = std::ranges::find(_queue, visitor);
    return found == _queue.end() ? -1 : static_cast<int>(found - _queue.begin());
}

bool BuildingQueue::GetIsQueueFull() const {
    return GetQueueLength() >= BuildingUtils::GetSlotMaxQueue(_selfSlot);
}
