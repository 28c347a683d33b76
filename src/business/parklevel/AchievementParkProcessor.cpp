/*
 * Connects the park level rules to the screen. Entering a scene starts the ladder in
 * `ParkLevelManager`, whose level-up event comes back here to open the pop-up and renew the star
 * model. Levels reached while a pop-up is loading or open wait in a queue, and each close request
 * takes the next one. Star models load through a callback, so a result is checked against the
 * scene's level before it is placed.
 */
#include "business/parklevel/AchievementParkProcessor.h"

#include <fmt/core.h>

#include "business/parklevel/ParkLevelEvents.h"
#include "business/parklevel/ParkLevelManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "shell/boot/GameLoader.h"
#include "shell/hud/HUDEvents.h"
#include "shell/save/SaveEvents.h"
#include "shell/start/StartEvents.h"
#include "world/building/BuildingCenter.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

EventRoutes AchievementParkProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveInitCompleted>(&AchievementParkProcessor::RebuildUnlockFuncs),
        On<MEvent_StartEnterGameScene>(&AchievementParkProcessor::EnterScene),
        On<MEvent_ParkLevelUp>(&AchievementParkProcessor::ShowLevelUp),
        On<MEvent_ParkLevelUpClose>(&AchievementParkProcessor::CloseLevelUp),
        On<MEvent_HUDSwitchLanguage>(&AchievementParkProcessor::SwitchLanguage),
    };
}

void AchievementParkProcessor::RebuildUnlockFuncs() {
    // Covers every scene and not just the current one, because `FuncCanCall` can be asked about
    // any scene by name.
    for (SceneAbstractData* scene : SceneData::Instance().GetScenes()) ParkLevelManager::RebuildUnlockFuncs(*scene);
}

void AchievementParkProcessor::EnterScene() {
    ParkLevelManager::Instance().InitByScene(SceneData::Current().sceneName);
    RefreshStarModel();
}

void AchievementParkProcessor::ShowLevelUp() {
    // Read now and stored by value, since the scene may have climbed further by the time a waiting
    // level is shown.
    const int level = SceneData::Current().level;
    if (_uiLevelUp.IsLoadingOrOpen()) {
        _unannouncedLevels.push_back(level);
    } else {
        Announce(level);
    }
    RefreshStarModel();
}

void AchievementParkProcessor::CloseLevelUp() {
    // The order keeps announcements ascending. With 3 on screen and 4 waiting, closing opens 4
    // first. If the check then reaches 5, `ShowLevelUp` finds the window busy and queues 5.
    // Checking first could show 5 before 4.
    _uiLevelUp.Close();
    if (!_unannouncedLevels.empty()) {
        Announce(_unannouncedLevels.front());
        _unannouncedLevels.erase(_unannouncedLevels.begin());
    }
    ParkLevelManager::Instance().CheckLevelUp();
    Dispatch(MEvent_ParkLevelUpClosed{});
}

void AchievementParkProcessor::Announce(int level) {
    _uiLevelUp.Open([level](UIParkLevelUp& view) { view.SetData(SceneData::Current(), level); });
}

void AchievementParkProcessor::SwitchLanguage() {
    // Rebuilds the whole ladder and completes it within this call, without waiting for the timed
    // steps.
    ParkLevelManager::Instance().InitByScene(SceneData::Current().sceneName);
    ParkLevelManager::Instance().ForceInitAll();
}

void AchievementParkProcessor::RefreshStarModel() {
    // The old stars go before the new ones are requested, so a scene at level 0 ends up with none.
    if (_goStar) _goStar->Destroy();
    const int level = SceneData::Current().level;
    if (level <= 0) return;
    const auto onLoaded = [this, level](const Template* model, const std::string& path) {
        if (!model) return Log::Error("The star model {} is missing", path);
        PlaceStarModel(*model, level);
    };
    GameLoader::LoadObject<Template>(fmt::format(MODEL_BUILDING_STAR_PATH, level), {this, onLoaded});
}

void AchievementParkProcessor::PlaceStarModel(const Template& model, int level) {
    // The scene may have levelled up during the load. If the model for level 2 arrives when the
    // scene is at 3, it is dropped and the model for 3 is requested.
    if (level != SceneData::Current().level) {
        RefreshStarModel();
        return;
    }
    // Two loads of one level may have been under way.
    if (_goStar) _goStar->Destroy();
    _goStar = model.Instantiate(SceneCenterProcessor::buildingCenter()->mainBuildingPos);
}
