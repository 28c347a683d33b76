/*
 * Stores reusable objects in one queue per key and hands back the oldest that is still usable. The
 * Push overloads wrap their argument in an Entry, which Add either queues or discards when the
 * queue is over its limit. Take skips dead entries on its way to a live one. Trim and Discard
 * destroy what has to go: scene objects through their node, plain ones through a short-lived
 * component.
 */
#include "framework/pool/ObjectPool.h"

#include "engine/core/Log.h"

namespace {

/// Keeps a plain object for as long as this component lasts.
struct Remains : Component {
    explicit Remains(std::unique_ptr<Object> discarded) : object(std::move(discarded)) {}

    std::unique_ptr<Object> object;
};

template <typename T>
T PopFront(std::vector<T>& items) {
    T front = std::move(items.front());
    items.erase(items.begin());
    return front;
}

}  // namespace

void ObjectPool::Push(std::string_view key, Ref<Node> node, bool skipSetParent) {
    Add(key, {.object = node, .node = node}, skipSetParent);
}

void ObjectPool::Push(std::string_view key, Ref<Component> component, bool skipSetParent) {
    Add(key, {.object = component, .node = component ? &component->GetNode() : nullptr}, skipSetParent);
}

void ObjectPool::Push(std::string_view key, std::unique_ptr<Object> object) {
    // The raw pointer is read before the move because braced initialisers run in order. A plain
    // object has no node, so parenting must be skipped.
    Add(key, {.object = object.get(), .owned = std::move(object)}, true);
}

void ObjectPool::SetLimit(std::string_view key, int limit) {
    Queue& queue = GetQueue(key);
    // The exchange stores the new limit and yields the old one, so only a lowered limit trims:
    // going from 150 to 10 with 40 entries discards the 30 oldest.
    if (limit < std::exchange(queue.limit, limit)) Trim(queue, limit);
}

void ObjectPool::Clear(std::string_view key) {
    if (HasLimit(key)) Trim(GetQueue(key), 0);
}

void ObjectPool::ClearAll() {
    for (auto& [key, queue] : _queues) Trim(queue, 0);
}

ObjectPool::Queue& ObjectPool::GetQueue(std::string_view key) {
    const auto found = _queues.find(key);
    return found != _queues.end() ? found->second : _queues[std::string(key)];
}

void ObjectPool::Add(std::string_view key, Entry entry, bool skipSetParent) {
    if (!entry.object || key.empty()) {
        Log::Error("Don't try to push a null to pool!");
        return;
    }
    Queue& queue = GetQueue(key);
    if (std::ssize(queue.entries) > queue.limit) {
        Discard(std::move(entry));
        return;
    }

    const Ref<Node> node = entry.node;
    // Read before the entry is moved into the queue, which leaves it empty.
    auto* recyclable = dynamic_cast<IRecycle*>(entry.object.Get());
    queue.entries.push_back(std::move(entry));
    if (!skipSetParent) {
        node->SetParent(&GetNode());
        node->SetLocalPosition(Vec3(0));
    }
    // Called last, so the object is already queued and parked when it hears of it.
    if (recyclable) recyclable->OnRecycle();
}

ObjectPool::Entry ObjectPool::Take(std::string_view key) {
    const auto found = _queues.find(key);
    if (found == _queues.end()) return {};
    while (!found->second.entries.empty()) {
        Entry entry = PopFront(found->second.entries);
        // A node that was left with its parent may have been destroyed along with it.
        if (!entry.object || (entry.node && entry.node->IsBeingDestroyed())) continue;
        if (auto* recyclable = dynamic_cast<IRecycle*>(entry.object.Get())) recyclable->OnReUse();
        return entry;
    }
    return {};
}

void ObjectPool::Trim(Queue& queue, int count) {
    while (std::ssize(queue.entries) > std::max(count, 0)) Discard(PopFront(queue.entries));
}

void ObjectPool::Discard(Entry entry) {
    if (entry.node) entry.node->Destroy();
    // The component takes ownership, so the object lives until that component is destroyed instead
    // of dying inside this call.
    if (entry.owned) GetNode().AddComponent<Remains>(std::move(entry.owned))->DestroyComponent();
}
