#pragma once

#include <cstdint>
#include <iterator>

/// Null when the list has no such position. For indexes that come from a table or a save.
template <typename List>
auto* ElementAt(List& list, int64_t position) {
    return position >= 0 && position < std::ssize(list) ? &list[static_cast<size_t>(position)] : nullptr;
}

/// Null when the map has no such key.
template <typename Map, typename Key>
auto* FindValue(Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry != map.end() ? &entry->second : nullptr;
}

template <typename Map, typename Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
    const auto* value = FindValue(map, key);
    return value ? *value : fallback;
}

/// An empty list or map when there is none under that key.
template <typename Map, typename Key>
const typename Map::mapped_type& ValueOrEmpty(const Map& map, const Key& key) {
    static const typename Map::mapped_type kEmpty;
    const auto* value = FindValue(map, key);
    return value ? *value : kEmpty;
}
