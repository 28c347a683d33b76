#include "shell/config/ConfigTables.h"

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

struct ListedTable {
    ConfigTable* table;
    Need need;
};

/// In the order in which they are loaded. A required table is one without which the park is not the one that was
/// saved, or cannot be played. The others cost a feature at most, and the save keeps what they hold for a start that
/// has them.
std::vector<ListedTable> ListTables() {
    return {
        // In English every label shows its Chinese key.
        {&LocalizationConfig::Instance(), Need::Required},
        // The attractions are gone from their slots, and the time away earns nothing.
        {&BuildingConfig::Instance(), Need::Required},
        // Where attractions stand, without which a new park has nowhere to build.
        {&SlotConfig::Instance(), Need::Required},
        // The tuning values, without which rewards come to nothing and the fever gauge shows no number.
        {&GlobalConfig::Instance(), Need::Required},
        // The park to load.
        {&SceneConfig::Instance(), Need::Required},
        // What an attraction charges and costs at each level, which its earnings and the welcome back need.
        {&BuildingLevelConfig::Instance(), Need::Required},
        {&BuildingStarConfig::Instance(), Need::Optional},
        {&DevConfig::Instance(), Need::Optional},
        {&DevPublicConfig::Instance(), Need::Optional},
        // The visitors, without whom nobody comes.
        {&CitizenResConfig::Instance(), Need::Required},
        // Every park level would count as reached, and be saved as such.
        {&AchievementConditionConfig::Instance(), Need::Required},
        {&AchievementConfig::Instance(), Need::Optional},
        {&ChatConfig::Instance(), Need::Optional},
        {&SatisfactionConfig::Instance(), Need::Optional},
        {&ParkLevelConfig::Instance(), Need::Optional},
        {&UnlockConfig::Instance(), Need::Optional},
        {&GuideConfig::Instance(), Need::Optional},
        {&PayConfig::Instance(), Need::Optional},
        {&PayExchangeConfig::Instance(), Need::Optional},
        {&MatchConfig::Instance(), Need::Optional},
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

std::vector<const ConfigTable*> GetRequiredTables() {
    std::vector<const ConfigTable*> tables;
    for (const ListedTable& listed : ListTables()) {
        if (listed.need == Need::Required) tables.push_back(listed.table);
    }
    return tables;
}
