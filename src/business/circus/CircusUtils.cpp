/*
 * Works out tips, bonuses and the income estimate from the config tables and the present state of
 * scenes, fevers and satisfaction. Nothing is cached, so a result holds for the moment of the
 * call. The development bonus and the fever factor feed GetTip, while GetMinIncome gives the scale
 * for idle income and campaign prices.
 */
#include "business/circus/CircusUtils.h"

#include <cmath>

#include "business/circus/FeverData.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "world/building/BuildingUtils.h"
#include "world/satisfaction/SatisfactionUtils.h"
#include "world/scene/SceneData.h"

namespace CircusUtils {
namespace {

constexpr double kCriticalTipFactor = 2;

float FromPercent(float percent) {
    return percent / 100;
}

// The pointers to members let one search serve both bonuses: the caller names the plain and the
// enhanced column, and the first running campaign in the map decides which row is read.
float GetPublicEffect(std::string_view sceneName, float DevPublicConfigData::*base, float DevPublicConfigData::*plus) {
    const SceneAbstractData* scene = SceneData::Instance().GetScene(sceneName);
    if (!scene) return 0;
    for (const auto& [index, endTime] : scene->publicMap) {
        // Campaigns that have ended stay in the map under this mark.
        if (endTime == SceneAbstractData::kNotRunning) continue;
        const DevPublicConfigData* campaign = DevPublicConfig::Instance().GetCfg(index);
        if (!campaign) return 0;
        // StartCampaign has already counted the present run, so with an enhanceTimes of 3 the
        // third run is the first to get the enhanced value.
        const bool enhanced = ValueOr(scene->publicTimesMap, index, 0) >= campaign->enhanceTimes;
        return FromPercent(campaign->*(enhanced ? plus : base));
    }
    return 0;
}

float GetFeverTipFactor(std::string_view sceneName) {
    switch (FeverData::Instance().GetFeverStatus(sceneName)) {
        case FeverData::FEVER_DOUBLE:
            return GlobalConfig::Instance().tipEarnRateDoubleFever;
        case FeverData::FEVER_NORMAL:
            return GlobalConfig::Instance().tipEarnRateFever;
        default:
            return 1;
    }
}

}  // namespace

double GetDevAddition(std::string_view sceneName, std::string_view key) {
    const SceneAbstractData* scene = SceneData::Instance().GetScene(sceneName);
    const int* level = scene ? FindValue(scene->devLevels, key) : nullptr;
    // The level is the index into the branch's rows. If the scene, the level or the row is
    // missing, the bonus is 0.
    const DevConfigData* row = level ? ElementAt(DevConfig::Instance().GetCfgList(key), *level) : nullptr;
    return row ? FromPercent(row->effect) : 0;
}

float GetPublicConvertEffect(std::string_view sceneName) {
    return GetPublicEffect(sceneName, &DevPublicConfigData::guestEffect, &DevPublicConfigData::guestEffectPlus);
}

float GetPublicAppearEffect(std::string_view sceneName) {
    return GetPublicEffect(sceneName, &DevPublicConfigData::peopleEffect, &DevPublicConfigData::peopleEffectPlus);
}

double GetTip(double earnMoney, const SlotAbstractData& slot, int playerCount, bool isCritical) {
    const int capacity = BuildingUtils::GetSlotPlayerCount(slot);
    // A slot without capacity gives a share of 0 instead of a division by zero.
    const float share = capacity > 0 ? static_cast<float>(playerCount) / static_cast<float>(capacity) : 0;
    const double rate = GlobalConfig::Instance().tipEarnRate;
    const double service = GetDevAddition(slot.GetSceneName(), DevConfig::DEV_TIP);
    // The service part depends on neither the share nor the fever. Earnings of 100 at a rate of
    // 0.25, with 5 of 10 places taken, a fever factor of 2 and a service bonus of 0.5, give 25 +
    // 50 = 75.
    const double tip =
        std::ceil(rate * earnMoney * share * GetFeverTipFactor(slot.GetSceneName()) + service * earnMoney);
    // The minimum is applied after the doubling, so a tip of 0 becomes 1 even when it is critical.
    return std::max(isCritical ? tip * kCriticalTipFactor : tip, 1.0);
}

float GetTipAutoCD(std::string_view /*sceneName*/) {
    const GlobalConfig& tuning = GlobalConfig::Instance();
    return FeverData::Instance().IsCurrentSceneInFever() ? tuning.tipAutoCDFever : tuning.tipAutoCD;
}

double GetMinIncome(const SceneAbstractData* sceneData) {
    if (!sceneData) return 0;
    const auto placed =
        static_cast<double>(std::ranges::count_if(sceneData->slotDatas, &SlotAbstractData::HasBuilding));
    double prices = 0;
    for (const BuildingAbstractData& building : sceneData->buildingDatas) {
        // A save may hold a type that the tables no longer have.
        if (building.GetCfg()) prices += BuildingUtils::GetGamePrice(building);
    }

    const GlobalConfig& tuning = GlobalConfig::Instance();
    // The prices are multiplied by the number of filled slots as well. Prices of 100 in all, a
    // satisfaction effect of 1.5, factors of 0.5 and 0.25 and 4 filled slots give 75. Without a
    // filled slot the estimate is 0.
    return std::ceil(prices * SatisfactionUtils::GetSatisfationEffect() * tuning.idleFactor1 * placed *
                     tuning.idleFactor2);
}

}  // namespace CircusUtils
