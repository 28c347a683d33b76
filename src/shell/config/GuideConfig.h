#pragma once

#include "shell/config/BaseConfig.h"

/// One step of the tutorial.
struct GuideConfigData {
    int index = 0;
    int group = 0;
    int nextGroup = 0;
    /// The side on which the portrait stands.
    std::string headsite;
    std::string trigger;
    /// The kind of step.
    std::string behaviour;
    std::string arguments;
    std::string dialog;
    /// The portrait.
    std::string guideImage;

    void MapJson(JsonMapper& json) {
        JSON_FIELDS(json, index, group, nextGroup, headsite, trigger, behaviour, arguments, dialog, guideImage);
    }
};

class GuideConfig : public BaseConfig<GuideConfig, GuideConfigData> {
public:
    GuideConfig() : BaseConfig("guide") {}

    /// By `index`.
    const Records& GetCfgs(int group) const { return ValueOrEmpty(_guideMap, group); }
    /// The first row of its `nextGroup`, or else the next of its own group. `row` is one from `GetCfgs`.
    const GuideConfigData* GetNext(const GuideConfigData& row) const;

    /// By `index`.
    Records guideList;

private:
    void InitConfig() override;

    Index<int, Records> _guideMap;
};
