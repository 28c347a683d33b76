#pragma once

#include "shell/config/BaseConfig.h"

/// One tuning value. Numbers are texts too.
struct GlobalConfigData {
    std::string key;
    std::string value;

    void MapJson(JsonMapper& json) { JSON_FIELDS(json, key, value); }
};

/// The tuning values. Every key is required: a fault leaves the values that are read after it at 0.
class GlobalConfig : public BaseConfig<GlobalConfig, GlobalConfigData> {
public:
    GlobalConfig() : BaseConfig("global") {}

    /// Throws for an unknown key.
    const std::string& GetValue(std::string_view key) const { return GetRecord(key).value; }

    /// Percent of the passers-by who come in.
    double rollTotalRate = 0;
    /// Chance that passers-by appear.
    float peopleComeProb = 0;
    /// Seconds in which further taps on the hall do not count.
    float mainBuildingCD = 0;
    /// Seconds that an attraction waits for a full house.
    float circusFreeCD = 0;

    /// A tip's share of the earning, and what the two kinds of fever multiply it by.
    double tipEarnRate = 0;
    float tipEarnRateFever = 0;
    float tipEarnRateDoubleFever = 0;
    /// Seconds between tips.
    double tipClickCD = 0;
    float tipAutoCD = 0;
    float tipAutoCDFever = 0;
    /// Added to `peopleComeProb` in a fever.
    float feverNormalAppear = 0;
    float feverDoubleAppear = 0;

    /// Time that advertisements take off a star-up or a development.
    float adStarUpTimeFirst = 0;
    float adStarUpTimeOther = 0;
    float adDevUpTimeFirst = 0;
    float adDevUpTimeOther = 0;
    /// Diamonds for each second skipped.
    float gold2TimeFactor = 0;

    /// The longest absence that earns, and the diamonds that its bonus costs.
    float idleMaxTime = 0;
    float idleNeedGold = 0;

    /// Chat bubbles: chances per try, and seconds between tries.
    float chatShowTime = 0;
    float chatPassProp = 0;
    float chatPassCD = 0;
    float chatQueueProp = 0;
    float chatQueueCD = 0;
    float chatEndProp = 0;
    float chatRadioProp = 0;
    float chatRadioCD = 0;

    /// Factors of the income per minute.
    float idleFactor1 = 0;
    float idleFactor2 = 0;

    /// Points that a fever needs, by park level.
    std::vector<int> feverNormalValues;
    std::vector<int> feverDoubleValues;
    /// From so many taps in a row, a tip is critical with the matching chance.
    std::vector<int> tipTimes;
    std::vector<double> tipProps;

    /// Seconds between changes of satisfaction.
    float satisOnlineMinTime = 0;
    float satisOnlineMaxTime = 0;
    float satisFeverMinTime = 0;
    float satisFeverMaxTime = 0;
    float satisSameBuildingMinTime = 0;
    float satisSameBuildingMaxTime = 0;
    /// The satisfaction of a new scene.
    int satisBase = 0;
    /// Chances that a tap raises satisfaction.
    float satisTipProp = 0;
    float satisClickMainProp = 0;
    /// Minutes of absence for each point lost.
    float satisOfflineTimeMin = 0;

    /// Free diamonds: how many, the seconds between, and how often a day.
    int64_t payFreeGold = 0;
    float payFreeGoldCD = 0;
    int payFreeGoldTimes = 0;
    /// Factor of the exchange of diamonds for money.
    double goldExchangeCash = 0;

    /// Rewards in minutes of income, and the seconds between them.
    float salesmanReward = 0;
    float salesmanRewardCD = 0;
    float wishReward = 0;
    float wishRewardCD = 0;

private:
    void InitConfig() override;

    const GlobalConfigData& GetRecord(std::string_view key) const;
    template <typename T>
    T Parse(std::string_view key, std::string_view text) const;
    template <typename T>
    T Number(std::string_view key) const;
    template <typename T>
    std::vector<T> List(std::string_view key) const;
    /// Both are 0 unless the value has two parts or more.
    void ReadRange(std::string_view key, float& min, float& max) const;

    Index<std::string, const GlobalConfigData*> _srcMap;
};
