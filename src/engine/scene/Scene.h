#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// The tree of all nodes, and the schedule of their components' callbacks.
class Scene {
public:
    static Scene& Current();

    /// At the start of the next frame, replaces every root that is not kept across scenes by the template at `path`.
    void Load(std::string path) { _pathToLoad = std::move(path); }
    bool IsLoading() const { return _pathToLoad.has_value(); }

    /// The hidden parent of all roots. Searches start here: `GetTop().Find("PathCenter")`.
    Node& GetTop() { return _top; }

private:
    friend class Application;
    friend class Component;
    friend class Node;

    uint64_t NextCreationOrder() { return ++_creationCount; }
    void QueueStart(Component& component) { _toStart.emplace_back(&component); }
    void QueueDestruction(Node& node) { _doomedNodes.emplace_back(&node); }
    void QueueDestruction(Component& component) { _doomedComponents.emplace_back(&component); }

    /// True when a scene was loaded.
    bool FinishLoad();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();
    void RunPause(bool paused);
    void RunQuit();
    void Clear();

    /// Gives the component its last callbacks.
    static void Retire(Component& component);
    std::vector<Ref<Component>> GetComponentsInCreationOrder();

    Node _top{""};
    std::optional<std::string> _pathToLoad;
    uint64_t _creationCount = 0;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _starting;
    /// Both in creation order.
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
};
