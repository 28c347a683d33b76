#include "shell/boot/GameLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

void GameLoader::LoadConfig(std::string_view path, const OnJsonConfigLoaded& callback) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("error : {} not found", path);
        return;
    }
    Log::Info("{} load completed", path);
    callback(*text);
}

void GameLoader::LoadScene(std::string sceneName, OnSceneAsyncLoaded callback) {
    Instance()._tempSceneLoadedCallback = std::move(callback);
    Scene::Current().Load(std::move(sceneName));
}

bool GameLoader::HasStartWithLoadingPath(std::string_view subStr, std::string_view ignoreStr) {
    return ResoucesLoader::Instance().HasTask(subStr, ignoreStr);
}

void GameLoader::Update() {
    if (!Scene::Current().IsLoading()) std::exchange(_tempSceneLoadedCallback, nullptr)();
}
