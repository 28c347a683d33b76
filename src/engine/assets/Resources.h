#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

/// Base of what is loaded by path. A kind of resource also declares its file extensions and how it is read, and may
/// declare that the game can do without it:
///
///     static constexpr std::array kExtensions{".svg", ".png"};
///     explicit Sprite(const ResourceFile& file);  // throws when the file is broken
///     static constexpr bool kDispensable = true;
class Resource {
public:
    virtual ~Resource() = default;
};

struct ResourceFile {
    /// As it was asked for, with the extension: "UI/UIHUD.xml".
    std::string name;
    std::filesystem::path location;

    std::string ReadAll() const;
};

/// A load that finishes at the start of the next frame.
struct ResourceRequest {
    bool isDone = false;
    /// Null when the path has no resource, or a broken one, which is logged.
    const Resource* resource = nullptr;
};

/// Finds resources in the asset folders. Each is loaded once and lives as long as the application.
///
/// A broken file of a dispensable kind, a sound or a picture, is reported once and then taken for an absent one, so
/// that it costs the player nothing but itself. Any other broken file throws wherever it is asked for.
class Resources {
public:
    /// Null when there is no such resource, or a broken one of a dispensable kind.
    template <typename T>
    static const T* Load(std::string_view path) {
        return static_cast<const T*>(Instance().Load(path, KindOf<T>()));
    }

    /// As `Load`, but throws when there is no such file: for what a template or the code names.
    template <typename T>
    static const T* Expect(std::string_view path) {
        const T* resource = Load<T>(path);
        if (!resource && !Instance().IsBroken(path, KindOf<T>())) ThrowMissing(path);
        return resource;
    }

    /// Throws when there is no such resource, or when it is broken.
    template <typename T>
    static const T& Require(std::string_view path) {
        const T* resource = Expect<T>(path);
        if (!resource) ThrowBroken(path);
        return *resource;
    }

    template <typename T>
    static std::shared_ptr<const ResourceRequest> LoadAsync(std::string path) {
        return Instance()._pending.emplace_back(Pending{std::move(path), &KindOf<T>()}).request;
    }

    /// `name` includes the extension.
    static std::optional<ResourceFile> FindFile(std::string_view name);
    /// The whole text of a file, read afresh. `name` includes the extension.
    static std::optional<std::string> LoadText(std::string_view name);
    /// The sorted paths, without the extension, of all files that have it.
    static std::vector<std::string> List(std::string_view extension);

private:
    friend class Application;

    struct Kind {
        std::type_index type;
        std::vector<std::string> extensions;
        std::unique_ptr<Resource> (*read)(const ResourceFile&);
        bool isDispensable;
    };

    struct Pending {
        std::string path;
        const Kind* kind;
        std::shared_ptr<ResourceRequest> request = std::make_shared<ResourceRequest>();
    };

    template <typename T>
    static constexpr bool IsDispensable() {
        if constexpr (requires { T::kDispensable; }) {
            return T::kDispensable;
        } else {
            return false;
        }
    }

    template <typename T>
    static const Kind& KindOf() {
        static const Kind kind{
            typeid(T),
            {T::kExtensions.begin(), T::kExtensions.end()},
            [](const ResourceFile& file) -> std::unique_ptr<Resource> { return std::make_unique<T>(file); },
            IsDispensable<T>()};
        return kind;
    }

    static Resources& Instance();
    [[noreturn]] static void ThrowMissing(std::string_view path);
    [[noreturn]] static void ThrowBroken(std::string_view path);
    const Resource* Load(std::string_view path, const Kind& kind);
    /// Null, once reported, for a broken file of a dispensable kind.
    static std::unique_ptr<Resource> Read(const ResourceFile& file, const Kind& kind);
    bool IsBroken(std::string_view path, const Kind& kind) const;
    void FinishRequests();

    /// A broken file of a dispensable kind is kept as null, so that it is read and reported only once.
    std::map<std::type_index, std::map<std::string, std::unique_ptr<Resource>, std::less<>>> _cache;
    std::vector<Pending> _pending;
};
