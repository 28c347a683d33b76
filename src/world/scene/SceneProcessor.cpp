/*
 * Carries a park from the save to play. Reading the save fills SceneData, completed save
 * initialisation loads the scene of the current player, and the loader's callback then sends the
 * events that bring the park up. Two of those events come back here, to enable tapping and to
 * start the music. The records must exist by then, since entering the park calls
 * SceneData::Current, which throws without one.
 */
#include "world/scene/SceneProcessor.h"

#include "business/circus/CircusEvents.h"
#include "business/date/DateEvents.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "shell/audio/BgmManager.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/SceneConfig.h"
#include "shell/hud/HUDEvents.h"
#include "shell/input/DragScreenInput.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveLimits.h"
#include "shell/save/SaveRecords.h"
#include "shell/start/StartEvents.h"
#include "shell/ui/LayerManager.h"
#include "shell/ui/UIContainer.h"
#include "world/building/BuildingCenter.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"
#include "world/scene/SceneEvents.h"

namespace {

// The scene name fills both places: "city_a" gives "Scene/city_a/city_a".
constexpr std::string_view SCENE_PATH = "Scene/{0}/{0}";
constexpr int kTapsToResumeUI = 4;

/// Each step builds on those before it: the centres first, the attractions before their visitors, the HUD last.
void BringUpPark() {
    Dispatch(MEvent_SceneLoadCenter{});
    Dispatch(MEvent_SceneLoadBuilding{});
    Dispatch(MEvent_SceneLoadCitizen{});
    Dispatch(MEvent_SceneInitControl{});
    Dispatch(MEvent_CircusCheckIdle{});
    Dispatch(MEvent_StartEnterGameScene{});
    Dispatch(MEvent_HUDCreate{});
}

void EnterPark() {
    const std::string& bgmName = SceneConfig::Instance().GetScene(SceneData::Current().sceneName).bgmName;
    if (!bgmName.empty()) BgmManager::Instance().Play(bgmName);
    Dispatch(MEvent_DateEnterScene{});
}

void CheckResumeUI(Node& tapped) {
    const Ref<BuildingCenter> center = SceneCenterProcessor::buildingCenter();
    // Only taps on the resume cube count, and only while the UI is hidden; a tap elsewhere leaves
    // the count as it is.
    if (!center || !center->isHideUI || center->uiResumeCube != &tapped) return;
    // Taps one to three raise the count and return. The fourth makes it 4, shows the canvas again,
    // and resets the count for the next hiding.
    if (++center->hideUITimes < kTapsToResumeUI) return;
    center->isHideUI = false;
    center->hideUITimes = 0;
    LayerManager::uiContainer().canvas->GetNode().SetActive(true);
    tapped.SetActive(false);
}

void HandleTap(Vec2 screenPosition) {
    const Ref<BoxCollider> collider = BoxCollider::Raycast(Camera::Main()->ScreenPointToRay(screenPosition));
    if (!collider) return Dispatch(MEvent_SceneClickEmpty{});
    Dispatch(MEvent_SceneOnClick{.collider = collider, .gameObject = &collider->GetNode()});
    CheckResumeUI(collider->GetNode());
}

}  // namespace

EventRoutes SceneProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveIsRead>(&SceneProcessor::ReadRecord),
        On<MEvent_GameSaveFlushImmediately>(&SceneProcessor::WriteRecord),
        On<MEvent_SaveInitCompleted>(&SceneProcessor::LoadPark),
        On<MEvent_SceneInitControl>(&SceneProcessor::StartControl),
        On<MEvent_StartEnterGameScene>(EnterPark),
        On<MEvent_SceneUnload>([] { DragScreenInput::Instance().SetRunning(false); }),
    };
}

void SceneProcessor::ReadRecord() {
    SceneData& scenes = SceneData::Instance();
    if (auto saved = ReadSaveRecord<SceneSaveData>(SCENE_SAVE_KEY)) {
        // Limits are applied to the saved values before Init builds records from them, so the game
        // never starts from the raw figures.
        for (auto& [name, scene] : *saved) KeepWithinLimits(scene);
        scenes.saveData = std::move(*saved);
        scenes.Init();
        Log::Info("Scene save read!");
    } else {
        scenes.InitNew();
        // Writes the new records at once, so the save has its scene entry without waiting for the
        // next flush event.
        WriteRecord();
        Log::Info("Scene save created!");
    }
}

void SceneProcessor::WriteRecord() {
    SceneData& scenes = SceneData::Instance();
    // saveData is stale while the park is played; without this step the previous figures would be
    // written.
    scenes.Flush();
    WriteSaveRecord(SCENE_SAVE_KEY, scenes.saveData);
}

void SceneProcessor::LoadPark() {
    GameLoader::LoadScene(fmt::format(SCENE_PATH, PlayerData::Instance().currentScene), {this, BringUpPark});
}

void SceneProcessor::StartControl() {
    DragScreenInput& input = DragScreenInput::Instance();
    input.SetRunning(true);
    // Unloading stops the input but leaves the handler attached. Removing it before adding keeps a
    // single one, so a tap is not handled twice after the park is entered again.
    input.onClick.Remove(this);
    input.onClick.Add(this, HandleTap);
}
