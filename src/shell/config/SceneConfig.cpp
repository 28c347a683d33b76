/*
 * Keeps the scenes by name and in unlock order; a failed lookup raises an error instead of
 * returning null.
 */
#include "shell/config/SceneConfig.h"

#include <fmt/core.h>

const SceneConfigData& SceneConfig::GetScene(std::string_view sceneName) const {
    const auto* scene = FindValue(_srcMap, sceneName);
    if (!scene) Fail(fmt::format("{} has no scene \"{}\"", path, sceneName));
    return *scene;
}

const SceneConfigData& SceneConfig::GetDefaultScene() const {
    if (sceneList.empty()) Fail(path + " has no scene");
    // Refers into sceneList, while GetScene refers into the map, so compare names and not
    // addresses.
    return sceneList.front();
}

void SceneConfig::InitConfig() {
    for (const auto& record : _rawConfig) {
        // Checked before indexing, so that a missing name is reported as such and not as a
        // duplicate.
        if (record.name.empty()) Reject(record, "has no name");
    }
    IndexUnique(_srcMap, &SceneConfigData::name);
    sceneList = SortedBy(&SceneConfigData::unlockSort);
}
