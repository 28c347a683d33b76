/*
 * Works out an attraction's figures by adding up its base row, the row of its level and the row of
 * its stars. Small lookups fetch these rows and throw when the building, base or level row is
 * missing, so the formulas can use references without checking for null. The takings of a show
 * scale the figure per visitor by the head count and the satisfaction. Visitors are sent out in
 * two steps: a roll decides whether one comes in at all, and a weighted draw then picks the slot.
 */
#include "world/building/BuildingUtils.h"

#include <cmath>

#include "business/circus/CircusUtils.h"
#include "business/circus/FeverData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/Translate.h"
#include "world/satisfaction/SatisfactionUtils.h"
#include "world/scene/SceneData.h"

namespace BuildingUtils {
namespace {

constexpr const char* _BUILDING_SPRITE_PATH = "UI/RawRes/atlas_building/building_{0}";
constexpr const char* _LEVEL_BG_PATH = "UI/RawRes/atlas_building/building_level_{0}";
constexpr int kMaxQueue = 10;
constexpr float kShortestFeverShow = 0.1f;

template <typename Row>
const Row& Required(const Row* row, int buildingId) {
    // The id serves the message alone; the check is on the row.
    if (!row) throw std::out_of_range(fmt::format("attraction {} is not in the tables as it is saved", buildingId));
    return *row;
}

const BuildingAbstractData& BuildingOn(const SlotAbstractData& slot) {
    return Required(slot.GetBuildingData(), slot.buildingId);
}

const BuildingConfigData& BaseRow(const BuildingAbstractData& building) {
    return Required(building.GetCfg(), building.index);
}

const BuildingLevelConfigData& LevelRow(const BuildingAbstractData& building) {
    return Required(building.GetLevelCfg(), building.index);
}

BuildingStarConfigData StarRow(const BuildingAbstractData& building) {
    const auto* row = building.GetStarCfg();
    return row ? *row : BuildingStarConfigData{};
}

double PerShow(double perVisitor, int playerCount) {
    // Rounded up once, after multiplying. A price of 2.5 for 3 visitors at an effect of 1.1 makes
    // 8.25 and so 9, whereas rounding the price first would give 9.9 and so 10.
    return std::ceil(perVisitor * playerCount * SatisfactionUtils::GetSatisfationEffect());
}

}  // namespace

double GetGamePrice(const BuildingAbstractData& building) {
    return BaseRow(building).basePrice + LevelRow(building).enterPrice + StarRow(building).enterPrice;
}

double GetGameRepute(const BuildingAbstractData& building) {
    const double repute = BaseRow(building).baseRepute + LevelRow(building).enterRepute + StarRow(building).enterRepute;
    // The development bonus is a fraction of the whole sum: 10 with a bonus of 0.15 makes 11.5 and
    // so 12. The result is rounded here already, and PerShow rounds again after multiplying it.
    return std::ceil(repute + repute * CircusUtils::GetDevAddition(building.GetSceneName(), DevConfig::DEV_REPUTE));
}

double GetGameEarnMoney(const SlotAbstractData& slot, int playerCount) {
    return PerShow(GetGamePrice(BuildingOn(slot)), playerCount);
}

double GetGameEarnRepute(const SlotAbstractData& slot, int playerCount) {
    return PerShow(GetGameRepute(BuildingOn(slot)), playerCount);
}

int GetGamePlayerCount(const BuildingAbstractData& building) {
    // A type without any star rows takes nobody, even if its base row allows some. If it has star
    // rows but none for its present stars, the base number stands.
    if (BuildingStarConfig::Instance().GetBuildingCfgs(building.index).empty()) {
        Log::Info("can't find index in BuildingStarConfig : {}", building.index);
        return 0;
    }
    return BaseRow(building).basePeople + StarRow(building).people;
}

int GetSlotPlayerCount(const SlotAbstractData& slot) {
    return GetGamePlayerCount(BuildingOn(slot));
}

int GetSlotMaxQueue(const SlotAbstractData& /*slot*/) {
    return kMaxQueue;
}

float GetPlayTime(const SlotAbstractData& slot) {
    const BuildingAbstractData& building = BuildingOn(slot);
    const BuildingConfigData& base = BaseRow(building);
    const BuildingStarConfigData star = StarRow(building);
    if (!FeverData::Instance().IsCurrentSceneInFever()) return base.basePlayTime + star.playTime;
    // The happy times may be negative and shorten the show, so the sum needs a floor. With 10 - 4
    // + 1 - 8 = -1 the show still lasts 0.1 seconds.
    return std::max(base.basePlayTime + base.baseHappyTime + star.playTime + star.happyTime, kShortestFeverShow);
}

double GetBuildingProbability(const SlotAbstractData& slot) {
    // A weight of 1 or 0 makes all attractions found in the scene's table equally likely: with
    // four of them, each gets a quarter of the visitors on average.
    return BuildingConfig::Instance().GetBuildingCfg(slot.GetSceneName(), slot.buildingId) ? 1 : 0;
}

double GetGuestProbability(std::string_view sceneName) {
    // The configured rate is in percent, while the other two terms are added as fractions: an
    // addition of 0.05 raises the chance by five percentage points.
    return GlobalConfig::Instance().rollTotalRate / 100 +
           CircusUtils::GetDevAddition(sceneName, DevConfig::DEV_PEOPLE_VISIT) +
           CircusUtils::GetPublicConvertEffect(sceneName);
}

SlotAbstractData* RandomOneBuilding() {
    SceneAbstractData& scene = SceneData::Current();
    const auto weightOf = [](const SlotAbstractData& slot) {
        // Locked and empty slots stay in the walk with weight 0, so both loops below run over the
        // same list.
        return !slot.isLock && slot.HasBuilding() ? GetBuildingProbability(slot) : 0;
    };
    double total = 0;
    for (const SlotAbstractData& slot : scene.slotDatas) total += weightOf(slot);

    const double chance = GetGuestProbability(scene.sceneName);
    // At a chance of 0.3, a roll of 0.31 sends the visitor past and one of 0.3 lets them in. From
    // 1 upwards no roll is made.
    if (chance < 1 && chance < Random::Value()) return nullptr;

    // With weights 1, 0, 1 and a roll of 0.7, the target is 1.4. The running sum goes 1, 1, 2, so
    // the third slot is chosen.
    const double target = total * Random::Value();
    double sum = 0;
    for (SlotAbstractData& slot : scene.slotDatas) {
        sum += weightOf(slot);
        // A roll of 0 makes the target 0, and without the first test a locked slot at the front
        // would match it. The same test leads to null when no slot has any weight.
        if (sum > 0 && sum >= target) return &slot;
    }
    return nullptr;
}

float GetMainBuildingCD() {
    return GlobalConfig::Instance().mainBuildingCD;
}

std::string GetSizeString(std::string_view size) {
    // Any size other than the big one is named as small.
    return Tr(size == SlotConfig::SIZE_BIG ? "大型设施" : "小型设施");
}

const Sprite* GetBuildingSprite(int index) {
    return GameLoader::LoadSpriteSync(fmt::format(_BUILDING_SPRITE_PATH, index));
}

void SetBuildingLevelUI(const BuildingAbstractData& building, Image& image) {
    const Sprite* badge = GameLoader::LoadSpriteSync(fmt::format(_LEVEL_BG_PATH, LevelRow(building).quality));
    image.GetNode().SetActive(badge != nullptr);
    if (badge) image.sprite = badge;
}

}  // namespace BuildingUtils
