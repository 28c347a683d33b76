#include "shell/config/GlobalConfig.h"

#include <fmt/core.h>

namespace {

constexpr float kPercent = 0.01f;
constexpr float kSecondsPerMinute = 60;

}  // namespace

const GlobalConfigData& GlobalConfig::GetRecord(std::string_view key) const {
    const auto* record = ValueOr(_srcMap, key, nullptr);
    if (!record) Fail(fmt::format("no record has the key \"{}\"", key));
    return *record;
}

template <typename T>
T GlobalConfig::Parse(std::string_view key, std::string_view text) const {
    try {
        return ParseNumber<T>(text);
    } catch (const std::invalid_argument& failure) {
        Reject(GetRecord(key), fmt::format("{}: {}", key, failure.what()));
    }
}

template <typename T>
T GlobalConfig::Number(std::string_view key) const {
    return Parse<T>(key, GetValue(key));
}

template <typename T>
std::vector<T> GlobalConfig::List(std::string_view key) const {
    std::vector<T> numbers;
    for (const std::string& part : Split(GetValue(key), ',')) numbers.push_back(Parse<T>(key, part));
    return numbers;
}

void GlobalConfig::ReadRange(std::string_view key, float& min, float& max) const {
    const auto parts = Split(GetValue(key), ',');
    if (parts.size() < 2) return;
    min = Parse<float>(key, parts[0]);
    max = Parse<float>(key, parts[1]);
}

void GlobalConfig::InitConfig() {
    _srcMap.clear();
    for (const auto& record : _rawConfig) {
        if (!_srcMap.emplace(record.key, &record).second) Reject(record, "repeats the key " + record.key);
    }

    rollTotalRate = Number<double>("transformGuest");
    peopleComeProb = Number<float>("appearPasser");
    mainBuildingCD = Number<float>("appearPasserCD");
    circusFreeCD = Number<float>("enterBuildingCD");

    tipEarnRate = Number<double>("tipsCost");
    tipEarnRateFever = Number<float>("tipsAddRevelry1");
    tipEarnRateDoubleFever = Number<float>("tipsAddRevelry2");
    tipClickCD = Number<double>("tipsHandCD");
    tipAutoCD = Number<float>("tipsAutoCD");
    tipAutoCDFever = Number<float>("tipsAutoCDRevelry");
    feverNormalAppear = Number<float>("revelryAppear1");
    feverDoubleAppear = Number<float>("revelryAppear2");

    adStarUpTimeFirst = Number<float>("AdRedueStar1");
    adStarUpTimeOther = Number<float>("AdRedueStar2");
    adDevUpTimeFirst = Number<float>("AdRedueDevelop1");
    adDevUpTimeOther = Number<float>("AdRedueDevelop2");
    gold2TimeFactor = Number<float>("TimeTradeMoney") / kSecondsPerMinute;

    idleMaxTime = Number<float>("idleTime");
    idleNeedGold = Number<float>("idleNeedGold");

    chatShowTime = Number<float>("chatExist");
    chatPassProp = Number<float>("chatPass") * kPercent;
    chatPassCD = Number<float>("chatPassCD");
    chatQueueProp = Number<float>("chatLine") * kPercent;
    chatQueueCD = Number<float>("chatLineCD");
    chatEndProp = Number<float>("chatOver") * kPercent;
    chatRadioProp = Number<float>("chatParty") * kPercent;
    chatRadioCD = Number<float>("chatPartyCD");

    idleFactor1 = Number<float>("idleMoney1");
    idleFactor2 = Number<float>("idleMoney2");

    feverNormalValues = List<int>("revelry1");
    feverDoubleValues = List<int>("revelry2");
    tipTimes = List<int>("tipsBonus1");
    tipProps = List<double>("tipsBonus2");
    for (double& chance : tipProps) chance *= 0.01;

    ReadRange("satisScope1", satisOnlineMinTime, satisOnlineMaxTime);
    ReadRange("satisScope2", satisFeverMinTime, satisFeverMaxTime);
    ReadRange("satisScope3", satisSameBuildingMinTime, satisSameBuildingMaxTime);
    satisBase = Number<int>("satisBase");
    satisTipProp = Number<float>("satisTips");
    satisClickMainProp = Number<float>("satisEnter");
    satisOfflineTimeMin = Number<float>("satisOffline");

    payFreeGold = Number<int>("freeGold");
    payFreeGoldCD = static_cast<float>(Number<int>("freeGoldCD"));
    payFreeGoldTimes = Number<int>("freeGoldTime");
    goldExchangeCash = Number<double>("goldTradeCash");

    salesmanReward = Number<float>("mangerReward");
    salesmanRewardCD = Number<float>("mangerRewardCD");
    wishReward = Number<float>("waterReward");
    wishRewardCD = Number<float>("waterRewardCD");
}
