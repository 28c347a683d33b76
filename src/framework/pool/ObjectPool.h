#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/pool/IRecycle.h"
#include "framework/singleton/MonoSingleton.h"

inline namespace ZellLib {

template <typename T>
concept SceneOwned = std::same_as<T, Node> || std::derived_from<T, Component>;

/// First-in-first-out queues of reusable things, by key. Nodes and components travel as `Ref`s, and any other `Object`
/// as a `unique_ptr`. What the pool has no room for is destroyed at the end of the frame, so an object may push itself.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    /// Parks the node, hidden, under the pool's own, unless `skipSetParent`.
    void Push(std::string_view key, Ref<Node> node, bool skipSetParent = false);
    void Push(std::string_view key, Ref<Component> component, bool skipSetParent = false);
    void Push(std::string_view key, std::unique_ptr<Object> object);

    /// The oldest of the key, or empty. The caller gives it a parent. `T` is what was pushed, or a base of it.
    template <SceneOwned T = Node>
    Ref<T> Get(std::string_view key) {
        const Entry entry = Take(key);
        return entry.object ? &dynamic_cast<T&>(*entry.object) : nullptr;
    }
    template <typename T>
    std::unique_ptr<T> Get(std::string_view key) {
        Entry entry = Take(key);
        if (!entry.object) return nullptr;
        T& object = dynamic_cast<T&>(*entry.owned);
        static_cast<void>(entry.owned.release());
        return std::unique_ptr<T>(&object);
    }

    /// A push is accepted while the queue holds at most `limit`, so a full queue holds one more than that.
    void SetLimit(std::string_view key, int limit);
    /// True once the key was given a limit or pushed to.
    bool HasLimit(std::string_view key) const { return _queues.contains(key); }
    /// Destroys what is pooled. The limits stay.
    void Clear(std::string_view key);
    void ClearAll();

protected:
    void OnCreate() override { GetNode().SetActive(false); }

private:
    static constexpr int _DEFAULT_LIMIT = 150;

    struct Entry {
        Ref<Object> object;
        /// The one of these two that keeps `object` alive.
        Ref<Node> node;
        std::unique_ptr<Object> owned;
    };

    struct Queue {
        int limit = _DEFAULT_LIMIT;
        /// Oldest first. Unlike a deque, a vector stops allocating once it has grown.
        std::vector<Entry> entries;
    };

    Queue& GetQueue(std::string_view key);
    void Add(std::string_view key, Entry entry, bool skipSetParent);
    Entry Take(std::string_view key);
    void Trim(Queue& queue, int count);
    void Discard(Entry entry);

    std::map<std::string, Queue, std::less<>> _queues;
};

}  // namespace ZellLib
