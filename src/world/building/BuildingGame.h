#pragma once

#include <vector>

#include "engine/core/Object.h"

class CitizenModel;
class SlotAbstractData;

/// The visitors inside one slot's attraction: the players of the running show, or of the coming one.
class BuildingGame {
public:
    explicit BuildingGame(const SlotAbstractData& slot) : _selfSlot(slot) {}

    void AddPeopleToQueue(Ref<CitizenModel> visitor) { _modelList.push_back(std::move(visitor)); }
    /// Tells those who remain.
    void RemovePeopleFromQueue(const Ref<CitizenModel>& visitor);
    /// -1 when the visitor is not inside.
    int GetPeopleIndex(const Ref<CitizenModel>& visitor) const;
    /// In the order in which they came in.
    const std::vector<Ref<CitizenModel>>& GetModels() const { return _modelList; }
    int GetPlayerCount() const { return static_cast<int>(_modelList.size()); }
    bool IsContainPeople() const { return !_modelList.empty(); }
    /// False for an empty slot.
    bool GetIsFull() const;
    void Clear() { _modelList.clear(); }
    /// Sends every player out, and says how many there were.
    int ReleasePlayers();

    /// While this is set nobody comes in, though there is room.
    bool GetNoFullLock() const { return _noFullLock; }
    void SetNoFullPlayLock(bool value) { _noFullLock = value; }

private:
    std::vector<Ref<CitizenModel>> _modelList;
    const SlotAbstractData& _selfSlot;
    bool _noFullLock = false;
};
