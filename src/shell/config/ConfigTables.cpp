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

std::vector<ConfigTable*> GetConfigTables() {
    return {
        &LocalizationConfig::Instance(),
        &BuildingConfig::Instance(),
        &SlotConfig::Instance(),
        &GlobalConfig::Instance(),
        &SceneConfig::Instance(),
        &BuildingLevelConfig::Instance(),
        &BuildingStarConfig::Instance(),
        &DevConfig::Instance(),
        &DevPublicConfig::Instance(),
        &CitizenResConfig::Instance(),
        &AchievementConditionConfig::Instance(),
        &AchievementConfig::Instance(),
        &ChatConfig::Instance(),
        &SatisfactionConfig::Instance(),
        &ParkLevelConfig::Instance(),
        &UnlockConfig::Instance(),
        &GuideConfig::Instance(),
        &PayConfig::Instance(),
        &PayExchangeConfig::Instance(),
        &MatchConfig::Instance(),
        &StoryConfig::Instance(),
        &CashConfig::Instance(),
        &CashExchangeConfig::Instance(),
    };
}

std::vector<const ConfigTable*> GetRequiredTables() {
    // Without any of these the park is not the one that was saved, or cannot be played. The others cost a feature at
    // most, and the save keeps what they hold for a start that has them.
    return {
        // In English every label shows its Chinese key.
        &LocalizationConfig::Instance(),
        // The attractions are gone from their slots, and the time away earns nothing.
        &BuildingConfig::Instance(),
        // Where attractions stand, without which a new park has nowhere to build.
        &SlotConfig::Instance(),
        // The tuning values, without which rewards come to nothing and the fever gauge shows no number.
        &GlobalConfig::Instance(),
        // The park to load.
        &SceneConfig::Instance(),
        // What an attraction charges and costs at each level, which its earnings and the welcome back need.
        &BuildingLevelConfig::Instance(),
        // The visitors, without whom nobody comes.
        &CitizenResConfig::Instance(),
        // Every park level would count as reached, and be saved as such.
        &AchievementConditionConfig::Instance(),
    };
}
