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
