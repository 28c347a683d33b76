#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "framework/singleton/MonoSingleton.h"

inline namespace ZellLib {

/// Remembers the fifty most recently used resources by path. `Resources` owns them.
class ResourceCache : public MonoSingleton<ResourceCache> {
public:
    /// The cached resource, or else the template, sprite or sound at the path, which is then cached.
    const Resource* Load(std::string_view path);
    /// The cached resource, null when it is not a `T`; or else the `T` at the path, which is not cached.
    template <typename T>
    const T* Load(std::string_view path) {
        return Touch(path) ? dynamic_cast<const T*>(_resLink.front().resource) : Resources::Load<T>(path);
    }
    void Add(std::string_view path, const Resource* resource);
    void RemoveAll() { _resLink.clear(); }

private:
    static constexpr size_t _MAX_COUNT = 50;

    struct Entry {
        std::string path;
        const Resource* resource = nullptr;
    };

    /// Makes the path the most recent. False when it is not cached.
    bool Touch(std::string_view path);

    /// The most recent first.
    std::list<Entry> _resLink;
};

}  // namespace ZellLib
