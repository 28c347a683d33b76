/*
 * Adds the game's modules to the stage in one fixed order and then resets the shared events.
 */
#include "shell/boot/ModuleList.h"

#include "business/cash/CashModule.h"
#include "business/circus/CircusModule.h"
#include "business/date/DateModule.h"
#include "business/pay/PayModule.h"
#include "framework/module/ModuleInStage.h"
#include "progression/achievement/AchievementModule.h"
#include "progression/chat/ChatModule.h"
#include "progression/guide/GuideModule.h"
#include "progression/story/StoryModule.h"
#include "shell/boot/CommonEventList.h"
#include "shell/hud/HUDModule.h"
#include "shell/player/PlayerModule.h"
#include "shell/save/SaveModule.h"
#include "shell/start/StartModule.h"
#include "world/building/BuildingModule.h"
#include "world/citizen/CitizenModule.h"
#include "world/interact/InteractModule.h"
#include "world/scene/SceneModule.h"

// GameInit::Start calls this after the UI layers are set up and before ADManager is, so a module
// cannot count on initialised ads while it is being added.
void ModuleList::setup() {
    ModuleInStage& stage = ModuleInStage::Instance();
    // StartModule is in the stage before SaveModule, and CashModule comes last. A module that
    // needs another one while it is being added has to stand below it.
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
    stage.AddModule<GuideModule>();
    stage.AddModule<PayModule>();
    stage.AddModule<InteractModule>();
    stage.AddModule<DateModule>();
    stage.AddModule<StoryModule>();
    stage.AddModule<CashModule>();
    // This comes after the modules, so a payload that one of them left in an event reset by Init
    // is cleared here.
    CommonEventList::Instance().Init();
}
