#include "shell/boot/ModuleList.h"

#include "framework/module/ModuleInStage.h"
#include "shell/boot/CommonEventList.h"

#include "shell/start/StartModule.h"

#include "shell/save/SaveModule.h"

#include "world/scene/SceneModule.h"

#include "shell/player/PlayerModule.h"

#include "world/citizen/CitizenModule.h"

#include "world/building/BuildingModule.h"

#include "shell/hud/HUDModule.h"

#include "business/circus/CircusModule.h"

#include "progression/achievement/AchievementModule.h"

#include "progression/chat/ChatModule.h"

// #include "progression/guide/GuideModule.h"

#include "business/pay/PayModule.h"

#include "world/interact/InteractModule.h"

#include "business/date/DateModule.h"

#include "progression/story/StoryModule.h"

#include "business/cash/CashModule.h"

void ModuleList::setup() {
    [[maybe_unused]] ModuleInStage& stage = ModuleInStage::Instance();

    stage.AddModule<StartModule>();

    stage.AddModule<SaveModule>();

    stage.AddModule<SceneModule>();

    stage.AddModule<PlayerModule>();

    stage.AddModule<CitizenModule>();

    stage.AddModule<BuildingModule>();

    stage.AddModule<HUDModule>();

    stage.AddModule<CircusModule>();

    stage.AddModule<AchievementModule>();

    stage.AddModule<ChatModule>();

    // stage.AddModule<GuideModule>();

    stage.AddModule<PayModule>();

    stage.AddModule<InteractModule>();

    stage.AddModule<DateModule>();

    stage.AddModule<StoryModule>();

    stage.AddModule<CashModule>();

    CommonEventList::Instance().Init();
}
