#pragma once

#include "shell/config/BaseConfig.h"

/// One match of the calendar.
struct MatchConfigData {
    int ID = 0;
    int day = 0;
    /// The entry fee.
    double requirement = 0;
    int reward1 = 0;
    double reward2 = 0;
    std::string grade;
    std::string desc;
    /// The story group played after it.
    int storyID = 0;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, ID, day, requirement, reward1, reward2, grade, desc, storyID); }
};

class MatchConfig : public BaseConfig<MatchConfig, MatchConfigData> {
public:
    MatchConfig() : BaseConfig("match") {}

    /// By `ID`.
    Records matchList;
    /// Seconds of play until the first match of a new scene.
    float firstGoalDay = 0;

private:
    void InitConfig() override;
};
