/*
 * Reads the `unlock_function` table and keeps its rows by `index`, so that GetCfg finds a
 * function's row by the same string that the FUNC constants hold.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// One function that a park level can unlock.
struct UnlockConfigData {
    std::string index;
    std::string name;
    /// 1 when it belongs to the cash feature.
    int isCash = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, index, name, isCash); }
};

class UnlockConfig : public BaseConfig<UnlockConfig, UnlockConfigData> {
public:
    // These strings are the keys into the table: a constant and its row's `index` have to change
    // together, or the lookup no longer leads to that row.
    static constexpr const char* FUNC_PUBLIC = "1";
    static constexpr const char* FUNC_MAP = "2";
    static constexpr const char* FUNC_STAR_UP = "3";
    static constexpr const char* FUNC_DEV = "4";
    static constexpr const char* FUNC_SALESMAN = "5";
    static constexpr const char* FUNC_WISH = "6";
    static constexpr const char* FUNC_MATCH = "7";
    static constexpr const char* FUNC_FLOAT_CASH = "8";

    UnlockConfig() : BaseConfig("unlock_function") {}

    const UnlockConfigData* GetCfg(std::string_view index) const { return FindValue(_unlockCfgMap, index); }

private:
    void InitConfig() override { IndexUnique(_unlockCfgMap, &UnlockConfigData::index); }

    Index<std::string, UnlockConfigData> _unlockCfgMap;
};
