#pragma once

#include <vector>

#include "engine/core/Object.h"

class CitizenModel;
class SlotAbstractData;

/// The visitors waiting at one slot. Position 0 is the head.
class BuildingQueue {
public:
    explicit BuildingQueue(const SlotAbstractData& slot) : _selfSlot(slot) {}

    void AddPeopleToQueue(Ref<CitizenModel> visitor) { _queue.push_back(std::move(visitor)); }
    /// Tells those who remain.
    void RemovePeopleFromQueue(const Ref<CitizenModel>& visitor);
    /// -1 when the visitor is not in the queue.
    int GetPeopleQueueIndex(const Ref<CitizenModel>& visitor) const;
    int GetQueueLength() const { return static_cast<int>(_queue.size()); }
    bool GetIsQueueFull() const;
    void ClearQueue() { _queue.clear(); }

private:
    std::vector<Ref<CitizenModel>> _queue;
    const SlotAbstractData& _selfSlot;
};
