#pragma once

#include <map>

#include "engine/core/Callback.h"
#include "framework/singleton/MonoSingleton.h"
#include "world/building/BuildingModel.h"

class Material;
class Template;

/// Loads and keeps the attraction models of the park, one for each slot that holds an attraction.
class BuildingManager : public MonoSingleton<BuildingManager> {
public:
    /// The places that a queue's line is divided into.
    static constexpr int MAX_QUEUE_LENGTH = 10;
    static constexpr int MAX_GAME_PLAYER_COUNT = 5;

    /// Empties the slot's queue and starts loading its model, which grows out of the ground if `isSlotChanged`.
    /// False for a locked or empty slot.
    bool Add(SlotAbstractData& slotData, bool isSlotChanged);
    /// Sends the players out, unpaid, and destroys the model.
    void RemoveBuildingByIndex(int slotIndex);
    void Clear();

    /// Empty while the slot has no model.
    Ref<BuildingModel> GetBuilding(int slotIndex) const;
    /// The model whose `realGo` this is, if any.
    Ref<BuildingModel> GetBuilding(const Node& go) const;
    /// Throws while the slot has no model.
    Node& GetBuildingTransform(int index) const { return GetBuilding(index)->GetNode(); }
    /// That of the model's box collider, or 0.
    float GetModelHeight(int slotIndex) const;
    bool IsClickMainBuilding(const Node& go) const;

    /// The material of the quality that the attraction's level has, or null.
    const Material* GetBuildingMaterial(const BuildingAbstractData& buildingData) const;
    void ReplaceBuildingMat(const BuildingModel& model) const;
    /// For every model of that type of attraction.
    void RefreshBuildingMaterial(int buildingId) const;

    /// Called whenever the last pending load is over.
    Callback<> onBuildingLoadCompleted;

private:
    void Build(const Template& asset, SlotAbstractData& slotData, bool isSlotChanged);

    std::map<int, Ref<BuildingModel>> _modelMap;
    /// The loads that are pending.
    int _taskCount = 0;
    int _builtCount = 0;
};
