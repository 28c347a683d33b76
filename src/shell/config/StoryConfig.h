#pragma once

#include "shell/config/BaseConfig.h"

/// One line of a story dialogue.
struct StoryConfigData {
    int ID = 0;
    int groupId = 0;
    int order = 0;
    /// The side on which the portrait stands.
    std::string headsite;
    std::string dialog;
    /// The portrait.
    std::string guideImage;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, ID, groupId, order, headsite, dialog, guideImage); }
};

class StoryConfig : public BaseConfig<StoryConfig, StoryConfigData> {
public:
    StoryConfig() : BaseConfig("story") {}

    /// By `order`.
    const Records& GetStoryGroup(int groupId) const { return ValueOrEmpty(_storyGroup, groupId); }

private:
    void InitConfig() override { _storyGroup = GroupedBy(&StoryConfigData::groupId, &StoryConfigData::order); }

    Index<int, Records> _storyGroup;
};
