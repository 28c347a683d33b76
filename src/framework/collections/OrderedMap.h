/*
 * Stores the pairs in a vector and searches it from the front, so a lookup takes time in
 * proportion to the size. Adding goes through try_emplace, which appends only when find has no
 * match, and that keeps keys unique and in order. With mapped_type, find and end it also fits the
 * helpers for map lookups.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that is walked in the order in which its keys were added. Adding a key moves the values.
template <typename Key, typename Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Copies the entries unchecked, so the keys must differ: find would only ever reach the first
    // of two equal ones.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    // Entries are handed out with a writable key. Changing `first` during a walk skips the check
    // for duplicates.
    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    // Takes whatever type compares with Key, so a string key can be looked up by a string_view
    // without building a string.
    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }
    void erase(const auto& key) { std::erase_if(_entries, HasKey(key)); }

    /// Keeps the present value when the key is there already.
    Value& try_emplace(const Key& key, Value value) {
        const auto entry = find(key);
        return entry != end() ? entry->second : _entries.emplace_back(key, std::move(value)).second;
    }
    // A missing key is added with a default value, so use find or at for a plain read.
    Value& operator[](const Key& key) { return try_emplace(key, Value()); }
    const Value& at(const auto& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("no such key");
        return entry->second;
    }

    // Order counts: the same pairs added in a different order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    static auto HasKey(const auto& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> _entries;
};
