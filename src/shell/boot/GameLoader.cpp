/*
 * Gives static access to resources, data files and scenes. Text and table callbacks run before the
 * call returns, while the callback of a scene is held by the singleton until Update sees that
 * loading is over.
 */
#include "shell/boot/GameLoader.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "framework/file/FileManager.h"
#include "framework/util/CSVInit.h"

const Sprite* GameLoader::LoadSpriteSync(std::string_view path) {
    return LoadObjectSync<Sprite>(path);
}

void GameLoader::LoadConfig(std::string_view path, const OnJsonConfigLoaded& callback) {
    const auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("error : {} not found", path);
        return;
    }
    Log::Info("{} load completed", path);
    callback(*text);
}

void GameLoader::LoadCSV(const std::string& path, const OnCSVConfigLoaded& callback) {
    std::fstream file = FileManager::Instance().GetFile(path);
    // If the stream is not open, the text is empty and the callback still runs, unlike in
    // LoadConfig.
    callback(CSVInit::SplitLines(std::string(std::istreambuf_iterator<char>(file), {})));
}

void GameLoader::LoadScene(std::string sceneName, OnSceneAsyncLoaded callback) {
    // A request made before the last one has finished replaces its callback, which then never
    // runs.
    Instance()._tempSceneLoadedCallback = std::move(callback);
    Scene::Current().Load(std::move(sceneName));
}

bool GameLoader::HasStartWithLoadingPath(std::string_view subStr, std::string_view ignoreStr) {
    return ResoucesLoader::Instance().HasTask(subStr, ignoreStr);
}

void GameLoader::Update() {
    // The member is emptied before the call, so the callback runs once and may itself call
    // LoadScene. With no request pending this calls an empty Callback, which has to be harmless.
    if (!Scene::Current().IsLoading()) std::exchange(_tempSceneLoadedCallback, nullptr)();
}
