#pragma once

#include "shell/config/BaseConfig.h"

/// The price of one slot.
struct SlotConfigData {
    /// Which unlock among the slots of that size it prices, from 1.
    int unlockTimes = 0;
    std::string scene;
    /// Anything but "small" counts as big.
    std::string size;
    double price = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, unlockTimes, scene, size, price); }
};

/// The slots of a scene are numbered small first.
class SlotConfig : public BaseConfig<SlotConfig, SlotConfigData> {
public:
    static constexpr const char* SIZE_SMALL = "small";
    static constexpr const char* SIZE_BIG = "big";

    SlotConfig() : BaseConfig("slot") {}

    /// 0 when it is not listed.
    double GetSlotPrice(std::string_view sceneName, std::string_view size, int times) const;
    /// 0 unless the scene has slots of both sizes.
    int GetSlotCount(std::string_view sceneName) const;
    std::string GetSlotSize(std::string_view sceneName, int index) const;

private:
    void InitConfig() override;

    /// Scene, then `unlockTimes`, to price.
    Index<std::string, Index<int, double>> _smallSlotMap;
    Index<std::string, Index<int, double>> _bigSlotMap;
};
