/*
 * Keeps the live scene records apart from their saved form: Init and InitNew build the records,
 * and Flush copies them back into saveData. Changes to a record therefore reach saveData only
 * through Flush.
 */
#include "world/scene/SceneData.h"

#include "shell/config/SceneConfig.h"
#include "shell/player/PlayerData.h"

SceneAbstractData& SceneData::Current() {
    SceneAbstractData* scene = Instance().GetCurrentScene();
    if (!scene) throw std::logic_error("there is no current scene");
    return *scene;
}

void SceneData::Init() {
    _cityMap.clear();
    // The saved key is not used. The record is filed under its own sceneName, and the first of two
    // equal names stays.
    for (const auto& [key, saved] : saveData) {
        auto record = std::make_unique<SceneAbstractData>();
        record->InitBySaveData(saved);
        InsertToCityMap(std::move(record));
    }
    // Must follow the loop: fresh records made earlier would hold the names, and the saved ones
    // would be dropped.
    CreateMissingScenes();
}

void SceneData::InitNew() {
    _cityMap.clear();
    CreateMissingScenes();
}

void SceneData::Flush() {
    saveData.clear();
    for (const auto& [name, record] : _cityMap) saveData[name] = record->ToSaveData();
}

void SceneData::InsertToCityMap(std::unique_ptr<SceneAbstractData> record) {
    // Copied first, so the key does not depend on a record being handed over in the same call.
    const std::string name = record->sceneName;
    _cityMap.try_emplace(name, std::move(record));
}

SceneAbstractData* SceneData::GetScene(std::string_view name) const {
    const auto* record = FindValue(_cityMap, name);
    return record ? record->get() : nullptr;
}

SceneAbstractData* SceneData::GetCurrentScene() const {
    return GetScene(PlayerData::Instance().currentScene);
}

std::vector<SceneAbstractData*> SceneData::GetScenes() const {
    std::vector<SceneAbstractData*> scenes;
    for (const auto& [name, record] : _cityMap) scenes.push_back(record.get());
    return scenes;
}

void SceneData::CreateMissingScenes() {
    for (const SceneConfigData& row : SceneConfig::Instance().sceneList) {
        if (!GetScene(row.name)) InsertToCityMap(SceneAbstractData::CreateNew(row));
    }
}
