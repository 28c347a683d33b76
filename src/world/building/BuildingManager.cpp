/*
 * Turns the slot records of the park into models in the scene and keeps them in a map by slot
 * index. Add starts a load whose callback hands the template to Build, which creates the node,
 * registers the model and gives it the material of its level. The count of pending loads joins the
 * loads of a whole park into one completion call. Lookups, material refresh and removal all work
 * on the same map.
 */
#include "world/building/BuildingManager.h"

#include "engine/anim/Tweens.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/BuildingConfig.h"
#include "shell/config/BuildingLevelConfig.h"
#include "world/building/BuildingCenter.h"
#include "world/building/BuildingGame.h"
#include "world/building/BuildingQueue.h"
#include "world/scene/SceneCenterProcessor.h"
#include "world/scene/SceneData.h"

namespace {

// The arguments come in a different order in the two paths: the model path is given the resource
// name first and the scene second, the material path the scene first.
constexpr std::string_view _BUILDING_RES_PATH = "Scene/{1}/building/{0}";
constexpr std::string_view _BUILDING_MAT_PATH = "Scene/{0}/building/MaterialsPlus/building_{1}_{2}_mat";
constexpr float kGrowSeconds = 0.5f;

}  // namespace

bool BuildingManager::Add(SlotAbstractData& slotData, bool isSlotChanged) {
    // The queue is emptied before the early return, so a slot that is locked or vacant keeps no
    // visitors either.
    slotData.GetQueue().ClearQueue();
    const BuildingAbstractData* building = slotData.isLock ? nullptr : slotData.GetBuildingData();
    const BuildingConfigData* cfg = building ? building->GetCfg() : nullptr;
    if (!cfg) return false;

    // The id is copied when the load starts, so that the callback can tell whether the slot still
    // holds the same attraction.
    const auto onLoaded = [this, &slotData, isSlotChanged, id = building->index](const Template* asset,
                                                                                 const std::string& path) {
        if (!asset) {
            Log::Error("The attraction model {} is missing", path);
        } else if (slotData.buildingId == id && !GetBuilding(slotData.index)) {
            // The slot may have changed again meanwhile. A broken model must not keep the loading mask up.
            Log::Guard(typeid(*this), [&] { Build(*asset, slotData, isSlotChanged); });
        }
        // Counted down on each outcome, a missing asset and an outdated slot included, as the
        // completion call would otherwise not come. With three loads pending the count goes 3, 2,
        // 1, 0, and only the last callback reports.
        if (--_taskCount == 0) onBuildingLoadCompleted();
    };
    GameLoader::LoadObject<Template>(fmt::format(_BUILDING_RES_PATH, cfg->resName, slotData.GetSceneName()),
                                     {this, onLoaded});
    ++_taskCount;
    return true;
}

void BuildingManager::Build(const Template& asset, SlotAbstractData& slotData, bool isSlotChanged) {
    const Ref<BuildingCenter> center = SceneCenterProcessor::buildingCenter();
    // Without an anchor for the index the root is created with no parent.
    const bool hasAnchor = slotData.index >= 0 && slotData.index < std::ssize(center->buildingAnchors);
    const Ref<Node> root =
        Node::Create(fmt::format("building{}", ++_builtCount), hasAnchor ? center->GetAnchor(slotData.index) : nullptr);
    const Ref<Node> realGo = asset.Instantiate(root);
    realGo->SetLocalPosition(Vec3(0));

    const Ref<BuildingModel> model = root->AddComponent<BuildingModel>(realGo, slotData);
    _modelMap[slotData.index] = model;
    model->RunState();
    // Only the inner node is scaled from 0 to 1, over half a second; the root keeps its scale.
    if (isSlotChanged) {
        realGo->SetLocalScale(Vec3(0));
        Tweens::Scale(*realGo, Vec3(1), kGrowSeconds).SetEase(Ease::InQuart);
    }
    ReplaceBuildingMat(*model);
}

void BuildingManager::RemoveBuildingByIndex(int slotIndex) {
    const Ref<BuildingModel> model = GetBuilding(slotIndex);
    if (!model) return;
    model->slotData->GetGame().ReleasePlayers();
    // The node lasts to the end of the frame, in which its show must not end and pay.
    model->SetEnabled(false);
    model->GetNode().Destroy();
    _modelMap.erase(slotIndex);
}

void BuildingManager::Clear() {
    _taskCount = 0;
    for (const auto& [slotIndex, model] : _modelMap) {
        if (model) model->GetNode().Destroy();
    }
    _modelMap.clear();
}

Ref<BuildingModel> BuildingManager::GetBuilding(int slotIndex) const {
    const auto found = _modelMap.find(slotIndex);
    return found == _modelMap.end() ? nullptr : found->second;
}

Ref<BuildingModel> BuildingManager::GetBuilding(const Node& go) const {
    for (const auto& [slotIndex, model] : _modelMap) {
        // The match is against the instantiated template, not the root node that carries the
        // component, so passing the root finds nothing.
        if (model->realGo == &go) return model;
    }
    return nullptr;
}

float BuildingManager::GetModelHeight(int slotIndex) const {
    const Ref<BuildingModel> model = GetBuilding(slotIndex);
    const Ref<BoxCollider> box = model ? model->GetNode().GetComponentInChildren<BoxCollider>() : nullptr;
    return box ? box->size.y : 0;
}

bool BuildingManager::IsClickMainBuilding(const Node& go) const {
    return &SceneCenterProcessor::buildingCenter()->mainBuilding->GetNode() == &go;
}

const Material* BuildingManager::GetBuildingMaterial(const BuildingAbstractData& buildingData) const {
    const BuildingConfigData* cfg = buildingData.GetCfg();
    const BuildingLevelConfigData* levelCfg = buildingData.GetLevelCfg();
    // An attraction without a config entry or a level entry keeps the material it has, since
    // ReplaceBuildingMat ignores null.
    if (!cfg || !levelCfg) return nullptr;
    return GameLoader::LoadObjectSync<Material>(
        fmt::format(_BUILDING_MAT_PATH, SceneData::Current().sceneName, cfg->resName, levelCfg->quality));
}

void BuildingManager::ReplaceBuildingMat(const BuildingModel& model) const {
    const Material* material = GetBuildingMaterial(*model.buildingData);
    const Ref<MeshRenderer> renderer = model.GetNode().GetComponentInChildren<MeshRenderer>();
    if (material && renderer) renderer->SetMaterial(material);
}

void BuildingManager::RefreshBuildingMaterial(int buildingId) const {
    for (const auto& [slotIndex, model] : _modelMap) {
        if (model->buildingData->index == buildingId) ReplaceBuildingMat(*model);
    }
}
