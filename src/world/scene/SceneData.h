#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/singleton/MonoSingleton.h"
#include "world/scene/SceneAbstractData.h"
#include "world/scene/SceneSaveSingleData.h"

/// Holds the record of every park. They are made once, when the save is read.
class SceneData : public MonoSingleton<SceneData> {
public:
    /// The record of the park being played. Throws before the save is read.
    static SceneAbstractData& Current();

    /// Makes the records from `saveData`, and a new one for each scene of the table that it lacks.
    void Init();
    void InitNew();
    /// Refills `saveData`.
    void Flush();
    /// Drops a record whose name is taken.
    void InsertToCityMap(std::unique_ptr<SceneAbstractData> record);
    /// Others hold on to the records for the whole run, so there is nothing to release.
    void Clear() {}

    /// Null for an unknown name.
    SceneAbstractData* GetScene(std::string_view name) const;
    /// Null before the save is read.
    SceneAbstractData* GetCurrentScene() const;
    std::vector<SceneAbstractData*> GetScenes() const;

    SceneSaveData saveData;

private:
    void CreateMissingScenes();

    OrderedMap<std::string, std::unique_ptr<SceneAbstractData>> _cityMap;
};
