/*
 * Runs the components' callbacks phase by phase and carries out the loads, starts and removals
 * requested in the meantime. Requests wait in lists of references, which are checked for null
 * before use because their targets may be gone by then. RunStarts moves components into the two
 * update lists, and the update passes drop those that have signed off. Removal goes through
 * Retire, which gives the last callbacks while the component still exists.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

Scene& Scene::Current() {
    return Application::Current().GetScene();
}

bool Scene::FinishLoad() {
    if (!_pathToLoad) return false;
    // Taken out before any callback runs, so a load requested during this one is kept for the next
    // call.
    const std::string path = *std::exchange(_pathToLoad, std::nullopt);
    for (const auto& root : _top._children) {
        if (!root->_persistent) root->Destroy();
    }
    // The old roots are gone before the new template is built.
    RunDestruction();
    Log::Guard(typeid(Scene), [&] { Instantiate(path); });
    return true;
}

void Scene::RunStarts() {
    const auto order = [](const Ref<Component>& component) { return component ? component->_creationOrder : 0; };
    while (!_toStart.empty()) {
        // Start may queue further components. They land in the other list and get their own round,
        // so the list being walked does not change.
        std::swap(_toStart, _starting);
        std::ranges::sort(_starting, {}, order);
        for (const Ref<Component>& component : _starting) {
            // A component that stopped running is dropped unstarted, and RefreshRunning queues it
            // again when it next runs. One that was queued twice starts once, thanks to the
            // exchange.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            for (auto* list : {&_updating, &_lateUpdating}) {
                // Walks back from the end past null entries and later creations: 7 goes into 2, 5,
                // 9 just before the 9.
                auto place = list->end();
                while (place != list->begin() && (!place[-1] || order(place[-1]) > order(component))) --place;
                list->insert(place, component);
            }
            Log::Guard(typeid(*component), [&] { component->Start(); });
        }
        _starting.clear();
    }
}

void Scene::RunUpdates() {
    for (const Ref<Component>& each : _updating) {
        Component* component = each.Get();
        // A component that is not running is skipped but keeps its place for when it resumes.
        if (component && component->_running) Log::Guard(typeid(*component), [&] { component->Update(); });
    }
    // Removal waits until the loop is over, since erasing would disturb the iteration.
    std::erase_if(_updating, [](const auto& component) { return !component || !component->_wantsUpdate; });
}

void Scene::RunLateUpdates() {
    for (const Ref<Component>& each : _lateUpdating) {
        Component* component = each.Get();
        if (component && component->_running) Log::Guard(typeid(*component), [&] { component->LateUpdate(); });
    }
    std::erase_if(_lateUpdating, [](const auto& component) { return !component || !component->_wantsLateUpdate; });
}

void Scene::RunDestruction() {
    // Callbacks may queue more destruction, so batches are taken until both lists stay empty.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            Retire(*component);
            std::erase_if(component->_node->_components,
                          [gone = component.Get()](const auto& each) { return each.get() == gone; });
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (!node) continue;
            for (const Ref<Component>& component : node->GetComponentsInChildren<Component>()) {
                // A callback may have rescued a descendant by giving it another parent.
                if (component->_node->IsWithin(*node)) Retire(*component);
            }
            // The returned owner is discarded, which deletes the node with everything still below
            // it.
            node->Detach();
        }
    }
}

void Scene::Retire(Component& component) {
    // The flag makes the last callbacks happen once. A component whose Create never ran gets none.
    if (std::exchange(component._destroyed, true) || !component._created) return;
    // With the destroyed flag set, this turns a running component off, so OnDisable precedes
    // OnDestroy.
    component.RefreshRunning();
    Log::Guard(typeid(component), [&] { component.OnDestroy(); });
}

void Scene::RunPause(bool paused) {
    for (const Ref<Component>& component : GetComponentsInCreationOrder()) {
        if (component->_running) Log::Guard(typeid(*component), [&] { component->OnPause(paused); });
    }
}

void Scene::RunQuit() {
    for (const Ref<Component>& component : GetComponentsInCreationOrder()) {
        Log::Guard(typeid(*component), [&] { component->OnQuit(); });
    }
}

void Scene::Clear() {
    // All callbacks first, newest first, while everything that they may use still stands.
    const std::vector<Ref<Component>> components = GetComponentsInCreationOrder();
    std::for_each(components.rbegin(), components.rend(), [](const auto& component) { Retire(*component); });
    // Components retired above are not called again here. The loop also takes roots that callbacks
    // add along the way.
    while (!_top._children.empty()) {
        _top._children.back()->Destroy();
        RunDestruction();
    }
}

std::vector<Ref<Component>> Scene::GetComponentsInCreationOrder() {
    std::vector<Ref<Component>> components = _top.GetComponentsInChildren<Component>();
    std::ranges::sort(components, {}, [](const auto& component) { return component->_creationOrder; });
    return components;
}
