#pragma once

#include <span>
#include <string>

#include "shell/config/DevConfig.h"
#include "world/scene/SceneAbstractData.h"

/// One branch of one scene, as a row of the development list.
struct SceneDevCellData {
    void InitData() { devCfgs = DevConfig::Instance().GetCfgList(devType); }

    SceneAbstractData* sceneData = nullptr;
    /// The scene's `devLevels`.
    const OrderedMap<std::string, int>* devMap = nullptr;
    /// By level.
    std::span<const DevConfigData> devCfgs;
    std::string devType;
};
