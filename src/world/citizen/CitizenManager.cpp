/*
 * Builds visitors and takes them apart again, reusing bodies, souls, shadows and fires through the
 * object pool. Add takes a pooled body or loads the model and finishes in AddLoaded; both ways end
 * in InitCitizenGo, which supplies a fresh visit and lists the visitor. Remove undoes this. The
 * random pickers filter the same list by the state that a visitor is in.
 */
#include "world/citizen/CitizenManager.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "shell/boot/GameLoader.h"
#include "shell/config/CitizenResConfig.h"
#include "world/citizen/CitizenStates.h"
#include "world/citizen/CitizenUtils.h"
#include "world/scene/SceneData.h"

namespace {

constexpr std::string_view _CITIZEN_SHADOW_PATH = "Model/shadow/citizen_shadow";
constexpr std::string_view _CITIZEN_FIRE_PATH = "vfx/prefabs/vfx_char_fire";
constexpr Vec3 _shadowVec{0, 0.04f, 0};
constexpr Vec3 _shadowRotation{90, 0, 0};
constexpr Vec3 _fireVec{0};
constexpr Vec3 _fireRotation{0};
/// The texture offsets that select a model's skins.
constexpr std::array offsetArr{Vec2(1, 1), Vec2(0, 0), Vec2(0, 0.5f)};
constexpr int kPooledBodiesPerModel = 30;

/// Gives the body a pooled or new copy of the template at `path`.
Ref<Node> Equip(Node& body, std::string_view path, const char* name, Vec3 position, Vec3 rotation) {
    // The pool yields null when it has no copy for this path; only a new copy needs its name set.
    Ref<Node> part = ObjectPool::Instance().Get(path);
    if (!part) {
        part = Instantiate(path);
        part->SetName(name);
    }
    part->SetParent(&body);
    part->SetLocalPosition(position);
    part->SetLocalRotation(FromEuler(rotation));
    return part;
}

template <typename... States>
bool IsIn(const CitizenModel& visitor) {
    // True if the state is one of those listed; a visitor without a state matches none, as the
    // cast of a null pointer is null.
    return (dynamic_cast<const States*>(visitor.currentState.get()) || ...);
}

}  // namespace

void CitizenManager::Add() {
    const std::string& path = CitizenResConfig::Instance().RandomCitizenPath();
    ObjectPool& pool = ObjectPool::Instance();
    if (!pool.HasLimit(path)) pool.SetLimit(path, kPooledBodiesPerModel);
    // A pooled body still carries its model component with clips and config, so it skips the
    // loading and the setup in AddLoaded.
    if (const Ref<Node> body = pool.Get(path)) return InitCitizenGo(*body->GetComponent<CitizenModel>());
    GameLoader::LoadObject<Template>(path, {this, &CitizenManager::AddLoaded});
}

void CitizenManager::AddLoaded(const Template* asset, const std::string& path) {
    // The load can finish after Dispose, and no visitor may be added to the cleared list then.
    if (_isDispose) return;
    if (!asset) return Log::Error("The visitor model {} is missing", path);

    const Ref<Node> body = Node::Create("citizen");
    const Ref<Node> figure = asset->Instantiate(body);
    // Keeps the template's own scale and leaves the rest of the pose at its defaults, so that the
    // figure sits on its body.
    figure->SetPose({.scale = figure->GetLocalScale()});
    CitizenModel& model = *body->AddComponent<CitizenModel>();
    model.anim = figure->GetComponent<Animation>();
    model.cfg = CitizenResConfig::Instance().GetCfgByLoadPath(path);
    InitCitizenGo(model);
}

void CitizenManager::InitCitizenGo(CitizenModel& model) {
    Node& body = model.GetNode();
    body.SetParent(nullptr);
    body.SetPosition(startPoint);

    // Read once, before the count drops, so that the speed and the fire agree: with a count of 1,
    // this visitor gets both and the next gets neither.
    const bool isHurried = vfxCount > 0;
    model.soul = ObjectPool::Instance().Get<CitizenSoul>(CitizenSoul::GetPoolKey());
    if (!model.soul) model.soul = std::make_unique<CitizenSoul>();
    model.soul->originSpeed = CitizenUtils::GetMoveSpeed(isHurried);
    model.soul->extraSpeed = CitizenUtils::GetExtraMoveSpeed();
    model.soul->sceneName = SceneData::Current().sceneName;
    model.soul->SetModel(&model);

    model.shadow = Equip(body, _CITIZEN_SHADOW_PATH, "shadow", _shadowVec, _shadowRotation);
    if (isHurried) {
        --vfxCount;
        model.fire = Equip(body, _CITIZEN_FIRE_PATH, "fire", _fireVec, _fireRotation);
    }
    if (const Ref<MeshRenderer> skin = body.GetComponentInChildren<MeshRenderer>(); skin && skin->GetMaterial()) {
        skin->SetTextureOffset(offsetArr[Random::Index(offsetArr.size())]);
    }

    // The first state works on the soul and the body, so both must be ready by now.
    model.RunState();
    modelList.emplace_back(&model);
}

void CitizenManager::Remove(CitizenModel& model) {
    // The parts go back under the paths that Equip takes them from, and the members are emptied.
    // InitCitizenGo equips a reused body anew, so a shadow left on it would be doubled.
    std::erase(modelList, &model);
    ObjectPool& pool = ObjectPool::Instance();
    if (model.shadow) pool.Push(_CITIZEN_SHADOW_PATH, std::exchange(model.shadow, nullptr));
    if (model.fire) pool.Push(_CITIZEN_FIRE_PATH, std::exchange(model.fire, nullptr));
    // The key must be the path that Add asks the pool for, or the body would not be found again.
    pool.Push(model.cfg->loadPath, Ref<Node>(&model.GetNode()));
}

void CitizenManager::Dispose() {
    for (const Ref<CitizenModel>& model : modelList) {
        if (model) model->DestroyComponent();
    }
    modelList.clear();
    _isDispose = true;
}

template <typename Filter>
Ref<CitizenModel> CitizenManager::PickOne(Filter filter) {
    // The list is a member only to reuse its memory; its raw pointers are meant for this one call.
    _tmpFilterList.clear();
    for (const Ref<CitizenModel>& model : modelList) {
        if (filter(*model)) _tmpFilterList.push_back(model.Get());
    }
    return _tmpFilterList.empty() ? nullptr : _tmpFilterList[Random::Index(_tmpFilterList.size())];
}

Ref<CitizenModel> CitizenManager::RandomGetCitizenInPark() {
    return PickOne(IsIn<StateGotoHall, StateWalkToQueue>);
}

Ref<CitizenModel> CitizenManager::RandomGetCitizenInQueue() {
    return PickOne(IsIn<StateWaitingQueue>);
}

Ref<CitizenModel> CitizenManager::RandomGetCitizenInPlayEnd(int slotIndex) {
    return PickOne([slotIndex](const CitizenModel& visitor) {
        // The state is tested first because a passer-by has no target building to read an index
        // from.
        return IsIn<StatePlayInBuilding>(visitor) && visitor.soul->targetBuilding->index == slotIndex;
    });
}

Ref<CitizenModel> CitizenManager::RandomGetCitizenInExit() {
    // StateExit also covers passers-by, so the pick may be someone who never entered the hall.
    return PickOne(IsIn<StateBackToHall, StateExit>);
}
