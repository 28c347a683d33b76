/*
 * Visitors who join a show add points to their scene's fever gauge, and a start event turns those
 * points into a fever with faster music, quicker attractions and a burst of confetti. The gauge
 * and the fever's clock live in FeverData; the processor keeps just the scene entered last and a
 * flag for each scene from the previous check. A fever runs out by the clock without a call, so
 * Update compares the flag with the present status and dispatches the end event, which is routed
 * back here to RefreshPace.
 */
#include "business/circus/CircusFeverProcessor.h"

#include "business/circus/CircusEvents.h"
#include "business/circus/FeverData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "framework/timer/TimeCounter.h"
#include "shell/audio/BgmManager.h"
#include "shell/boot/GameLoader.h"
#include "shell/player/PlayerData.h"
#include "shell/save/SaveEvents.h"
#include "shell/save/SaveRecords.h"
#include "shell/start/StartEvents.h"
#include "world/building/BuildingEvents.h"
#include "world/building/BuildingManager.h"
#include "world/citizen/CitizenManager.h"
#include "world/citizen/CitizenProcessor.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/SceneData.h"

namespace {

constexpr const char* _FEVER_VFX_PATH = "vfx/prefabs/vfx_caidai_01";
constexpr float kConfettiMilliseconds = 5000;
constexpr float kStartPitch = 2;
/// The points that a visitor adds to the gauge.
constexpr int feverAddValue = 1;

void CountVisitor(const MEvent_CircusPeopleJoin& event) {
    FeverData& fever = FeverData::Instance();
    // A visitor who joins during a fever adds nothing here, so the next gauge starts filling after
    // the fever.
    if (fever.GetFeverStatus(event.sceneName) == FeverData::FEVER_NONE) {
        fever.AddFeverValue(event.sceneName, feverAddValue);
    }
}

/// Brings the attractions and the visitors to the pace that the current scene's fever calls for.
void RefreshPace() {
    const bool isInFever = FeverData::Instance().IsCurrentSceneInFever();
    for (const SlotAbstractData& slot : SceneData::Current().slotDatas) {
        if (const Ref<BuildingModel> model = BuildingManager::Instance().GetBuilding(slot.index)) {
            model->PlayStatusAnim(isInFever ? BuildingAnimConst::Faster : BuildingAnimConst::Idle);
        }
    }
    // The speed is worked out once and given to the visitors present now; there may be no manager
    // yet, and then there is nobody to update.
    if (const CitizenManager* visitors = CitizenProcessor::manager()) {
        const float extraSpeed = CitizenUtils::GetExtraMoveSpeed();
        for (const Ref<CitizenModel>& visitor : visitors->modelList) visitor->soul->extraSpeed = extraSpeed;
    }
}

void ThrowConfetti(const Template* asset, const std::string& path) {
    if (!asset) return Log::Error("The effect {} is missing", path);
    Node& confetti = *asset->Instantiate();
    confetti.SetLocalPosition(Vec3(0));
    TimeCounter::Once(kConfettiMilliseconds, {&confetti, &Node::Destroy});
}

void ReadRecord() {
    if (auto saved = ReadSaveRecord<FeverSaveData>(FEVER_SAVE_KEY)) FeverData::Instance().RestorePoints(*saved);
}

void WriteRecord() {
    // After the first fever the points come back empty, and an empty record is written.
    WriteSaveRecord(FEVER_SAVE_KEY, FeverData::Instance().GetPointsToSave());
}

}  // namespace

EventRoutes CircusFeverProcessor::listenModuleEvents() {
    return {
        On<MEvent_SaveIsRead>(ReadRecord),
        On<MEvent_GameSaveFlushImmediately>(WriteRecord),
        On<MEvent_StartEnterGameScene>([this] { _curSceneName = SceneData::Current().sceneName; }),
        On<MEvent_CircusPeopleJoin>(CountVisitor),
        On(&CircusFeverProcessor::StartFever),
        On<MEvent_CircusCurrentSceneFeverEnd>(RefreshPace),
    };
}

void CircusFeverProcessor::StartFever(const MEvent_CircusFeverStart& event) {
    // This comes before RefreshPace, which reads the status that this call sets.
    FeverData::Instance().StartFever(event.sceneName);
    // Noted now, so that the end is noticed even if no frame runs before it.
    _feverMap[event.sceneName] = true;
    BgmManager::Instance().SetSpeed(kStartPitch);
    PlayerData& player = PlayerData::Instance();
    // Once this count is above 0, FeverData neither saves nor restores the gauges.
    player.SetFeverTimes(player.feverTimes() + 1);
    RefreshPace();
    GameLoader::LoadObject<Template>(_FEVER_VFX_PATH, {this, ThrowConfetti});
}

void CircusFeverProcessor::Update() {
    if (_curSceneName.empty()) return;
    const bool isInFever = FeverData::Instance().GetFeverStatus(_curSceneName) != FeverData::FEVER_NONE;
    // The exchange stores the new status and returns the old one, so frames of true, true, false,
    // false dispatch once, on the third. A scene left during its fever keeps its true flag, and
    // the event then comes on the first frame after the return to it, if the fever has run out.
    if (std::exchange(_feverMap[_curSceneName], isInFever) && !isInFever) Dispatch(MEvent_CircusCurrentSceneFeverEnd{});
}
