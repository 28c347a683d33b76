/*
 * Keeps paths and their resources in order of use. `Touch` moves a known path to the front, where
 * `Load` and `Add` then expect it.
 */
#include "framework/util/ResourceCache.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"

const Resource* ResourceCache::Load(std::string_view path) {
    if (Touch(path)) return _resLink.front().resource;
    const Resource* resource = Resources::Load<Template>(path);
    if (!resource) resource = Resources::Load<Sprite>(path);
    if (!resource) resource = Resources::Load<AudioClip>(path);
    // A path at which nothing was found is not remembered, so the next call searches again.
    if (resource) Add(path, resource);
    return resource;
}

void ResourceCache::Add(std::string_view path, const Resource* resource) {
    if (!Touch(path)) _resLink.push_front({.path = std::string(path)});
    _resLink.front().resource = resource;
    // At most one entry was added, so dropping the least recently used one restores the limit.
    if (_resLink.size() > _MAX_COUNT) _resLink.pop_back();
}

bool ResourceCache::Touch(std::string_view path) {
    const auto cached = std::ranges::find(_resLink, path, &Entry::path);
    if (cached == _resLink.end()) return false;
    _resLink.splice(_resLink.begin(), _resLink, cached);
    return true;
}
