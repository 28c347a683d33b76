/*
 * Offers the visitor models as a list for random picks and as an index by path. Both are filled
 * together from the same records.
 */
#pragma once

#include "shell/config/BaseConfig.h"

/// One visitor model.
struct CitizenResConfigData {
    std::string loadPath;
    std::string name;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, loadPath, name); }
};

class CitizenResConfig : public BaseConfig<CitizenResConfig, CitizenResConfigData> {
public:
    CitizenResConfig() : BaseConfig("citizen_res_config") {}

    /// Throws when the table is empty.
    const std::string& RandomCitizenPath() const;
    // Null when no model has that path, which must match in full.
    const CitizenResConfigData* GetCfgByLoadPath(std::string_view loadPath) const {
        return FindValue(_loadPath2Cfg, loadPath);
    }

    // In file order. `RandomCitizenPath` returns a reference into this list, so changing the list
    // can leave that reference dangling.
    Records citizenList;

private:
    void InitConfig() override;

    Index<std::string, CitizenResConfigData> _loadPath2Cfg;
};
