/*
 * Keeps the prices in one map for each size, by scene and unlockTimes. Each record stands for one
 * slot, so the size of a scene's inner map is its number of slots.
 */
#include "shell/config/SlotConfig.h"

double SlotConfig::GetSlotPrice(std::string_view sceneName, std::string_view size, int times) const {
    return ValueOr(ValueOrEmpty(size == SIZE_SMALL ? _smallSlotMap : _bigSlotMap, sceneName), times, 0);
}

int SlotConfig::GetSlotCount(std::string_view sceneName) const {
    const auto* small = FindValue(_smallSlotMap, sceneName);
    const auto* big = FindValue(_bigSlotMap, sceneName);
    return small && big ? static_cast<int>(small->size() + big->size()) : 0;
}

std::string SlotConfig::GetSlotSize(std::string_view sceneName, int index) const {
    const auto* small = FindValue(_smallSlotMap, sceneName);
    // With 4 small and 2 big slots, indexes 0 to 3 are small and 4 and 5 are big. A scene without
    // small slots gives big.
    return small && index < std::ssize(*small) ? SIZE_SMALL : SIZE_BIG;
}

void SlotConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        auto& prices = (record.size == SIZE_SMALL ? _smallSlotMap : _bigSlotMap)[record.scene];
        if (!prices.emplace(record.unlockTimes, record.price).second) Reject(record, "repeats unlockTimes");
    }
}
