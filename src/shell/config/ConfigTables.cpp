#include "shell/config/ConfigTables.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "progression/achievement/AchievementFactory.h"
#include "shell/config/AchievementConditionConfig.h"
#include "shell/config/AchievementConfig.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "shell/config/BuildingStarConfig.h"
#include "shell/config/CashConfig.h"
#include "shell/config/CashExchangeConfig.h"
#include "shell/config/ChatConfig.h"
#include "shell/config/CitizenResConfig.h"
#include "shell/config/DevConfig.h"
#include "shell/config/DevPublicConfig.h"
#include "shell/config/GlobalConfig.h"
#include "shell/config/GuideConfig.h"
#include "shell/config/LocalizationConfig.h"
#include "shell/config/MatchConfig.h"
#include "shell/config/ParkLevelConfig.h"
#include "shell/config/PayConfig.h"
#include "shell/config/PayExchangeConfig.h"
#include "shell/config/SatisfactionConfig.h"
#include "shell/config/SceneConfig.h"
#include "shell/config/SlotConfig.h"
#include "shell/config/StoryConfig.h"
#include "shell/config/UnlockConfig.h"

namespace {

enum class Need { Required, Optional };

/// Why a table that has loaded holds too little for the park, or nothing. It may read the other tables, which have all
/// loaded by then.
using FindFault = std::string (*)();

struct ListedTable {
    ConfigTable* table;
    Need need;
    FindFault findFault = nullptr;
};

/// Every park of the map is one that a save may open.
const SceneConfig::Records& GetParks() {
    return SceneConfig::Instance().sceneList;
}

std::string FindParkWithoutAttractions() {
    for (const SceneConfigData& park : GetParks()) {
        if (BuildingConfig::Instance().GetBuildingCfgs(park.name).empty()) {
            return fmt::format("there is no attraction in \"{}\"", park.name);
        }
    }
    return {};
}

std::string FindParkWithoutSlots() {
    for (const SceneConfigData& park : GetParks()) {
        if (SlotConfig::Instance().GetSlotCount(park.name) == 0) {
            return fmt::format("\"{}\" has no slots of both sizes", park.name);
        }
    }
    return {};
}

/// An attraction's level and star rows hold what it charges and how many it seats.
template <typename Ranks>
std::string FindAttractionWithoutRanks() {
    for (const SceneConfigData& park : GetParks()) {
        for (const BuildingConfigData& attraction : BuildingConfig::Instance().GetBuildingCfgs(park.name)) {
            if (Ranks::Instance().GetBuildingCfgs(attraction.index).empty()) {
                return fmt::format("attraction {} has no record", attraction.index);
            }
        }
    }
    return {};
}

/// A park level or a goal whose condition has no text would count as reached.
std::string FindConditionWithoutText() {
    for (const AchievementType type : AchievementFactory().GetTypes()) {
        if (!AchievementConditionConfig::Instance().GetCfg(static_cast<int>(type))) {
            return fmt::format("condition type {} has no record", static_cast<int>(type));
        }
    }
    return {};
}

/// The calendar and the pay day name each match, and its reward tells of it.
std::string FindMatchWithoutName() {
    for (const MatchConfigData& match : MatchConfig::Instance().matchList) {
        if (match.grade.empty()) return fmt::format("match {} has no grade", match.ID);
    }
    return {};
}

/// The reason why a table that the park needs cannot be played with, or nothing.
std::string FindFaultOfRequired(const ListedTable& listed) {
    if (listed.table->IsEmpty()) return "needs at least one record";
    return listed.findFault ? listed.findFault() : "";
}

/// In the order in which they are loaded. A required table is one without which the park is not the one that was
/// saved, or cannot be played. The others cost a feature at most, and the save keeps what they hold for a start that
/// has them.
std::vector<ListedTable> ListTables() {
    return {
        // In English every label shows its Chinese key.
        {&LocalizationConfig::Instance(), Need::Required},
        // The attractions are gone from their slots, and the time away earns nothing.
        {&BuildingConfig::Instance(), Need::Required, FindParkWithoutAttractions},
        // Where attractions stand, without which a new park has nowhere to build.
        {&SlotConfig::Instance(), Need::Required, FindParkWithoutSlots},
        // The tuning values, without which rewards come to nothing and the fever gauge shows no number.
        {&GlobalConfig::Instance(), Need::Required},
        // The park to load.
        {&SceneConfig::Instance(), Need::Required},
        // What an attraction charges and costs at each level, which its earnings and the welcome back need.
        {&BuildingLevelConfig::Instance(), Need::Required, FindAttractionWithoutRanks<BuildingLevelConfig>},
        // How many an attraction seats, without which no visitor goes in and the park earns nothing.
        {&BuildingStarConfig::Instance(), Need::Required, FindAttractionWithoutRanks<BuildingStarConfig>},
        {&DevConfig::Instance(), Need::Optional},
        {&DevPublicConfig::Instance(), Need::Optional},
        // The visitors, without whom nobody comes.
        {&CitizenResConfig::Instance(), Need::Required},
        // Every park level would count as reached, and be saved as such.
        {&AchievementConditionConfig::Instance(), Need::Required, FindConditionWithoutText},
        {&AchievementConfig::Instance(), Need::Optional},
        {&ChatConfig::Instance(), Need::Optional},
        {&SatisfactionConfig::Instance(), Need::Optional},
        {&ParkLevelConfig::Instance(), Need::Optional},
        {&UnlockConfig::Instance(), Need::Optional},
        {&GuideConfig::Instance(), Need::Optional},
        {&PayConfig::Instance(), Need::Optional},
        {&PayExchangeConfig::Instance(), Need::Optional},
        // The calendar, without which the tutorial points for ever at a match that it cannot open.
        {&MatchConfig::Instance(), Need::Required, FindMatchWithoutName},
        {&StoryConfig::Instance(), Need::Optional},
        {&CashConfig::Instance(), Need::Optional},
        {&CashExchangeConfig::Instance(), Need::Optional},
    };
}

}  // namespace

std::vector<ConfigTable*> GetConfigTables() {
    std::vector<ConfigTable*> tables;
    for (const ListedTable& listed : ListTables()) tables.push_back(listed.table);
    return tables;
}

std::vector<const ConfigTable*> FindBrokenRequiredTables() {
    std::vector<const ConfigTable*> broken;
    for (const ListedTable& listed : ListTables()) {
        const ConfigTable& table = *listed.table;
        if (listed.need == Need::Optional) {
            // The park plays on without what it would list.
            if (table.IsLoaded() && table.IsEmpty()) Log::Info("{}: holds no record", table.path);
        } else if (!table.IsLoaded()) {
            // Its fault is in the log already.
            broken.push_back(&table);
        } else if (const std::string fault = FindFaultOfRequired(listed); !fault.empty()) {
            Log::Error("{}: {}", table.path, fault);
            broken.push_back(&table);
        }
    }
    return broken;
}
