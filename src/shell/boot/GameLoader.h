#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/boot/ResoucesLoader.h"

class Sprite;

/// Loads templates, sprites, sounds, tables and scenes by their path under assets/.
class GameLoader : public MonoSingleton<GameLoader> {
public:
    using OnJsonConfigLoaded = std::function<void(const std::string&)>;
    using OnCSVConfigLoaded = std::function<void(const std::vector<std::string>&)>;
    using OnSceneAsyncLoaded = Callback<>;

    /// Calls back in a later frame with the resource, or null when there is none, and the path.
    template <typename T>
    static void LoadObject(const std::string& path, Callback<const T*, const std::string&> callback) {
        const auto narrow = [callback](const Resource* resource, const std::string& loadedPath) {
            callback(dynamic_cast<const T*>(resource), loadedPath);
        };
        ResoucesLoader::Instance().AddTask(path, &Resources::LoadAsync<T>, ResourceLoadTask::Listener::Unowned(narrow));
    }

    /// Null when there is no such resource.
    template <typename T>
    static const T* LoadObjectSync(std::string_view path) {
        return Resources::Load<T>(path);
    }
    static const Sprite* LoadSpriteSync(std::string_view path);
    /// Calls back at once with the file's text. A missing file is logged instead. `path` includes the extension.
    static void LoadConfig(std::string_view path, const OnJsonConfigLoaded& callback);
    /// Calls back at once with the lines of a file in the data folder, without the empty ones.
    static void LoadCSV(const std::string& path, const OnCSVConfigLoaded& callback);
    /// Resources stay cached for the whole run, so there is nothing to release.
    static void Unload(const Resource* /*asset*/) {}

    /// Replaces the current scene. Only the latest request is followed.
    static void LoadScene(std::string sceneName, OnSceneAsyncLoaded callback);
    /// Whether a pending load's path starts with `subStr` and does not contain `ignoreStr`, if that is given.
    static bool HasStartWithLoadingPath(std::string_view subStr, std::string_view ignoreStr);

protected:
    void Update() override;

private:
    OnSceneAsyncLoaded _tempSceneLoadedCallback;
};
