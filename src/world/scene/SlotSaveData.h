#pragma once

#include "framework/json/JsonMapper.h"

/// What is saved of a slot.
struct SlotSaveData {
    static constexpr int kNoBuilding = -1;

    int index = 0;
    /// The attraction type placed on it.
    int buildingId = 0;
    /// True until it is bought.
    bool isLock = false;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, buildingId, isLock); }
};
