#pragma once

#include "shell/config/BaseConfig.h"

/// One level of one development branch.
struct DevConfigData {
    int index = 0;
    int level = 0;
    double cost = 0;
    /// The branch.
    std::string devType;
    /// Percent.
    float effect = 0;
    /// Seconds.
    float costTime = 0;
    std::string desc;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, level, cost, devType, effect, costTime, desc); }
};

class DevConfig : public BaseConfig<DevConfig, DevConfigData> {
public:
    static constexpr const char* DEV_TIP = "服务升级";
    static constexpr const char* DEV_PEOPLE_APPEAR = "装潢升级";
    static constexpr const char* DEV_PEOPLE_VISIT = "基建升级";
    static constexpr const char* DEV_REPUTE = "环境升级";

    DevConfig() : BaseConfig("circus_dev") {}

    /// By level.
    const Records& GetCfgList(std::string_view devType) const { return ValueOrEmpty(_devCfgMap, devType); }
    /// That of the branch's lowest level. Empty for an unknown branch.
    std::string GetDesc(std::string_view devType) const;

    /// The branches, in the order of their first records.
    std::vector<std::string> devOptions;

private:
    void InitConfig() override;

    Index<std::string, Records> _devCfgMap;
};
