/*
 * Turns one condition into a number by switching on its type and reading the matching figure from
 * the scene's record or, for two types, the player's. The result is only returned: progressCount,
 * which HasReward compares, stays as it was.
 */
#include "progression/achievement/AchievementShowData.h"

#include <algorithm>

#include "shell/config/AchievementConditionConfig.h"
#include "shell/player/PlayerData.h"
#include "world/scene/SceneData.h"

AchievementType AchievementShowData::GetType() const {
    return static_cast<AchievementType>(cfg->type);
}

double AchievementShowData::MeasureProgress() const {
    SceneAbstractData* scene = SceneData::Instance().GetScene(sceneName);
    // This test comes before the switch, so a missing scene gives 0 even for the player's own
    // figures.
    if (!scene) return 0;
    const BuildingAbstractData* building = scene->GetBuildingData(subjectId);

    switch (GetType()) {
        using enum AchievementType;
        case TotalCash:
            return scene->historyCash();
        case TotalRepute:
            return scene->historyRepute();
        case BuildingUnlock:
            return building && building->isUnlock ? 1 : 0;
        case SlotUnlock:
            return scene->GetSlotUnlockCount();
        case TotalPeople:
            return static_cast<double>(scene->historyPeople());
        case TotalClickHall:
            return static_cast<double>(scene->historyClickHall());
        case FeverTimes:
            return PlayerData::Instance().feverTimes();
        case ClickTipTimes:
            return static_cast<double>(PlayerData::Instance().clickTipTimes());
        case BuildingLevelUp:
            return building ? building->level : 0;
        case BuildingStarUp:
            return building ? building->star : 0;
        case DevLevelUp:
            // The key is the second entry because the type itself is the first, so this case needs
            // at least two entries.
            return ValueOr(scene->devLevels, arguments[1], 0);
        case PublicTimes:
            return ValueOr(scene->publicTimesMap, subjectId, 0);
        case HistorySatisfaction:
            return scene->historySatisfaction();
        case BuildingAtTime:
            // Slots holding 3, 5 and 3 give 2 for a subject of 3.
            return static_cast<double>(std::ranges::count(scene->slotDatas, subjectId, &SlotAbstractData::buildingId));
    }
    // GetType casts the table's number as it is, so one without a case, such as 2, ends here.
    return 0;
}
